#!/usr/bin/env bash
# wine_test_program.sh PROGRAM [ARGUMENT...]: a Google Test program run under Wine, its
# output passed through as it comes and its status kept.
#
# On a busy machine Wine now and then ends a program before the program's own start, with a
# failing status and not a word (Wine's messages are off in the tests); ctest then shows a
# failure with nothing under it. A test program always writes to its standard output once it
# runs, so a failure with nothing written is Wine's: it is said, with the status, and the
# program is started once more with Wine's errors shown. A second such failure fails. Any
# other failure keeps the program's own output and status, and names the status.
set -u
program_output=$(mktemp)
trap 'rm -f "$program_output"' EXIT

# run_once: the program once, its standard output also kept in program_output; its status.
run_once() {
    wine "$@" | tee "$program_output"
    return "${PIPESTATUS[0]}"
}

run_once "$@"
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$program_output" ]; then
    echo "wine_test_program: Wine ended $1 with status $status before it wrote anything;" \
         "it is started once more, with Wine's errors shown" >&2
    WINEDEBUG=err+all run_once "$@"
    status=$?
    if [ "$status" -ne 0 ] && [ ! -s "$program_output" ]; then
        echo "wine_test_program: Wine ended $1 with status $status again before it wrote anything" >&2
    fi
fi
[ "$status" -eq 0 ] || echo "wine_test_program: $1 ended with status $status under Wine" >&2
exit "$status"
