#!/usr/bin/env bash
# qolmax-cli set finding its printer by a search (no --from), then a new
# search shows the change; a name-only change sends nothing else (no
# settings SET, no restart). Runs inside scripts/lan with
# fleets/writes_fleet.json.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1)
RESTART=1.3.6.1.4.1.1602.1.3.1.1.1.6.1

mark() { wc -l < "$QOLMAX_SIM_LOG"; }
sets_since() {  # MARK DST -> the OIDs of every SET to DST, one SET a line
  tail -n +"$(($1 + 1))" "$QOLMAX_SIM_LOG" |
    jq -r --arg dst "$2" 'select(.proto=="snmp" and .dst==$dst and .decoded.community=="write") | .decoded.oids | join(" ")'
}
name_of() {  # MAC -> machine_name in a fresh search
  "$CLI" search "${SHORT[@]}" --passes 1 --json | jq -r --arg m "$1" '.devices[] | select(.mac_address==$m) | .machine_name'
}

# mac ipv4 new-name: one printer with IPv6, one without
while read -r mac ipv4 new_name; do
  note "rename $mac by search"
  expect_eq "$mac listed before" 1 "$(name_of "$mac" | grep -c .)"
  m=$(mark)
  "$CLI" set "$mac" "${SHORT[@]}" --name "$new_name" > "$WORK/out" 2> "$WORK/err"
  status=$?
  expect_eq "$mac set exit status ($(cat "$WORK/err"))" 0 "$status"
  expect_eq "$mac no restart after a name change" "" "$(sets_since "$m" "$ipv4" | grep -F "$RESTART")"
  expect_eq "$mac new name in a new search" "$new_name" "$(name_of "$mac")"
done <<'TABLE'
02:80:92:10:00:06 198.18.2.6 Renamed-v4
02:80:92:10:00:01 198.18.2.1 Renamed-v6
TABLE

note "set of a printer the search does not find"
"$CLI" set 02:80:92:10:99:99 "${SHORT[@]}" --name Nobody > "$WORK/out" 2> "$WORK/err"
expect_eq "unknown MAC fails" 1 $?
expect_eq "message names the MAC" 1 "$(grep -c '02:80:92:10:99:99' "$WORK/err")"

finish
