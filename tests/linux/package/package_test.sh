#!/usr/bin/env bash
# Installs into a staging folder and builds the Debian package, then checks both as the
# desktop's tools and Debian's would: the menu entry, AppStream data, lintian, hardening,
# and the packaged program starting and finding its installed page. With STATEPAIRS_EMULATOR
# set (a cross build), the program and the drivers run through that emulator.
# usage: package_test.sh BUILD_DIR DESKTOP_TEST DRIVERS
set -euo pipefail
build=$1 desktop_test=$2 drivers=$3
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== staged install"
DESTDIR="$work/stage" cmake --install "$build" >/dev/null
desktop-file-validate "$work"/stage/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/stage/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$work/stage"
appstreamcli compose --no-net --origin statepairs --result-root="$work/catalog" "$work/stage"
ls "$work"/catalog/usr/share/swcatalog/icons/statepairs/*/io.github.statepairs.statepairs.png ||
  fail "compose found no icon"

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/statepairs_*.deb)
dpkg-deb --field "$deb"
arch=$(dpkg-deb --field "$deb" Architecture) version=$(dpkg-deb --field "$deb" Version)
[ "$(basename "$deb")" = "statepairs_${version}_$arch.deb" ] || fail "$(basename "$deb") is misnamed"
# apt would install it here with nothing else: what it depends on is installed, for its
# architecture.
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  fail "apt would not install it: $(cat "$work/apt.log")"
grep '^Inst ' "$work/apt.log"
[ "$(grep -c '^Inst ' "$work/apt.log")" -eq 1 ] || fail "apt would install more than the package"
# Run once: its report is shown whether it passes or not.
status=0
lintian -I --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"

dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/games/statepairs"
# The objdump of the package's architecture, which hardening-check disassembles with.
mkdir -p "$work/bin"
triplet=$(dpkg-architecture --host-arch "$arch" --query DEB_HOST_GNU_TYPE 2>/dev/null)
if command -v "$triplet-objdump" >/dev/null; then
  ln -s "$(command -v "$triplet-objdump")" "$work/bin/objdump"
fi
PATH="$work/bin:$PATH" hardening-check --nocfprotection "$program"

scenarios=()
if [ -n "${STATEPAIRS_EMULATOR:-}" ]; then
  # The program and the drivers, each started through the emulator by a script of its name.
  emulated() {
    mkdir -p "$2"
    printf '#!/bin/bash\nexec %q %q "$@"\n' "$STATEPAIRS_EMULATOR" "$1" >"$2/$(basename "$1")"
    chmod +x "$2/$(basename "$1")"
  }
  emulated "$program" "$work/emulated"
  program=$work/emulated/statepairs
  for driver in "$drivers"/*; do
    [ ! -f "$driver" ] || [ ! -x "$driver" ] || emulated "$driver" "$work/drivers"
  done
  drivers=$work/drivers
  # Not the dark scheme, which needs qt6ct for the package's architecture (it is installed for
  # one architecture only), nor the two that install the program elsewhere, which would move
  # the script.
  mapfile -t scenarios < <("$desktop_test" --list |
    grep -vx 'texts_read_on_a_dark_scheme_and_back\|designed_size_under_a_long_install_path\|credit_line_names_a_folder_of_any_name_and_opens_its_page')
  echo "== the packaged program, through $STATEPAIRS_EMULATOR"
else
  echo "== the packaged program"
fi
"$here/../e2e/command_line_test.sh" "$program" "$version"
# The desktop scenarios, on the packaged program: each waits for its window and controls.
EXPECTED_PAGE="$work/root/usr/share/doc/statepairs/index.html" \
  "$desktop_test" "$program" "$drivers" "$build/screenshots/package" "${scenarios[@]}"
echo "passed: validators, lintian and hardening-check are clean; the package runs"
