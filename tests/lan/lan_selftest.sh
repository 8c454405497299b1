#!/usr/bin/env bash
# The test LAN itself: reachability from the client namespace, broadcast and
# multicast delivery, exit status, and that every way a run can end (normal,
# signal, SIGKILL, dead runs) leaves no namespace, process or temp dir behind
# and never changes the machine's own namespace.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# ---------------------------------------------------------------------------
# Run inside the LAN (client namespace) by the outer test.
inside_checks() {
  local var
  for var in QOLMAX_LAN_CLIENT_NS QOLMAX_LAN_PRINTERS_NS QOLMAX_LAN_CLIENT_IF \
             QOLMAX_LAN_PRINTERS_IF QOLMAX_SIM_LOG QOLMAX_SIM_STATE QOLMAX_LAN_DIR; do
    _checks=$((_checks + 1))
    [[ -n ${!var:-} ]] || fail "$var is not set"
  done
  expect_eq "namespace of the command" "$QOLMAX_LAN_CLIENT_NS" "$(ip netns identify $$)"
  expect_ok "temp dir exists" test -d "$QOLMAX_LAN_DIR"
  expect_ok "client interface holds 198.18.0.1/15" \
    grep -qw 198.18.0.1/15 <<<"$(ip -br addr show dev "$QOLMAX_LAN_CLIENT_IF")"
  expect_ok "ping 198.18.0.2" ping -n -q -c1 -W2 198.18.0.2 >/dev/null
  expect_ok "ping 2001:db8::2" ping -n -q -6 -c1 -W2 2001:db8::2 >/dev/null

  # Discovery sends to the limited broadcast, the subnet broadcast and the
  # SLP multicast group; each must reach a listener in the printers namespace.
  local cases=(
    "255.255.255.255 33717 - --broadcast"
    "198.19.255.255 33717 - --broadcast"
    "239.255.255.253 427 239.255.255.253 --ttl=5"
  )
  local entry to port group opt out ready n=0
  for entry in "${cases[@]}"; do
    read -r to port group opt <<<"$entry"
    n=$((n + 1))
    out=$QOLMAX_LAN_DIR/listen$n.json
    ready=$QOLMAX_LAN_DIR/listen$n.ready
    local listen_args=(listen --port "$port" --timeout 30 --ready "$ready" --reply 6f6b)
    [[ $group == - ]] || listen_args+=(--group "$group")
    lan_peer_start "$QOLMAX_PYTHON" "$QOLMAX_LAN_LIB/udp_peer.py" "${listen_args[@]}" >"$out"
    if ! wait_for 20 test -e "$ready"; then
      fail "listener for $to did not start"
      continue
    fi
    local replies
    replies=$("$QOLMAX_PYTHON" "$QOLMAX_LAN_LIB/udp_peer.py" send --to "$to" --port "$port" \
      --hex 51 "$opt" --wait 10 --count 1)
    expect_ok "datagram to $to:$port reached the printers namespace" \
      wait_for 10 grep -q '"src": "198.18.0.1"' "$out"
    expect_eq "reply from the printers side for $to" \
      "198.18.0.2 6f6b" "$(jq -r '"\(.src) \(.hex)"' <<<"$replies" | sed -n 1p)"
  done
  finish
}

if [[ ${1:-} == --inside ]]; then
  inside_checks
fi

# ---------------------------------------------------------------------------
require_root
[[ -x $QOLMAX_LAN ]] || { echo "missing $QOLMAX_LAN" >&2; exit 1; }
marker=$$$RANDOM
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

host_view() { ip -br addr; ip route show table all; ip -6 route show table all; ip -br link; }
host_before=$(host_view)

# Names of the run whose scripts/lan pid is $1.
run_ns() { printf 'qz%sc qz%sp' "$1" "$1"; }

# No namespace of run $1 and no process carrying the marker $2 is left.
nothing_left() {
  local ns
  for ns in $(run_ns "$1"); do ns_absent "$ns" || return 1; done
  ! pgrep -xf "sleep $2" >/dev/null && ! compgen -G "${TMPDIR:-/tmp}/qolmax-lan-$1.*" >/dev/null
}

# Starts scripts/lan in the background running a command that parks one
# marked process in each namespace, and waits until both are up. Sets
# run_pid. $1: the marker, used as the parked processes' sleep time. Signal
# dispositions are reset so that SIGINT reaches the run's trap even though
# background jobs of a script start with SIGINT ignored.
start_parked_run() {
  local tag=$1
  rm -f "$tmp/parked"
  env --default-signal "$QOLMAX_LAN" --no-sim -- bash -c '
      ip netns exec "$QOLMAX_LAN_PRINTERS_NS" sleep "'"$tag"'" &
      sleep "'"$tag"'" &
      touch "'"$tmp"'/parked"
      wait' &
  run_pid=$!
  wait_for 20 test -e "$tmp/parked" && wait_for 10 bash -c "(( \$(pgrep -cxf 'sleep $tag') >= 2 ))"
}

note "checks inside the LAN"
"$QOLMAX_LAN" --no-sim -- "$0" --inside
expect_eq "inside checks" 0 $?

note "exit status of the command is passed through"
for code in 0 1 3 42; do
  "$QOLMAX_LAN" --no-sim -- sh -c "exit $code"
  expect_eq "exit status $code" "$code" "$?"
done

note "a normal run removes its namespaces and temp dir"
"$QOLMAX_LAN" --no-sim -- sh -c 'echo "$QOLMAX_LAN_CLIENT_NS $QOLMAX_LAN_PRINTERS_NS $QOLMAX_LAN_DIR" >"$1"' \
  sh "$tmp/names"
read -r nsc nsp lan_dir <"$tmp/names"
expect_ok "client namespace removed" ns_absent "$nsc"
expect_ok "printers namespace removed" ns_absent "$nsp"
expect_fail "temp dir removed" test -e "$lan_dir"

note "--keep-logs keeps the run's files"
"$QOLMAX_LAN" --no-sim --keep-logs "$tmp/kept" -- sh -c 'echo hello >"$QOLMAX_LAN_DIR/note.txt"'
expect_eq "kept file" hello "$(cat "$tmp/kept/note.txt" 2>/dev/null)"

note "--keep-logs follows no link, among the run's files or in the folder"
echo secret >"$tmp/outside"
echo untouched >"$tmp/victim"
mkdir -p "$tmp/elsewhere"
ln -s "$tmp/victim" "$tmp/kept/log.txt"
ln -s "$tmp/elsewhere" "$tmp/kept/sub"
"$QOLMAX_LAN" --no-sim --keep-logs "$tmp/kept" -- sh -c \
  'ln -s "$1" "$QOLMAX_LAN_DIR/link"; echo new >"$QOLMAX_LAN_DIR/log.txt"
   mkdir "$QOLMAX_LAN_DIR/sub"; echo deep >"$QOLMAX_LAN_DIR/sub/x.txt"' sh "$tmp/outside"
expect_eq "a link of the run stays a link" "$tmp/outside" "$(readlink "$tmp/kept/link")"
expect_eq "a link in the folder is not written through" untouched "$(cat "$tmp/victim")"
expect_eq "the run's file replaces the link" new "$(cat "$tmp/kept/log.txt")"
expect_fail "a linked folder is not written into" test -e "$tmp/elsewhere/x.txt"
expect_eq "the run's folder is kept" deep "$(cat "$tmp/kept/sub/x.txt" 2>/dev/null)"

note "a signal mid-run removes everything"
for sig in TERM INT HUP; do
  tag=98765$marker.${#sig}1
  start_parked_run "$tag" || fail "parked run for SIG$sig did not start"
  expect_ok "run namespaces exist while running" ns_present "qz${run_pid}c"
  kill -"$sig" "$run_pid"
  wait "$run_pid"
  status=$?
  expected=$((128 + $(kill -l "$sig")))
  expect_eq "exit status after SIG$sig" "$expected" "$status"
  expect_ok "nothing left after SIG$sig" wait_for 15 nothing_left "$run_pid" "$tag"
done

note "SIGKILL of the run: the watchdog removes everything"
tag=98765$marker.9
start_parked_run "$tag" || fail "parked run for SIGKILL did not start"
kill -KILL "$run_pid"
wait "$run_pid" 2>/dev/null
expect_ok "nothing left after SIGKILL" wait_for 20 nothing_left "$run_pid" "$tag"

note "--cleanup-stale removes dead runs' namespaces only"
sh -c 'exit 0' &
dead_pid=$!
wait "$dead_pid"
if [[ -e /proc/$dead_pid ]]; then
  fail "pid $dead_pid reused at once; cannot stage a dead run"
else
  tag=98765$marker.7
  for ns in $(run_ns "$dead_pid"); do
    ip netns add "$ns"
    ip netns exec "$ns" setsid -f sleep "$tag" </dev/null >/dev/null 2>&1
  done
  start_parked_run "98765$marker.8" || fail "live run did not start"
  "$QOLMAX_LAN" --cleanup-stale
  expect_eq "cleanup-stale status" 0 $?
  expect_ok "dead run removed" nothing_left "$dead_pid" "$tag"
  expect_ok "live run kept" ns_present "qz${run_pid}c"
  expect_ok "live run kept" ns_present "qz${run_pid}p"
  kill -TERM "$run_pid"
  wait "$run_pid"
  expect_ok "live run gone after its end" wait_for 15 nothing_left "$run_pid" "98765$marker.8"
fi

note "a missing simulator fails the set-up clearly"
QOLMAX_STAGE_DIR=$tmp/no-stage "$QOLMAX_LAN" -- true 2>"$tmp/err"
expect_eq "exit status without simulator" 125 $?
expect_ok "message names the simulator" grep -q "simulator not found" "$tmp/err"

note "without root the run is skipped"
# A copy that the unprivileged user can read wherever the tree lives.
mkdir -p "$tmp/copy/scripts"
cp "$QOLMAX_LAN" "$tmp/copy/scripts/lan"
chmod -R a+rX "$tmp"
setpriv --reuid=65534 --regid=65534 --clear-groups "$tmp/copy/scripts/lan" --no-sim -- true 2>"$tmp/err"
expect_eq "exit status without root" 77 $?
expect_ok "message says why" grep -q "need root" "$tmp/err"

expect_eq "machine's own namespace unchanged" "$host_before" "$(host_view)"
finish
