#include "engine/sdk/analytics/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <exception>
#include <vector>

namespace rexo::analytics {
namespace {

constexpr std::array<int, 5> kSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kAltStackSize = 64 * 1024;

// Prepared before any crash: the handler reads these and never allocates.
char gReportPath[4096];
char gBuild[256];
char gUncaught[512];  // what() of an uncaught exception, when that is how the crash began
struct sigaction gPrevious[kSignals.size()];
bool gInstalled = false;
std::terminate_handler gPreviousTerminate = nullptr;
std::vector<char> gAltStack;

const char* signalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGILL:
            return "SIGILL";
        case SIGFPE:
            return "SIGFPE";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
    }
}

void put(int fd, const char* s) {
    size_t n = std::strlen(s);
    while (n > 0) {
        ssize_t w = write(fd, s, n);
        if (w <= 0) return;
        s += w, n -= static_cast<size_t>(w);
    }
}

void putNumber(int fd, int v) {
    char buf[16];
    int i = sizeof buf - 1;
    buf[i] = '\0';
    bool negative = v < 0;
    unsigned u = negative ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    do buf[--i] = static_cast<char>('0' + u % 10), u /= 10;
    while (u && i > 1);
    if (negative) buf[--i] = '-';
    put(fd, buf + i);
}

void writeReport(int sig) {
    int fd = open(gReportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    put(fd, "signal: ");
    putNumber(fd, sig);
    put(fd, " (");
    put(fd, signalName(sig));
    put(fd, ")\nbuild: ");
    put(fd, gBuild);
    put(fd, "\n");
    if (gUncaught[0]) {
        put(fd, "uncaught exception: ");
        put(fd, gUncaught);
        put(fd, "\n");
    }
    put(fd, "backtrace:\n");
    void* frames[64];
    int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, fd);
    close(fd);
}

int indexOf(int sig) {
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (kSignals[i] == sig) return static_cast<int>(i);
    return -1;
}

void onSignal(int sig, siginfo_t*, void*) {
    // Only the first signal is reported: a handler further on (a sanitizer's) may abort afterwards.
    static volatile sig_atomic_t reported = 0;
    if (!reported) {
        reported = 1;
        writeReport(sig);
    }
    // Hand the signal on: restore the previous action and deliver it again once this handler returns.
    int i = indexOf(sig);
    if (i >= 0) sigaction(sig, &gPrevious[i], nullptr);
    raise(sig);
}

void copyInto(char* dst, size_t size, const std::string& s) {
    size_t n = std::min(size - 1, s.size());
    std::memcpy(dst, s.data(), n);
    dst[n] = '\0';
}

void onTerminate() {
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            copyInto(gUncaught, sizeof gUncaught, ex.what());
        } catch (...) {
            copyInto(gUncaught, sizeof gUncaught, "(not a std::exception)");
        }
    }
    std::abort();
}

}  // namespace

void installCrashHandler(const std::filesystem::path& report, const std::string& build) {
    copyInto(gReportPath, sizeof gReportPath, report.string());
    copyInto(gBuild, sizeof gBuild, build);
    gUncaught[0] = '\0';
    if (gInstalled) return;
    // backtrace() loads its unwinder on first use; do that now, not inside the handler.
    void* warm[1];
    backtrace(warm, 1);
    // A stack of its own, so that a stack overflow can still be reported.
    gAltStack.resize(kAltStackSize);
    stack_t ss{};
    ss.ss_sp = gAltStack.data();
    ss.ss_size = gAltStack.size();
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_sigaction = onSignal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &sa, &gPrevious[i]);
    gPreviousTerminate = std::set_terminate(onTerminate);
    gInstalled = true;
}

void uninstallCrashHandler() {
    if (!gInstalled) return;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
    std::set_terminate(gPreviousTerminate);
    gInstalled = false;
}

bool crashHandlerInstalled() {
    return gInstalled;
}

}  // namespace rexo::analytics
