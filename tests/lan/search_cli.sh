#!/usr/bin/env bash
# qolmax-cli search against the simulated fleet of fleets/search_fleet.json:
# the JSON parsed printer by printer, the table, refused options, and show.
# Runs inside scripts/lan (client namespace).
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1)

note "search --json"
"$CLI" search "${SHORT[@]}" --json > "$WORK/found.json" 2> "$WORK/err"
expect_eq "exit status" 0 $?
expect_eq "result" 1 "$(jq .result "$WORK/found.json")"
expect_eq "printers" 7 "$(jq '.devices | length' "$WORK/found.json")"
field() {  # NAME KEY
  jq -r --arg n "$1" ".devices[] | select(.machine_name == \$n) | .$2" "$WORK/found.json"
}
# name found_by address_status ipv4
while read -r name found_by status ipv4; do
  expect_eq "$name found_by" "$found_by" "$(field "$name" found_by)"
  expect_eq "$name address_status" "$status" "$(field "$name" address_status)"
  expect_eq "$name ipv4_address" "$ipv4" "$(field "$name" ipv4_address)"
done <<'TABLE'
All-Methods 1 2 198.18.20.1
Old-With-Snmp 2 2 198.18.20.2
Slp-Silent-Snmp 0 4 198.18.20.4
Shared-A 1 1 198.18.20.5
Shared-B 1 1 198.18.20.5
Sleeper 1 2 198.18.20.8
Slp-Only 3 2 198.18.20.9
TABLE
expect_eq "MAC text" "02:80:92:20:00:01" "$(field All-Methods mac_address)"
expect_eq "secret never printed" null "$(field All-Methods password_scrambled)"
expect_eq "unsupported absent" "" "$(field Unsupported mac_address)"
expect_eq "v1.0 without SNMP absent" "" "$(field Old-No-Snmp mac_address)"
expect_eq "IPv6 access" "2001:db8::80:92ff:fe20:1" "$(field All-Methods ipv6_access_address)"

note "search table"
"$CLI" search "${SHORT[@]}" --passes 1 > "$WORK/table" 2>&1
expect_eq "table exit status" 0 $?
expect_eq "table count line" "7 printers found" "$(tail -n 1 "$WORK/table")"
expect_eq "table row" 1 "$(grep -c '^02:80:92:20:00:09 .*198.18.20.9 .*Slp-Only' "$WORK/table")"

note "refused options never search"
before=$(wc -l < "$QOLMAX_SIM_LOG")
for bad in "--passes 0" "--wake-wait 3601" "--hops 256" "--reply-wait abc"; do
  # shellcheck disable=SC2086
  "$CLI" search $bad > "$WORK/out" 2> "$WORK/err"
  expect_eq "exit status for $bad" 2 $?
  expect_eq "message for $bad names it" 1 "$(grep -c -- "${bad%% *}" "$WORK/err" | tr -d ' ' | sed 's/^[1-9][0-9]*$/1/')"
done
sleep 1
expect_eq "nothing sent by refused searches" "$before" "$(wc -l < "$QOLMAX_SIM_LOG")"

note "search with a settings file that is not there"
"$CLI" search "${SHORT[@]}" --settings qolmal.ini --json > "$WORK/out" 2> "$WORK/err"
expect_eq "missing settings exit" 2 $?
expect_eq "missing settings result" 606 "$(jq .result "$WORK/out")"
expect_eq "message names the code" 1 "$(grep -c 606 "$WORK/err")"
expect_eq "message names the path" 1 "$(grep -c "qolmal.ini'" "$WORK/err")"

note "show"
"$CLI" show --ipv4 198.18.20.1 --timeout 1 --wait 1 --json > "$WORK/show.json"
expect_eq "show exit" 0 $?
expect_eq "show MAC" "02:80:92:20:00:01" "$(jq -r '.devices[0].mac_address' "$WORK/show.json")"
expect_eq "show mask" "255.254.0.0" "$(jq -r '.devices[0].subnet_mask' "$WORK/show.json")"
expect_eq "show manual IPv6" "2001:db8::20:1" "$(jq -r '.devices[0].ipv6_manual_address' "$WORK/show.json")"
"$CLI" show --ipv4 198.18.20.3 --timeout 1 --wait 1 > "$WORK/out" 2> "$WORK/err"
expect_eq "show of a printer without SNMP fails" 1 $?
expect_eq "show names the code" 1 "$(grep -c 1000 "$WORK/err")"

finish
