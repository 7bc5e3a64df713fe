# ghostscript.sh -- Ghostscript for the tests' shell scripts, sourced:
#   . tests/support/ghostscript.sh
# The same helper as ghostscript.hpp: make check installs gs, so a missing gs
# is a failure that names Ghostscript, never a silent pass.

GHOSTSCRIPT_MISSING='Ghostscript (gs) is not on the PATH: the plot tests need it (make check installs it)'

# gs_require: true when gs can be run; else says so and fails.
gs_require() {
  if command -v gs > /dev/null 2>&1; then return 0; fi
  echo "FAIL: $GHOSTSCRIPT_MISSING"
  return 1
}

# gs_accepts FILE [PRELUDE]: Ghostscript reads the whole file (after the
# prelude when given) without an error.
gs_accepts() {
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage ${2:+"$2"} "$1" > /dev/null 2>&1
}
