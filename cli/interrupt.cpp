#include "interrupt.h"

#include <atomic>
#include <csignal>

#ifdef _WIN32
#include <windows.h>
#endif

namespace cli {

namespace {

// Set from a signal handler (or the console's handler thread on Windows).
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

#ifdef _WIN32
// Whether the main thread waits in a read of standard input; it flushes every answer first.
std::atomic<bool> waitingForInput{false};

// Runs on a thread of its own while the main thread goes on. Busy, the main thread stops at
// the next line; waiting for input, it would wait on (a read from a pipe does not return),
// and since every answer was written before it began waiting, the program ends here.
BOOL WINAPI OnConsoleControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    interrupted = true;
    for (int i = 0; i < 20; ++i) {
        if (waitingForInput)
            TerminateProcess(GetCurrentProcess(), kInterruptedStatus);  // the C run-time holds the input's lock
        Sleep(50);
    }
    return TRUE;
}
#else
extern "C" void OnInterrupt(int)
{
    interrupted = true;
}
#endif

}  // namespace

void CatchInterrupt()
{
#ifdef _WIN32
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
#else
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read waiting for input returns at once
    sigaction(SIGINT, &action, nullptr);
#endif
}

bool Interrupted()
{
    return interrupted;
}

WaitForInput::WaitForInput()
{
#ifdef _WIN32
    waitingForInput = true;
#endif
}

WaitForInput::~WaitForInput()
{
#ifdef _WIN32
    waitingForInput = false;
#endif
}

}  // namespace cli
