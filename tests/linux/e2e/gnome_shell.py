#!/usr/bin/python3
"""Asks GNOME Shell on the session bus for what a user sees: a screenshot of the screen or of
the focused window, whether the overview is open, or the overview left. The shell serves
these to its own tools alone, so this takes the bus name of its screenshot tool and of its
settings first.

usage: gnome_shell.py screen FILE     the whole screen; prints its width and height
       gnome_shell.py window FILE     the focused window, its frame left out; the same
       gnome_shell.py overview        prints true while the overview is open, else false
       gnome_shell.py leave-overview
Fails when the shell will not: no window has the focus, or the shell is not up.
"""
import struct
import sys

import dbus


def main(argv):
    bus = dbus.SessionBus()
    for name in ("org.gnome.Screenshot", "org.gnome.Settings"):
        bus.request_name(name)
    if argv[1] in ("overview", "leave-overview"):
        shell = dbus.Interface(bus.get_object("org.gnome.Shell", "/org/gnome/Shell"),
                               "org.freedesktop.DBus.Properties")
        if argv[1] == "overview":
            print("true" if shell.Get("org.gnome.Shell", "OverviewActive") else "false")
        else:
            shell.Set("org.gnome.Shell", "OverviewActive", False)
        return 0
    screenshot = dbus.Interface(bus.get_object("org.gnome.Shell.Screenshot",
                                               "/org/gnome/Shell/Screenshot"),
                                "org.gnome.Shell.Screenshot")
    if argv[1] == "window":
        done, _ = screenshot.ScreenshotWindow(False, False, False, argv[2])
    else:
        done, _ = screenshot.Screenshot(False, False, argv[2])
    if not done:
        return 1
    with open(argv[2], "rb") as png:
        width, height = struct.unpack(">II", png.read(24)[16:24])
    print(width, height)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except dbus.DBusException as error:
        print(error, file=sys.stderr)
        sys.exit(1)
