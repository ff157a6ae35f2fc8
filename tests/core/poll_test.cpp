// Idle tasks run by poll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/poll.h"
#include "platform/headless/harness.h"

namespace {

std::vector<std::string> ran;
uint32_t selfRemovingArgument = 7;

void taskA(uint32_t argument) { ran.push_back("A" + std::to_string(argument)); }
void taskB(uint32_t) { ran.push_back("B"); }
// Unregisters itself while poll is still going through the tasks; B and A1, which were added
// earlier and so run later, must still get their turn.
void selfRemoving(uint32_t argument) {
    ran.push_back("S");
    removeIdleTask(selfRemoving, argument);
}

TEST(IdleTasks, RunNewestFirstOncePerPollAndMayRemoveThemselves) {
    headless::reset();
    ASSERT_NE(addIdleTask(taskA, 1), nullptr);
    addIdleTask(taskB, 0);
    addIdleTask(selfRemoving, selfRemovingArgument);
    addIdleTask(taskA, 2);
    poll();
    EXPECT_EQ(ran, (std::vector<std::string>{"A2", "S", "B", "A1"}));
    ran.clear();
    removeIdleTask(taskA, 3);  // no such pair: nothing happens
    // Function and argument together identify an entry, so this drops A1 and leaves A2 registered.
    removeIdleTask(taskA, 1);
    poll();
    EXPECT_EQ(ran, (std::vector<std::string>{"A2", "B"}));
    // Takes out the two entries still registered so that they don't outlast the test.
    removeIdleTask(taskA, 2);
    removeIdleTask(taskB, 0);
}

}  // namespace
