// Process services shared by both backends.
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace platform {

namespace {

// Carries the function and its argument through the single pointer that pthread_create passes on.
// Allocated on the heap because startThread may return before the new thread reads it.
struct ThreadStart {
    ThreadFunction function;
    void* argument;
};

void* threadEntry(void* p) {
    // Copied and freed before the call, so nothing leaks if the function never returns.
    ThreadStart start = *static_cast<ThreadStart*>(p);
    delete static_cast<ThreadStart*>(p);
    start.function(start.argument);
    return nullptr;
}

}  // namespace

bool startThread(ThreadFunction function, void* argument, ThreadPriority priority) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // Detached, since no handle is given to the caller and nobody could join the thread.
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    auto* start = new ThreadStart{function, argument};
    pthread_t thread;
    bool ok = pthread_create(&thread, &attr, threadEntry, start) == 0;
    pthread_attr_destroy(&attr);
    if (!ok) {
        // threadEntry never ran, so the block still belongs to this function.
        delete start;
        return false;
    }
    if (priority == ThreadPriority::Highest) {
        // Raising priority needs privileges most players lack; the default policy is fine then.
        sched_param param{};
        // The lowest round-robin level already ranks above ordinary threads. The result is not
        // checked: a refusal still counts as a started thread.
        param.sched_priority = sched_get_priority_min(SCHED_RR);
        pthread_setschedparam(thread, SCHED_RR, &param);
    }
    return true;
}

uint32_t atomicExchange(volatile uint32_t* target, uint32_t value) {
    return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

void exitProcess(int status) {
    // Flushes all open output streams before exit runs the atexit handlers and static destructors.
    std::fflush(nullptr);
    std::exit(status);
}

void debugOutput(const char* text) { std::fputs(text, stderr); }

}  // namespace platform
