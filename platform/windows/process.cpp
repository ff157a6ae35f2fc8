// Process services of Windows, shared by its backends.
#include <cstdio>
#include <cstdlib>

#include "platform/windows/windows_api.h"

namespace platform {

namespace {

struct ThreadStart {
    ThreadFunction function;
    void* argument;
};

DWORD WINAPI threadEntry(void* p) {
    ThreadStart start = *static_cast<ThreadStart*>(p);
    delete static_cast<ThreadStart*>(p);
    start.function(start.argument);
    return 0;
}

}  // namespace

bool startThread(ThreadFunction function, void* argument, ThreadPriority priority) {
    auto* start = new ThreadStart{function, argument};
    HANDLE thread = CreateThread(nullptr, 0, threadEntry, start, 0, nullptr);
    if (!thread) {
        delete start;
        return false;
    }
    if (priority == ThreadPriority::Highest) SetThreadPriority(thread, THREAD_PRIORITY_HIGHEST);
    CloseHandle(thread);
    return true;
}

uint32_t atomicExchange(volatile uint32_t* target, uint32_t value) {
    return static_cast<uint32_t>(InterlockedExchange(reinterpret_cast<volatile LONG*>(target), static_cast<LONG>(value)));
}

void exitProcess(int status) {
    std::fflush(nullptr);
    std::exit(status);
}

// For a debugger, and for the console when the program has one (the replay tool does).
void debugOutput(const char* text) {
    OutputDebugStringA(text);
    std::fputs(text, stderr);
}

}  // namespace platform
