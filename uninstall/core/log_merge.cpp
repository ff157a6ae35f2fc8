/*
 * Replays several logs as one sequence by popping entries off their backs. With keys 1, 5, 6 in
 * one log and 2, 4 in another, the order is 6, 5, 4, 2, 1.
 */
#include "log_merge.h"

namespace {

constexpr size_t None = size_t(-1);

// The log with the greatest top key other than the excluded one, first in list order on ties.
size_t GreatestTop(const std::vector<std::vector<LogEntry>>& logs, size_t excluded)
{
    size_t best = None;
    for (size_t i = 0; i < logs.size(); ++i) {
        if (i == excluded || logs[i].empty()) continue;
        if (best == None || CompareLogKeys(logs[i].back().key, logs[best].back().key) > 0) best = i;
    }
    return best;
}

} // namespace

void MergeNewestFirst(std::vector<std::vector<LogEntry>>& logs, const std::function<void(const LogEntry&)>& replay)
{
    size_t current = GreatestTop(logs, None);
    while (current != None) {
        size_t bound = GreatestTop(logs, current);
        std::vector<LogEntry>& log = logs[current];
        while (!log.empty() && (bound == None || CompareLogKeys(log.back().key, logs[bound].back().key) >= 0)) {
            // Moved out and popped first, so the entry handed to the replay does not depend on the
            // log's storage.
            LogEntry entry = std::move(log.back());
            log.pop_back();
            replay(entry);
        }
        // Without a bound the other logs were empty and this one has been drained, so the search
        // ends the loop.
        current = bound != None ? bound : GreatestTop(logs, None);
    }
}
