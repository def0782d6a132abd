# shellcheck shell=bash
# Sourced first by a test whose cases are its functions PREFIX_NAME, each a CTest entry of its
# own: `cases` prints their NAMEs in the order written, and a run given --list prints them and
# ends. `check_cases NAME...` fails, through the test's fail, where a case is written some
# other way than `PREFIX_NAME() {` (--list, and so CTest, would leave it out) or a NAME
# names no case.
# usage: . named_cases.sh PREFIX "$@"
case_prefix=$1
shift
cases() { sed -n "s/^${case_prefix}_\([a-z0-9_]*\)() {.*/\1/p" "$0"; }
check_cases() {
  local unlisted name
  unlisted=$(comm -13 <(cases | sort) <(declare -F | sed -n "s/^declare -f ${case_prefix}_//p" | sort))
  [ -z "$unlisted" ] || fail "--list leaves out: $unlisted (write them as ${case_prefix}_NAME() {)"
  for name in "$@"; do
    declare -F "${case_prefix}_$name" >/dev/null || fail "no $case_prefix $name (see --list)"
  done
}
if [ "${1:-}" = --list ]; then
  cases
  exit 0
fi
