#!/bin/sh
# The core libraries hold no writable global state: no object of theirs lies in a writable data
# section (.data, .bss, .tbss ...; relocated constants in .data.rel.ro are read-only after start).
# Arguments: the static libraries to look at.
set -eu
found=$(for lib in "$@"; do
  objdump -t -C "$lib" | awk -v lib="$(basename "$lib")" \
    '$0 ~ / O / && $0 ~ /[ \t]\.t?(data|bss)([ \t]|\.[^r])/ && $0 !~ /DW\.ref\./ { print lib ": " $0 }'
done)
if [ -n "$found" ]; then
  echo "writable global state in the core:" >&2
  echo "$found" >&2
  exit 1
fi
echo "core_state: no writable global state in $# libraries"
