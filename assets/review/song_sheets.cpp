/*
 * Draws an analysis page for each song and saves it as a PNG. The interleaved samples are split
 * into left, right and mid channels, which the plot functions read while writing straight into the
 * page's pixels. The spectrogram also gathers the average that the average-spectrum plot needs, so
 * it has to run first. The finished page is then loaded into a canvas, where captions, time marks
 * and section lines go on top of the plots.
 */
#include "assets/review/song_sheets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/audio/loudness.h"
#include "assets/draw/canvas.h"
#include "assets/draw/lettering.h"
#include "assets/review/png_file.h"
#include "assets/review/spectrum.h"
#include "assets/stable_math.h"

namespace {

constexpr int pageWidth = 1280, pageHeight = 960;
constexpr int plotLeft = 70, plotWidth = 1180;

struct Box {
    int left, top, width, height;
};
// The two lower boxes share the plot width: the spectrum covers x 70 to 630, the seam 690 to 1250,
// with 60 between them for margin.
constexpr Box waveBox{plotLeft, 70, plotWidth, 220}, levelBox{plotLeft, 320, plotWidth, 100},
    spectrogramBox{plotLeft, 450, plotWidth, 300}, spectrumBox{plotLeft, 790, 560, 140},
    seamBox{plotLeft + 620, 790, plotWidth - 620, 140};
constexpr double lowestFrequency = 40, highestFrequency = audioRate / 2.0;
constexpr size_t windowSize = 2048;

struct Channels {
    std::vector<float> left, right, mid;
};

Channels channels(const Song& song) {
    Channels c;
    // Samples alternate left and right; testing i + 1 drops an unpaired last one. Dividing by
    // 32768 turns -16384 into -0.5.
    for (size_t i = 0; i + 1 < song.samples.size(); i += 2) {
        c.left.push_back(song.samples[i] / 32768.0f);
        c.right.push_back(song.samples[i + 1] / 32768.0f);
        c.mid.push_back((c.left.back() + c.right.back()) / 2);
    }
    return c;
}

// Takes a power, not an amplitude, hence the factor 10: 0.01 gives -20 dB. The floor keeps the
// logarithm finite for silence, which comes out as -300 dB.
double decibels(double power) { return 10 * stableLog(std::max(power, 1e-30)) / stableLog(10.0); }

// A power spectrum bin as the level of a sine of that amplitude (0 dB: full scale).
double binLevel(double power) { return decibels(power * 16 / double(windowSize)); }

// The box has to lie within the page, as nothing is clipped here; its right and bottom edges are
// exclusive.
void fill(RgbaImage& page, const Box& b, Rgba c) {
    for (int y = b.top; y < b.top + b.height; ++y)
        for (int x = b.left; x < b.left + b.width; ++x) page.at(x, y) = c;
}

void plotWaveform(RgbaImage& page, const Channels& c) {
    fill(page, waveBox, {16, 18, 22, 255});
    const size_t n = c.left.size();
    const int half = waveBox.height / 2;
    for (int ch = 0; ch < 2; ++ch) {
        const std::vector<float>& s = ch == 0 ? c.left : c.right;
        // Each channel gets a lane 110 high, centred on y 125 for the left and 235 for the right.
        const int centre = waveBox.top + half / 2 + ch * half;
        for (int x = 0; x < waveBox.width; ++x) {
            // A column ends on the sample where the next begins, so every sample is counted once.
            // With at least 2048 frames over 1180 columns, no column is empty.
            const size_t from = n * size_t(x) / size_t(waveBox.width), to = n * size_t(x + 1) / size_t(waveBox.width);
            float lo = 0, hi = 0;
            double sum = 0;
            for (size_t i = from; i < to; ++i) {
                lo = std::min(lo, s[i]);
                hi = std::max(hi, s[i]);
                sum += double(s[i]) * s[i];
            }
            const double rms = std::sqrt(sum / double(std::max<size_t>(1, to - from)));
            // Higher values go up the page: 1.0 in the left lane lands on y 72. The clamp keeps a
            // channel inside its own lane.
            auto row = [&](double v) { return std::clamp(centre - int(v * (half / 2 - 2)), centre - half / 2, centre + half / 2 - 1); };
            for (int y = row(hi); y <= row(lo); ++y) page.at(waveBox.left + x, y) = {70, 130, 180, 255};
            for (int y = row(rms); y <= row(-rms); ++y) page.at(waveBox.left + x, y) = {150, 205, 240, 255};
        }
    }
}

// The level of each column: RMS of the mid signal over 0.4 s, in dBFS.
std::vector<double> levels(const Channels& c) {
    const size_t n = c.mid.size(), window = size_t(sampleCount(0.4));
    std::vector<double> out;
    for (int x = 0; x < levelBox.width; ++x) {
        const size_t centre = n * size_t(x) / size_t(levelBox.width);
        double sum = 0;
        for (size_t k = 0; k < window; ++k) {
            // The window is centred on the column and wraps round the loop. Adding n before
            // subtracting keeps the unsigned index from wrapping below zero, provided the song is
            // at least half a window long.
            const float v = c.mid[(centre + n + k - window / 2) % n];
            sum += double(v) * v;
        }
        out.push_back(decibels(sum / double(window)));
    }
    return out;
}

void plotLevels(RgbaImage& page, const Channels& c) {
    fill(page, levelBox, {16, 18, 22, 255});
    const std::vector<double> l = levels(c);
    // 0 dB is the top row and -45 dB or less the bottom one: -20 dB falls 44 rows down, on y 364.
    auto row = [&](double db) { return levelBox.top + int(std::clamp(-db / 45, 0.0, 1.0) * (levelBox.height - 1)); };
    for (int db = -40; db <= 0; db += 10)
        for (int x = 0; x < levelBox.width; x += 2) page.at(levelBox.left + x, row(db)) = {50, 54, 60, 255};
    for (int x = 0; x < levelBox.width; ++x)
        for (int y = row(l[size_t(x)]); y < levelBox.top + levelBox.height; ++y) page.at(levelBox.left + x, y) = {120, 170, 110, 255};
}

double frequencyAtRow(int row, int height) {
    // Equal steps in rows are equal frequency ratios. Row 0 is the highest frequency, row height
    // the lowest, and the middle row their geometric mean.
    return lowestFrequency * stablePow(highestFrequency / lowestFrequency, 1 - double(row) / height);
}

// The strongest bin between two frequencies, so that narrow partials stay visible.
double levelBetween(const std::vector<double>& power, double from, double to) {
    const double binWidth = double(audioRate) / windowSize;
    // Where a row is narrower than a bin, b is raised to a and the row still shows one bin; the
    // next line keeps b within the spectrum.
    size_t a = size_t(from / binWidth), b = std::max(a, size_t(to / binWidth));
    b = std::min(b, power.size() - 1);
    double best = 0;
    for (size_t k = a; k <= b; ++k) best = std::max(best, power[k]);
    return binLevel(best);
}

void plotSpectrogram(RgbaImage& page, const Channels& c, std::vector<double>& average) {
    const size_t n = c.mid.size();
    average.assign(windowSize / 2 + 1, 0);
    for (int x = 0; x < spectrogramBox.width; ++x) {
        // The window is centred on the column's time, so column 0 starts 1024 samples before the
        // end of the loop. Adding n first avoids an unsigned underflow.
        const size_t at = (n * size_t(x) / size_t(spectrogramBox.width) + n - windowSize / 2) % n;
        const std::vector<double> power = powerSpectrum(c.mid, at, windowSize);
        // The mean is taken over powers, not decibels, so loud moments weigh more than quiet ones.
        for (size_t k = 0; k < power.size(); ++k) average[k] += power[k] / spectrogramBox.width;
        for (int y = 0; y < spectrogramBox.height; ++y) {
            const double level = levelBetween(power, frequencyAtRow(y + 1, spectrogramBox.height),
                                              frequencyAtRow(y, spectrogramBox.height));
            page.at(spectrogramBox.left + x, spectrogramBox.top + y) = heatColour((level + 90) / 80);
        }
    }
}

void plotAverageSpectrum(RgbaImage& page, const std::vector<double>& average) {
    fill(page, spectrumBox, {16, 18, 22, 255});
    // The top row is -10 dB and the bottom one -100 dB, so -55 dB falls 69 rows down, on y 859.
    auto row = [&](double db) { return spectrumBox.top + int(std::clamp(-(db + 10) / 90, 0.0, 1.0) * (spectrumBox.height - 1)); };
    for (int db = -90; db <= -10; db += 20)
        for (int x = 0; x < spectrumBox.width; x += 2) page.at(spectrumBox.left + x, row(db)) = {50, 54, 60, 255};
    for (int x = 0; x < spectrumBox.width; ++x) {
        // The row function runs from high to low, so x is mirrored to put low frequencies on the
        // left.
        const double f0 = frequencyAtRow(spectrumBox.width - x, spectrumBox.width);
        const double f1 = frequencyAtRow(spectrumBox.width - x - 1, spectrumBox.width);
        const double binWidth = double(audioRate) / windowSize;
        double sum = 0;
        int count = 0;
        // Both edge bins are included, so a column narrower than a bin still has something to
        // average. This is a mean, where the spectrogram takes the strongest bin.
        for (size_t k = size_t(f0 / binWidth); k <= size_t(f1 / binWidth) && k < average.size(); ++k, ++count) sum += average[k];
        const double level = binLevel(sum / std::max(1, count));
        for (int y = row(level); y < spectrumBox.top + spectrumBox.height; ++y) page.at(spectrumBox.left + x, y) = {200, 140, 80, 255};
    }
}

// The last and first 20 ms of the loop joined as the player hears them when it wraps.
void plotSeam(RgbaImage& page, const Channels& c) {
    fill(page, seamBox, {16, 18, 22, 255});
    const size_t n = c.left.size(), side = size_t(sampleCount(0.02));
    // The floor avoids dividing by zero when both sides of the seam are silent.
    float peak = 1e-4f;
    for (size_t k = 0; k < 2 * side; ++k) {
        // k below side reads the end of the song; at k equal to side the index wraps to sample 0.
        const size_t i = (n - side + k) % n;
        peak = std::max({peak, std::fabs(c.left[i]), std::fabs(c.right[i])});
    }
    const int centre = seamBox.top + seamBox.height / 2;
    // Marks the wrap: column 280 of 560 reads sample 0. Drawn first so the traces cross over it.
    for (int y = seamBox.top; y < seamBox.top + seamBox.height; ++y) page.at(seamBox.left + seamBox.width / 2, y) = {90, 60, 60, 255};
    for (int ch = 0; ch < 2; ++ch) {
        const std::vector<float>& s = ch == 0 ? c.left : c.right;
        const Rgba colour = ch == 0 ? Rgba{150, 205, 240, 255} : Rgba{240, 190, 120, 255};
        int lastY = centre;
        for (int x = 0; x < seamBox.width; ++x) {
            const size_t i = (n - side + 2 * side * size_t(x) / size_t(seamBox.width)) % n;
            const int y = centre - int(s[i] / peak * (seamBox.height / 2 - 4));
            for (int v = std::min(y, lastY); v <= std::max(y, lastY); ++v) page.at(seamBox.left + x, v) = colour;
            lastY = y;
        }
    }
}

// The largest step from one sample to the next across the seam, and within 50 ms of it.
void seamSteps(const Channels& c, double& across, double& near) {
    const size_t n = c.left.size(), side = size_t(sampleCount(0.05));
    across = near = 0;
    for (const std::vector<float>* s : {&c.left, &c.right}) {
        across = std::max(across, double(std::fabs((*s)[0] - (*s)[n - 1])));
        // Covers the steps between neighbours on both sides but leaves out the wrap itself, so the
        // step across can be compared with ordinary ones nearby.
        for (size_t k = 1; k < side; ++k) {
            near = std::max(near, double(std::fabs((*s)[k] - (*s)[k - 1])));
            near = std::max(near, double(std::fabs((*s)[n - k] - (*s)[n - k - 1])));
        }
    }
}

// The RMS of both channels between two times, in dBFS.
double sectionLevel(const Channels& c, double from, double to) {
    const size_t a = size_t(from * audioRate), b = std::min(c.left.size(), size_t(to * audioRate));
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(c.left[i]) * c.left[i] + double(c.right[i]) * c.right[i];
    return decibels(sum / double(2 * std::max<size_t>(1, b - a)));
}

void label(cairo_t* cr, const std::string& text, double x, double y, double size = 13) {
    setType(cr, Typeface::Sans, size);
    cairo_set_source_rgb(cr, 0.85, 0.86, 0.88);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void annotate(cairo_t* cr, const Song& song, const Channels& c, double seconds) {
    float peak = 0;
    double dcLeft = 0, dcRight = 0;
    for (size_t i = 0; i < c.left.size(); ++i) {
        peak = std::max({peak, std::fabs(c.left[i]), std::fabs(c.right[i])});
        dcLeft += c.left[i];
        dcRight += c.right[i];
    }
    double across = 0, near = 0;
    seamSteps(c, across, near);
    char line[256];
    // The peak is squared because decibels expects a power; DC is each channel's mean sample.
    std::snprintf(line, sizeof line, "Song %d   %s   %.1f s   loudness %.1f dB   peak %.1f dBFS   DC %.5f / %.5f",
                  song.number, song.fileName.c_str(), seconds, loopLoudness(c.left, c.right), decibels(double(peak) * peak),
                  dcLeft / double(c.left.size()), dcRight / double(c.right.size()));
    label(cr, line, plotLeft, 34, 18);
    label(cr, "waveform (left above, right below; RMS bright); the sections with their RMS level", plotLeft, waveBox.top - 6);
    label(cr, "level (dBFS, RMS over 0.4 s; lines every 10 dB)", plotLeft, levelBox.top - 6);
    label(cr, "spectrogram (40 Hz to 11 kHz, logarithmic; -90 to -10 dB)", plotLeft, spectrogramBox.top - 6);
    label(cr, "average spectrum (lines every 20 dB)", spectrumBox.left, spectrumBox.top - 6);
    std::snprintf(line, sizeof line, "the seam: last and first 20 ms (step across %.4f, largest near it %.4f)", across, near);
    label(cr, line, seamBox.left, seamBox.top - 6);
    for (const auto& [hz, text] : {std::pair{100.0, "100"}, {1000.0, "1k"}, {10000.0, "10k"}}) {
        // The inverse of frequencyAtRow, so each caption sits beside its own row.
        const double y = spectrogramBox.top + spectrogramBox.height * (1 - stableLog(hz / lowestFrequency) / stableLog(highestFrequency / lowestFrequency));
        label(cr, text, 30, y + 4, 11);
    }
    for (int s = 0; s < int(seconds); s += 10)
        label(cr, std::to_string(s) + " s", plotLeft + plotWidth * s / seconds - 8, spectrogramBox.top + spectrogramBox.height + 16, 11);
    // The sections, across the three time plots, each with its level.
    for (size_t k = 0; k < song.sections.size(); ++k) {
        const SongSection& section = song.sections[k];
        // A section ends where the next begins and the last at the song's end, so sections have to
        // be in time order.
        const double end = k + 1 < song.sections.size() ? song.sections[k + 1].seconds : seconds;
        const double x = plotLeft + plotWidth * section.seconds / seconds + 0.5;
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x, waveBox.top);
        cairo_line_to(cr, x, spectrogramBox.top + spectrogramBox.height);
        cairo_stroke(cr);
        label(cr, section.name, x + 4, waveBox.top + 14, 12);
        std::snprintf(line, sizeof line, "%.1f dB", sectionLevel(c, section.seconds, end));
        label(cr, line, x + 4, waveBox.top + 28, 11);
    }
}

}  // namespace

void writeSongSheets(const std::string& folder, const std::vector<Song>& songs) {
    std::filesystem::create_directories(folder);
    for (const Song& song : songs) {
        const Channels c = channels(song);
        // No page is written for a song shorter than one spectrum window. This also keeps the
        // divisions and remainders by the frame count away from zero.
        if (c.left.size() < windowSize) continue;
        const double seconds = double(c.left.size()) / audioRate;
        RgbaImage page(pageWidth, pageHeight);
        for (Rgba& p : page.pixels) p = {30, 32, 38, 255};
        plotWaveform(page, c);
        plotLevels(page, c);
        std::vector<double> average;
        plotSpectrogram(page, c, average);
        plotAverageSpectrum(page, average);
        plotSeam(page, c);
        Canvas canvas(0, 0, pageWidth, pageHeight);
        canvas.load(page);
        annotate(canvas.cr(), song, c, seconds);
        char name[32];
        std::snprintf(name, sizeof name, "/song%02d.png", song.number);
        writePng(canvas.image(), folder + name);
    }
}
