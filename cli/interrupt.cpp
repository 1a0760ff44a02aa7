#include "interrupt.h"

#include <atomic>
#include <csignal>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace cli {

namespace {

// Set from a signal handler, or from the console's handler thread on Windows.
std::atomic<bool> interrupted{false};
// Whether the main thread waits in (or is about to begin) a read of standard input, every
// answer before it written.
std::atomic<bool> waitingForInput{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Ctrl+C: a busy program stops at the next line. One waiting for input would wait on (a read
// is not always interrupted: a pipe on Windows, or Ctrl+C just before the read began), and
// since all it answered is written, it ends here. The two flags are set and read in
// opposite orders here and in WaitForInput, so one side always sees the other's.
void NoteInterrupt()
{
    interrupted = true;
    if (waitingForInput) {
#ifdef _WIN32
        TerminateProcess(GetCurrentProcess(), kInterruptedStatus);  // the C run-time holds the input's lock
#else
        _exit(kInterruptedStatus);
#endif
    }
}

#ifdef _WIN32
BOOL WINAPI OnConsoleControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    NoteInterrupt();
    return TRUE;
}
#else
extern "C" void OnInterrupt(int)
{
    NoteInterrupt();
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
    action.sa_flags = 0;  // no SA_RESTART: a read or write it interrupts returns
    sigaction(SIGINT, &action, nullptr);
#endif
}

bool Interrupted()
{
    return interrupted;
}

WaitForInput::WaitForInput()
{
    waitingForInput = true;
}

WaitForInput::~WaitForInput()
{
    waitingForInput = false;
}

}  // namespace cli
