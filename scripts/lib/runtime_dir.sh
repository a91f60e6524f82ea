# Sourced by scripts and tests: private_runtime_dir CANDIDATE sets $runtime_dir to a folder only this
# user can use: CANDIDATE when it is a real folder (not a symbolic link) owned by this user with mode
# 0700, else a fresh `mktemp -d` folder, with one line on stderr saying why; $runtime_dir_made is then
# that folder, for the caller to remove when done (empty otherwise). Returns 1 when no folder can be had.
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
  fi
  if [ -z "$why" ]; then
    runtime_dir=$1
    return 0
  fi
  runtime_dir_made=$(mktemp -d) || { echo "pelmora: $why, and no private folder can be made" >&2; return 1; }
  chmod 700 "$runtime_dir_made"
  runtime_dir=$runtime_dir_made
  echo "pelmora: $why; using the private folder $runtime_dir instead" >&2
}
