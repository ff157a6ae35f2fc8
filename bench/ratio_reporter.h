// A console reporter that remembers each benchmark's real time per iteration, so that a
// benchmark program can print its ratios against the peers measured in the same run.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // ours / peer, or 0 when either did not run.
    double ratio(const std::string& ours, const std::string& peer) const {
        const auto a = times.find(ours), b = times.find(peer);
        return a == times.end() || b == times.end() || b->second <= 0 ? 0 : a->second / b->second;
    }
    std::map<std::string, double> times;
};
