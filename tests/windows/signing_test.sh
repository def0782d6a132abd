#!/usr/bin/env bash
# The release signed as scripts/windows signs it, with a throwaway self-signed certificate
# made here (and deleted after): the program, the installer, the uninstaller it installs and
# the MSI each verify with osslsigncode against that certificate, each signed program is its
# unsigned build with the signature attached (and the MSI holds it), and a signed file
# changed by one byte no longer verifies. The packages of the build itself, made without a certificate,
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
# Stripped as the release strips it, dated with the commit.
SOURCE_DATE_EPOCH=$(sed -n 's/^set(SOURCE_DATE_EPOCH "\(.*\)")$/\1/p' "$build/msi-facts.cmake")
export SOURCE_DATE_EPOCH
cmake --install "$build" --strip --prefix "$work/unsigned" >/dev/null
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

step "each signed program is its unsigned build with the signature attached"
# As README's "Verifying a release" compares a signed download with a rebuild: the programs
# installed, and the one the MSI holds (signed anew as it was made, at another time).
msiextract -C "$work/extracted" "$msi" >/dev/null
for signed in "$work/installed/statepairs.exe" "$work/installed/statepairs.com" \
    "$(find "$work/extracted" -name statepairs.exe)"; do
  name=$(basename "$signed")
  osslsigncode extract-signature -in "$signed" -out "$work/signature.p7" >/dev/null
  osslsigncode attach-signature -sigin "$work/signature.p7" -CAfile "$work/cert.pem" \
    -in "$work/unsigned/$name" -out "$work/attached" >/dev/null ||
    fail "the signature of $signed does not fit its unsigned build"
  cmp "$work/attached" "$signed" || fail "$signed is not its unsigned build signed"
  rm -f "$work/attached" "$work/signature.p7"
  echo "   ${signed#"$work"/}: the unsigned one with its signature, byte for byte"
done

step "a signed file changed by one byte"
cp "$work/installed/statepairs.exe" "$work/changed.exe"
printf 'X' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc status=none
verify "$work/changed.exe" >/dev/null 2>&1 && fail "a changed program still verifies"
echo "   changed.exe: does not verify"
echo "passed: program, installer, uninstaller and MSI signed and verified; the programs" \
  "their unsigned builds with their signatures; a changed file fails"
