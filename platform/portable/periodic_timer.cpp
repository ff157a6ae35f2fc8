// Periodic timers, each a thread of its own that sleeps to its next due time, so the
// period does not drift with the time its callback takes.
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/platform.h"

namespace platform {

namespace {

struct Timer {
    std::mutex lock;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};

std::mutex timersLock;
std::map<uint32_t, std::shared_ptr<Timer>> timers;
uint32_t lastId = 0;

// The thread shares the timer, so a timer stopped by its own callback outlives the stop.
void runTimer(std::shared_ptr<Timer> timer, std::chrono::milliseconds period, TimerCallback callback, void* argument) {
    auto due = std::chrono::steady_clock::now() + period;
    std::unique_lock<std::mutex> hold(timer->lock);
    while (!timer->wake.wait_until(hold, due, [&timer] { return timer->stopping; })) {
        hold.unlock();
        callback(argument);
        hold.lock();
        due += period;
        // After a long stall the missed periods are dropped rather than run in a burst.
        auto now = std::chrono::steady_clock::now();
        if (due < now) due = now + period;
    }
}

}  // namespace

uint32_t startPeriodicTimer(uint32_t periodMs, TimerCallback callback, void* argument) {
    if (periodMs == 0 || !callback) return 0;
    auto timer = std::make_shared<Timer>();
    timer->thread = std::thread(runTimer, timer, std::chrono::milliseconds(periodMs), callback, argument);
    std::lock_guard<std::mutex> hold(timersLock);
    if (++lastId == 0) ++lastId;
    timers[lastId] = std::move(timer);
    return lastId;
}

void stopPeriodicTimer(uint32_t id) {
    std::shared_ptr<Timer> timer;
    {
        std::lock_guard<std::mutex> hold(timersLock);
        auto it = timers.find(id);
        if (it == timers.end()) return;
        timer = std::move(it->second);
        timers.erase(it);
    }
    {
        std::lock_guard<std::mutex> hold(timer->lock);
        timer->stopping = true;
    }
    timer->wake.notify_one();
    // A callback that stops its own timer cannot wait for itself.
    if (timer->thread.get_id() == std::this_thread::get_id())
        timer->thread.detach();
    else
        timer->thread.join();
}

}  // namespace platform
