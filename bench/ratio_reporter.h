// A console reporter that keeps the real time per iteration of every repetition of every
// benchmark, so that a benchmark program can print, for each pair it measured side by side
// in one run, the median of each side, the spread of its repetitions and the ratio of the
// medians, under a line that says exactly what was compared.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                seconds[run.run_name.str()].push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
                // With repetitions the console shows their aggregates only.
                if (run.repetitions > 1) continue;
            }
            shown.push_back(run);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    // Prints what was compared, then "ours median [min-max] / peer median [min-max] =
    // ratio of the medians" (below 1: ours is faster), when both were run.
    void printRatio(const std::string& what, const std::string& ours, const std::string& peer) const {
        auto a = seconds.find(ours), b = seconds.find(peer);
        if (a == seconds.end() || b == seconds.end()) return;
        Summary x = summarise(a->second), y = summarise(b->second);
        if (y.median <= 0) return;
        std::printf("%s\n    %s %s / %s %s = %.2f\n", what.c_str(), ours.c_str(), x.text().c_str(), peer.c_str(),
                    y.text().c_str(), x.median / y.median);
    }

private:
    struct Summary {
        double median, low, high;
        std::string text() const {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "%s [%s-%s]", format(median).c_str(), format(low).c_str(), format(high).c_str());
            return buffer;
        }
        static std::string format(double s) {
            char buffer[32];
            if (s >= 1e-3)
                std::snprintf(buffer, sizeof buffer, "%.3g ms", s * 1e3);
            else if (s >= 1e-6)
                std::snprintf(buffer, sizeof buffer, "%.3g us", s * 1e6);
            else
                std::snprintf(buffer, sizeof buffer, "%.3g ns", s * 1e9);
            return buffer;
        }
    };
    static Summary summarise(std::vector<double> times) {
        std::sort(times.begin(), times.end());
        size_t n = times.size();
        double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        return Summary{median, times.front(), times.back()};
    }
    std::map<std::string, std::vector<double>> seconds;
};

// Runs the benchmarks the command line selects (all by default) through the reporter,
// repeated `repetitions` times unless --benchmark_repetitions says otherwise.
inline void runRepeated(int argc, char** argv, RatioReporter& reporter, int repetitions = 9) {
    std::vector<char*> args(argv, argv + argc);
    std::string flag = "--benchmark_repetitions=" + std::to_string(repetitions);
    if (std::none_of(args.begin(), args.end(), [](const char* a) { return std::strncmp(a, "--benchmark_repetitions", 23) == 0; }))
        args.insert(args.begin() + 1, flag.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
