"""The running program as a screen reader reaches it over AT-SPI: its windows, the objects in
them and their actions, with waits that poll for what they look for. Shared by the scripts
beside this one."""

import time

import pyatspi

# Generous: every wait ends as soon as what it waits for shows; this only bounds a failing run.
DEADLINE_S = 60
PROGRAM = "tamrix"


class Fault(Exception):
    pass


def wait_for(what, probe, seconds=DEADLINE_S):
    """Polls probe until it returns something true; the tree may change under a probe."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # an object went away while it was read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Fault(f"{what}: not seen within {seconds} s")
        time.sleep(0.2)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clearCache()
    for application in desktop:
        if application is not None and application.name == PROGRAM:
            application.clearCache()
            return application
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def window(name):
    """The program's showing top-level window called name, or None."""
    application = program()
    if application is None:
        return None
    for child in application:
        if child is not None and child.name == name and showing(child):
            return child
    return None


def find(root, role, name):
    if root.getRoleName() == role and root.name == name:
        return root
    for child in root:
        if child is not None:
            found = find(child, role, name)
            if found is not None:
                return found
    return None


def press(root, name):
    button = find(root, "push button", name)
    if button is None:
        raise Fault(f'no push button "{name}" in "{root.name}"')
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Fault(f'"{name}" offers no Press action, only {names}')
    action.doAction(names.index("Press"))
