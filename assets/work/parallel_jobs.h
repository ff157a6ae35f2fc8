// Parallel work for the generator. Every job writes only its own result, so what the
// generator makes is the same whatever the number of threads.
#pragma once
#include <cstddef>
#include <functional>

// The threads the generator works with: unless set, one per processor it may run on.
void setWorkerThreads(int count);
int workerThreads();

// Runs job(0) to job(count - 1) across the worker threads and returns when all are done;
// the exception of the lowest-numbered job that threw is rethrown. Called from inside a
// job, it runs its jobs one after another on that job's thread.
void runJobs(size_t count, const std::function<void(size_t)>& job);
