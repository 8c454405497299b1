#!/usr/bin/env bash
# Bad input to qolmax-cli, as a careful and as a hostile user would type it:
# one row per case (arguments, exit status, a word the message must hold),
# and for every refused row nothing may leave the client: an nftables
# counter on the client namespace's output hook counts UDP datagrams and
# ICMP echo requests. Runs inside scripts/lan (client namespace).
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
WORK=$(mktemp -d)
trap 'nft delete table inet qzsent 2> /dev/null; rm -rf "$WORK"' EXIT

nft -f - <<'NFT'
table inet qzsent {
  counter sent {}
  chain out {
    type filter hook output priority 0; policy accept;
    meta l4proto udp counter name "sent"
    icmp type echo-request counter name "sent"
    icmpv6 type echo-request counter name "sent"
  }
}
NFT
sent() { nft -j list counter inet qzsent sent | jq '[.nftables[] | select(.counter) | .counter.packets] | add'; }

MAC=02:80:92:00:00:01
# A record as an earlier search lists it: rows that get past the values
# would act on this printer.
RECORD=$WORK/record.json
cat > "$RECORD" <<JSON
{"result": 1, "devices": [{"mac_address": "$MAC", "found_by": 3, "address_status": 2,
  "ipv4_address": "198.18.1.1", "subnet_mask": "255.254.0.0", "default_gateway": "198.18.0.1",
  "ipv4_bootp": 2, "ipv4_rarp": 2, "ipv4_dhcp": 2, "ipv6_enabled": 1, "ipv6_reach": 0,
  "ipv6_manual_prefix_length": 64, "ipv6_gateway_prefix_length": 64, "machine_name": "Printer-01"}]}
JSON
python3 -c 'print("[" * 10000 + "]" * 10000)' > "$WORK/deep.json"
echo '[1,2,3]' > "$WORK/numbers.json"
echo '{"devices":5}' > "$WORK/five.json"
mkdir "$WORK/dir"
head -c 65 /dev/zero | tr '\0' '1' > "$WORK/long-password"
SET=(set "$MAC" --from "$RECORD")

# row GROUP EXIT WORD -- ARGS...: runs qolmax-cli with ARGS; the exit status
# must be EXIT, stdout and stderr together must hold WORD, a row that exits
# 2 must have sent nothing and one that exits 0 something.
row() {
  local group=$1 want=$2 word=$3
  shift 4
  local before after status
  before=$(sent)
  "$CLI" "$@" < /dev/null > "$WORK/out" 2> "$WORK/err"
  status=$?
  after=$(sent)
  local what="$group: $(printf '%q ' "$@")"
  expect_eq "$what exit status ($(head -c 300 "$WORK/err"))" "$want" "$status"
  expect_eq "$what names '$word'" 1 "$(cat "$WORK/out" "$WORK/err" | grep -c -F -- "$word" | sed 's/^[1-9][0-9]*$/1/')"
  if [[ $want == 2 ]]; then expect_eq "$what sent nothing" "$before" "$after"; fi
  # The counter itself is seen to count on the rows that do send.
  if [[ $want == 0 ]]; then expect_eq "$what was counted" 1 "$((after > before))"; fi
}

note "values a printer cannot work with"
row values 2 "'255.0.255.0': message 30" -- "${SET[@]}" --mask 255.0.255.0
row values 2 "'224.0.0.1': message 30" -- "${SET[@]}" --gateway 224.0.0.1
row values 2 "'127.0.0.1': message 30" -- "${SET[@]}" --address 127.0.0.1
row values 2 "'255.255.255.255': message 30" -- "${SET[@]}" --address 255.255.255.255
row values 2 "'0.1.2.3': message 30" -- "${SET[@]}" --address 0.1.2.3
row values 2 "'::1': message 30" -- "${SET[@]}" --ipv6-address ::1
row values 2 "'fe80::1%lo': message 30" -- "${SET[@]}" --ipv6-address 'fe80::1%lo'
row values 2 "'ff02::1': message 30" -- "${SET[@]}" --ipv6-gateway ff02::1
row values 2 "'200': message 105" -- "${SET[@]}" --ipv6-prefix 200
row values 2 "'abc': message 105" -- "${SET[@]}" --ipv6-prefix abc
row values 2 "'-1': message 105" -- "${SET[@]}" --ipv6-gateway-prefix -1
row values 2 "'\\x1b[31m\\x07\\xff': message 106" -- "${SET[@]}" --name $'\e[31m\a\xff'
row values 2 "'a\\x0ab': message 106" -- "${SET[@]}" --location $'a\nb'
row values 2 "32 bytes" -- "${SET[@]}" --name '€€€€€€€€€€€'
row values 2 "nothing to change" -- "${SET[@]}"
row values 2 "message 52" -- "${SET[@]}" --ipv4-method auto

note "addresses read strictly"
row addresses 2 "not an address" -- ping 999.1.1.1
row addresses 2 "not an address" -- ping 1.2.3
row addresses 2 "not an address" -- ping 198.18.257
row addresses 2 "not an address" -- ping 0306.022.1.1
row addresses 2 "not an address" -- ping 3322544385
row addresses 2 "not an address" -- ping 0xc6.0x12.1.1
row addresses 2 "not an address" -- ping 198.18.0.0/24
row addresses 2 "not an address" -- ping printer.example
row addresses 2 "the unspecified address" -- ping 0.0.0.0
row addresses 2 "the broadcast address" -- ping 255.255.255.255
row addresses 2 "a multicast address" -- ping 224.0.0.1
row addresses 2 "a multicast address" -- ping ff02::1
row addresses 2 "network interface" -- ping 'fe80::1%nosuch0'
row addresses 2 "link-local" -- ping '2001:db8::1%lo'
row addresses 2 "--timeout" -- ping 198.18.1.1 --timeout 0
row addresses 2 "--reply-wait" -- discover --reply-wait 0
row addresses 2 "--ipv4" -- show --ipv4 198.18.1
row addresses 2 "--ipv4" -- show --ipv4 255.255.255.255
row addresses 2 "--address" -- search --address 1.2.3
row addresses 2 "--search-address" -- "${SET[@]}" --name x --search-address 198.18.257
row addresses 2 "--address" -- "${SET[@]}" --address 198.18.257

note "files read with bounds"
row files 2 "nested more than 32" -- set "$MAC" --from "$WORK/deep.json" --name x
row files 2 "not a regular file" -- set "$MAC" --from /dev/zero --name x
row files 2 "is a directory" -- set "$MAC" --from "$WORK/dir" --name x
row files 2 "no printer records in" -- set "$MAC" --from "$WORK/numbers.json" --name x
row files 2 "no printer records in" -- set "$MAC" --from "$WORK/five.json" --name x
row files 2 "is a directory" -- "${SET[@]}" --name x --password-file "$WORK/dir"
row files 2 "too long" -- "${SET[@]}" --name x --password-file "$WORK/long-password"
row files 2 "not a regular file" -- passwd "$MAC" --from "$RECORD" --password-file /dev/zero
row files 2 "qolmal.ini'" -- search --settings qolmal.ini --wake-wait 3 --passes 1

note "a typed address reaches the host it names"
row reach 0 "198.18.0.2 answers" -- ping 198.018.000.002 --retry-wait 0 --timeout 1
finish
