#include "core/errors.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/exit_handlers.h"
#include "platform/platform.h"

char errorBuffer[512];

namespace {

int errorsAreFatal = 1;
int fatalInProgress = 0;
DebugOutputHold debugOutputHeld = nullptr;

// Formats into errorBuffer; a message longer than the buffer is cut, never written past it.
void formatMessage(const char* format, va_list args) {
    std::vsnprintf(errorBuffer, sizeof errorBuffer, format, args);
}

}  // namespace

void fatalReportedError() {
    if (fatalInProgress) return;
    fatalInProgress = 1;
    logText(errorBuffer);
    exitProgram(FatalExitStatus);
}

void reportError(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    formatMessage(format, args);
    va_end(args);
    // The message is already in the buffer: end the program with it as it stands.
    if (errorsAreFatal) fatalReportedError();
}

void fatalError(const char* format, ...) {
    if (format && format != errorBuffer) {
        va_list args;
        va_start(args, format);
        formatMessage(format, args);
        va_end(args);
    }
    if (fatalInProgress) return;
    if (!format) {
        fatalInProgress = 1;
        exitProgram(FatalExitStatus);
    }
    fatalReportedError();
}

int setErrorsFatal(int fatal) {
    int previous = errorsAreFatal;
    errorsAreFatal = fatal;
    return previous;
}

void logText(const char* text) {
    if (!text || !*text) return;
    // A name without prefix lies in the current folder. Opened and closed for every entry,
    // so each survives a crash; opened without the memory manager, which may be what failed.
    if (platform::FileStream* f = platform::openStream("LogFile.Txt", "a")) {
        platform::writeStream(f, text, std::strlen(text));
        platform::closeStream(f);
    }
    if (!debugOutputHeld || !debugOutputHeld()) platform::debugOutput(text);
}

void holdDebugOutputWhile(DebugOutputHold held) { debugOutputHeld = held; }

void showMessageBox(const char* caption, const char* text) { platform::messageBox(caption, text); }

namespace {

char* formatDigits(uint32_t value, char* buffer, uint32_t flags, uint32_t base, uint32_t maxDigits) {
    uint32_t positions = flags & 0xFF;
    if (positions == 0 || positions > maxDigits) positions = maxDigits;
    // The weight of the most significant position; only the value's low digits count.
    uint64_t weight = 1;
    for (uint32_t i = 1; i < positions; ++i) weight *= base;
    uint64_t v = static_cast<uint64_t>(value) % (weight * base);
    bool writing = (flags & ZeroPad) != 0;
    char* out = buffer;
    for (; weight > 0; weight /= base) {
        uint32_t digit = static_cast<uint32_t>(v / weight);
        v %= weight;
        if (digit != 0 || weight == 1) writing = true;
        if (writing) *out++ = "0123456789ABCDEF"[digit];
    }
    if (!(flags & NoTerminator)) *out = '\0';
    return out;
}

}  // namespace

char* formatDecimal(uint32_t value, char* buffer, uint32_t flags) {
    return formatDigits(value, buffer, flags, 10, 10);
}

char* formatHex(uint32_t value, char* buffer, uint32_t flags) {
    return formatDigits(value, buffer, flags, 16, 8);
}
