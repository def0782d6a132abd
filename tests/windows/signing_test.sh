#!/usr/bin/env bash
# The release signed as scripts/windows signs it, with a throwaway self-signed certificate
# made here (and deleted after): the program, the installer, the uninstaller it installs and
# the MSI each verify with osslsigncode against that certificate, and a signed file changed
# by one byte no longer does. The packages of the build itself, made without a certificate,
# carry no signature.
# usage: signing_test.sh BUILD-DIR
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(sed -n 's/^set(PROJECT_VERSION "\(.*\)")$/\1/p' "$build/msi-facts.cmake")

step "a throwaway code-signing certificate"
openssl req -x509 -newkey rsa:3072 -nodes -days 2 -subj "/CN=State Pairs test signing" \
  -addext keyUsage=critical,digitalSignature -addext extendedKeyUsage=codeSigning \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl x509 -in "$work/cert.pem" -noout -subject -ext extendedKeyUsage | sed 's/^/   /'
verify() {
  local report
  report=$(osslsigncode verify -CAfile "$work/cert.pem" -in "$1" 2>&1) ||
    { echo "$report" >&2; return 1; }
  grep -q 'Signature verification: ok' <<<"$report" || { echo "$report" >&2; return 1; }
  echo "   $(basename "$1"): $(grep -m1 'Subject:' <<<"$report" | sed 's/^[[:space:]]*//'), verified"
}

step "unsigned without a certificate"
for file in "$build/statepairs-$version-setup.exe" "$build/statepairs-$version-windows-x64.msi"; do
  [ -f "$file" ] || continue
  osslsigncode verify -CAfile "$work/cert.pem" -in "$file" >/dev/null 2>&1 &&
    fail "$(basename "$file") is signed though no certificate was given"
  echo "   $(basename "$file"): no signature"
done

step "the release signed with it"
export STATEPAIRS_SIGN_CERT=$work/cert.pem STATEPAIRS_SIGN_KEY=$work/key.pem
cmake --install "$build" --strip --prefix "$work/installed" | grep -F signed: | sed 's/^/   /'
cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$work/packages" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "the signed installer was not made"; }
msi=$work/packages/statepairs-$version-windows-x64.msi
cmake -DBUILD="$build" -DOUT="$msi" -P "$here/../../platform/windows/make_msi.cmake" |
  grep -F signed: | sed 's/^/   /'
setup=$work/packages/statepairs-$version-setup.exe

step "osslsigncode verify"
verify "$work/installed/statepairs.exe" || fail "the program's signature does not verify"
verify "$setup" || fail "the installer's signature does not verify"
verify "$msi" || fail "the MSI's signature does not verify"
# The uninstaller is written inside the installer, and the program packed there: installed,
# to be read.
"$here/wine-run" --prefix signing --fresh --session >/dev/null
eval "$("$here/wine-run" --prefix signing --session)"
export WINEPREFIX DISPLAY FONTCONFIG_FILE WINEDEBUG=-all
"$here/wine-run" --prefix signing --timeout 120 "$setup" /S || fail "the signed installer exited with $?"
folder=$("$here/wine-run" --prefix signing cmd /c 'echo %LOCALAPPDATA%\Programs\State Pairs' | tr -d '\r')
installed=$(winepath -u "$folder" 2>/dev/null)
verify "$installed/uninstall.exe" || fail "the uninstaller's signature does not verify"
verify "$installed/statepairs.exe" || fail "the program the installer installs is not signed"

step "a signed file changed by one byte"
cp "$work/installed/statepairs.exe" "$work/changed.exe"
printf 'X' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc status=none
verify "$work/changed.exe" >/dev/null 2>&1 && fail "a changed program still verifies"
echo "   changed.exe: does not verify"
echo "passed: program, installer, uninstaller and MSI signed and verified; a changed file fails"
