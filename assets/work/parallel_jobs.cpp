/*
 * Hands out job indices from one shared atomic counter, so a thread that finishes early takes the
 * next index and uneven jobs balance out. The calling thread works beside the helpers it starts.
 * Exceptions wait in a slot per index until all helpers are joined.
 */
#include "assets/work/parallel_jobs.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace {

int chosenThreads = 0;
thread_local bool insideJob = false;

int processorsAvailable() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

void setWorkerThreads(int count) { chosenThreads = std::max(1, count); }

int workerThreads() { return chosenThreads > 0 ? chosenThreads : processorsAvailable(); }

void runJobs(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next{0};
    auto work = [&] {
        const bool outer = !insideJob;
        insideJob = true;
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
        // Left set by a nested call: clearing it there would let the rest of the surrounding job
        // start threads of its own.
        if (outer) insideJob = false;
    };
    const size_t threads = insideJob ? 1 : std::min(count, size_t(workerThreads()));
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}
