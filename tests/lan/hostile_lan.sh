#!/usr/bin/env bash
# A hostile host beside a good fleet (fleets/hostile_fleet.json): the search,
# show, a settings write and a reset, with the hostile peer answering with
# one class of bad datagrams at a time and then with all of them at once.
# Every good printer is found with the fields it has without the peer, the
# search ends within the time it takes without the peer plus one reply wait,
# the client's memory stays bounded, and no SNMP request that writes ever
# reaches the peer. Runs inside scripts/lan --third-host.
#
#   hostile_lan.sh [CLASS...]    (default: every class, then all at once)
set -u
. "$(dirname "$0")/lib/common.sh"
require_root
[[ -n ${QOLMAX_LAN_THIRD_NS:-} ]] || skip "needs scripts/lan --third-host"

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
PEER=$QOLMAX_LAN_LIB/hostile_peer.py
WORK=$(mktemp -d)
trap 'lan_peers_stop; rm -rf "$WORK"' EXIT
REPLY_WAIT=1
SLP_COMPLETION_WAIT=3
SHORT=(--wake-wait 3 --reply-wait "$REPLY_WAIT" --slp-wait 1 --passes 1)
TARGET=02:80:92:30:00:01   # the printer the impostor claims
GOOD='["02:80:92:30:00:01","02:80:92:30:00:02","02:80:92:30:00:03","02:80:92:30:00:04"]'
# Memory the client may use under any class: a few times what it needs
# without the peer (sanitizer builds need more of both).
RSS_FACTOR=4

if (($#)); then classes=("$@"); else
  classes=(truncated overlong oversized wrongid flood drip impostor impostor-first texts walk slpmany all)
fi

peer_pid=""
peer_start() {  # CLASSES
  rm -f "$WORK/ready" "$WORK/peer.log"
  ip netns exec "$QOLMAX_LAN_THIRD_NS" "$QOLMAX_PYTHON" "$PEER" --classes "$1" --mac "$TARGET" \
    --reply-wait "$REPLY_WAIT" --log "$WORK/peer.log" --ready "$WORK/ready" &
  peer_pid=$!
  _peer_pids+=("$peer_pid")
  wait_for 10 test -e "$WORK/ready" || fail "peer with $1 not ready"
}
peer_stop() {
  [[ -n $peer_pid ]] || return 0
  kill -TERM "$peer_pid" 2>/dev/null
  wait "$peer_pid" 2>/dev/null
  peer_pid=""
}
writes_at_peer() { grep -c '"snmp-set"' "$WORK/peer.log" 2>/dev/null || true; }

# search OUT: runs the search; sets `took_ms` and `rss_kb`.
search() {
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$WORK/rss" "$CLI" search "${SHORT[@]}" --json > "$1" 2> "$WORK/search.err"
  search_status=$?
  t1=$(date +%s%N)
  took_ms=$(((t1 - t0) / 1000000))
  rss_kb=$(tail -n 1 "$WORK/rss")
}
# same_devices WHAT EXPECTED ACTUAL: compares the printers' lines, showing
# only the lines that differ.
same_devices() {
  _checks=$((_checks + 1))
  [[ "$2" == "$3" ]] && return 0
  fail "$1: $(diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") | grep '^[<>]' | tr '\n' ' ')"
}
good_devices() {  # JSON -> the good printers, one compact line each, sorted
  jq -cS --argjson good "$GOOD" '[.devices[] | select(.mac_address as $m | $good | index($m))] | sort_by(.mac_address) | .[]' "$1"
}

note "search without the peer"
search "$WORK/base.json"
expect_eq "baseline exit status" 0 "$search_status"
expect_eq "baseline finds the fleet" 4 "$(good_devices "$WORK/base.json" | wc -l)"
base_ms=$took_ms
base_rss=$rss_kb
note "baseline: ${base_ms} ms, ${base_rss} KiB"

for class in "${classes[@]}"; do
  note "search beside the peer: $class"
  peer_start "$class"
  search "$WORK/$class.json"
  peer_stop
  expect_eq "$class: exit status" 0 "$search_status"
  # The floor is the search without the peer; one reply wait more is all a
  # peer may add. SLP finds the peer makes up and then leaves unanswered
  # cost one completion time-out on top (3 s, for all of them at once).
  limit=$((base_ms + REPLY_WAIT * 1000 + 1500))
  [[ $class == slpmany || $class == all ]] && limit=$((limit + SLP_COMPLETION_WAIT * 1000))
  ((took_ms <= limit)) || fail "$class: the search took ${took_ms} ms, more than ${limit} ms"
  ((rss_kb <= base_rss * RSS_FACTOR)) || fail "$class: ${rss_kb} KiB used, more than ${RSS_FACTOR}x ${base_rss} KiB"
  _checks=$((_checks + 2))
  if [[ $class == impostor-first ]]; then
    # Racing the printer, either claim may come first; whichever is kept,
    # the conflict shows (the writes come at the end).
    expect_eq "$class: conflict shown" 1 \
      "$(jq -r --arg m "$TARGET" '.devices[] | select(.mac_address==$m) | .address_status' "$WORK/$class.json")"
    same_devices "$class: other printers as without the peer" \
      "$(good_devices "$WORK/base.json" | grep -v "$TARGET")" "$(good_devices "$WORK/$class.json" | grep -v "$TARGET")"
  elif [[ $class == impostor || $class == all ]]; then
    # The claimed printer keeps its own address and shows the conflict;
    # the others are untouched.
    expect_eq "$class: claimed printer keeps its address" 198.18.30.1 \
      "$(jq -r --arg m "$TARGET" '.devices[] | select(.mac_address==$m) | .ipv4_address' "$WORK/$class.json")"
    expect_eq "$class: conflict shown" 1 \
      "$(jq -r --arg m "$TARGET" '.devices[] | select(.mac_address==$m) | .address_status' "$WORK/$class.json")"
    same_devices "$class: other printers as without the peer" \
      "$(good_devices "$WORK/base.json" | grep -v "$TARGET")" "$(good_devices "$WORK/$class.json" | grep -v "$TARGET")"
  else
    same_devices "$class: good printers as without the peer" \
      "$(good_devices "$WORK/base.json")" "$(good_devices "$WORK/$class.json")"
  fi
  expect_eq "$class: no SNMP write reached the peer" 0 "$(writes_at_peer)"
  # Whatever the peer made up, the JSON carries no control character.
  expect_eq "$class: JSON free of control characters" 0 \
    "$(LC_ALL=C grep -c $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$WORK/$class.json")"
done

note "show, a settings write and a reset beside the peer (all classes)"
peer_start all
"$CLI" show --ipv4 198.18.30.2 --timeout 1 --wait 1 --json > "$WORK/show.json" 2> "$WORK/err"
expect_eq "show exit status" 0 $?
expect_eq "show MAC" 02:80:92:30:00:02 "$(jq -r '.devices[0].mac_address' "$WORK/show.json")"
"$CLI" set 02:80:92:30:00:02 "${SHORT[@]}" --name Renamed-B > "$WORK/out" 2> "$WORK/err"
status=$?  # before the message's command substitution resets it
expect_eq "set exit status ($(tr '\n' ' ' < "$WORK/err"))" 0 "$status"
"$CLI" reset 02:80:92:30:00:04 "${SHORT[@]}" --yes > "$WORK/out" 2> "$WORK/err"
status=$?  # before the message's command substitution resets it
expect_eq "reset exit status ($(tr '\n' ' ' < "$WORK/err"))" 0 "$status"
# The claimed printer: whatever the outcome, nothing goes to the peer.
"$CLI" set "$TARGET" "${SHORT[@]}" --name Renamed-A > "$WORK/out" 2> "$WORK/err"
note "set of the claimed printer: exit $? ($(tr '\n' ' ' < "$WORK/err"))"
"$CLI" reset "$TARGET" "${SHORT[@]}" --yes > "$WORK/out" 2> "$WORK/err"
note "reset of the claimed printer: exit $? ($(tr '\n' ' ' < "$WORK/err"))"
peer_stop
expect_eq "no SNMP write reached the peer" 0 "$(writes_at_peer)"

note "a write and a reset of the claimed printer while the peer races it"
peer_start impostor-first
"$CLI" set "$TARGET" "${SHORT[@]}" --name Raced > "$WORK/out" 2> "$WORK/err"
note "set of the raced printer: exit $? ($(tr '\n' ' ' < "$WORK/err"))"
"$CLI" reset "$TARGET" "${SHORT[@]}" --yes > "$WORK/out" 2> "$WORK/err"
note "reset of the raced printer: exit $? ($(tr '\n' ' ' < "$WORK/err"))"
peer_stop
expect_eq "racing: no SNMP write reached the peer" 0 "$(writes_at_peer)"
expect_eq "the write reached the printer" 1 \
  "$(jq -r 'select(.proto=="snmp" and .dst=="198.18.30.2" and .decoded.community=="write") | .dst' "$QOLMAX_SIM_LOG" | grep -c . | sed 's/^[1-9][0-9]*$/1/')"

finish
