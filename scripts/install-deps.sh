#!/usr/bin/env bash
# Installs the Debian packages the calculator needs, only those that are missing.
#   install-deps.sh build   compilers, CMake, Qt 6 and its translations, fonts
#   install-deps.sh test    the above, plus the test tools (Xvfb, a window manager, xdotool, ...)
set -euo pipefail

build_pkgs=(cmake g++ make pkgconf qt6-base-dev libgl-dev libxcb1-dev libxcb-shape0-dev
            fonts-liberation fonts-dejavu-core qt6-translations-l10n)
test_pkgs=(libgtest-dev libbenchmark-dev xvfb xauth openbox xdotool xclip x11-utils x11-xkb-utils
           x11-xserver-utils imagemagick weston sway swaybg mutter kwin-wayland xwayland locales
           dpkg-dev desktop-file-utils appstream lintian dbus python3 python3-pyatspi at-spi2-core
           orca speech-dispatcher clang-format clang-tidy libxcb-damage0-dev)

want=("${build_pkgs[@]}")
[ "${1:-build}" = test ] && want+=("${test_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# The number texts are checked under Turkish and German locales as well as C.
if [ "${1:-build}" = test ]; then
  need_gen=0
  for loc in tr_TR.UTF-8 de_DE.UTF-8; do
    norm=$(echo "$loc" | tr 'A-Z' 'a-z' | sed 's/-//')
    locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$norm" && continue
    "${sudo_cmd[@]}" sed -i "s/^# *\(${loc} UTF-8\)/\1/" /etc/locale.gen
    need_gen=1
  done
  [ "$need_gen" -eq 0 ] || "${sudo_cmd[@]}" locale-gen >/dev/null
fi
