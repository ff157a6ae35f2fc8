/*
 * Checks that MergeNewestFirst plays several logs back as one sequence, reading each log from its
 * end and picking the highest key among those ends. The tests build their logs from bare keys, and
 * the path, made of log name and key, shows in the result which log an entry came from.
 */
#include "log_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A log from its keys in file order; each entry's path names its log and key.
std::vector<LogEntry> Log(const std::string& name, const std::vector<std::string>& keys)
{
    std::vector<LogEntry> log;
    for (const std::string& key : keys) log.push_back(LogEntry{key, LogCommand::Delete, name + key, "", true, false});
    return log;
}

// The merge consumes its input, so the logs come in by value and have to be empty afterwards.
std::vector<std::string> Replayed(std::vector<std::vector<LogEntry>> logs)
{
    std::vector<std::string> order;
    MergeNewestFirst(logs, [&](const LogEntry& entry) { order.push_back(entry.first); });
    for (const auto& log : logs) EXPECT_TRUE(log.empty());
    return order;
}

TEST(LogMerge, ReplaysInterleavedLogsAsOneFallingSequence)
{
    EXPECT_EQ(Replayed({Log("a", {"01", "03", "05", "06"}), Log("b", {"02", "04", "07"})}),
              (std::vector<std::string>{"b07", "a06", "a05", "b04", "a03", "b02", "a01"}));
    EXPECT_EQ(Replayed({Log("a", {"1", "4"}), Log("b", {"2", "5"}), Log("c", {"3", "6"})}),
              (std::vector<std::string>{"c6", "b5", "a4", "c3", "b2", "a1"}));
}

TEST(LogMerge, FollowsEachLogsOwnStackAndKeepsTheCurrentLogOnTies)
{
    // Within one log the stack order holds even when keys do not fall.
    EXPECT_EQ(Replayed({Log("a", {"5", "1", "3"}), Log("b", {"2", "4"})}),
              (std::vector<std::string>{"b4", "a3", "b2", "a1", "a5"}));
    // On equal keys the log just read goes on: after b2 the ends are a1 and b1, and b1 comes
    // first.
    EXPECT_EQ(Replayed({Log("a", {"1", "2"}), Log("b", {"1", "2"})}),
              (std::vector<std::string>{"a2", "b2", "b1", "a1"}));
    EXPECT_EQ(Replayed({Log("a", {}), Log("b", {"X", "y"}), Log("c", {})}), (std::vector<std::string>{"by", "bX"}));
    EXPECT_TRUE(Replayed({}).empty());
}

} // namespace
