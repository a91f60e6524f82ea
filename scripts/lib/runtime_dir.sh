# Sourced by scripts and tests: private_runtime_dir CANDIDATE sets $runtime_dir to a folder only this
# user can use: CANDIDATE when it is a real folder (not a symbolic link) owned by this user with mode
# 0700 and every folder above it can be changed only by root or this user (so nobody can swap it for
# another after the check), else a fresh `mktemp -d` folder (checked the same way, in /tmp when
# TMPDIR's is not), with one line on stderr saying why; $runtime_dir_made is then that folder, for
# the caller to remove when done (empty otherwise). Returns 1 when no folder can be had.

# The first folder above $1 (its real path) that someone other than root and this user may change:
# owned by another user, or writable by group or others without the sticky bit (as /tmp has).
# Prints it; prints nothing when there is none.
unsafe_parent() {
  above=$(cd -P "$1" 2>/dev/null && pwd -P) || { printf '%s' "$1"; return; }
  me=$(id -u)
  while [ "$above" != / ]; do
    above=${above%/*}
    [ -n "$above" ] || above=/
    owner=$(stat -c %u "$above") mode=$(stat -c %a "$above")
    if { [ "$owner" != 0 ] && [ "$owner" != "$me" ]; } ||
       { [ $((0$mode & 022)) -ne 0 ] && [ $((0$mode & 01000)) -eq 0 ]; }; then
      printf '%s' "$above"
      return
    fi
  done
}

private_runtime_dir() {
  runtime_dir="" runtime_dir_made=""
  why=""
  if [ -z "$1" ]; then
    why="no runtime folder is set"
  elif [ -L "$1" ]; then
    why="the runtime folder $1 is a symbolic link"
  elif [ ! -d "$1" ]; then
    why="the runtime folder $1 is not a folder"
  elif [ "$(stat -c %u "$1")" != "$(id -u)" ]; then
    why="the runtime folder $1 belongs to another user"
  elif [ "$(stat -c %a "$1")" != 700 ]; then
    why="the runtime folder $1 has mode $(stat -c %a "$1"), not 700"
  elif [ ! -w "$1" ] || [ ! -x "$1" ]; then
    why="the runtime folder $1 is not writable"
  else
    unsafe=$(unsafe_parent "$1")
    [ -z "$unsafe" ] || why="the runtime folder $1 is inside $unsafe, which others may change"
  fi
  if [ -z "$why" ]; then
    runtime_dir=$1
    return 0
  fi
  runtime_dir_made=$(mktemp -d) || { echo "pelmora: $why, and no private folder can be made" >&2; return 1; }
  if [ -n "$(unsafe_parent "$runtime_dir_made")" ]; then
    rm -rf "$runtime_dir_made"
    runtime_dir_made=$(mktemp -d -p /tmp) || { echo "pelmora: $why, and no private folder can be made" >&2; return 1; }
  fi
  chmod 700 "$runtime_dir_made"
  runtime_dir=$runtime_dir_made
  echo "pelmora: $why; using the private folder $runtime_dir instead" >&2
}
