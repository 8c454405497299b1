#!/usr/bin/env bash
# Nothing needs root: qolmax-cli searches, writes and pings as an
# unprivileged user (nobody, no supplementary groups) inside the client
# namespace. The echo uses an unprivileged ping socket, which the namespace's
# own net.ipv4.ping_group_range grants; with that range emptied (and no raw
# socket for a user without CAP_NET_RAW) ping and a write of a new fixed
# address stop with the message that names the setting, and nothing is
# written. Runs inside scripts/lan with fleets/writes_fleet.json.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
chmod 755 "$WORK"
# The programs and their product information file, in a folder the user can
# read whatever the permissions of the build tree.
PROG=$WORK/prog
mkdir -p "$PROG"
cp "$QOLMAX_STAGE_DIR/qolmax-cli" "$QOLMAX_STAGE_DIR/qolmax.ini" "$PROG/"
chmod -R a+rX "$PROG"
# The user's own home: a write keeps its journal there.
NOBODY_HOME=$WORK/home
mkdir -p "$NOBODY_HOME"
chown nobody:nogroup "$NOBODY_HOME"
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1)
RANGE=/proc/sys/net/ipv4/ping_group_range

as_nobody() {
  setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all --bounding-set=-all \
    env -i PATH=/usr/bin:/bin HOME="$NOBODY_HOME" "$PROG/qolmax-cli" "$@"
}
mark() { wc -l < "$QOLMAX_SIM_LOG"; }
sets_since() {  # MARK DST -> one line per SET sent to DST
  tail -n +"$(($1 + 1))" "$QOLMAX_SIM_LOG" |
    jq -r --arg dst "$2" 'select(.proto=="snmp" and .dst==$dst and .decoded.community=="write") | .decoded.oids | join(" ")'
}

# This namespace's range, never the machine's: scripts/lan made the
# namespace for this run alone.
[[ $(readlink /proc/self/ns/net) != $(readlink /proc/1/ns/net) ]] || skip "not inside a namespace of scripts/lan"
nogroup=$(getent group nogroup | cut -d: -f3)
echo "$nogroup $nogroup" > "$RANGE"
expect_eq "ping sockets granted to nogroup in this namespace" "$nogroup	$nogroup" "$(cat "$RANGE")"

note "search as nobody"
as_nobody search "${SHORT[@]}" --passes 1 --json > "$WORK/search.json" 2> "$WORK/err"
status=$?
expect_eq "search exit status ($(cat "$WORK/err"))" 0 "$status"
expect_eq "search result" 1 "$(jq .result "$WORK/search.json")"
expect_eq "the fleet is found" 7 "$(jq '.devices | length' "$WORK/search.json")"

note "a write as nobody"
as_nobody set 02:80:92:10:00:06 --from "$WORK/search.json" --name Unprivileged > "$WORK/out" 2> "$WORK/err"
status=$?
expect_eq "set exit status ($(cat "$WORK/err"))" 0 "$status"
sim_dump_state
expect_eq "new name on the printer" Unprivileged \
  "$(jq -r '.printers[] | select(.mac=="02:80:92:10:00:06") | .name' "$QOLMAX_SIM_STATE")"
JOURNAL=$NOBODY_HOME/.local/state/qolmax/journal.jsonl
expect_eq "the write is in the user's own journal, private to the user" "1 nobody 600" \
  "$(wc -l < "$JOURNAL") $(stat -c '%U %a' "$JOURNAL")"

note "ping as nobody through a ping socket"
while read -r want address expected; do
  as_nobody ping "$address" --retry-wait 0 --timeout 1 > "$WORK/out" 2> "$WORK/err"
  status=$?
  expect_eq "ping $address exit status ($(cat "$WORK/err"))" "$want" "$status"
  expect_eq "ping $address" "$address $expected" "$(cat "$WORK/out")"
done <<'TABLE'
0 198.18.0.2 answers
0 2001:db8::2 answers
1 198.18.2.250 does not answer
TABLE

note "no echo allowed: ping and a new fixed address stop with the message"
echo "1 0" > "$RANGE"
for address in 198.18.0.2 2001:db8::2; do
  as_nobody ping "$address" --retry-wait 0 --timeout 1 > "$WORK/out" 2> "$WORK/err"
  expect_eq "ping $address refused: exit status" 1 $?
  expect_eq "ping $address refused: message names the setting" 1 "$(grep -c 'net.ipv4.ping_group_range' "$WORK/err")"
done
m=$(mark)
as_nobody set 02:80:92:10:00:06 --from "$WORK/search.json" --ipv4-method fixed --address 198.18.2.206 \
  > "$WORK/out" 2> "$WORK/err"
expect_eq "set of a new address refused: exit status" 1 $?
expect_eq "set of a new address refused: message names the setting" 1 "$(grep -c 'net.ipv4.ping_group_range' "$WORK/err")"
sleep 1
expect_eq "nothing written to the printer" "" "$(sets_since "$m" 198.18.2.6)"
sim_dump_state
expect_eq "the printer keeps its address" 198.18.2.6 \
  "$(jq -r '.printers[] | select(.mac=="02:80:92:10:00:06") | .ipv4.address' "$QOLMAX_SIM_STATE")"

note "settings file the user may not read"
install -m 0600 /dev/null "$PROG/qolmal.ini"
as_nobody show --ipv4 198.18.2.6 --wait 1 --timeout 1 > "$WORK/out" 2> "$WORK/err"
expect_eq "show works with the defaults" 0 $?
expect_eq "stderr says qolmal.ini is not readable" 1 "$(grep -c 'qolmal.ini in the program folder is not readable' "$WORK/err")"
rm -f "$PROG/qolmal.ini"

note "root still pings with a raw socket"
"$PROG/qolmax-cli" ping 198.18.0.2 --retry-wait 0 --timeout 1 > "$WORK/out" 2> "$WORK/err"
status=$?
expect_eq "root ping exit status ($(cat "$WORK/err"))" 0 "$status"

finish
