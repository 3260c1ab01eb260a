#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it:
#   package-deb.sh BUILD_DIR contents   the control fields and the installed files
#   package-deb.sh BUILD_DIR lintian    Debian's package checker finds no error and no warning
#   package-deb.sh BUILD_DIR starts     the unpacked program puts the calculator on the X display
#   package-deb.sh BUILD_DIR metainfo   the AppStream metadata and the desktop entry validate
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR contents|lintian|starts|metainfo}
mode=${2:?usage: $0 BUILD_DIR contents|lintian|starts|metainfo}
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$mode" = starts ] && [ -z "${DISPLAY:-}" ]; then echo "SKIP: no X display"; exit 77; fi
for tool in cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
# The package's checker is part of the test setup (scripts/install-deps.sh test): without it the
# check has not been made, which must not pass for a clean package.
if [ "$mode" = lintian ] && ! command -v lintian >/dev/null; then
  fail "lintian is missing (scripts/install-deps.sh test installs it)"
fi
# So are the validators of what software centres and desktop menus read.
if [ "$mode" = metainfo ]; then
  for tool in appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test installs it)"
  done
fi

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/verdikon-calculator_1.01_*.deb 2>/dev/null | head -1)
[ -f "$deb" ] || fail "no package named verdikon-calculator_1.01_*.deb was made"
root=$work/root
dpkg-deb -x "$deb" "$root"

check_contents() {
  local field
  [ "$(dpkg-deb -f "$deb" Package)" = verdikon-calculator ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = 1.01 ] || fail "version $(dpkg-deb -f "$deb" Version)"
  [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
  [ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for field in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n \
               fonts-liberation fonts-dejavu-core; do
    grep -q "\b$field\b" <<<"$depends" || fail "Depends lacks $field: $depends"
  done

  local file
  for file in usr/bin/VDCalculator usr/share/applications/verdikon-calculator.desktop \
              usr/share/metainfo/invalid.verdikon.calculator.metainfo.xml \
              usr/share/doc/verdikon-calculator/{copyright,changelog.gz} \
              usr/share/man/man1/VDCalculator.1.gz \
              usr/share/icons/hicolor/scalable/apps/verdikon-calculator.svg \
              usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/verdikon-calculator.png; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
  done
  [ -x "$root/usr/bin/VDCalculator" ] || fail "the program is not executable"
  # The system's libraries only: no search path of the program's own.
  if objdump -p "$root/usr/bin/VDCalculator" | grep -qE '^ *(RPATH|RUNPATH) '; then
    fail "the program carries a library search path"
  fi
  # The changelog's latest entry is the packaged version, so a new version cannot ship without it.
  local latest
  latest=$(gzip -dc "$root/usr/share/doc/verdikon-calculator/changelog.gz" | sed -n 1p)
  [[ $latest == "verdikon-calculator (1.01) "* ]] ||
    fail "the changelog's latest entry is not version 1.01: $latest"

  local desktop=$root/usr/share/applications/verdikon-calculator.desktop
  for field in 'Name=VERDIKON Calculator' 'Exec=VDCalculator' 'Icon=verdikon-calculator' \
               'Terminal=false' 'Categories=Utility;Calculator;' 'Type=Application'; do
    grep -qx "$field" "$desktop" || fail "the desktop entry lacks '$field'"
  done
  grep -q '^Comment=.' "$desktop" || fail "no English comment"
  grep -q '^Comment\[tr\]=.' "$desktop" || fail "no Turkish comment"
  # Every file of the package lies under /usr, with no build-tree leftovers.
  if dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^\./usr/\|^\./$' | grep -q .; then
    fail "files outside /usr: $(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '^\./usr/')"
  fi
}

# Errors and warnings both fail: the package has none and overrides none. Information tags are
# shown in the log but pass; two stay, by choice: binary-has-unneeded-section (.comment, the
# compiler's name and version, which CPack's strip keeps; a few hundred bytes) and
# hardening-no-bindnow (binding every Qt symbol before main would lengthen the start-up the
# calculator is measured on, for a program that runs with no privileges).
check_lintian() {
  lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" ||
    fail "lintian found errors or warnings in the package"
}

# The unpacked program, started the way its desktop entry starts it, maps the calculator.
check_starts() {
  command -v xdotool >/dev/null || { echo "SKIP: xdotool is missing"; exit 77; }
  local exec_line
  exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/verdikon-calculator.desktop")
  PATH="$root/usr/bin:$PATH" $exec_line &
  pid=$!
  local w=
  for _ in $(seq 1 100); do
    w=$(xdotool search --onlyvisible --pid "$pid" --name '^VERDIKON Calculator s1.01$' 2>/dev/null |
      head -1) && [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || fail "the installed program showed no calculator"
  xdotool windowactivate --sync "$w" key alt+F4
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the installed program ended with status $status"
}

# The installed files as a software centre and a desktop menu read them. The validator's warnings
# fail as its errors do; --no-net, since the screenshot's address is the project's and CI has no
# network: the file behind it is docs/screenshot.png. validate-tree also finds the desktop entry
# the launchable names among the package's files.
check_metainfo() {
  local metainfo=$root/usr/share/metainfo/invalid.verdikon.calculator.metainfo.xml
  desktop-file-validate "$root/usr/share/applications/verdikon-calculator.desktop" ||
    fail "the desktop entry does not validate"
  appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata does not validate"
  appstreamcli validate-tree --no-net "$root/usr" ||
    fail "the AppStream metadata does not validate with the files it names"
  # The newest release it lists is the packaged version.
  local release
  release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1)
  [ "$release" = "<release version=\"$(dpkg-deb -f "$deb" Version)\"" ] ||
    fail "the metadata's latest release is not the package's version: $release"
}

case $mode in
  contents) check_contents ;;
  lintian) check_lintian ;;
  starts) check_starts ;;
  metainfo) check_metainfo ;;
  *) fail "unknown mode $mode" ;;
esac
echo PASS
