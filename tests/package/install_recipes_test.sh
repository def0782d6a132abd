#!/usr/bin/env bash
# Follows the README's Install section on a clean copy of the source, with the test-only
# packages hidden from CMake: each recipe must build, and the CMake one must install into a
# prefix (a fresh HOME here) and the Debian one must make the package.
# usage: install_recipes_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The source as a clone has it, without any build folders.
copy() {
  mkdir -p "$1"
  if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard |
      (cd "$source" && xargs -0 tar -cf - --) | tar -xf - -C "$1"
  else
    tar -C "$source" --exclude=./build -cf - . | tar -xf - -C "$1"
  fi
}

# Only the program's own dependencies in view: what the tests and benchmarks need is refused.
cat > "$work/hide-test-packages.cmake" <<'CMAKE'
foreach(package GTest benchmark X11)
  set(CMAKE_DISABLE_FIND_PACKAGE_${package} ON CACHE BOOL "hidden by the recipe test" FORCE)
endforeach()
CMAKE
export CMAKE_TOOLCHAIN_FILE="$work/hide-test-packages.cmake"

# The shell blocks of the Install section, in order, one file each.
awk -v dir="$work" '
  /^## / { inside = ($0 == "## Install") }
  inside && /^```sh$/ { n++; file = dir "/recipe" n ".sh"; next }
  inside && /^```$/ { file = ""; next }
  file != "" { print > file }
' "$source/README.md"
[ -f "$work/recipe1.sh" ] && [ -f "$work/recipe2.sh" ] || fail "the README has no two recipes"

echo "== with CMake into a prefix"
copy "$work/cmake"
cat "$work/recipe1.sh"
(cd "$work/cmake" && HOME="$work/home" bash -euo pipefail "$work/recipe1.sh") >"$work/cmake.log" 2>&1 ||
  { tail -30 "$work/cmake.log"; fail "the CMake recipe failed"; }
tail -3 "$work/cmake.log"
for file in bin/statepairs share/applications/io.github.statepairs.statepairs.desktop \
  share/doc/statepairs/index.html share/man/man6/statepairs.6.gz; do
  [ -e "$work/home/.local/$file" ] || fail "the install has no $file"
done

echo "== as a Debian package"
copy "$work/deb"
# Installing the package is the user's step; here it is enough that it is there to install.
grep -v '^sudo apt install' "$work/recipe2.sh" > "$work/build-deb.sh"
cat "$work/build-deb.sh"
(cd "$work/deb" && bash -euo pipefail "$work/build-deb.sh") >"$work/deb.log" 2>&1 ||
  { tail -30 "$work/deb.log"; fail "the Debian recipe failed"; }
tail -3 "$work/deb.log"
package=$(sed -n 's/^sudo apt install \.\/\(.*\)$/\1/p' "$work/recipe2.sh")
deb=$(cd "$work/deb" && eval "ls $package") || fail "no package where the README installs it from"
dpkg-deb --contents "$work/deb/$deb" > "$work/contents"
grep -q '/usr/games/statepairs$' "$work/contents" ||
  fail "$deb holds no /usr/games/statepairs"
echo "passed: both recipes build; the install and $deb hold the program"
