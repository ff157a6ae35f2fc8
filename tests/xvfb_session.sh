# Sourced by the tests that drive a real SDL window with real X events.
# start_xvfb WORK_FOLDER WIDTHxHEIGHT: starts Xvfb on a display number nobody uses, waits
# until it answers, and points DISPLAY (and SDL) at it; xvfb_pid is the server's process.
start_xvfb() {
  local work=$1 size=$2 n
  for n in $(seq 90 199); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}
