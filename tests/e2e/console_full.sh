#!/usr/bin/env bash
# console_full.sh QOR_FIXED -- runs whose console output cannot be written
# (standard output on a full disk) end with status 1 and say so on the error
# stream, whatever status they would have had.
set -u
exe=$1
if [ ! -w /dev/full ]; then echo "no /dev/full here: skipped"; exit 77; fi
fail=0
# 20 s a run in the Release build, times the build's QOR_TIME_FACTOR
limit=$((20 * ${QOR_TIME_FACTOR:-1}))
check() {  # keyboard, wanted status, wanted standard error
  err=$(printf "$1" | timeout "$limit" "$exe" 2>&1 > /dev/full)
  status=$?
  if [ "$status" != "$2" ] || [ "$err" != "$3" ]; then
    echo "FAIL: keyboard '$1': status $status (want $2), stderr:"; printf '%s\n' "$err"; fail=1
  fi
}
check '\n9999\n' 1 ' ERROR WRITING CONSOLE OUTPUT'
check '\n' 1 ' ERROR WRITING CONSOLE OUTPUT
 STOP'
[ "$fail" = 0 ] && echo "ok console_full"
exit $fail
