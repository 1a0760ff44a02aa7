#pragma once
// Ctrl+C in a batch: instead of ending the program where it stands, it stops the reading, so
// that what was answered is written whole and the status says the run was interrupted.

namespace cli {

// From now on Ctrl+C (SIGINT, or the console's Ctrl+C and Ctrl+Break on Windows) is noted
// instead of ending the program, and a read it interrupts ends the input.
void CatchInterrupt();

// Whether Ctrl+C came since CatchInterrupt.
bool Interrupted();

// The status of a run that Ctrl+C ended, as a shell reports a program ended by it.
inline constexpr int kInterruptedStatus = 130;

// While it lives the program waits in a read of its input, every answer before it written:
// Ctrl+C then ends the program at once with kInterruptedStatus. Check Interrupted() once it
// lives, before the read: Ctrl+C may have come just before.
class WaitForInput {
public:
    WaitForInput();
    ~WaitForInput();
    WaitForInput(const WaitForInput&) = delete;
    WaitForInput& operator=(const WaitForInput&) = delete;
};

}  // namespace cli
