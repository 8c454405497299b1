#!/usr/bin/env bash
# firewall_definitions.sh SOURCE_DIR: the firewalld service and the ufw
# application profile of packaging/firewall/ read by firewalld's and ufw's
# own readers (their Python modules, unpacked by scripts/deps without
# installing either program, so nothing here touches a firewall), and what
# each makes of them: replies from UDP source ports 161, 427 and 33717, and
# no local port opened. A broken copy of each must be refused, so the check
# is known to bite.
set -u
. "$(dirname "$0")/../lan/lib/common.sh"

src=$1
validators=${QOLMAX_VALIDATORS:-/opt/qolmax-validators}
firewalld_py=$validators/python3-firewall/usr/lib/python3/dist-packages
ufw_py=$validators/ufw/usr/lib/python3/dist-packages
[[ -d $firewalld_py/firewall && -d $ufw_py/ufw ]] || skip "firewall validators not unpacked (scripts/deps does it)"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

note "firewalld: the service as firewalld reads it"
mkdir -p "$WORK/services" "$WORK/broken-services"
cp "$src/qolmax.xml" "$WORK/services/qolmax.xml"
read_service() {  # DIR: short|ports|source ports, or the reader's error
  PYTHONPATH=$firewalld_py "$QOLMAX_PYTHON" - "$1" 2>&1 <<'PY'
import sys
from firewall.core.io.service import service_reader
try:
    s = service_reader("qolmax.xml", sys.argv[1])
except Exception as e:
    print("refused: %s" % e)
    sys.exit(0)
print("%s|%s|%s" % (s.short, " ".join("%s/%s" % p for p in s.ports),
                    " ".join("%s/%s" % p for p in s.source_ports)))
PY
}
expect_eq "firewalld service" "qolmax||161/udp 427/udp 33717/udp" "$(read_service "$WORK/services")"
expect_ok "well-formed XML" "$QOLMAX_PYTHON" -c 'import sys, xml.dom.minidom as m; m.parse(sys.argv[1])' "$src/qolmax.xml"
sed 's/port="33717"/port="77717"/' "$src/qolmax.xml" > "$WORK/broken-services/qolmax.xml"
expect_eq "a port out of range is refused" refused "$(read_service "$WORK/broken-services" | cut -d: -f1)"

note "ufw: the application profile as ufw reads it"
mkdir -p "$WORK/apps" "$WORK/broken-apps"
cp "$src/qolmax.ufw" "$WORK/apps/qolmax"
read_profile() {  # DIR: name|ports, and what "allow from any app qolmax" means
  PYTHONPATH=$ufw_py "$QOLMAX_PYTHON" - "$1" 2>"$WORK/ufw.err" <<'PY'
import builtins, sys
builtins._ = lambda text: text  # ufw's messages go through gettext
import ufw.applications as apps
import ufw.parser
profiles = apps.get_profiles(sys.argv[1])  # leaves out a profile it refuses
fields = profiles.get("qolmax")
if fields is None or not apps.verify_profile("qolmax", fields):
    print("refused")
else:
    print("qolmax|%s" % " ".join(apps.get_ports(fields)))
parser = ufw.parser.UFWParser()
parser.register_command(ufw.parser.UFWCommandRule("allow"))
for words in (["allow", "from", "any", "app", "qolmax"], ["allow", "qolmax"]):
    rule = parser.parse_command(words).data["rule"]
    print("%s: source %s, destination %s" % (" ".join(words), rule.sapp or "-", rule.dapp or "-"))
PY
}
profile=$(read_profile "$WORK/apps")
expect_eq "ufw profile" "qolmax|161,427,33717/udp" "$(sed -n 1p <<<"$profile")"
# The printers answer from these ports: the profile is the rule's source.
expect_eq "the documented command" "allow from any app qolmax: source qolmax, destination -" \
  "$(sed -n 2p <<<"$profile")"
expect_eq "plain 'allow qolmax' opens local ports instead" "allow qolmax: source -, destination qolmax" \
  "$(sed -n 3p <<<"$profile")"
sed 's|^ports=.*|ports=161,427,99999/udp|' "$src/qolmax.ufw" > "$WORK/broken-apps/qolmax"
expect_eq "a port out of range is refused" refused "$(read_profile "$WORK/broken-apps" | sed -n 1p)"

finish
