# shellcheck shell=bash
# Sourced first by a test whose cases are its functions PREFIX_NAME, each a CTest entry of its
# own: `cases` prints their NAMEs in the order written, and a run given --list prints them and
# ends. `unlisted_cases` prints those defined some other way than `PREFIX_NAME() {`, which
# --list would leave out.
# usage: . named_cases.sh PREFIX "$@"
case_prefix=$1
shift
cases() { sed -n "s/^${case_prefix}_\([a-z0-9_]*\)() {.*/\1/p" "$0"; }
unlisted_cases() {
  comm -13 <(cases | sort) <(declare -F | sed -n "s/^declare -f ${case_prefix}_//p" | sort)
}
if [ "${1:-}" = --list ]; then
  cases
  exit 0
fi
