#!/usr/bin/python3
"""Goes through the running program's Options dialog as a keyboard user does, with xdotool, and
reads back over AT-SPI what each key did.

Usage: options_dialog.py choose|check MUSIC JUMP_KEY FORWARD_KEY SPEED
  (for example: choose 70 j w 80; keys as xdotool names them)

Both open the dialog from the focused launcher with the Options button's access key.
choose: checks that the access keys of each tab are unique among themselves, the tab names and
  the dialog's buttons; then lowers the music volume with Page Down to MUSIC percent, gives
  jump JUMP_KEY and push forward FORWARD_KEY (as their first keys: Enter on the key cell, then
  the key), chooses the game speed SPEED percent and presses Enter for OK.
check: checks that the dialog shows those values, and closes it with Esc.
Exit status 0 when everything checked holds, 1 with the fault otherwise.
"""

import subprocess
import sys

import pyatspi

from atspi_program import Fault, find, showing, wait_for, window

# What the dialog calls the controls used, as a screen reader speaks them.
DIALOG = "Options"
LAUNCHER = "Tamrix"
OPTIONS_BUTTON = "Options"
MUSIC_SLIDER = "Music volume:"
CONTROLS_TABLE = "Controls"
JUMP_ACTION = "Jump"
FORWARD_ACTION = "Push forward"
CAPTURING = "Press a key…"
KEY_COLUMN = 1
# How long a Tab's focus may take to show before the next Tab.
TAB_FOCUS_S = 5
# The slider's step for Page Down.
VOLUME_PAGE = 10


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def each(root):
    yield root
    for child in root:
        if child is not None:
            yield from each(child)


def access_key(accessible):
    """The Alt+letter access key of an object's actions, lower case, or None."""
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return None
    for i in range(action.nActions):
        binding = action.getKeyBinding(i) or ""
        if binding.lower().startswith("alt+"):
            return binding.lower()
    return None


def press_access_key(accessible):
    binding = access_key(accessible)
    if binding is None:
        raise Fault(f'"{accessible.name}" has no access key')
    key(binding)


def dialog():
    return window(DIALOG)


def in_dialog(role, name):
    """The object of role and name in the open dialog, read afresh."""
    return wait_for(f'[{role}] "{name}" in the dialog', lambda: find(dialog(), role, name))


def open_dialog():
    launcher = wait_for(f'the window "{LAUNCHER}"', lambda: window(LAUNCHER))
    button = find(launcher, "push button", OPTIONS_BUTTON)
    if button is None:
        raise Fault(f'no "{OPTIONS_BUTTON}" button in the launcher')
    press_access_key(button)
    wait_for(f'"{DIALOG}" active', lambda: has_state(dialog(), pyatspi.STATE_ACTIVE))


def open_tab(name):
    press_access_key(in_dialog("page tab", name))
    # Qt names the tab list after its current tab.
    wait_for(f'the "{name}" tab chosen', lambda: find(dialog(), "page tab list", name))


def check_access_keys(tab):
    """Every showing object's access key differs from the others' on this tab."""
    owners = {}
    for accessible in each(dialog()):
        # The tab list repeats its current tab's key.
        if not showing(accessible) or accessible.getRoleName() == "page tab list":
            continue
        binding = access_key(accessible)
        if binding is None:
            continue
        label = f'[{accessible.getRoleName()}] "{accessible.name}"'
        if binding in owners and owners[binding] != label:
            raise Fault(f'on the "{tab}" tab {binding} belongs to {owners[binding]} and {label}')
        owners[binding] = label


def cell(table, row, column):
    return table.queryTable().getAccessibleAt(row, column).name


def action_row(table, action):
    rows = table.queryTable().nRows
    for row in range(rows):
        if cell(table, row, 0) == action:
            return row
    raise Fault(f'no row "{action}" in the controls')


def key_cell(action):
    """The text of an action's first key cell, read afresh."""
    table = find(dialog(), "table", CONTROLS_TABLE)
    return cell(table, action_row(table, action), KEY_COLUMN)


def key_text(xdotool_name):
    """The name the controls show for a key: a letter in upper case."""
    return xdotool_name.upper() if len(xdotool_name) == 1 else xdotool_name


def bind(action, new_key):
    """Moves to the action's first key cell from the table's first cell, Enter, the key."""
    table = in_dialog("table", CONTROLS_TABLE)
    row = action_row(table, action)
    key("ctrl+Home", *(["Down"] * row), *(["Right"] * KEY_COLUMN), "Return")
    wait_for(f'the key cell of "{action}" waiting for a key after Enter', lambda: key_cell(action) == CAPTURING)
    key(new_key)
    wait_for(f'"{action}" given {key_text(new_key)}', lambda: key_cell(action) == key_text(new_key))


def focus_table():
    """Tab until the bindings table has the keyboard; it is the first control of its tab."""
    def table_focused():
        return has_state(find(dialog(), "table", CONTROLS_TABLE), pyatspi.STATE_FOCUSED)
    for _ in range(10):
        try:
            return wait_for("the controls table focused", table_focused, TAB_FOCUS_S)
        except Fault:
            key("Tab")
    raise Fault("the controls table never took the keyboard")


def music():
    return find(dialog(), "slider", MUSIC_SLIDER).queryValue().currentValue


def speed_button(speed):
    return find(dialog(), "radio button", f"{speed} %")


def choose(volume, jump, forward, speed):
    if volume % VOLUME_PAGE or not 0 <= volume < 100:
        raise Fault(f"music {volume}: Page Down reaches multiples of {VOLUME_PAGE} below 100 only")
    open_dialog()
    tabs = [tab.name for tab in each(dialog()) if tab.getRoleName() == "page tab"]
    for tab in tabs:
        open_tab(tab)
        check_access_keys(tab)

    open_tab("Sound")
    press_access_key(in_dialog("slider", MUSIC_SLIDER))
    wait_for("the music slider focused", lambda: has_state(find(dialog(), "slider", MUSIC_SLIDER), pyatspi.STATE_FOCUSED))
    while music() > volume:
        before = music()
        key("Next")
        wait_for(f"music at {before - VOLUME_PAGE} after Page Down", lambda: music() == before - VOLUME_PAGE)

    open_tab("Controls")
    focus_table()
    bind(JUMP_ACTION, jump)
    bind(FORWARD_ACTION, forward)

    open_tab("Assists")
    press_access_key(in_dialog("radio button", f"{speed} %"))
    wait_for(f"{speed} % chosen", lambda: has_state(speed_button(speed), pyatspi.STATE_CHECKED))
    key("Return")
    wait_for(f'"{DIALOG}" closed by Enter (OK)', lambda: dialog() is None)


def check(volume, jump, forward, speed):
    open_dialog()
    shown = {
        "music": (music(), volume),
        "jump": (key_cell(JUMP_ACTION), key_text(jump)),
        "push forward": (key_cell(FORWARD_ACTION), key_text(forward)),
        f"{speed} %": (has_state(speed_button(speed), pyatspi.STATE_CHECKED), True),
    }
    key("Escape")
    wait_for(f'"{DIALOG}" closed by Esc', lambda: dialog() is None)
    wrong = [f"{name}: {seen!r} shown, {wanted!r} wanted" for name, (seen, wanted) in shown.items() if seen != wanted]
    if wrong:
        raise Fault("; ".join(wrong))


def main():
    if len(sys.argv) != 6 or sys.argv[1] not in ("choose", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    command, volume, jump, forward, speed = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], int(sys.argv[5])
    try:
        (choose if command == "choose" else check)(volume, jump, forward, speed)
    except Fault as fault:
        print(fault)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
