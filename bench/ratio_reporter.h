// A console reporter that also keeps each benchmark's mean real time per iteration over its
// repetitions, so that a benchmark program can print the ratios of what it measured side by side.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            Mean& m = means[run.run_name.str()];
            if (run.run_type == Run::RT_Iteration) {
                m.total += run.GetAdjustedRealTime();
                ++m.count;
            } else if (run.aggregate_name == "mean") {
                m.aggregate = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints "label: ours / peer = ratio" when both were run.
    void printRatio(const char* label, const std::string& ours, const std::string& peer) const {
        double a = 0, b = 0;
        if (!mean(ours, &a) || !mean(peer, &b) || b <= 0) return;
        std::printf("%-52s %s / %s = %.2f\n", label, ours.c_str(), peer.c_str(), a / b);
    }

private:
    struct Mean {
        double total = 0;
        int count = 0;
        double aggregate = 0;  // the mean when only aggregates are reported
    };
    bool mean(const std::string& name, double* time) const {
        auto m = means.find(name);
        if (m == means.end()) return false;
        *time = m->second.count ? m->second.total / m->second.count : m->second.aggregate;
        return true;
    }
    std::map<std::string, Mean> means;
};
