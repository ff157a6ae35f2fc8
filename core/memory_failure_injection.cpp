// A request made to fail on purpose, so tests can show what every caller does when memory
// runs out at exactly that point.
#include "core/memory.h"
#include "core/memory_heap.h"

namespace {

uint32_t requestsUntilFailure = 0;

}  // namespace

void failNthAllocation(uint32_t n) { requestsUntilFailure = n; }

uint32_t allocationsBeforeFailure() { return requestsUntilFailure; }

namespace memory_heap {

bool injectedFailureDue() { return requestsUntilFailure != 0 && --requestsUntilFailure == 0; }

}  // namespace memory_heap
