#!/usr/bin/env bash
# package_starts.sh DEB_DIR: the desktop program of the .deb, unpacked into a
# scratch root, started through the link ROOT/usr/bin/qolmax. It must find
# its program folder from the real path of the running file: its product
# information file, language modules and help under ROOT/usr/lib/qolmax.
# Runs inside scripts/lan (client namespace): the program starts a search.
#   1. offscreen, as an unprivileged user: still running after a while and
#      no start-up failure on stderr; then ended;
#   2. under Xvfb (when there): its main window appears with the title from
#      the English module;
#   3. the same root without qolmax.ini, then without the modules: the
#      program ends at once naming the files under ROOT/usr/lib/qolmax, so
#      it looked in the real folder, not in ROOT/usr/bin.
set -u
. "$(dirname "$0")/../lan/lib/common.sh"
require_root

deb_dir=$1
shopt -s nullglob
debs=("$deb_dir"/*.deb)
((${#debs[@]} == 1)) || { echo "no single .deb in $deb_dir" >&2; exit 1; }
deb=${debs[0]}

WORK=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
chmod 755 "$WORK"
root=$WORK/root
mkdir -p "$root"
dpkg -x "$deb" "$root" || { echo "dpkg -x failed" >&2; exit 1; }
chmod 755 "$root"

user=nobody
home=$WORK/home
mkdir -p "$home/run"
chown -R "$user" "$home"
chmod 700 "$home/run"
as_user() {
  setpriv --reuid="$user" --regid=nogroup --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 LANGUAGE=en "$@"
}

# started OUTFILE: whether the program is still running after 8 seconds
# without having written a start-up failure.
alive_after() {
  local pid=$1 i
  for i in $(seq 1 16); do
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.5
  done
  kill -0 "$pid" 2>/dev/null
}

note "offscreen, as $user, through the /usr/bin link"
cd / || exit 1
as_user QT_QPA_PLATFORM=offscreen "$root/usr/bin/qolmax" > "$WORK/offscreen.out" 2> "$WORK/offscreen.err" &
pid=$!
pids+=("$pid")
expect_ok "qolmax keeps running" alive_after "$pid"
expect_eq "no start-up failure" "" "$(grep '^qolmax:' "$WORK/offscreen.err")"
kill -TERM "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  note "under Xvfb: the main window appears"
  display=:$((200 + RANDOM % 300))
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
  pids+=("$!")
  wait_for 20 xdpyinfo -display "$display" > /dev/null 2>&1 ||
    wait_for 20 bash -c "DISPLAY=$display xdotool getdisplaygeometry" > /dev/null 2>&1
  env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 LANGUAGE=en DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$root/usr/bin/qolmax" > "$WORK/x11.out" 2> "$WORK/x11.err" &
  pid=$!
  pids+=("$pid")
  found=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Zelvantic Network Setup' 2>/dev/null | head -n1)
  _checks=$((_checks + 1))
  [[ -n $found ]] || fail "no window titled 'Zelvantic Network Setup' (stderr: $(cat "$WORK/x11.err"))"
  expect_eq "the window belongs to the program" "$pid" "$(DISPLAY=$display xdotool getwindowpid "$found" 2>/dev/null)"
  kill -TERM "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
else
  note "Xvfb or xdotool missing: window check left out"
fi

# without NAME: the program, started from a copy of the root lacking the
# files NAME matches, ends at once; prints its stderr.
without() {
  local copy=$WORK/copy
  rm -rf "$copy"
  cp -a "$root" "$copy"
  rm -f "$copy"/usr/lib/qolmax/$1
  as_user QT_QPA_PLATFORM=offscreen timeout 20 "$copy/usr/bin/qolmax" 2>&1 >/dev/null
  echo "status $?"
}

note "the program folder is the real one"
out=$(without qolmax.ini)
expect_ok "missing qolmax.ini ends with status 1" grep -q '^status 1$' <<<"$out"
expect_ok "it names the file in the real program folder ($out)" \
  grep -qF "$WORK/copy/usr/lib/qolmax/qolmax.ini is missing" <<<"$out"
out=$(without 'qolmar*.rcc')
expect_ok "missing modules end with status 1" grep -q '^status 1$' <<<"$out"
expect_ok "it names the real program folder ($out)" \
  grep -qF "no language module could be loaded from $WORK/copy/usr/lib/qolmax/" <<<"$out"

finish
