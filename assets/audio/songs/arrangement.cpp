/*
 * Turns chord changes and step patterns into lists of timed notes, and copies, shifts or reshapes
 * such lists. Held and struck chords go through a search that picks each voicing by its distance
 * from the one before; broken chords, bass figures and strums go through one pattern walker, each
 * handing it a lambda that adds the notes of a single step. Nothing is remembered between calls,
 * so voice leading runs only as far as the list of chords or strokes passed in. Times are absolute
 * beats, and most range tests allow 1e-9 so that rounding in summed steps cannot drop or double a
 * note at a boundary.
 */
#include "assets/audio/songs/arrangement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Tones are semitones above the root. Adding 12 before the second remainder matters when the
// difference is negative: -3 % 12 is -3 in C++, and becomes 9.
bool inChord(const Chord& c, int pitch) {
    for (int t : c.tones)
        if (((pitch - c.root - t) % 12 + 12) % 12 == 0) return true;
    return false;
}

std::vector<int> chordPitches(const Chord& c, int low, int high) {
    std::vector<int> out;
    for (int p = low; p <= high; ++p)
        if (inChord(c, p)) out.push_back(p);
    return out;
}

// For class 2 from 33 upward this gives 38; the answer is at most 11 semitones above `low`.
int lowestAtOrAbove(int pitchClass, int low) {
    int p = low;
    while (((p - pitchClass) % 12 + 12) % 12 != 0) ++p;
    return p;
}

// Every choice of `voices` pitches from `pool`, in order, passed to `visit`.
template <typename Visit>
void choose(const std::vector<int>& pool, int voices, std::vector<int>& picked, size_t from, Visit& visit) {
    if (int(picked.size()) == voices) {
        visit(picked);
        return;
    }
    // Going on from i + 1 keeps each choice ascending and free of repeats, which the
    // voice-by-voice comparison in voiceLead relies on.
    for (size_t i = from; i < pool.size(); ++i) {
        picked.push_back(pool[i]);
        choose(pool, voices, picked, i + 1, visit);
        picked.pop_back();
    }
}

std::vector<int> voiceLead(const Chord& c, const std::vector<int>& previous, int low, int high, int voices) {
    const std::vector<int> pool = chordPitches(c, low, high);
    // Three voices on a four-note chord must take three different tones, whichever they are; four
    // voices on a triad must cover all three and double one.
    const size_t wanted = std::min(size_t(voices), c.tones.size());
    std::vector<int> best, picked;
    double bestCost = 1e9;
    auto visit = [&](const std::vector<int>& v) {
        std::vector<int> classes;
        for (int p : v)
            if (std::find(classes.begin(), classes.end(), p % 12) == classes.end()) classes.push_back(p % 12);
        if (classes.size() < wanted) return;
        double cost = 0;
        // Voices are matched by position, lowest with lowest, so `previous` needs at least as many
        // entries as there are voices.
        for (size_t i = 0; i < v.size(); ++i) cost += std::abs(v[i] - previous[i]);
        for (size_t i = 1; i < v.size(); ++i)
            if (v[i] - v[i - 1] > 9) cost += 4;  // open gaps in the middle sound hollow
        // The strict comparison keeps the first of equally cheap voicings, and the search tries
        // low pitches first, so ties fall to the one with the lower bottom notes.
        if (cost < bestCost) {
            bestCost = cost;
            best = v;
        }
    };
    choose(pool, voices, picked, 0, visit);
    if (best.empty()) throw std::logic_error("a chord cannot be voiced in its register");
    return best;
}

// Walks every chord span in steps, the pattern's words (separated by spaces) starting
// again with each chord: '.' rests, '-' lets the last step's notes ring one step more,
// and any other word goes to `play`, which adds that step's notes.
template <typename Play>
std::vector<Note> walkPattern(const std::vector<ChordSpan>& changes, std::string_view pattern, double stepBeats, Play play) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < pattern.size();) {
        while (at < pattern.size() && pattern[at] == ' ') ++at;
        size_t end = at;
        while (end < pattern.size() && pattern[end] != ' ') ++end;
        if (end > at) words.push_back(pattern.substr(at, end - at));
        at = end;
    }
    std::vector<Note> out;
    size_t lastStep = 0;
    for (size_t k = 0; k < changes.size(); ++k) {
        // The small addition saves a step when the division lands just under a whole number. Two
        // beats in steps of 0.5 give 4 steps, so an eight-word pattern plays only its first half
        // on such a chord.
        const int count = int(std::floor(changes[k].beats / stepBeats + 1e-9));
        for (int s = 0; s < count; ++s) {
            const std::string_view w = words[size_t(s) % words.size()];
            if (w == ".") continue;
            if (w == "-") {
                // `lastStep` is not reset by a rest or a new chord, so a '-' opening a chord
                // lengthens the last notes of the chord before.
                for (size_t i = lastStep; i < out.size(); ++i) out[i].beats += stepBeats;
                continue;
            }
            // Taken before `play` runs, because one step may add several notes and a later '-' has
            // to reach them all.
            lastStep = out.size();
            play(out, k, s, changes[k].beat + s * stepBeats, w);
        }
    }
    return out;
}

}  // namespace

std::vector<Note> sustainedChords(const std::vector<ChordSpan>& changes, int low, int high, int voices, float velocity) {
    std::vector<Note> out;
    std::vector<int> previous;
    // The first chord has no predecessor, so it is measured against evenly spaced pitches: 53 to
    // 69 with three voices gives 57, 61 and 65.
    for (int i = 0; i < voices; ++i) previous.push_back(low + (high - low) * (i + 1) / (voices + 1));
    for (const ChordSpan& span : changes) {
        previous = voiceLead(span.chord, previous, low, high, voices);
        for (int p : previous) out.push_back({span.beat, span.beats * 0.98, double(p), velocity});
    }
    return out;
}

std::vector<Note> brokenChords(const std::vector<ChordSpan>& changes, std::string_view pattern, double stepBeats,
                               int low, float velocity, double ringSteps) {
    return walkPattern(changes, pattern, stepBeats, [&](std::vector<Note>& out, size_t k, int s, double beat, std::string_view w) {
        // Three octaves hold nine tones of a triad, or ten when `low` is itself a chord tone, so
        // the highest usable index depends on the chord.
        const std::vector<int> tones = chordPitches(changes[k].chord, low, low + 36);
        const size_t index = size_t(std::stoi(std::string(w)));
        if (index >= tones.size()) throw std::logic_error("a broken chord reaches past its register");
        out.push_back({beat, stepBeats * ringSteps, double(tones[index]), s == 0 ? std::min(1.0f, velocity * 1.12f) : velocity});
    });
}

std::vector<Note> bassFigure(const std::vector<ChordSpan>& changes, std::string_view figure, double stepBeats, int low,
                             float velocity) {
    return walkPattern(changes, figure, stepBeats, [&](std::vector<Note>& out, size_t k, int s, double beat, std::string_view w) {
        const Chord& c = changes[k].chord;
        // Bass and root are placed separately. With root class 0, bass class 4 and `low` 33, R
        // plays 40 while 3, 5 and 7 count from 36.
        const int bass = lowestAtOrAbove(c.bass, low), root = lowestAtOrAbove(c.root, low);
        const int fifth = c.tones[std::min<size_t>(2, c.tones.size() - 1)];
        // A chord without a fourth tone gets 10 semitones for its 7. The lead-in ^ wraps round the
        // list it was given, so the last chord of a passage leads to that passage's first chord.
        int pitch = bass;
        if (w == "8") pitch = bass + 12;
        else if (w == "3") pitch = root + c.tones[1];
        else if (w == "5") pitch = root + fifth;
        else if (w == "5,") pitch = root + fifth - 12;
        else if (w == "7") pitch = root + (c.tones.size() > 3 ? c.tones[3] : 10);
        else if (w == "^") pitch = lowestAtOrAbove(changes[(k + 1) % changes.size()].chord.bass, low) - 1;
        else if (w != "R") throw std::logic_error("an unknown bass step \"" + std::string(w) + "\"");
        out.push_back({beat, stepBeats * 0.9, double(pitch), s == 0 ? velocity : velocity * 0.85f});
    });
}

std::vector<Note> strummed(const std::vector<ChordSpan>& changes, std::string_view pattern, double stepBeats, int low,
                           int strings, double spreadBeats, float velocity) {
    return walkPattern(changes, pattern, stepBeats, [&](std::vector<Note>& out, size_t k, int, double beat, std::string_view w) {
        const std::vector<int> tones = chordPitches(changes[k].chord, low, low + 30);
        if (int(tones.size()) < strings) throw std::logic_error("a strummed chord has too few tones in its register");
        const bool down = w == "D" || w == "d";
        if (!down && w != "U" && w != "u") throw std::logic_error("an unknown stroke \"" + std::string(w) + "\"");
        // The four strokes come out at 1.0 for D, 0.7 for d, 0.8 for U and 0.56 for u, times
        // `velocity`.
        const float v = (w == "D" || w == "U" ? 1.0f : 0.7f) * velocity * (down ? 1.0f : 0.8f);
        // Up strokes are lighter and miss the lowest string.
        for (int i = 0; i < (down ? strings : strings - 1); ++i) {
            const int string = down ? i : strings - 1 - i;
            // Later strings start later and are shortened by the same amount, so the whole stroke
            // ends together. Six strings over 0.06 beats start 0.01 apart.
            const double offset = spreadBeats * i / strings;
            out.push_back({beat + offset, stepBeats - offset, double(tones[size_t(string)]), v});
        }
    });
}

std::vector<Note> chordStrokes(const std::vector<ChordSpan>& changes, const std::vector<Note>& strokes, int low, int high,
                               int voices, double beats) {
    std::vector<Note> out;
    std::vector<int> previous;
    for (int i = 0; i < voices; ++i) previous.push_back(low + (high - low) * (i + 1) / (voices + 1));
    for (const Note& stroke : strokes) {
        const ChordSpan* span = nullptr;
        for (const ChordSpan& s : changes)
            if (stroke.beat >= s.beat - 1e-9 && stroke.beat < s.beat + s.beats - 1e-9) span = &s;
        if (!span) throw std::logic_error("a chord stroke falls outside the changes");
        // Strokes on an unchanged chord keep their voicing when it has no wide gaps, since staying
        // put then costs nothing.
        previous = voiceLead(span->chord, previous, low, high, voices);
        for (int p : previous) out.push_back({stroke.beat, beats, double(p), stroke.velocity});
    }
    return out;
}

// Only the start of a span is tested, with bars counted from 0. Spans keep their absolute beats
// and full length, so notes made from them need no shifting.
std::vector<ChordSpan> within(const std::vector<ChordSpan>& changes, double fromBar, double toBar, double barBeats) {
    std::vector<ChordSpan> out;
    for (const ChordSpan& s : changes)
        if (s.beat >= fromBar * barBeats - 1e-9 && s.beat < toBar * barBeats - 1e-9) out.push_back(s);
    return out;
}

std::vector<Note> repeatedHits(std::string_view grid, double fromBar, double toBar, double stepBeats, double barBeats,
                               double pitch) {
    const std::vector<Note> once = hits(grid, 0, stepBeats, pitch, barBeats);
    // The length of one pass is counted from the grid, as its last hit may come well before its
    // end: 16 marks at 0.25 make 4 beats. The grid needs at least one mark, or `at` would never
    // advance.
    double period = 0;
    for (char c : grid)
        if (c != ' ' && c != '|') period += stepBeats;
    std::vector<Note> out;
    for (double at = fromBar * barBeats; at < toBar * barBeats - 1e-9; at += period)
        for (const Note& n : once)
            if (at + n.beat < toBar * barBeats - 1e-9) out.push_back({at + n.beat, n.beats, n.pitch, n.velocity});
    return out;
}

std::vector<Note> copied(const std::vector<Note>& notes, double from, double to, double beats, int semitones) {
    std::vector<Note> out;
    for (const Note& n : notes)
        if (n.beat >= from - 1e-9 && n.beat < to - 1e-9) out.push_back({n.beat + beats, n.beats, n.pitch + semitones, n.velocity});
    return out;
}

void shapeDynamics(std::vector<Note>& notes, double fromBeat, double toBeat, float from, float to) {
    for (Note& n : notes)
        if (n.beat >= fromBeat && n.beat < toBeat) {
            // The end is excluded, so `to` is approached but not reached: from 0.85 to 1.2 over
            // beats 48 to 64, a note at 56 is scaled by 1.025. Scaling multiplies, so two calls
            // over the same notes compound.
            const double u = (n.beat - fromBeat) / (toBeat - fromBeat);
            n.velocity = std::clamp(n.velocity * float(from + (to - from) * u), 0.0f, 1.0f);
        }
}

void add(Part& part, const std::vector<Note>& notes) { part.notes.insert(part.notes.end(), notes.begin(), notes.end()); }
