#pragma once
// Ctrl+C in a batch: instead of ending the program where it stands, it stops the reading, so
// that what was answered is written whole and the status says the run was interrupted.

namespace cli {

// From now on Ctrl+C (SIGINT, or the console's Ctrl+C and Ctrl+Break on Windows) is noted
// instead of ending the program, and a read it interrupts ends the input.
void CatchInterrupt();

// Whether Ctrl+C came since CatchInterrupt.
bool Interrupted();

}  // namespace cli
