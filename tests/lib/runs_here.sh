# Sourced by the tests that start the program straight from a script, with the program as its
# argument. A program built for another architecture (the arm64 build, tested on amd64)
# starts that way only where binfmt_misc hands it to an emulator; where nothing does, the test
# says so and ends with 77, which CTest counts as skipped.
elf_machine() { od -An -tu2 -j18 -N2 "$1" | tr -d ' '; }
if [ "$(elf_machine "$1")" != "$(elf_machine "$BASH")" ] &&
   { "$1" --version; [ $? -eq 126 ]; } >/dev/null 2>&1; then
  echo "skipped: $1 is built for another architecture, and no emulator is registered" \
    "in binfmt_misc to start it from a script"
  exit 77
fi
