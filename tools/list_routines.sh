#!/bin/sh
# list_routines.sh -- docs/routines.md, the list of the routines with given
# names: every routine declared in a header under src/ whose name is one
# lower-case word of letters and digits (fsread0, eu2se123, padded), with the
# file that defines it.  Helpers with snake_case names are not listed.
#
#   tools/list_routines.sh           writes docs/routines.md
#   tools/list_routines.sh --check   compares docs/routines.md with the headers;
#                                    exit status 1 and the difference when they
#                                    disagree or a routine has no definition
#
# A declaration is a line that starts in column 0 with a return type and the
# name followed by "(", as the headers write them; a definition is the same
# in a .cpp file on a line not ending in ";", or in a header on a line that
# opens the body ("{", inline routines).  Plain POSIX sh and awk.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
list=docs/routines.md
mode=${1:-write}

generate() {
  cd "$root"
  # file TAB name, for declarations (kind d) and definitions (kind f)
  find src -name '*.hpp' -o -name '*.cpp' | LC_ALL=C sort | xargs awk '
    function leftmost_name(line,   pre) {
      if (!match(line, /[ *&][a-z][a-z0-9]*\(/)) return ""
      pre = substr(line, 1, RSTART)
      if (index(pre, "=") || index(pre, "(") || index(pre, "\"")) return ""
      return substr(line, RSTART + 1, RLENGTH - 2)
    }
    /^[A-Za-z[]/ {
      if ($0 ~ /^(namespace|using|struct|class|enum|template|typedef|extern|return|static_assert|case|default)[ :;<{]/) next
      name = leftmost_name($0)
      if (name == "") next
      header = FILENAME ~ /\.hpp$/
      if (header) print "d\t" FILENAME "\t" name
      if (header ? $0 ~ /\{/ : $0 !~ /;[ \t]*(\/\/.*)?$/) print "f\t" FILENAME "\t" name
    }' | awk -F '\t' '
    $1 == "d" && !($3 in decl) { decl[$3] = $2 }
    $1 == "f" && !(($3, $2) in seen) {
      seen[$3, $2] = 1
      # a body in a .cpp file wins over an inline overload in the header
      if ($2 ~ /\.cpp$/) {
        files = ($3 in defc) ? defc[$3] ", " $2 : $2
        defc[$3] = files
      } else if (!($3 in defh)) {
        defh[$3] = $2
      }
    }
    END {
      for (n in decl) {
        where = (n in defc) ? defc[n] : ((n in defh) ? defh[n] : "(no definition found)")
        print n "\t" where "\t" decl[n]
      }
    }' | LC_ALL=C sort | awk -F '\t' '
    BEGIN {
      print "# Routines with given names"
      print ""
      print "Each routine declared in a header under `src/` whose name is one lower-case word, with"
      print "the file that defines it and the header that declares it.  Made by"
      print "`tools/list_routines.sh` from the headers; `tools/list_routines.sh --check` (a test)"
      print "fails when the list and the headers disagree.  Do not edit by hand: re-run the script."
      print ""
      print "| routine | defined in | declared in |"
      print "|---|---|---|"
    }
    { print "| `" $1 "` | " $2 " | " $3 " |" }'
}

case $mode in
  write)
    generate > "$root/$list.tmp"
    mv "$root/$list.tmp" "$root/$list"
    ;;
  --check)
    tmp=$(mktemp)
    trap 'rm -f "$tmp"' EXIT
    generate > "$tmp"
    status=0
    if ! diff -u "$root/$list" "$tmp"; then
      echo "$list disagrees with the headers (- listed, + declared); regenerate it: tools/list_routines.sh" >&2
      status=1
    fi
    if grep -F '(no definition found)' "$tmp" >&2; then
      echo "routines declared in a header and defined nowhere (above)" >&2
      status=1
    fi
    exit $status
    ;;
  *)
    echo "usage: tools/list_routines.sh [--check]" >&2
    exit 2
    ;;
esac
