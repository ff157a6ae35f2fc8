/*
 * Plots each effect as a row of a PNG page. writeSoundSheets cuts the list into pages, and
 * writeSheet works in two passes: the first draws waveforms and spectrograms into the pixel image
 * and keeps a Measures per row, the second loads that image into a cairo canvas and prints the
 * figures over it. The spectral centre is a by-product of drawSpectrogram, so a row's figures are
 * complete only once its plots are drawn.
 */
#include "assets/review/sound_sheets.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>

#include "assets/audio/loudness.h"
#include "assets/draw/canvas.h"
#include "assets/draw/lettering.h"
#include "assets/review/png_file.h"
#include "assets/review/spectrum.h"

namespace {

constexpr int rowsPerSheet = 12;
constexpr int labelWidth = 250, plotWidth = 480, rowHeight = 112, gap = 8;
constexpr int sheetWidth = labelWidth + 2 * plotWidth + 4 * gap;
constexpr int fftSize = 512;
constexpr double lowestHz = 40, highestHz = 11025, floorDb = -90;

// Amplitude 1 is 0 dB and 0.5 about -6 dB; silence, which has no finite logarithm, gets -180 dB,
// the value the formula reaches at 1e-9.
double toDb(double amplitude) { return amplitude > 1e-9 ? 20 * std::log10(amplitude) : -180; }

struct Measures {
    double seconds, peakDb, loudestDb, heardDb, centroidHz;
};

// Finds the loudest 50 ms with a running sum of squares rather than summing each window afresh. An
// effect shorter than the window is still divided by the whole window, as though silence followed
// it.
Measures measure(const std::vector<int16_t>& s) {
    const size_t window = audioRate / 20;
    Samples scaled(s.size());
    double peak = 0, sum = 0, loudest = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double v = s[i] / 32768.0;
        scaled[i] = float(v);
        peak = std::max(peak, std::fabs(v));
        sum += v * v;
        // A 16-bit sample over 32768 fits a float exactly, so the square taken out equals the one
        // put in and the sum does not drift.
        if (i >= window) sum -= double(scaled[i - window]) * scaled[i - window];
        loudest = std::max(loudest, sum);
    }
    return {double(s.size()) / audioRate, toDb(peak), toDb(std::sqrt(loudest / double(window))),
            toDb(heardLoudness(scaled)), 0};
}

// The magnitudes (dB of full scale) of fftSize samples from `at`, Hann-windowed.
std::vector<double> spectrum(const std::vector<int16_t>& s, long at) {
    std::vector<std::complex<double>> x(fftSize);
    for (int i = 0; i < fftSize; ++i) {
        const long k = at + i;
        // Positions before the start or past the end read as silence, which lets the window hang
        // over either end of the effect.
        const double v = k >= 0 && k < long(s.size()) ? s[size_t(k)] / 32768.0 : 0;
        x[size_t(i)] = v * (0.5 - 0.5 * std::cos(2 * M_PI * i / (fftSize - 1)));
    }
    fft(x);
    std::vector<double> db(fftSize / 2);
    // A full-scale sine centred on a bin sums to half of fftSize, halved again by the window's
    // mean of about 0.5, so 512 / 4 = 128 stands for 0 dB.
    for (size_t i = 0; i < db.size(); ++i) db[i] = toDb(std::abs(x[i]) / (fftSize / 4));
    return db;
}

Rgba heat(double db) { return heatColour((db - floorDb) / -floorDb); }

void drawSpectrogram(RgbaImage& sheet, const std::vector<int16_t>& s, int left, int top, double& centroid) {
    double weighted = 0, total = 0;
    const int height = rowHeight - 2 * gap;
    for (int col = 0; col < plotWidth; ++col) {
        // Half the transform is taken off to centre the window on the column's sample; in column 0
        // it begins at -256.
        const long at = long(double(col) / plotWidth * double(s.size())) - fftSize / 2;
        const std::vector<double> db = spectrum(s, at);
        for (size_t bin = 1; bin < db.size(); ++bin) {
            const double power = std::pow(10, db[bin] / 10);
            weighted += power * double(bin) * audioRate / fftSize;
            total += power;
        }
        for (int row = 0; row < height; ++row) {
            // Rows step by equal ratios, from highestHz in the top row to lowestHz in the bottom
            // one.
            const double hz = lowestHz * std::pow(highestHz / lowestHz, double(height - 1 - row) / (height - 1));
            const double bin = std::min(hz * fftSize / audioRate, double(db.size() - 1));
            sheet.at(left + col, top + row) = heat(db[size_t(bin)]);
        }
    }
    centroid = total > 0 ? weighted / total : 0;
}

// The waveform as its extremes per column (grey) and its level in dB (the orange line,
// from -60 dB at the bottom to 0 dB at the top).
void drawWaveform(RgbaImage& sheet, const std::vector<int16_t>& s, int left, int top) {
    const int height = rowHeight - 2 * gap, middle = top + height / 2;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + plotWidth; ++x) sheet.at(x, y) = {24, 26, 30, 255};
    for (int col = 0; col < plotWidth; ++col) {
        const size_t from = size_t(double(col) / plotWidth * double(s.size()));
        // With fewer samples than columns a range could be empty; at least one sample per column
        // keeps the division by to - from valid.
        const size_t to = std::max(from + 1, size_t(double(col + 1) / plotWidth * double(s.size())));
        int lo = 0, hi = 0;
        double sum = 0;
        for (size_t i = from; i < to && i < s.size(); ++i) {
            lo = std::min<int>(lo, s[i]);
            hi = std::max<int>(hi, s[i]);
            sum += double(s[i]) * s[i];
        }
        const int yHi = middle - hi * (height / 2) / 32768, yLo = middle - lo * (height / 2) / 32768;
        for (int y = yHi; y <= yLo; ++y) sheet.at(left + col, y) = {170, 180, 190, 255};
        const double db = toDb(std::sqrt(sum / double(to - from)) / 32768.0);
        // -30 dB lies halfway: 0.5 * 95 truncates to 47 rows below the top. Anything under -60 dB
        // stays on the bottom row.
        const int yDb = top + int(std::clamp(-db / 60, 0.0, 1.0) * (height - 1));
        sheet.at(left + col, yDb) = {255, 150, 40, 255};
    }
}

void writeSheet(const std::vector<SoundEffect>& effects, size_t first, const std::string& path) {
    // The index first must lie inside the list, as the unsigned subtraction would wrap round. The
    // last sheet takes what is left and is cut to that height.
    const size_t count = std::min<size_t>(rowsPerSheet, effects.size() - first);
    RgbaImage sheet(sheetWidth, int(count) * rowHeight + gap);
    for (Rgba& p : sheet.pixels) p = {44, 46, 50, 255};
    std::vector<Measures> measures;
    for (size_t r = 0; r < count; ++r) {
        const SoundEffect& e = effects[first + r];
        const int top = int(r) * rowHeight + gap;
        Measures m = measure(e.samples);
        drawWaveform(sheet, e.samples, labelWidth + 2 * gap, top);
        drawSpectrogram(sheet, e.samples, labelWidth + plotWidth + 3 * gap, top, m.centroidHz);
        measures.push_back(m);
    }
    Canvas canvas(0, 0, sheet.width, sheet.height);
    canvas.load(sheet);
    cairo_t* cr = canvas.cr();
    for (size_t r = 0; r < count; ++r) {
        const SoundEffect& e = effects[first + r];
        const Measures& m = measures[r];
        const double top = double(r) * rowHeight + gap;
        setType(cr, Typeface::SansBold, 15);
        printText(cr, std::to_string(e.number), gap, top + 16, Align::Left, {1, 0.85, 0.5});
        setType(cr, Typeface::Sans, 12);
        printText(cr, e.name, gap + 40, top + 16, Align::Left, {0.95, 0.95, 0.95});
        char line[160];
        std::snprintf(line, sizeof line, "%.3f s   peak %.1f dB", m.seconds, m.peakDb);
        printText(cr, line, gap, top + 40, Align::Left, {0.8, 0.85, 0.9});
        std::snprintf(line, sizeof line, "loudest 50 ms %.1f dB, heard %.1f dB", m.loudestDb, m.heardDb);
        printText(cr, line, gap, top + 58, Align::Left, {0.8, 0.85, 0.9});
        std::snprintf(line, sizeof line, "spectral centre %.0f Hz", m.centroidHz);
        printText(cr, line, gap, top + 76, Align::Left, {0.8, 0.85, 0.9});
        setType(cr, Typeface::Sans, 9);
        const double specLeft = labelWidth + plotWidth + 3 * gap, specBottom = top + rowHeight - 2 * gap;
        for (double hz : {100.0, 1000.0, 10000.0}) {
            // The same logarithmic scale as the spectrogram's rows: 100 Hz lies at ln 2.5 / ln
            // 275.6 = 0.163 of the 96 rows, about 16 above the bottom.
            const double y = specBottom - std::log(hz / lowestHz) / std::log(highestHz / lowestHz) * (rowHeight - 2 * gap);
            printText(cr, hz < 1000 ? "100" : hz < 10000 ? "1k" : "10k", specLeft + 2, y + 3, Align::Left, {0.9, 0.9, 0.9});
        }
    }
    writePng(canvas.image(), path);
}

}  // namespace

// Thirty effects make three sheets of 12, 12 and 6; an empty list writes no file.
void writeSoundSheets(const std::string& folder, const std::vector<SoundEffect>& effects) {
    for (size_t first = 0, page = 1; first < effects.size(); first += rowsPerSheet, ++page)
        writeSheet(effects, first, folder + "/sounds-" + std::to_string(page) + ".png");
}
