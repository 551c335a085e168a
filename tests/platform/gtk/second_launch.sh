#!/usr/bin/env bash
# The desktop program in a real window: a second launch with a link of the scheme reaches the
# running instance, which launches the named entry (the building envelope module). The check is one
# window pixel: white header on the shelf, the module's blue title bar once it shows.
# second_launch.sh KESTROVA APP WORK
set -euo pipefail
kestrova=$1 app=$2 work=$3
# Without a display to open the window on, the test reports itself skipped (ctest SKIP_RETURN_CODE).
if [[ -z ${DISPLAY:-} ]] || ! xdpyinfo > /dev/null 2>&1; then
  echo "no display"
  exit 77
fi
rm -rf "$work" && mkdir -p "$work/data"
export HOME="$work" XDG_DATA_HOME="$work/data" WEBKIT_DISABLE_COMPOSITING_MODE=1

# Accept the agreement once, headless, in the storage folder the desktop program uses.
printf 'wait 100\nweb-navigate http://agreed.kestrova.invalid/\nwait 100\n' > "$work/agree.txt"
"$kestrova" --headless --app "$app" --storage "$work/data/kestrova" --script "$work/agree.txt" > /dev/null

export kestrova app work
dbus-run-session -- bash -c '
  set -u
  # Waits up to 40 s for the pixel to take a colour, keeping the last screenshot as NAME.png.
  await() {
    for _ in $(seq 80); do
      import -window root "$work/$2.png" 2>/dev/null || true
      [[ $(convert "$work/$2.png" -crop 1x1+776+32 txt:- 2>/dev/null | grep -o "#[0-9A-F]\{6\}" | head -n 1) == "$1" ]] && return 0
      sleep 0.5
    done
    echo "the window never showed $1 (see $work/$2.png)"
    return 1
  }
  "$kestrova" --app "$app" > "$work/first.log" 2>&1 & first=$!
  status=0
  await "#FFFFFF" shelf || status=1
  if [[ $status == 0 ]]; then
    "$kestrova" --app "$app" kestrova://envelope > "$work/second.log" 2>&1 || true
    await "#2F6FB3" module || status=1
  fi
  kill $first; wait $first 2>/dev/null || true
  [[ $status == 0 ]] || { grep -v ALSA "$work/first.log" | tail -20; exit 1; }
'
