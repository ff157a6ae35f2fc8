# Sourced by the tests that drive a real SDL window with real X events.
#
# How long one step (a window appearing, a program ending, a picture changing) may take.
# Each wait ends as soon as its condition holds; the limit only stops a test that would
# hang, even on a slow and loaded machine.
patience=${RANZER_TEST_PATIENCE:-300}

# wait_for WHAT COMMAND...: returns once the command succeeds; calls the script's
# fail MESSAGE, naming what was awaited, when it has not within the patience.
wait_for() {
  local what=$1 started=$SECONDS
  shift
  until "$@"; do
    [ $((SECONDS - started)) -lt "$patience" ] || fail "waited $patience s for $what"
    sleep 0.1
  done
}

# start_xvfb WORK_FOLDER WIDTHxHEIGHT: starts Xvfb on a display number it picks itself (so
# that tests and other sessions starting at the same moment never share one), waits until
# it answers, and points DISPLAY (and SDL) at it; xvfb_pid is the server's process.
start_xvfb() {
  local work=$1 size=$2
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for "Xvfb to report its display" test -s "$work/display"
  export DISPLAY=:$(head -n1 "$work/display") XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
  wait_for "Xvfb on $DISPLAY to answer" xdpyinfo_quiet
}
xdpyinfo_quiet() { xdpyinfo >/dev/null 2>&1; }
