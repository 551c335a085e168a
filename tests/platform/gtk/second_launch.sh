#!/usr/bin/env bash
# The desktop program in a real window: a second launch with a link of the scheme reaches the
# running instance, which launches the named entry (the building envelope module). The check is one
# window pixel: white header on the shelf, the module's blue title bar once it shows.
# second_launch.sh KESTROVA APP WORK
set -euo pipefail
kestrova=$1 app=$2 work=$3
rm -rf "$work" && mkdir -p "$work/data"
export HOME="$work" XDG_DATA_HOME="$work/data" WEBKIT_DISABLE_COMPOSITING_MODE=1

# Accept the agreement once, headless, in the storage folder the desktop program uses.
printf 'wait 100\nweb-navigate http://agreed.kestrova.invalid/\nwait 100\n' > "$work/agree.txt"
"$kestrova" --headless --app "$app" --storage "$work/data/kestrova" --script "$work/agree.txt" > /dev/null


export kestrova app work
dbus-run-session -- bash -c '
  set -u
  "$kestrova" --app "$app" > "$work/first.log" 2>&1 & first=$!
  sleep 7
  import -window root "$work/shelf.png"
  "$kestrova" --app "$app" kestrova://envelope > "$work/second.log" 2>&1 || true
  sleep 4
  import -window root "$work/module.png"
  kill $first; wait $first 2>/dev/null || true
'
shelf=$(convert "$work/shelf.png" -crop 1x1+776+32 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
module=$(convert "$work/module.png" -crop 1x1+776+32 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1)
echo "shelf pixel $shelf, after the second launch $module"
[[ "$shelf" == "#FFFFFF" ]] || { echo "the shelf did not show"; cat "$work/first.log"; exit 1; }
[[ "$module" == "#2F6FB3" ]] || { echo "the running instance did not launch the entry"; cat "$work/first.log"; exit 1; }
