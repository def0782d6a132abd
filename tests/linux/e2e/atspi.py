#!/usr/bin/python3
"""Reads and drives a running program through the desktop's accessibility bus (AT-SPI), as a
screen reader would. The program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.

usage: atspi.py PID tree                  every object: role, name, description, relations
       atspi.py PID find ROLE NAME        waits for the object; prints its x y width height
       atspi.py PID press ROLE NAME       runs the object's press action
       atspi.py PID showing ROLE NAME PART  how many PARTs (a role) of the object are on screen
NAME may hold shell wildcards. Waits up to 20 s for the program and the object to appear.
"""
import fnmatch
import sys
import time

import pyatspi

TIMEOUT = 20.0


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def objects(node):
    yield node
    for child in node:
        if child is not None:
            yield from objects(child)


def wanted(role, pattern):
    def matches(node):
        return node.getRoleName() == role and fnmatch.fnmatchcase(node.name or "", pattern)
    return matches


def wait_for(pid, matches):
    deadline = time.monotonic() + TIMEOUT
    while True:
        app = application(pid)
        if app is not None:
            for node in objects(app):
                if matches(node):
                    return node
        if time.monotonic() > deadline:
            sys.exit("atspi.py: nothing of program %d matched in %.0f s" % (pid, TIMEOUT))
        time.sleep(0.05)


def describe(node):
    relations = []
    for relation in node.getRelationSet():
        targets = [relation.getTarget(k) for k in range(relation.getNTargets())]
        relations.append("%s %s" % (relation.getRelationType().value_nick,
                                    ", ".join(repr(t.name) for t in targets)))
    return "%s %r%s%s" % (node.getRoleName(), node.name or "",
                          " description=%r" % node.description if node.description else "",
                          "".join(" [%s]" % r for r in relations))


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    pid, command, args = int(argv[1]), argv[2], argv[3:]
    if command == "tree" and not args:
        app = wait_for(pid, lambda node: node.getRoleName() == "application")

        def show(node, depth):
            print("  " * depth + describe(node))
            for child in node:
                if child is not None:
                    show(child, depth + 1)
        show(app, 0)
    elif command == "find" and len(args) == 2:
        box = wait_for(pid, wanted(*args)).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
    elif command == "press" and len(args) == 2:
        actions = wait_for(pid, wanted(*args)).queryAction()
        names = [actions.getName(k) for k in range(actions.nActions)]
        if "Press" not in names:
            sys.exit("atspi.py: no press action, only %s" % names)
        actions.doAction(names.index("Press"))
    elif command == "showing" and len(args) == 3:
        node = wait_for(pid, wanted(*args[:2]))
        print(sum(1 for part in objects(node) if part is not node and part.getRoleName() == args[2]
                  and part.getState().contains(pyatspi.STATE_SHOWING)))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
