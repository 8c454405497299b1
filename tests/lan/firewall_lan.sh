#!/usr/bin/env bash
# qolmax-cli search behind the stateful firewall a Linux desktop usually runs
# (loopback, ICMP and established/related traffic accepted, every other input
# dropped), put into the client namespace with nftables: the printers' replies
# to broadcasts and multicasts come from addresses the connection tracking
# never saw a request to, so nothing is found and the search says why. Then
# the firewalld service the package installs is turned into accept rules
# (its <port> and <source-port> entries) and the same search finds every
# printer of fleets/search_fleet.json. Runs inside scripts/lan (client
# namespace); the rules live in that namespace only.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root
command -v nft >/dev/null || skip "nft is not installed (package nftables)"

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
SERVICE=$QOLMAX_ROOT/packaging/firewall/qolmax.xml
WORK=$(mktemp -d)
TABLE=desktop_firewall
cleanup() {
  nft delete table inet "$TABLE" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1)
PRINTERS=7  # search_fleet.json: every printer the search lists without a firewall

# The guard: this must be a namespace of scripts/lan, never the machine's own.
[[ -n ${QOLMAX_LAN_CLIENT_NS:-} && $(ip netns identify $$) == "$QOLMAX_LAN_CLIENT_NS" ]] ||
  { echo "not inside the test LAN's client namespace" >&2; exit 1; }

add_desktop_firewall "$TABLE" || { echo "cannot add the firewall" >&2; exit 1; }

search() {  # NAME: the JSON on NAME.json, stderr on NAME.err, the status on NAME.rc
  "$CLI" search "${SHORT[@]}" --json > "$WORK/$1.json" 2> "$WORK/$1.err"
  echo $? > "$WORK/$1.rc"
}

note "behind the stateful firewall"
search closed
expect_eq "exit status" 0 "$(cat "$WORK/closed.rc")"
expect_eq "printers found" 0 "$(jq '.devices | length' "$WORK/closed.json")"
# The rule set is readable here (root), so the wording says the firewall is active.
expect_eq "hint in the JSON" firewall "$(jq -r '.hint.cause' "$WORK/closed.json")"
expect_eq "firewall seen" active "$(jq -r '.hint.firewall' "$WORK/closed.json")"
# What filters here is the namespace's own rule set, neither ufw nor
# firewalld, unless the machine's own files tell of one of them: then the
# ways through are the package's definitions.
NFT_RULE="nft add rule inet filter input udp sport { 161, 427, 33717 } accept"
if [[ ! -e /etc/ufw/ufw.conf && ! -e /run/firewalld.pid ]]; then
  WAYS=$NFT_RULE
else
  WAYS="firewall-cmd --add-service=qolmax|ufw allow from any app qolmax"
fi
expect_eq "ways through in the JSON" "$WAYS" "$(jq -r '.hint.commands | join("|")' "$WORK/closed.json")"
expect_ok "stderr names the firewall" grep -q "a firewall is active" "$WORK/closed.err"
while IFS= read -r way; do
  expect_ok "stderr names: $way" grep -qxF "  $way" "$WORK/closed.err"
done < <(tr '|' '\n' <<<"$WAYS")
expect_eq "search by address in the JSON" "qolmax-cli search --address ADDRESS|PREFIX" \
  "$(jq -r '.hint.by_address' "$WORK/closed.json")"
expect_ok "stderr names the search by address" grep -qx "  qolmax-cli search --address ADDRESS|PREFIX" "$WORK/closed.err"
note "the hint as printed:"
sed 's/^/    /' "$WORK/closed.err"

note "the table: the hint stays off stdout"
"$CLI" search "${SHORT[@]}" --passes 1 > "$WORK/table" 2> "$WORK/table.err"
expect_eq "table count line" "0 printers found" "$(tail -n 1 "$WORK/table")"
expect_eq "no hint on stdout" 0 "$(grep -c firewall "$WORK/table")"
expect_ok "hint on stderr" grep -qF "  ${WAYS%%|*}" "$WORK/table.err"

note "as an unprivileged user: the rule set is not readable, the wording says 'may'"
PROG=$WORK/prog
mkdir -p "$PROG"
cp "$CLI" "$QOLMAX_STAGE_DIR/qolmax.ini" "$PROG/"
chmod 755 "$WORK"
chmod -R a+rX "$PROG"
setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all --bounding-set=-all \
  env -i PATH=/usr/bin:/bin HOME=/ "$PROG/qolmax-cli" search "${SHORT[@]}" --passes 1 --json \
  > "$WORK/nobody.json" 2> "$WORK/nobody.err"
expect_eq "exit status as nobody" 0 $?
expect_eq "printers found as nobody" 0 "$(jq '.devices | length' "$WORK/nobody.json")"
# ufw's configuration and firewalld's pid file are the machine's own; only
# where neither tells of a firewall is the wording known to be "may".
if [[ ! -e /etc/ufw/ufw.conf && ! -e /run/firewalld.pid ]]; then
  expect_eq "firewall unseen" possible "$(jq -r '.hint.firewall' "$WORK/nobody.json")"
  expect_ok "stderr says may" grep -q "may be dropping" "$WORK/nobody.err"
  note "the hint as printed for an unprivileged user:"
  sed 's/^/    /' "$WORK/nobody.err"
else
  expect_eq "hint as nobody" firewall "$(jq -r '.hint.cause' "$WORK/nobody.json")"
fi

if [[ $WAYS == "$NFT_RULE" ]]; then
  note "opened with the rule the hint gives"
  # The rule names Debian's table and chain; here they are the test's own.
  read -ra rule <<<"${NFT_RULE#nft add rule inet filter input }"
  nft add rule inet "$TABLE" input "${rule[@]}" || fail "cannot add: ${rule[*]}"
  search by_rule
  expect_eq "exit status" 0 "$(cat "$WORK/by_rule.rc")"
  expect_eq "printers found" "$PRINTERS" "$(jq '.devices | length' "$WORK/by_rule.json")"
  expect_eq "no hint" null "$(jq -r '.hint' "$WORK/by_rule.json")"
  nft delete table inet "$TABLE"
  add_desktop_firewall "$TABLE" || fail "cannot add the firewall again"
fi

note "opened with the package's firewalld service"
# Each <port> becomes a destination-port rule, each <source-port> a
# source-port rule, as firewalld makes them.
"$QOLMAX_PYTHON" - "$SERVICE" > "$WORK/rules" <<'PY'
import sys
import xml.etree.ElementTree as ET
service = ET.parse(sys.argv[1]).getroot()
for tag, match in (("port", "dport"), ("source-port", "sport")):
    for entry in service.findall(tag):
        print("%s %s %s accept" % (entry.get("protocol"), match, entry.get("port")))
PY
expect_eq "rules from the service" "udp sport 161 accept|udp sport 427 accept|udp sport 33717 accept" \
  "$(paste -sd'|' "$WORK/rules")"
while read -r rule; do
  # shellcheck disable=SC2086
  nft add rule inet "$TABLE" input $rule || fail "cannot add: $rule"
done < "$WORK/rules"
search open
expect_eq "exit status" 0 "$(cat "$WORK/open.rc")"
expect_eq "printers found" "$PRINTERS" "$(jq '.devices | length' "$WORK/open.json")"
expect_eq "no hint" null "$(jq -r '.hint' "$WORK/open.json")"
expect_eq "nothing on stderr" "" "$(cat "$WORK/open.err")"
# found_by by MAC: every method's replies got through (0: the SLP find whose
# SNMP stays silent in this fleet).
expect_eq "every printer found by its method" "1 2 0 1 1 1 3" \
  "$(jq -r '.devices | sort_by(.mac_address) | map(.found_by | tostring) | join(" ")' "$WORK/open.json")"

note "found before: 0, after: $(jq '.devices | length' "$WORK/open.json") of $PRINTERS"
finish
