#!/usr/bin/python3
"""Reads the running program's windows over AT-SPI, as a screen reader such as Orca does, and
checks that every control has a name, a role and a description.

Usage: atspi_tree.py LISTING

The program must already run on the session's accessibility bus. The script presses the
launcher's "Direct 3D Device", "Options" and "About" buttons through their AT-SPI actions, reads
each dialog while it is open and closes it again (Cancel through its action, the About box with
Esc through xdotool, as it has no button). LISTING gets every object read, one per line, indented by
depth. Exit status 0 when everything checked holds, 1 with one line per fault otherwise.
"""

import subprocess
import sys

import pyatspi

from atspi_program import PROGRAM, Fault, press, showing, wait_for, window

# Roles a player operates: each needs a name and a description.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "slider", "spin button",
    "page tab", "text", "entry", "menu item", "scroll bar", "list", "table", "tree",
}
# Windows and pictures need the same; a named group or region needs its description too.
# Unnamed groups and borders that take no focus are layout, which a screen reader passes over.
WINDOW_ROLES = {"dialog", "frame", "window", "alert"}
PICTURE_ROLES = {"image", "icon"}
GROUP_ROLES = {"panel", "filler", "grouping", "canvas", "animation"}
# A tab list is read through its tabs, each with its name and description; Qt gives the list
# itself the current tab's name and no description.
TAB_LIST_ROLE = "page tab list"


def spoken_name(accessible):
    """The name a screen reader speaks: that of the labels the object is labelled by, else its
    own. (Qt names a combo box by its current item on Linux and points to its label instead.)"""
    labels = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name or "" for i in range(relation.getNTargets())]
    labels = [label for label in labels if label.strip()]
    return " ".join(labels) if labels else (accessible.name or "")


def read(accessible, depth, listing, faults, path):
    """Lists accessible and what it shows below it, and checks each object against its role."""
    role = accessible.getRoleName()
    name = spoken_name(accessible)
    description = accessible.description or ""
    states = sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates()
                    if s in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_CHECKED,
                             pyatspi.STATE_SENSITIVE))
    value = f' = "{accessible.name}"' if accessible.name and accessible.name != name else ""
    listing.append(f'{"  " * depth}[{role}] "{name}"{value} — "{description}" ({", ".join(states)})')
    here = f"{path} > [{role}] \"{name}\""
    if role in ("unknown", "invalid", ""):
        faults.append(f"{here}: no role")
    focusable = accessible.getState().contains(pyatspi.STATE_FOCUSABLE)
    needs_name = (role in CONTROL_ROLES or role in PICTURE_ROLES or (role in WINDOW_ROLES and depth == 0)
                  or (focusable and role not in ("label", "list item")))
    if needs_name and not name.strip():
        faults.append(f"{here}: no name")
    needs_description = needs_name or (role in GROUP_ROLES and name.strip())
    if needs_description and role != TAB_LIST_ROLE and not description.strip():
        faults.append(f"{here}: no description")
    # A list's own entries are its items, named by their text.
    if role == "combo box":
        return
    for child in accessible:
        if child is not None and showing(child):
            read(child, depth + 1, listing, faults, here)


def read_window(name, listing, faults):
    found = wait_for(f'the window "{name}"', lambda: window(name))
    listing.append("")
    read(found, 0, listing, faults, PROGRAM)
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    listing, faults = [], []
    try:
        launcher = read_window("Tamrix", listing, faults)

        press(launcher, "Direct 3D Device")
        settings = read_window("Direct3D Settings", listing, faults)
        press(settings, "Cancel")
        wait_for('"Direct3D Settings" closed by Cancel', lambda: window("Direct3D Settings") is None)

        press(launcher, "Options")
        options = read_window("Options", listing, faults)
        press(options, "Cancel")
        wait_for('"Options" closed by Cancel', lambda: window("Options") is None)

        press(launcher, "About")
        read_window("About Tamrix", listing, faults)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_for('"About Tamrix" closed by Esc', lambda: window("About Tamrix") is None)
    except Fault as fault:
        faults.append(str(fault))
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("\n".join(listing) + "\n")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
