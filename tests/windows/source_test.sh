#!/usr/bin/env bash
# The source that goes beside the Windows release, as scripts/windows makes it: the program's
# own source archive, from the commit the shipped notices name, with what rebuilding it
# needs and nothing of a build; and the Debian source package of the Qt linked in, each file
# the .dsc lists present with its checksum, and named in the notices, with the patches it was
# built with.
# usage: source_test.sh BUILD-DIR ZIP
set -euo pipefail
build=$(realpath "$1") zip=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }
version=$(sed -n 's/^set(PROJECT_VERSION "\(.*\)")$/\1/p' "$build/msi-facts.cmake")

step "scripts/windows-source"
"$here/../../scripts/windows-source" "$build" | sed 's/^/   /'
notices=$(unzip -p "$zip" '*/notices/README.txt')

step "the program's source: statepairs-$version-source.tar.gz"
archive=$build/statepairs-$version-source.tar.gz
listing=$(tar -tzf "$archive")
echo "   $(wc -l <<<"$listing") entries"
for path in CMakeLists.txt CMakePresets.json LICENSE README.md core/search.cpp app/main.cpp \
  scripts/windows scripts/windows-qt platform/windows/NSIS.template.in tests/windows/wine-run; do
  grep -qx "statepairs-$version/$path" <<<"$listing" || fail "the archive has no $path"
done
grep -q "^statepairs-$version/build/" <<<"$listing" && fail "the archive holds a build tree"
grep -qv "^statepairs-$version/" <<<"$listing" && fail "the archive has files outside statepairs-$version/"
# Read from the first block: gunzip is cut short.
commit=$( (gunzip <"$archive" 2>/dev/null || true) | git get-tar-commit-id)
echo "   made from commit $commit"
grep -qF "Built from commit $commit" <<<"$notices" ||
  fail "the notices do not name the archive's commit: $(grep -F 'Built from' <<<"$notices")"
grep -qF "statepairs-$version-source.tar.gz" <<<"$notices" || fail "the notices do not name the archive"
# A build from the archive names the same commit in its own notices.
recorded=$(tar -xzOf "$archive" "statepairs-$version/platform/windows/source-commit.txt")
[ "$recorded" = "$commit" ] || fail "the archive records commit '$recorded' for its own builds"

step "Qt's source: the Debian source package"
dsc=$(find "$build" -maxdepth 1 -name 'qt6-base_*.dsc' | head -1)
[ -n "$dsc" ] || fail "no qt6-base .dsc beside the release"
grep -qF "$(basename "$dsc")" <<<"$notices" || fail "the notices do not name $(basename "$dsc")"
# The files the .dsc lists, with their SHA-256 sums.
sums=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc")
[ -n "$sums" ] || fail "$(basename "$dsc") lists no files"
while read -r sum _ name; do
  [ -f "$build/$name" ] || fail "$name, which $(basename "$dsc") lists, is not beside the release"
  [ "$(sha256sum <"$build/$name" | cut -d' ' -f1)" = "$sum" ] || fail "$name does not match its checksum"
  grep -qF "$name" <<<"$notices" || fail "the notices do not name $name"
  echo "   $name: $(stat -c %s "$build/$name") bytes, checksum as listed"
done <<<"$sums"
grep -qF "STATEPAIRS_WINDOWS_QT=" <<<"$notices" || fail "the notices do not say how to relink"

step "the patches Qt was built with, in the notices and in the program's source"
for patch in "$here"/../../scripts/windows-qt-patches/*.patch; do
  name=$(basename "$patch")
  grep -qx "statepairs-$version/scripts/windows-qt-patches/$name" <<<"$listing" ||
    fail "the archive has no $name"
  cmp -s "$patch" <(unzip -p "$zip" "*/notices/Qt-patches/$name") ||
    fail "the notices do not hold $name as it is"
  echo "   $name"
done
echo "passed: the source archive from the commit the notices name, and Qt's source package" \
  "whole beside it, both named in the notices"
