// A console reporter that also keeps each benchmark's real time per iteration, so that a
// benchmark program can print the ratios of what it measured side by side.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // Prints "label: ours / peer = ratio" when both were run.
    void printRatio(const char* label, const std::string& ours, const std::string& peer) const {
        auto a = times.find(ours), b = times.find(peer);
        if (a == times.end() || b == times.end() || b->second <= 0) return;
        std::printf("%-52s %s / %s = %.2f\n", label, ours.c_str(), peer.c_str(), a->second / b->second);
    }
    std::map<std::string, double> times;
};
