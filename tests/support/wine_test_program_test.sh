#!/usr/bin/env bash
# The Wine runner of the test programs, with a stand-in for Wine that plays each of its
# answers in turn: what it passes through, how often it starts the program, what it says.
set -u
runner=$(dirname "$0")/wine_test_program.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The stand-in: answer K (of the list in $work/answers, one "STATUS OUTPUT" a line) for the
# Kth start; OUTPUT "-" writes nothing. Each start's WINEDEBUG is kept in $work/starts.
cat >"$work/wine" <<'EOF'
#!/usr/bin/env bash
echo "${WINEDEBUG:-}" >>"$WORK/starts"
read -r status output < <(sed -n "$(wc -l <"$WORK/starts")p" "$WORK/answers")
[ "$output" = - ] || echo "$output"
exit "$status"
EOF
chmod +x "$work/wine"

failures=0
# case NAME ANSWERS STATUS STARTS OUT ERR: the runner's status, the number of starts, its
# standard output, and a piece of its error output ("" for none at all).
case_() {
    local name=$1 answers=$2 want_status=$3 want_starts=$4 want_out=$5 want_err=$6
    printf '%b' "$answers" >"$work/answers"
    rm -f "$work/starts"
    WORK=$work PATH="$work:$PATH" WINEDEBUG=-all "$runner" program.exe --gtest_filter=x \
        >"$work/out" 2>"$work/err"
    local status=$? problems=""
    [ "$status" -eq "$want_status" ] || problems+=" status $status, not $want_status;"
    [ "$(wc -l <"$work/starts")" -eq "$want_starts" ] || problems+=" started $(wc -l <"$work/starts") times, not $want_starts;"
    [ "$(cat "$work/out")" = "$want_out" ] || problems+=" wrote '$(cat "$work/out")', not '$want_out';"
    if [ -z "$want_err" ]; then
        [ ! -s "$work/err" ] || problems+=" said '$(cat "$work/err")';"
    else
        grep -qF -- "$want_err" "$work/err" || problems+=" said '$(cat "$work/err")', without '$want_err';"
    fi
    if [ -n "$problems" ]; then
        echo "FAIL $name:$problems"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

case_ "a passing program is passed through" '0 [ PASSED ]\n' 0 1 '[ PASSED ]' ''
case_ "a failing program keeps its status and output, and is named" '3 [ FAILED ]\n' 3 1 '[ FAILED ]' \
      'program.exe ended with status 3 under Wine'
case_ "a program that wrote before failing is not started again" '1 partly\n0 [ PASSED ]\n' 1 1 'partly' \
      'ended with status 1'
case_ "Wine's silent failure is said and the program started once more" '1 -\n0 [ PASSED ]\n' 0 2 \
      '[ PASSED ]' 'Wine ended program.exe with status 1 before it wrote anything; it is started once more'
case_ "a second silent failure fails, said" '5 -\n5 -\n' 5 2 '' \
      'Wine ended program.exe with status 5 again before it wrote anything'
# The second start shows Wine's errors, so that a repeated failure says why.
printf '1 -\n0 ok\n' >"$work/answers"
rm -f "$work/starts"
WORK=$work PATH="$work:$PATH" WINEDEBUG=-all "$runner" program.exe >/dev/null 2>&1
if [ "$(sed -n 2p "$work/starts")" = "err+all" ]; then
    echo "ok   the second start shows Wine's errors"
else
    echo "FAIL the second start shows Wine's errors: WINEDEBUG was '$(sed -n 2p "$work/starts")'"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
