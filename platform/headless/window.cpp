// The headless window: a message queue, the virtual clock and the driver hook.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/platform.h"
#include "platform/portable/window_class.h"

namespace {

// queueMutex covers the queue alone; the other fields are read and written without it.
struct State {
    uint32_t clock = 0;
    uint64_t framesPresented = 0;
    std::deque<platform::Message> queue;
    bool windowCreated = false;
    bool foreground = true;
    bool minimised = false;
    headless::Driver driver = nullptr;
    void* driverContext = nullptr;
    std::string boxCaption, boxText;
    int boxCount = 0;
};

// Never destroyed: the engine's exit handlers still use it while the process ends.
State& state() {
    static State& s = *new State;
    return s;
}

std::mutex queueMutex;
std::vector<headless::ClockListener>& listeners() {
    static auto& l = *new std::vector<headless::ClockListener>;
    return l;
}

void yieldToDriver() {
    if (state().driver) state().driver(state().driverContext);
}

}  // namespace

namespace headless {

// The created window, the clock listeners and the instance lock outlast a reset, and the clock
// returns to 0 without telling the listeners.
void reset() {
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        s.queue.clear();
    }
    s.clock = 0;
    s.framesPresented = 0;
    s.foreground = true;
    s.minimised = false;
    s.driver = nullptr;
    s.driverContext = nullptr;
    s.boxCaption.clear();
    s.boxText.clear();
    s.boxCount = 0;
    resetDisplay();
    resetPointer();
}

uint32_t now() { return state().clock; }

void advanceClock(uint32_t ms) {
    uint32_t from = state().clock;
    state().clock = from + ms;
    for (ClockListener l : listeners()) l(from, state().clock);
}

void addClockListener(ClockListener listener) { listeners().push_back(listener); }

void framePresented() {
    State& s = state();
    uint64_t k = s.framesPresented++;
    // The step is the difference of two rounded-down totals, so rounding does not build up: frames
    // 0, 1 and 2 take 16, 17 and 17 ms, 50 together, and 60 frames take exactly 1000.
    uint32_t step = static_cast<uint32_t>((k + 1) * 1000 / 60 - k * 1000 / 60);
    advanceClock(step);
    // The driver runs after the step, so what it scripts happens at the new time.
    yieldToDriver();
}

void setDriver(Driver driver, void* context) {
    state().driver = driver;
    state().driverContext = context;
}

void setForeground(bool foreground) {
    state().foreground = foreground;
    platform::postMessage(platform::WM_ACTIVATEAPP, foreground ? 1 : 0, 0);
    platform::postMessage(platform::WM_ACTIVATE, foreground ? 1 : 0, 0);
}

void setMinimised(bool minimised) {
    // The foreground flag keeps its value; isForegroundWindow is false while minimised because it
    // asks for both.
    state().minimised = minimised;
    platform::postMessage(platform::WM_SIZE, minimised ? 1 : 0, 0);
    platform::postMessage(platform::WM_ACTIVATE, minimised ? 0 : 1, 0);
}

// The pointer holds until the next message box or reset changes the string.
const char* lastMessageBoxCaption() { return state().boxCaption.c_str(); }
const char* lastMessageBoxText() { return state().boxText.c_str(); }
int messageBoxCount() { return state().boxCount; }

}  // namespace headless

namespace platform {

uint32_t milliseconds() { return state().clock; }

// A sleep in the virtual world is time passing.
void sleepMilliseconds(uint32_t ms) { headless::advanceClock(ms); }

bool clockIsVirtual() { return true; }

bool registerWindowClass(const char*, WindowProcedure procedure) {
    setClassProcedure(procedure);
    return true;
}

bool createWindow(const char*, const char*) {
    state().windowCreated = true;
    return true;
}

bool windowExists() { return state().windowCreated; }
bool isForegroundWindow() { return state().foreground && !state().minimised; }
bool isMinimised() { return state().minimised; }

bool peekMessage(Message* message) {
    std::lock_guard<std::mutex> lock(queueMutex);
    if (state().queue.empty()) return false;
    *message = state().queue.front();
    state().queue.pop_front();
    return true;
}

void waitMessage() {
    // The lock is dropped on return, because postMessage, which the driver may call, takes it too
    // and one thread cannot lock it twice.
    auto empty = [] {
        std::lock_guard<std::mutex> lock(queueMutex);
        return state().queue.empty();
    };
    if (!empty()) return;
    yieldToDriver();
    if (!empty()) return;
    // Nothing else will arrive: wake at the next tick, as the tick thread would.
    uint32_t t = state().clock;
    // Ticks are counted in 256ths of a millisecond, 4266 apart, and the wake time is rounded up:
    // from t = 0 the next is 4266, giving 17 ms; from 17 it is 8532, giving 34. Adding one puts
    // the tick strictly after t, so the clock moves by at least 1 ms. The 64-bit product keeps t *
    // 256 from overflowing.
    uint64_t nextTick = (static_cast<uint64_t>(t) * 256 / 4266 + 1) * 4266;
    uint32_t wake = static_cast<uint32_t>((nextTick + 255) / 256);
    headless::advanceClock(wake - t);
    // Leaves a message in the queue, so a loop that peeks after waiting finds something.
    postMessage(WM_USER, 0, 0);
}

void postMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    std::lock_guard<std::mutex> lock(queueMutex);
    state().queue.push_back(Message{message, wParam, lParam});
}

intptr_t defaultWindowProc(const Message& message) {
    // WM_DESTROY is queued, not handled at once, so it comes after messages already waiting.
    if (message.message == WM_CLOSE) postMessage(WM_DESTROY, 0, 0);
    return 0;
}

void messageBox(const char* caption, const char* text) {
    // Records the box without waiting for an answer; null is replaced because std::string cannot
    // be built from it.
    state().boxCaption = caption ? caption : "";
    state().boxText = text ? text : "";
    ++state().boxCount;
    debugOutput(state().boxCaption.c_str());
    debugOutput(": ");
    debugOutput(state().boxText.c_str());
    debugOutput("\n");
}

}  // namespace platform

// The headless lock is per process, so test programs run side by side; a harness can
// pretend another instance runs.
namespace {
bool lockHeld = false;
bool otherInstance = false;
}  // namespace

namespace headless {
void pretendOtherInstance(bool running) { otherInstance = running; }
}  // namespace headless

namespace platform {
bool acquireInstanceLock(const char*) {
    // A second attempt fails until the lock is released, even in the same process.
    // pretendOtherInstance affects later attempts only; a lock already held stays held.
    if (otherInstance || lockHeld) return false;
    lockHeld = true;
    return true;
}
void releaseInstanceLock() { lockHeld = false; }
}  // namespace platform
