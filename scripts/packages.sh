# Sourced by the other scripts: installs Debian packages that are missing, and only those.

need_packages() {
  local missing=()
  local pkg name want
  for pkg in "$@"; do
    # Of the architecture named (name:arm64), else of the machine's own or of none: multiarch
    # may have installed another one's alone.
    name=${pkg%%:*} want=${pkg#"$name"}
    want=${want#:}
    dpkg-query -W -f='${Architecture} ${Status}\n' "$name" 2>/dev/null |
      grep -Eqx "(${want:-$(dpkg --print-architecture)|all}) install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # Packages of another architecture (name:arm64) come through multiarch, which dpkg must be
  # told of first; the update below then fetches that architecture's lists.
  local arch archs=()
  for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*:\([a-z0-9]*\)$/\1/p' | sort -u); do
    [ "$arch" = "$(dpkg --print-architecture)" ] || dpkg --print-foreign-architectures | grep -qx "$arch" ||
      archs+=("$arch")
  done

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These packages are missing; install them as root and run this again:" >&2
      for arch in "${archs[@]}"; do echo "  dpkg --add-architecture $arch" >&2; done
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  for arch in "${archs[@]}"; do
    echo "Adding the $arch architecture"
    "${sudo[@]}" dpkg --add-architecture "$arch"
  done
  echo "Installing: ${missing[*]}"
  # A new machine's package lists may be missing or stale.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # Never at the cost of a package already installed.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends --no-remove "${missing[@]}" </dev/null
}

# What building and running the program needs, and making its Debian package: CPack finds the
# program with file and asks dpkg-shlibdeps (dpkg-dev) which packages its libraries are in.
BUILD_PACKAGES=(g++ make cmake qt6-base-dev libgl-dev libfontconfig-dev libxcb1-dev fonts-liberation2 fonts-comic-neue
  file dpkg-dev)
# What the tests and benchmarks need on top.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxdamage-dev libxtst-dev libxrandr-dev xvfb xauth xdotool
  x11-utils x11-xserver-utils xclip openbox i3-wm dbus-daemon valgrind at-spi2-core python3-pyatspi weston
  qt6-wayland qt6ct fonts-dejavu-core fonts-wqy-microhei
  fonts-noto-color-emoji fonts-symbola fonts-lohit-deva)
# What checking the installed files and the Debian package needs.
PACKAGING_PACKAGES=(desktop-file-utils appstream appstream-compose lintian devscripts)
# What making the Windows release needs: the cross compiler, the tools to fetch and unpack
# Qt's source, the build machine's Qt of the same version (its moc, rcc and uic), and the
# installer, MSI and signing tools.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools nsis wixl osslsigncode)
# What scripts/windows-icon needs to draw the icon: the compiler, Qt's headers, and the image
# plugin that reads SVG.
ICON_PACKAGES=(g++ pkg-config qt6-base-dev libqt6svg6)
# What testing it needs on top: Wine to run it, an X server and the tools that drive it.
WINDOWS_TEST_PACKAGES=(wine wine64 xvfb xdotool xclip unzip msitools openssl)
# What cross-building the Debian package for arm64 needs: the cross compiler and, through
# multiarch, the arm64 libraries beside the machine's own (the same versions as theirs; the
# machine's Qt tools serve both).
ARM64_PACKAGES=(crossbuild-essential-arm64 cmake make file dpkg-dev qt6-base-dev qt6-base-dev:arm64
  libgl-dev:arm64 libfontconfig-dev:arm64 libxcb1-dev:arm64)
# What its tests need on top: qemu to run it, and the arm64 libraries of the tests and their
# drivers. Not qt6ct, which cannot be installed for two architectures at once.
ARM64_TEST_PACKAGES=(qemu-user-static libgtest-dev:arm64 libgmock-dev:arm64 libx11-dev:arm64
  libxdamage-dev:arm64 libxtst-dev:arm64 libxrandr-dev:arm64 qt6-wayland:arm64)
# What making the web edition needs: the WebAssembly compiler, and the fonts cut down to what a
# page downloads.
WEB_PACKAGES=(emscripten cmake make fonts-liberation2 fonts-comic-neue fonttools python3-fonttools
  python3-brotli)
# What testing it needs on top: GoogleTest's source, built for WebAssembly, and the browser
# with its driver.
WEB_TEST_PACKAGES=(googletest chromium chromium-driver python3-selenium)
# What the tests of the desktops people run need on top: GNOME's window manager, Xfce's with
# its panel, sway, and grim for sway's screenshots.
DESKTOP_TEST_PACKAGES=(mutter xfwm4 xfce4-panel sway grim)
# What the tests that let Orca read the program need: the screen reader and its speech server,
# whose output goes to a file.
ORCA_TEST_PACKAGES=(orca speech-dispatcher)
# What making the Windows release reproducibly needs on top: the clock wixl dates the MSI
# by, set to the commit's date, and msibuild, which gives the MSI its package code.
RELEASE_PACKAGES=(faketime msitools)
# What the test that builds every release twice needs: diffoscope, to say how two differ.
REPRODUCIBLE_TEST_PACKAGES=(diffoscope-minimal)
# What the tests on GNOME Shell need on top: the shell, and the desktop portal with its GNOME
# backend, which pass the desktop's colour scheme and high contrast on to programs.
GNOME_TEST_PACKAGES=(gnome-shell xdg-desktop-portal xdg-desktop-portal-gnome)
# What the tests on KWin need on top: KWin, and the desktop portal's KDE backend with Plasma's
# integration of the toolkit, through which it reads the colour scheme.
KDE_TEST_PACKAGES=(kwin-x11 xdg-desktop-portal-kde plasma-integration)
# What drawing the web edition's icons for an installed page needs.
WEB_ICON_PACKAGES=(librsvg2-bin)
# What the fuzz targets need: clang with its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# What testing it in Firefox and WebKit needs on top: Firefox ESR, WebKitGTK's WebDriver with
# its MiniBrowser, its view for Python (with cairo, for screenshots) and an X server for both.
# The npm packages come through npm ci, from tests/web/engines/package-lock.json.
WEB_ENGINE_PACKAGES=(firefox-esr webkit2gtk-driver gir1.2-webkit2-4.1 python3-gi python3-gi-cairo xvfb
  nodejs)
# What the tests on KWin need for Plasma's own panel: its shell, and the desktop's layout that
# puts the panel on the screen.
KDE_PANEL_TEST_PACKAGES=(plasma-workspace plasma-desktop-data)
# What the GNOME Shell tests' driver needs on top: D-Bus for Python, to call the shell.
GNOME_DRIVER_PACKAGES=(python3-dbus)
