# Sourced by scripts/headless.sh and its test: vnc_password prints a fresh random VNC password of
# 8 characters (all the VNC format keeps) drawn from 77 letters, digits and signs (about 50 bits),
# none of them a blank, a quote or a leading dash that a command line could misread.
vnc_password() {
  LC_ALL=C tr -dc 'A-Za-z0-9!#%+,./:=?@^_~' </dev/urandom 2>/dev/null | head -c 8
}
