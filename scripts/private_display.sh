# Sourced by scripts and tests: start_private_display FOLDER GEOMETRY starts an Xvfb that picks a
# free display number itself (-displayfd) and waits until it accepts clients; it sets $xvfb (its
# PID) and $display (":N"), or returns 1 when the server did not start. FOLDER holds its note.
# -noreset: without it the server resets when its last client leaves and, for that moment,
# refuses the next one (a program started right after another one ended could not connect).
start_private_display() {
  # The note exists before the server starts, so the wait below never reads a file not yet opened
  # by the background job.
  : >"$1/display" || return 1
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp -noreset 3>>"$1/display" >/dev/null 2>&1 &
  xvfb=$!
  display=""
  for _ in $(seq 100); do
    number=$(tr -dc '0-9' < "$1/display")
    if [ -n "$number" ]; then display=":$number"; return 0; fi
    kill -0 "$xvfb" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
