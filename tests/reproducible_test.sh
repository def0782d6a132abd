#!/usr/bin/env bash
# Every release made a second time from the same commit and compared byte for byte with the
# one the checkout's build folder holds: in a fresh clone in another folder, later, with
# another umask, locale and time zone, sharing nothing with the first but the cached Qt for
# Windows. Fails naming each file that differs, with diffoscope's account of how where it is
# installed. The releases: the amd64 and arm64 Debian packages, the Windows zip, installer
# and MSI, the source archive, and the web edition's folder and zip, each listed by the
# SHA256SUMS its release command writes.
# usage: reproducible_test.sh [RELEASE...]   (deb arm64 windows web; all unless named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(deb arm64 windows web)
fail() { echo "FAIL: $*" >&2; exit 1; }

# The folder each release is made in, and the command that makes it.
declare -A folder=([deb]=build/deb [arm64]=build/deb-arm64 [windows]=build/windows [web]=build/web)
declare -A command=([deb]="cmake --workflow --preset deb" [arm64]=scripts/arm64
  [windows]=scripts/windows [web]=scripts/web)

if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "skipped: the checkout has uncommitted changes, which a build of the commit leaves out"
  exit 0
fi
for release in "${releases[@]}"; do
  [ -n "${folder[$release]:-}" ] || fail "no release named $release"
  [ -f "$root/${folder[$release]}/SHA256SUMS" ] ||
    fail "no $release release in ${folder[$release]}: make it first (${command[$release]})"
done

copy=$(mktemp -d /tmp/statepairs-rebuild.XXXXXX)
trap 'rm -rf "$copy"' EXIT
git clone -q --no-hardlinks "$root" "$copy/statepairs"
# What the first build's machine may not share with the second's.
umask 077
export LC_ALL=C.UTF-8 TZ=Pacific/Kiritimati
# The Debian package's workflow builds with one job unless told.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
unset SOURCE_DATE_EPOCH

differ=()
for release in "${releases[@]}"; do
  echo "-- $release: ${command[$release]}, in $copy/statepairs"
  start=$SECONDS
  (cd "$copy/statepairs" && ${command[$release]}) >"$copy/$release.log" 2>&1 ||
    { tail -n 30 "$copy/$release.log"; fail "the second $release build failed"; }
  first=$root/${folder[$release]} second=$copy/statepairs/${folder[$release]}
  cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS" || differ+=("${folder[$release]}/SHA256SUMS")
  while read -r _ name; do
    if ! cmp -s "$first/$name" "$second/$name"; then
      differ+=("${folder[$release]}/$name")
      if command -v diffoscope >/dev/null; then
        diffoscope --no-progress "$first/$name" "$second/$name" 2>&1 | head -n 60 || true
      fi
    fi
  done <"$first/SHA256SUMS"
  echo "   rebuilt in $((SECONDS - start)) s: $(wc -l <"$first/SHA256SUMS") files compared"
done
[ ${#differ[@]} -eq 0 ] || fail "these differ between the two builds: ${differ[*]}"
echo "passed: ${releases[*]} rebuilt bit for bit"
