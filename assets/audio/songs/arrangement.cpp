#include "assets/audio/songs/arrangement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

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
    for (size_t i = from; i < pool.size(); ++i) {
        picked.push_back(pool[i]);
        choose(pool, voices, picked, i + 1, visit);
        picked.pop_back();
    }
}

std::vector<int> voiceLead(const Chord& c, const std::vector<int>& previous, int low, int high, int voices) {
    const std::vector<int> pool = chordPitches(c, low, high);
    const size_t wanted = std::min(size_t(voices), c.tones.size());
    std::vector<int> best, picked;
    double bestCost = 1e9;
    auto visit = [&](const std::vector<int>& v) {
        std::vector<int> classes;
        for (int p : v)
            if (std::find(classes.begin(), classes.end(), p % 12) == classes.end()) classes.push_back(p % 12);
        if (classes.size() < wanted) return;
        double cost = 0;
        for (size_t i = 0; i < v.size(); ++i) cost += std::abs(v[i] - previous[i]);
        for (size_t i = 1; i < v.size(); ++i)
            if (v[i] - v[i - 1] > 9) cost += 4;  // open gaps in the middle sound hollow
        if (cost < bestCost) {
            bestCost = cost;
            best = v;
        }
    };
    choose(pool, voices, picked, 0, visit);
    if (best.empty()) throw std::logic_error("a chord cannot be voiced in its register");
    return best;
}

}  // namespace

std::vector<Note> sustainedChords(const std::vector<ChordSpan>& changes, int low, int high, int voices, float velocity) {
    std::vector<Note> out;
    std::vector<int> previous;
    for (int i = 0; i < voices; ++i) previous.push_back(low + (high - low) * (i + 1) / (voices + 1));
    for (const ChordSpan& span : changes) {
        previous = voiceLead(span.chord, previous, low, high, voices);
        for (int p : previous) out.push_back({span.beat, span.beats * 0.98, double(p), velocity});
    }
    return out;
}

std::vector<Note> brokenChords(const std::vector<ChordSpan>& changes, std::string_view pattern, double stepBeats,
                               int low, float velocity, double ringSteps) {
    std::vector<Note> out;
    std::vector<char> steps;
    for (char c : pattern)
        if (c != ' ') steps.push_back(c);
    for (const ChordSpan& span : changes) {
        const std::vector<int> tones = chordPitches(span.chord, low, low + 36);
        const int count = int(std::floor(span.beats / stepBeats + 1e-9));
        for (int s = 0; s < count; ++s) {
            const char c = steps[size_t(s) % steps.size()];
            if (c == '.') continue;
            if (c == '-') {
                if (!out.empty()) out.back().beats += stepBeats;
                continue;
            }
            const size_t index = size_t(c - '0');
            if (index >= tones.size()) throw std::logic_error("a broken chord reaches past its register");
            out.push_back({span.beat + s * stepBeats, stepBeats * ringSteps, double(tones[index]),
                           s == 0 ? std::min(1.0f, velocity * 1.12f) : velocity});
        }
    }
    return out;
}

std::vector<Note> bassFigure(const std::vector<ChordSpan>& changes, std::string_view figure, double stepBeats, int low,
                             float velocity) {
    std::vector<Note> out;
    std::vector<std::string_view> steps;
    for (size_t at = 0; at < figure.size();) {
        while (at < figure.size() && figure[at] == ' ') ++at;
        size_t end = at;
        while (end < figure.size() && figure[end] != ' ') ++end;
        if (end > at) steps.push_back(figure.substr(at, end - at));
        at = end;
    }
    for (size_t k = 0; k < changes.size(); ++k) {
        const ChordSpan& span = changes[k];
        const Chord& c = span.chord;
        const int bass = lowestAtOrAbove(c.bass, low);
        const int root = lowestAtOrAbove(c.root, low);
        const Chord& next = changes[(k + 1) % changes.size()].chord;
        const int count = int(std::floor(span.beats / stepBeats + 1e-9));
        for (int s = 0; s < count; ++s) {
            const std::string_view step = steps[size_t(s) % steps.size()];
            if (step == ".") continue;
            if (step == "-") {
                if (!out.empty()) out.back().beats += stepBeats;
                continue;
            }
            int pitch = bass;
            if (step == "8") pitch = bass + 12;
            else if (step == "3") pitch = root + c.tones[1];
            else if (step == "5") pitch = root + c.tones[std::min<size_t>(2, c.tones.size() - 1)];
            else if (step == "5,") pitch = root + c.tones[std::min<size_t>(2, c.tones.size() - 1)] - 12;
            else if (step == "7") pitch = root + (c.tones.size() > 3 ? c.tones[3] : 10);
            else if (step == "^") pitch = lowestAtOrAbove(next.bass, low) - 1;
            else if (step != "R") throw std::logic_error("an unknown bass step \"" + std::string(step) + "\"");
            out.push_back({span.beat + s * stepBeats, stepBeats * 0.9, double(pitch), s == 0 ? velocity : velocity * 0.85f});
        }
    }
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
            const double u = (n.beat - fromBeat) / (toBeat - fromBeat);
            n.velocity = std::clamp(n.velocity * float(from + (to - from) * u), 0.0f, 1.0f);
        }
}

void add(Part& part, const std::vector<Note>& notes) { part.notes.insert(part.notes.end(), notes.begin(), notes.end()); }
