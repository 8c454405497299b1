#!/usr/bin/env bash
# package_contents.sh DEB_DIR STAGE_DIR: checks the .deb in DEB_DIR from the
# outside: control fields, every file with its mode and owner, the desktop
# entry, metainfo and icons, the man pages and the bash completion against
# qolmax-cli's own help, lintian, and qolmax-cli run from an unpacked root.
# STAGE_DIR is the build's program folder: every language module and help
# file built there must be in the package.
set -u
. "$(dirname "$0")/../lan/lib/common.sh"

deb_dir=$1 stage=$2
shopt -s nullglob
debs=("$deb_dir"/*.deb)
((${#debs[@]} == 1)) || { echo "no single .deb in $deb_dir" >&2; exit 1; }
deb=${debs[0]}
for tool in dpkg-deb desktop-file-validate appstreamcli lintian man identify; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs it)"
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
root=$WORK/root
app_id=com.zelvantic.Qolmax
folder=usr/lib/qolmax

note "control fields"
field() { dpkg-deb -f "$deb" "$1"; }
expect_eq "package name" qolmax "$(field Package)"
expect_eq "architecture" "$(dpkg --print-architecture)" "$(field Architecture)"
depends=$(field Depends)
recommends=$(field Recommends)
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6help6 libqt6svg6 libqt6sql6-sqlite adduser; do
  [[ ", $depends," == *", $lib"[\ ,]* ]] || fail "Depends lacks $lib: $depends"
done
_checks=$((_checks + 1))
for pkg in qt6-wayland fonts-noto-cjk; do
  [[ $recommends == *"$pkg"* ]] || fail "Recommends lacks $pkg: $recommends"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -x -C "$WORK" ./conffiles ./postinst ./postrm 2>/dev/null
expect_eq "conffiles" "/etc/qolmax/qolmal.ini /etc/ufw/applications.d/qolmax" \
  "$(tr '\n' ' ' < "$WORK/conffiles" 2>/dev/null | sed 's/ $//')"
expect_ok "postinst creates the group qolmax" grep -q 'addgroup --quiet --system qolmax' "$WORK/postinst"
expect_ok "postinst gives qolmal.ini its group and mode" grep -q 'chmod 0640 /etc/qolmax/qolmal.ini' "$WORK/postinst"

note "file list and modes"
# Every file and link the package must hold, with its mode and target.
expected=$WORK/expected
{
  echo "-rwxr-xr-x ./$folder/qolmax"
  echo "-rwxr-xr-x ./$folder/qolmax-cli"
  echo "-rw-r--r-- ./$folder/qolmax.ini"
  echo "-rw-r--r-- ./$folder/KVTtmp.html"
  for built in "$stage"/qolmar*.rcc "$stage"/qolmax*.qch; do
    echo "-rw-r--r-- ./$folder/${built##*/}"
  done
  echo "lrwxrwxrwx ./$folder/qolmal.ini -> /etc/qolmax/qolmal.ini"
  echo "-rw-r----- ./etc/qolmax/qolmal.ini"
  echo "lrwxrwxrwx ./usr/bin/qolmax -> ../lib/qolmax/qolmax"
  echo "lrwxrwxrwx ./usr/bin/qolmax-cli -> ../lib/qolmax/qolmax-cli"
  echo "-rw-r--r-- ./usr/share/applications/$app_id.desktop"
  echo "-rw-r--r-- ./usr/share/metainfo/$app_id.metainfo.xml"
  for size in 16 24 32 48 64 128 256; do
    echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
  done
  echo "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  echo "-rw-r--r-- ./usr/share/man/man1/qolmax.1.gz"
  echo "-rw-r--r-- ./usr/share/man/man1/qolmax-cli.1.gz"
  echo "-rw-r--r-- ./usr/share/bash-completion/completions/qolmax-cli"
  echo "-rw-r--r-- ./usr/share/doc/qolmax/copyright"
  echo "-rw-r--r-- ./usr/share/doc/qolmax/changelog.gz"
  echo "-rw-r--r-- ./usr/share/doc/qolmax/README.md"
  echo "-rw-r--r-- ./usr/share/lintian/overrides/qolmax"
  echo "-rw-r--r-- ./usr/lib/firewalld/services/qolmax.xml"
  echo "-rw-r--r-- ./etc/ufw/applications.d/qolmax"
} | sort > "$expected"
listing=$WORK/listing
dpkg-deb -c "$deb" > "$listing"
# mode, then the path (and a link's target); directories only by their mode.
awk '$1 !~ /^d/ { $2 = $3 = $4 = $5 = ""; print }' "$listing" | sed -E 's/^(\S+) +/\1 /' | sort > "$WORK/actual"
expect_eq "files and links of the package" "" "$(diff "$expected" "$WORK/actual")"
expect_eq "language modules in the build" 1 "$(compgen -G "$stage/qolmarUS.rcc" >/dev/null && echo 1)"
expect_eq "every entry owned by root" "" "$(awk '$2 != "root/root"' "$listing")"
expect_eq "every folder 0755" "" "$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$listing")"

note "unpacked root"
mkdir -p "$root"
expect_ok "dpkg -x" dpkg -x "$deb" "$root"
help_out=$("$root/usr/bin/qolmax-cli" --help)
expect_eq "qolmax-cli --help from the package" 0 $?
commands=$(sed -n '/^commands:/,$p' <<<"$help_out" | awk 'NR > 1 && NF { print $1 }')
expect_eq "qolmax-cli commands" "search show discover set reset passwd ping journal apply undo" "$(echo $commands)"

note "desktop entry, metainfo and icons"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" > "$WORK/dfv" 2>&1
expect_eq "desktop-file-validate status" 0 $?
expect_eq "desktop-file-validate errors and warnings" "" "$(grep -E ': (error|warning):' "$WORK/dfv")"
appstreamcli validate --no-net "$metainfo" > "$WORK/asv" 2>&1
expect_eq "appstreamcli validate status" 0 $?
expect_eq "appstreamcli errors and warnings" "" "$(grep -E '^(E|W):' "$WORK/asv")"
for lang in ja fr it es zh_CN ko ru de; do
  expect_ok "desktop Name[$lang]" grep -q "^Name\[$lang\]=." "$desktop"
  expect_ok "desktop Comment[$lang]" grep -q "^Comment\[$lang\]=." "$desktop"
  expect_ok "metainfo name $lang" grep -q "<name xml:lang=\"$lang\">" "$metainfo"
  expect_ok "metainfo summary $lang" grep -q "<summary xml:lang=\"$lang\">" "$metainfo"
done
expect_ok "categories Network and Settings" grep -Eq '^Categories=Network;Settings;' "$desktop"
expect_eq "Icon names the icons" "Icon=$app_id" "$(grep '^Icon=' "$desktop")"
expect_eq "Exec names the program in /usr/bin" "Exec=qolmax" "$(grep '^Exec=' "$desktop")"
for size in 16 24 32 48 64 128 256; do
  expect_eq "icon ${size}x$size" "${size}x$size" \
    "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" 2>&1)"
done

note "firewall definitions"
# Checked by firewalld's and ufw's readers in package_firewall_definitions;
# here, that the package carries exactly those files.
sources=$(cd "$(dirname "$0")/../../packaging/firewall" && pwd)
expect_ok "firewalld service as in the tree" cmp -s "$sources/qolmax.xml" "$root/usr/lib/firewalld/services/qolmax.xml"
expect_ok "ufw profile as in the tree" cmp -s "$sources/qolmax.ufw" "$root/etc/ufw/applications.d/qolmax"

note "man pages"
for page in qolmax qolmax-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  expect_eq "man $page: no warnings" "" "$warnings"
done
manual=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/qolmax-cli.1.gz" 2>/dev/null)
for section in "EXIT STATUS" FILES PERMISSIONS; do
  expect_ok "qolmax-cli(1) has $section" grep -q "^$section" <<<"$manual"
done
expect_ok "qolmax(1) documents Zelvantic.conf and the group" \
  bash -c "man -l '$root/usr/share/man/man1/qolmax.1.gz' 2>/dev/null | tr -s ' \n' ' ' | grep -q 'Zelvantic.conf.*LANG.*qolmax'"

note "man page and completion against qolmax-cli's help"
# options_of COMMAND: the options its --help lists, sorted.
options_of() { "$root/usr/bin/qolmax-cli" "$1" --help | awk '/^options:/ { on = 1; next } on && $1 ~ /^--/ { print $1 }' | sort; }
# completion WORDS...: what the completion function offers for the last word.
completion() {
  bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _qolmax_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$root/usr/share/bash-completion/completions/qolmax-cli" "$@" | sort
}
expect_eq "completion of the command" "$(printf '%s\n' $commands --help | sort)" "$(completion qolmax-cli '')"
for command in $commands; do
  opts=$(options_of "$command")
  [[ -n $opts ]] || fail "$command --help lists no options"
  expect_eq "completion of $command's options" "$opts" "$(completion qolmax-cli "$command" --)"
  expect_ok "qolmax-cli(1) names $command" grep -Eq "^ +$command( |$)" <<<"$manual"
  for opt in $opts; do
    [[ $opt == --help ]] || grep -q -- "$opt" <<<"$manual" || fail "qolmax-cli(1) lacks $command $opt"
  done
done
expect_eq "completion of an on/off value" "$(printf 'off\non')" "$(completion qolmax-cli set 02:80:92:00:00:01 --dhcp '')"

note "lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" > "$WORK/lintian" 2>&1
expect_eq "lintian status" 0 $?
expect_eq "lintian errors and warnings" "" "$(grep -E '^(E|W):' "$WORK/lintian")"
cat "$WORK/lintian"

finish
