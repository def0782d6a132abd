#!/usr/bin/env bash
# Follows the README's Install section as on a fresh Debian machine after scripts/run: each
# recipe runs in a root of its own that holds only the minimal base system and the packages
# scripts/run installs, with what they depend on (laid out from this machine's packages by
# fresh_root.py). Each must install the program where it says, and the program must start.
# usage: install_recipes_test.sh SOURCE_DIR   (as root: it mounts an overlay and chroots)
set -euo pipefail
source=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root, to mount the fresh root and change into it"

. "$source/scripts/packages.sh"
"$here/fresh_root.py" "$work/root" "${BUILD_PACKAGES[@]}" > "$work/packages.txt"
echo "the fresh machine holds $(wc -l < "$work/packages.txt") packages: the base system," \
  "and ${BUILD_PACKAGES[*]} with what they depend on"

# The shell blocks of the Install section, in order, one file each.
awk -v dir="$work" '
  /^## / { inside = ($0 == "## Install") }
  inside && /^```sh$/ { n++; file = dir "/recipe" n ".sh"; next }
  inside && /^```$/ { file = ""; next }
  file != "" { print > file }
' "$source/README.md"
[ -f "$work/recipe3.sh" ] || fail "the README has not its three recipes"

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

# Runs recipe N in the source folder of a fresh root, then CHECK there; both see only that
# root. The root is an overlay, so each recipe starts from the same fresh machine.
run_recipe() {
  local n=$1 check=$2 machine=$work/machine$1
  mkdir -p "$machine"/{upper,scratch,merged}
  copy "$machine/upper/root/src"
  # As root here, sudo only passes the command on, as it does for a user allowed to use it.
  { echo 'sudo() { "$@"; }'; echo 'cd /root/src'; cat "$work/recipe$n.sh"; echo "$check"; } \
    > "$machine/upper/root/steps.sh"
  unshare --mount --propagation private bash -euo pipefail -c '
    root=$1 machine=$2
    mount -t overlay overlay \
      -o "lowerdir=$root,upperdir=$machine/upper,workdir=$machine/scratch" "$machine/merged"
    mount --rbind /dev "$machine/merged/dev"
    mount -t proc proc "$machine/merged/proc"
    exec chroot "$machine/merged" /usr/bin/env -i HOME=/root \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      /bin/bash -euo pipefail /root/steps.sh </dev/null' _ "$work/root" "$machine" \
    >"$work/recipe$n.log" 2>&1 || { tail -30 "$work/recipe$n.log"; fail "recipe $n failed"; }
  tail -4 "$work/recipe$n.log"
}

echo "== with CMake into a prefix"
cat "$work/recipe1.sh"
run_recipe 1 'for file in bin/statepairs share/applications/io.github.statepairs.statepairs.desktop \
    share/doc/statepairs/index.html share/man/man6/statepairs.6.gz; do
    [ -e "$HOME/.local/$file" ] || { echo "the install has no $file"; exit 1; }
  done
  "$HOME/.local/bin/statepairs" --version'

echo "== as a Debian package"
cat "$work/recipe2.sh"
run_recipe 2 'dpkg-query -W -f="\${Package} \${Version} \${Status}\n" statepairs
  dpkg-query -L statepairs | grep -x /usr/games/statepairs
  /usr/games/statepairs --version'

echo "== plainly, into /usr/local"
cat "$work/recipe3.sh"
run_recipe 3 '/usr/local/bin/statepairs --version'
echo "passed: on a fresh machine with only scripts/run's packages, each recipe installs the" \
  "program and it starts"
