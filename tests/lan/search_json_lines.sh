#!/usr/bin/env bash
# qolmax-cli search --json-lines against the simulated fleet of
# fleets/search_fleet.json: every printer that answers is told once, as it
# is heard, awake ones within the wake-up wait; the last line is the checked
# result. And the live count on a terminal's stderr, never on a file's.
# Runs inside scripts/lan (client namespace).
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
WAKE_WAIT=8
SHORT=(--wake-wait "$WAKE_WAIT" --reply-wait 1 --slp-wait 1)

note "search --json-lines, each line stamped as it arrives"
start=$(date +%s%N)
"$CLI" search "${SHORT[@]}" --json-lines 2> "$WORK/err" |
  while IFS= read -r line; do printf '%s\t%s\n' "$(( ($(date +%s%N) - start) / 1000000 ))" "$line"; done \
    > "$WORK/stamped"
expect_eq "exit status" 0 "${PIPESTATUS[0]}"
cut -f2- "$WORK/stamped" > "$WORK/lines"
expect_eq "every line one JSON object" true "$(jq -s 'all(type == "object")' "$WORK/lines")"
last=$(tail -n 1 "$WORK/lines")
head -n -1 "$WORK/lines" > "$WORK/heard"
expect_eq "last line: the result" 1 "$(jq .result <<<"$last")"
expect_eq "last line: the checked printers" 7 "$(jq '.devices | length' <<<"$last")"
expect_eq "last line: not a heard record" false "$(jq 'has("heard")' <<<"$last")"
expect_eq "heard lines marked" true "$(jq -s 'all(.heard == true)' "$WORK/heard")"
expect_eq "each printer told once" "$(wc -l < "$WORK/heard")" "$(jq -r .mac_address "$WORK/heard" | sort -u | wc -l)"
# Heard is before the model filter and the merge: the unsupported model and
# the v1.0 printer without SNMP answered too.
expect_eq "printers heard" \
  "02:80:92:20:00:01 02:80:92:20:00:02 02:80:92:20:00:03 02:80:92:20:00:04 02:80:92:20:00:05 02:80:92:20:00:06 02:80:92:20:00:07 02:80:92:20:00:08 02:80:92:20:00:09" \
  "$(jq -r .mac_address "$WORK/heard" | sort | xargs)"
expect_eq "every listed printer was heard first" "" \
  "$(comm -13 <(jq -r .mac_address "$WORK/heard" | sort) <(jq -r '.devices[].mac_address' <<<"$last" | sort))"
expect_eq "a heard record carries what the reply told" "198.18.20.9 Slp-Only" \
  "$(jq -r 'select(.mac_address == "02:80:92:20:00:09") | "\(.ipv4_address) \(.machine_name)"' "$WORK/heard")"
# The fields of --json, nothing else but the marker.
expect_eq "heard fields are those of --json" \
  "$(jq -c '.devices[0] | keys_unsorted + ["heard"]' <<<"$last")" "$(head -n 1 "$WORK/heard" | jq -c keys_unsorted)"
# Awake printers answer the look during the wake-up wait: told before the
# passes start, each line as it came (not all at the end).
awake_at=$(awk -F'\t' '$2 ~ /"heard":true/ && $2 ~ /"02:80:92:20:00:01"/ { print $1 }' "$WORK/stamped")
expect_ok "All-Methods heard during the wake-up wait (at ${awake_at:-never} ms)" \
  test "${awake_at:-999999}" -lt $((WAKE_WAIT * 1000))
first_ms=$(head -n 1 "$WORK/stamped" | cut -f1)
last_ms=$(tail -n 1 "$WORK/stamped" | cut -f1)
expect_ok "heard lines came before the result, not with it (first ${first_ms} ms, result ${last_ms} ms)" \
  test $((last_ms - first_ms)) -ge $((WAKE_WAIT * 1000 / 2))
expect_eq "no live count when stderr is a file" 0 "$(grep -c 'heard…' "$WORK/err")"

note "live count on a terminal's stderr"
# script(1) gives the search a terminal; stdout goes to a file, so only the
# terminal's stderr is in the typescript.
script -qefc "'$CLI' search ${SHORT[*]} --passes 1 > '$WORK/table'" "$WORK/typescript" > /dev/null
expect_eq "table exit status" 0 $?
expect_eq "table count line" "7 printers found" "$(tail -n 1 "$WORK/table")"
counts=$(tr '\r' '\n' < "$WORK/typescript" | grep -o '^[0-9]* printers\? heard…' | uniq)
expect_eq "count rewritten in place, ending at every printer heard" "9 printers heard…" "$(tail -n 1 <<<"$counts")"
expect_ok "count seen growing" test "$(wc -l <<<"$counts")" -ge 2
# The last rewrite of the count is the end of its line (script(1) adds a
# footer of its own after it).
expect_eq "count line ended by a line break" 1 \
  "$(grep -c $'\r9 printers heard… ([0-9]* s)\e\\[K\r$' "$WORK/typescript")"

finish
