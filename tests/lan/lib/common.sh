# shellcheck shell=bash disable=SC2034
# Shared helpers for network tests written in bash. Source it:
#   . "$(dirname "$0")/lib/common.sh"
# Tests run either around scripts/lan (they call it themselves) or inside it
# (registered with add_lan_test, so they start in the client namespace).

QOLMAX_ROOT=${QOLMAX_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)}
QOLMAX_LAN=$QOLMAX_ROOT/scripts/lan
QOLMAX_LAN_LIB=$QOLMAX_ROOT/tests/lan/lib
: "${QOLMAX_STAGE_DIR:=$QOLMAX_ROOT/build/stage}"
export QOLMAX_STAGE_DIR
# The distribution's interpreter starts much faster than version-manager shims.
if [[ -x /usr/bin/python3 ]]; then QOLMAX_PYTHON=/usr/bin/python3; else QOLMAX_PYTHON=python3; fi

_failures=0
_checks=0
_peer_pids=()

note() { printf '[%s] %s\n' "${0##*/}" "$*"; }

# Records a failed expectation; the test goes on and fails at finish.
fail() {
  printf '[%s] FAIL: %s\n' "${0##*/}" "$*" >&2
  _failures=$((_failures + 1))
}

# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
  _checks=$((_checks + 1))
  [[ "$2" == "$3" ]] || fail "$1: expected '$2', got '$3'"
}

# expect_ok WHAT COMMAND... : the command must succeed.
expect_ok() {
  local what=$1
  shift
  _checks=$((_checks + 1))
  "$@" || fail "$what (command: $*)"
}

# expect_fail WHAT COMMAND... : the command must fail.
expect_fail() {
  local what=$1
  shift
  _checks=$((_checks + 1))
  if "$@"; then fail "$what (command succeeded: $*)"; fi
}

# Ends the test: 0 only when something was checked and nothing failed.
finish() {
  lan_peers_stop
  if ((_checks == 0)); then
    printf '[%s] FAIL: no checks ran\n' "${0##*/}" >&2
    exit 1
  fi
  if ((_failures)); then
    printf '[%s] %d of %d checks failed\n' "${0##*/}" "$_failures" "$_checks" >&2
    exit 1
  fi
  note "all $_checks checks passed"
  exit 0
}

skip() {
  note "skipped: $*"
  exit 77
}

require_root() {
  [[ $EUID -eq 0 ]] || skip "needs root for network namespaces"
  ip netns list >/dev/null 2>&1 || skip "'ip netns' not available"
}

# wait_for TIMEOUT_S COMMAND... : polls until the command succeeds.
wait_for() {
  local timeout=$1 end
  shift
  end=$((SECONDS + timeout))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

ns_present() { [[ -e /run/netns/$1 ]]; }
ns_absent() { [[ ! -e /run/netns/$1 ]]; }

# Inside a LAN run: starts a peer process in the printers namespace and
# remembers it so that finish (or lan_peers_stop) stops it.
lan_peer_start() {
  : "${QOLMAX_LAN_PRINTERS_NS:?lan_peer_start runs only inside scripts/lan}"
  ip netns exec "$QOLMAX_LAN_PRINTERS_NS" "$@" &
  _peer_pids+=($!)
}

lan_peers_stop() {
  local pid
  for pid in "${_peer_pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  _peer_pids=()
}

# Sends SIGUSR1 to the simulator and waits until it has written a new state.
sim_dump_state() {
  : "${QOLMAX_SIM_PID:?no simulator in this run}"
  local before=-1
  [[ -s $QOLMAX_SIM_STATE ]] && before=$(jq -r '.dump_seq // -1' "$QOLMAX_SIM_STATE")
  kill -USR1 "$QOLMAX_SIM_PID"
  wait_for 10 _sim_state_newer "$before"
}
_sim_state_newer() {
  [[ -s $QOLMAX_SIM_STATE ]] || return 1
  local seq
  seq=$(jq -r '.dump_seq // -1' "$QOLMAX_SIM_STATE" 2>/dev/null) || return 1
  ((seq > $1))
}

# add_desktop_firewall TABLE: the input policy of a desktop's stateful
# firewall (loopback, ICMP and replies to what this host sent accepted, the
# rest dropped) as nftables table TABLE of the calling namespace.
add_desktop_firewall() {
  nft -f - <<NFT
table inet $1 {
  chain input {
    type filter hook input priority 0; policy drop;
    iif lo accept
    ct state established,related accept
    meta l4proto { icmp, ipv6-icmp } accept
  }
}
NFT
}
