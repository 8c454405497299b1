#!/usr/bin/env bash
# The package's postinst with the system commands it calls replaced by
# stubs (nothing of this machine is touched): a group qolmax that exists
# before the first installation and has users, as members or by their
# primary group, is reported on stderr; a new group, an empty one, and an
# upgrade are not.
#
#   postinst_group_users.sh POSTINST
set -u
POSTINST=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin"
failures=0

# getent answers from $WORK/group and $WORK/passwd; the rest log their call.
cat > "$WORK/bin/getent" <<'STUB'
#!/bin/sh
db=$1; shift
if [ $# -eq 0 ]; then cat "$STUB_DIR/$db"; exit 0; fi
grep "^$1:" "$STUB_DIR/$db" || exit 2
STUB
for tool in addgroup chown chmod; do
  printf '#!/bin/sh\necho "%s $*" >> "$STUB_DIR/calls"\n' "$tool" > "$WORK/bin/$tool"
done
printf '#!/bin/sh\nexit 1\n' > "$WORK/bin/dpkg-statoverride"
chmod +x "$WORK/bin/"*

# run GROUP_LINE PASSWD_LINES PREVIOUS_VERSION: postinst configure; sets out.
run() {
  printf '%s' "$1" > "$WORK/group"
  printf '%s' "$2" > "$WORK/passwd"
  : > "$WORK/calls"
  STUB_DIR=$WORK PATH="$WORK/bin:$PATH" sh "$POSTINST" configure "$3" 2> "$WORK/err"
  status=$?
  out=$(cat "$WORK/err")
}
check() {  # WHAT CONDITION...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

users='root:x:0:0::/root:/bin/sh
alice:x:1000:1000::/home/alice:/bin/sh
carol:x:1002:998::/home/carol:/bin/sh
'

run "" "$users" ""
check "no group: exit 0" test "$status" -eq 0
check "no group: the group is made" grep -q '^addgroup --quiet --system qolmax' "$WORK/calls"
check "no group: nothing reported" test -z "$out"
check "no group: the file goes to the group" grep -q '^chown root:qolmax /etc/qolmax/qolmal.ini' "$WORK/calls"

run 'qolmax:x:998:alice,bob
' "$users" ""
check "members and a primary user: exit 0" test "$status" -eq 0
check "members and a primary user: the group is kept" test "$(grep -c addgroup "$WORK/calls")" -eq 0
check "members and a primary user: every one named" \
  grep -q 'existing group qolmax has users (alice,bob,carol)' "$WORK/err"
check "members and a primary user: the communities named" grep -q 'SNMP communities' "$WORK/err"

run 'qolmax:x:997:
' "$users" ""
check "an empty group: nothing reported" test -z "$out"

run 'qolmax:x:998:
' "$users" ""
check "a primary user only: reported" grep -q 'has users (carol)' "$WORK/err"

run 'qolmax:x:998:alice
' "$users" "1.0.0"
check "an upgrade: nothing reported" test -z "$out"
check "an upgrade: exit 0" test "$status" -eq 0

exit $((failures > 0))
