#!/bin/sh
# The core libraries (and the hosts' shared layers without a toolkit) hold no writable global state: no object of theirs lies in a writable data
# section (.data, .bss, .tbss ...; relocated constants in .data.rel.ro are read-only after start).
# The sanitizers' and the fuzzer's own data (__unnamed_N type descriptors, __sancov_*, __asan_*,
# __ubsan_*, __odr_asan_*) are the instrumentation's, not the code's, and are left out.
# Arguments: the static libraries to look at.
set -eu
found=$(for lib in "$@"; do
  objdump -t -C "$lib" | awk -v lib="$(basename "$lib")" \
    '$0 ~ / O / && $0 ~ /[ \t]\.t?(data|bss)([ \t]|\.[^r])/ && $0 !~ /DW\.ref\./ && $NF !~ /^(__unnamed_|__sancov_|_*asan|__ubsan|__odr_asan)/ { print lib ": " $0 }'
done)
if [ -n "$found" ]; then
  echo "writable global state in a core or shared library:" >&2
  echo "$found" >&2
  exit 1
fi
echo "core_state: no writable global state in $# libraries"
