#!/usr/bin/env bash
# qolmax-cli apply and undo end to end: a table giving each of twelve
# printers a new location and half of them a new address (a dry run first,
# and a bad table that writes nothing), the simulator's state read back,
# the journal's entries of that one command, then undo --last and the old
# settings read back. The fleet's printer 0A is found by SLP only and has no
# IPv6 settings: the apply must not fail on it. Its asleep printer stays
# awake for ten minutes once woken, longer than the apply takes. Runs inside
# scripts/lan with fleets/apply_fleet.json.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export XDG_STATE_HOME=$WORK/state
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1)
printf '2468\n' > "$WORK/pw"

settings() {  # every printer: MAC, location, IPv4 address, IPv6 switch
  sim_dump_state
  jq -r '.printers[] | "\(.mac) \(.location) \(.ipv4.address) \(if .ipv6 == null then "none" else .ipv6.enabled end)"' "$QOLMAX_SIM_STATE" | sort
}

before=$(settings)
{
  echo "mac_address,location,ipv4_address"
  for i in $(seq 1 12); do
    mac=$(printf '02:80:92:00:00:%02X' "$i")
    address=""
    ((i % 2)) && address=198.18.1.$((100 + i))
    echo "$mac,\"Floor $i, east\",$address"
  done
} > "$WORK/table.csv"
expected=$(while read -r mac _ address v6; do
  i=$((16#${mac##*:}))
  ((i % 2)) && address=198.18.1.$((100 + i))
  echo "$mac Floor $i, east $address $v6"
done < <(jq -r '.printers[] | "\(.mac) x \(.ipv4.address) \(if .ipv6 == null then "none" else .ipv6.enabled end)"' "$QOLMAX_SIM_STATE") | sort)

note "dry run: the plan, nothing written"
"$CLI" apply "$WORK/table.csv" "${SHORT[@]}" --dry-run > "$WORK/plan" 2> "$WORK/err"
expect_eq "dry run exit status ($(cat "$WORK/err"))" 0 "$?"
expect_eq "twelve printers to write" 12 "$(grep -c ' to write$' "$WORK/plan")"
expect_eq "the plan shows now -> new" 1 "$(grep -c 'location: "Lab 1" -> "Floor 1, east"' "$WORK/plan")"
expect_eq "nothing written by the dry run" "$before" "$(settings)"
expect_eq "no journal from a dry run" "" "$(ls "$XDG_STATE_HOME/qolmax" 2>/dev/null)"

note "a table with a bad address and an unknown column writes nothing"
sed -e '4s/198.18.1.[0-9]*/198.18.1.300/' "$WORK/table.csv" > "$WORK/bad.csv"
"$CLI" apply "$WORK/bad.csv" "${SHORT[@]}" --yes --password-file "$WORK/pw" > /dev/null 2> "$WORK/err"
expect_eq "bad value exit status" 2 "$?"
expect_eq "bad value named with its line" 1 "$(grep -c '^line 4: ' "$WORK/err")"
sed -e '1s/$/,colour/' "$WORK/table.csv" > "$WORK/unknown.csv"
"$CLI" apply "$WORK/unknown.csv" "${SHORT[@]}" --yes > /dev/null 2> "$WORK/err"
expect_eq "unknown column exit status" 2 "$?"
expect_eq "unknown column named" 1 "$(grep -c "line 1: unknown column 'colour'" "$WORK/err")"
expect_eq "nothing written by bad tables" "$before" "$(settings)"

note "apply: every printer as the table says"
"$CLI" apply "$WORK/table.csv" "${SHORT[@]}" --yes --password-file "$WORK/pw" > "$WORK/out" 2> "$WORK/err"
expect_eq "apply exit status ($(cat "$WORK/err"))" 0 "$?"
cat "$WORK/out"
expect_eq "summary" "12 written, 0 failed, 0 skipped, 0 unchanged" "$(tail -n 1 "$WORK/out")"
expect_eq "settings read back" "$expected" "$(settings)"

note "the journal: twelve entries of one command, no secret"
journal=$XDG_STATE_HOME/qolmax/journal.jsonl
expect_eq "journal mode" 600 "$(stat -c %a "$journal")"
"$CLI" journal --json > "$WORK/journal.json"
expect_eq "entries" 12 "$(jq length "$WORK/journal.json")"
expect_eq "one command id" 1 "$(jq -r '.[].command_id' "$WORK/journal.json" | sort -u | wc -l)"
expect_eq "before of printer 01" "Lab 1" "$(jq -r '.[] | select(.mac=="02:80:92:00:00:01") | .before.location' "$WORK/journal.json")"
expect_eq "no password in the journal" 0 "$(grep -c 2468 "$journal")"
expect_eq "journal of one printer" 1 "$("$CLI" journal 02:80:92:00:00:03 | grep -c '^#')"

# The simulator's interface follows the moves: a moved printer's old
# address is gone (so it no longer answers the address-in-use check), its
# new one is there, and the namespace's own address stays.
on_interface() {  # how many of the given addresses the printers' interface holds
  local held=0 a
  for a in "$@"; do
    ip -n "$QOLMAX_LAN_PRINTERS_NS" -o addr show dev "$QOLMAX_LAN_PRINTERS_IF" | grep -q " inet $a/" && held=$((held + 1))
  done
  echo "$held"
}
old_addresses=() new_addresses=()
for i in 1 3 5 7 9 11; do old_addresses+=("198.18.1.$i"); new_addresses+=("198.18.1.$((100 + i))"); done
expect_eq "old addresses off the interface after the moves" 0 "$(on_interface "${old_addresses[@]}")"
expect_eq "new addresses on the interface" 6 "$(on_interface "${new_addresses[@]}")"
expect_eq "the namespace's own address stays" 1 "$(on_interface 198.18.0.2)"

note "undo --last: the old settings back"
"$CLI" undo --last "${SHORT[@]}" --yes --password-file "$WORK/pw" > "$WORK/out" 2> "$WORK/err"
expect_eq "undo exit status ($(cat "$WORK/err"))" 0 "$?"
cat "$WORK/out"
expect_eq "undo summary" "12 written, 0 failed, 0 skipped, 0 unchanged" "$(tail -n 1 "$WORK/out")"
expect_eq "old settings read back" "$before" "$(settings)"
expect_eq "undo recorded as a command of its own" 24 "$(wc -l < "$journal")"
expect_eq "old addresses back on the interface" 6 "$(on_interface "${old_addresses[@]}")"
expect_eq "new addresses off it again" 0 "$(on_interface "${new_addresses[@]}")"
expect_eq "the namespace's own address still there" 1 "$(on_interface 198.18.0.2)"

finish
