# SPDX-License-Identifier: MIT
"""Reads the program's windows through the accessibility bus, as a screen
reader does, and fails on a control that has nothing to be read out by, or
whose name another control of the same window carries too, or whose name
carries blanks at its ends.

Run by accessibility_test.sh with the system's python3 (for pyatspi), on a
private session bus and X server. Usage: accessibility_test.py PROBE
"""
import subprocess
import sys
import time

import pyatspi

# The roles a user works; everything else (labels, panels, filler) is read
# as the context of these.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_SLIDER,
}
# Parts of another control: a drop-down list's line edit and popup, a
# table's cells and headers.
PART_OF = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE,
           pyatspi.ROLE_TREE, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
           pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU}


def spoken_name(node):
    """What a reader says for the control: a drop-down list's own name is
    its value, so the label that stands for it names it."""
    if node.getRole() != pyatspi.ROLE_COMBO_BOX:
        return node.name
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            target = relation.getTarget(i)
            if target.getRole() == pyatspi.ROLE_LABEL:
                names.append(target.name)
    return " ".join(names)


def controls(node, inside_part=False):
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        role = child.getRole()
        if role in CONTROL_ROLES and not inside_part:
            yield child
        yield from controls(child, inside_part or role in PART_OF)


def newly_focused(action, seconds=3):
    """The controls that take the keyboard while `action` runs, as the bus
    announces them to a reader."""
    from gi.repository import GLib

    sources = []

    def on_focus(event):
        if event.detail1:
            sources.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    action()
    GLib.timeout_add(seconds * 1000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return sources


def faults_of(window):
    faults = []
    owners = {}
    for control in controls(window):
        name = spoken_name(control)
        if not name.strip():
            faults.append("nothing to read out for a %s" % control.getRoleName())
            continue
        if name != name.strip():
            faults.append("blanks around %r" % name)
        if name in owners:
            faults.append("%r names a %s and a %s" % (name, owners[name], control.getRoleName()))
        owners[name] = control.getRoleName()
    return faults


def tables_in(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_TABLE:
            yield child
        else:
            yield from tables_in(child)


def grid_faults(window):
    tables = [t for t in tables_in(window) if t.getState().contains(pyatspi.STATE_SHOWING)]
    if not tables:
        return ["the channel grid is not on the accessibility bus"]
    table = tables[0].queryTable()
    faults = []
    if table.nColumns != 15:
        faults.append("the channel grid reports %d columns, not the 15 fields" % table.nColumns)
    for column in range(table.nColumns):
        header = table.getColumnHeader(column)
        if header is None or not header.name.strip():
            faults.append("column %d of the channel grid has no header" % column)
    return faults


def find_app(pid, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def find_window(app, title, timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for window in app:
            if window is not None and window.name == title and \
                    window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        time.sleep(0.2)
    return None


def main():
    probe = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             text=True, bufsize=1)

    def ask(command):
        probe.stdin.write(command + "\n")
        probe.stdin.flush()
        return probe.stdout.readline().strip()

    failed = []
    try:
        if probe.stdout.readline().strip() != "ready":
            print("FAIL: the probe did not start")
            return 1
        app = find_app(probe.pid)
        if app is None:
            print("FAIL: the program is not on the accessibility bus")
            return 1
        frames = [w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME]
        if not frames:
            print("FAIL: no main window on the accessibility bus")
            return 1
        main_window = frames[0]
        checked = ["main window"]
        failed += ["main window: " + f for f in faults_of(main_window)]

        # The grid lists its field columns only, each with its header: the
        # blank room right of them is no column of empty cells.
        failed += grid_faults(main_window)

        # An open cell editor is read by its column and channel.
        opened = []
        focused = newly_focused(lambda: opened.append(ask("editor")))
        if opened != ["editor"]:
            failed.append("the probe opened no cell editor: %r" % opened)
        editor_names = [spoken_name(source) for source in focused
                        if source.getRole() in CONTROL_ROLES]
        if "Receive (MHz), channel 4" not in editor_names:
            failed.append("the open cell editor is read as %r" % editor_names)

        while True:
            title = ask("next")
            if title == "done":
                break
            window = find_window(app, title)
            if window is None:
                failed.append("dialog %r is not on the accessibility bus" % title)
                continue
            checked.append(title)
            failed += ["%s: %s" % (title, f) for f in faults_of(window)]
        print("checked: " + ", ".join(checked))
    finally:
        try:
            ask("quit")
        except Exception:
            pass
        try:
            probe.wait(timeout=10)
        except subprocess.TimeoutExpired:
            probe.kill()
    for fault in failed:
        print("FAIL: " + fault)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
