#!/usr/bin/python3
"""Reads the running window from outside, as a screen reader does: through the desktop's
accessibility bus. Starts the program given, checks that the ten category buttons are radio
buttons and that status panel 0 reads the place located after a list selection made with the
keyboard, and prints what a screen reader hears on the way."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CATEGORIES = ["Elven Ruins", "Landmarks", "Daedric Shrines", "Fort Ruins", "Cities",
              "Camps", "Settlements", "Mines", "Caves", "Inns"]
CITIES = ["Bravil", "Bruma", "Cheydinhal", "Chorrol", "Imperial City", "Anvil", "Skingrad",
          "Leyawiin"]
failures = []
heard = []
# How many times the focus has moved, as the bus told it.
focus_moves = [0]
# Every wait ends by itself, generously: on a busy machine the window answers in seconds.
WAIT_SECONDS = 60.0


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    if not condition:
        failures.append(what)


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds=WAIT_SECONDS):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = condition()
        except Exception:  # the tree may change under a query
            result = None
        if result:
            return result
        pump(0.1)
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def states(node):
    s = node.getState()
    names = []
    for state, word in ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_FOCUSED, "focused"),
                        (pyatspi.STATE_SELECTED, "selected")):
        if s.contains(state):
            names.append(word)
    return names


def spoken(node):
    words = [node.name, node.getRoleName()] + states(node)
    if node.description:
        words.append(node.description)
    return ", ".join(w for w in words if w)


def on_event(event):
    source = event.source
    try:
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            focus_moves[0] += 1
            heard.append("focus: " + spoken(source))
        elif event.type.startswith("object:state-changed:checked") and event.detail1:
            heard.append("checked: " + spoken(source))
        elif event.type.startswith("object:property-change:accessible-name"):
            parent = source.parent
            if parent is not None and parent.getRoleName() == "status bar":
                where = "status panel %d" % source.getIndexInParent()
            else:
                where = source.getRoleName()
            heard.append("%s now reads: %s" % (where, source.name or "(nothing)"))
        elif event.type.startswith("object:property-change:accessible-description"):
            if source.getState().contains(pyatspi.STATE_FOCUSED):
                heard.append("%s now tells: %s" % (source.name, source.description))
    except Exception:
        pass


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.15)


def tab_until(condition, presses=6):
    """Presses Tab until the condition holds, each time after the focus has moved."""
    for _ in range(presses):
        if condition():
            return True
        moves = focus_moves[0]
        key("Tab")
        wait_for(lambda: focus_moves[0] > moves)
    return condition()


def step(title):
    pump(0.3)
    print("-- " + title)
    for line in heard:
        print("   hears " + line)
    heard.clear()


def main(program):
    # Each line as it is printed, so that a run stopped from outside shows how far it came.
    sys.stdout.reconfigure(line_buffering=True)
    env = dict(os.environ)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_QPA_PLATFORM"] = "xcb"
    window = subprocess.Popen([program], env=env)
    try:
        name = os.path.basename(program)
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for(lambda: next((a for a in desktop if a is not None and a.name == name), None))
        check(app is not None, "the program is on the accessibility bus as " + name)
        if app is None:
            return
        pyatspi.Registry.registerEventListener(
            on_event, "object:state-changed:focused", "object:state-changed:checked",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description")
        frame = wait_for(lambda: find(app, "frame", "Map of Velmora"))
        check(frame is not None, "the window is a frame named \"Map of Velmora\"")
        if frame is None:
            return
        # The pointer rests outside the window, so the hover poll leaves panel 0 alone.
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)

        buttons = {b: find(frame, "radio button", b) for b in CATEGORIES}
        check(all(buttons.values()), "the ten category buttons are radio buttons")
        check(all(not b.getState().contains(pyatspi.STATE_CHECKED)
                  for b in buttons.values() if b), "none is checked at the start")
        # Each group of choice buttons is their parent, named by its caption, and holds them all.
        for group, names in (("Choose Type", CATEGORIES),
                             ("Choose City", CITIES),
                             ("Choose Type", ["Heavenly Doomstones", "Birthsign Doomstones"])):
            members = [find(frame, "radio button", name) for name in names]
            parents = {(m.parent.name, m.parent.childCount) for m in members if m is not None}
            check(all(members) and parents == {(group, len(names))},
                  "the group %s holds its %d buttons: %s" % (group, len(names), parents))
        status = find(frame, "status bar")
        check(status is not None and status.childCount == 3, "the status bar has three panels")
        if status is None or status.childCount != 3:
            return
        panels = [status.getChildAtIndex(i) for i in range(3)]
        check(panels[1].name == "Map of Velmora v1.5", "panel 1 names the map: " + panels[1].name)
        check(panels[2].name.startswith("contact: "), "panel 2 holds the contact line")
        for role, label in (("panel", "Province of Velmora"), ("image", "Overview"), ("list", "Places"),
                            ("list", "Buildings"), ("list", "Doomstones")):
            check(find(frame, role, label) is not None, "there is a %s named %s" % (role, label))
        step("the window opens")
        focused = next((n for n in descendants(frame)
                        if n.getState().contains(pyatspi.STATE_FOCUSED)), None)
        print("   the focus is on: " + (spoken(focused) if focused else "nothing"))

        # The typical request from the keyboard alone, from the map that has the focus at the
        # start: the tabs, the first category button, the arrows to Caves.
        map_view = find(frame, "panel", "Province of Velmora")
        if not map_view.getState().contains(pyatspi.STATE_FOCUSED):
            map_view.queryComponent().grabFocus()
        wait_for(lambda: map_view.getState().contains(pyatspi.STATE_FOCUSED))
        heard.clear()
        key("Tab")
        step("Tab to the tabs")
        key("Tab")
        step("Tab to the category buttons")
        key("Down", "Down", "Down", "Right")
        caves = buttons["Caves"]
        check(wait_for(lambda: caves.getState().contains(pyatspi.STATE_FOCUSED)) is not None,
              "the arrows reach Caves")
        step("Down three times and Right, to Caves")
        key("space")
        places = find(frame, "list", "Places")
        check(wait_for(lambda: caves.getState().contains(pyatspi.STATE_CHECKED)) is not None,
              "Space checks Caves")
        check(wait_for(lambda: places.childCount == 89) is not None,
              "the places list holds the 89 caves")
        step("Space on Caves")
        key("shift+Tab")
        wait_for(lambda: places.getState().contains(pyatspi.STATE_FOCUSED))
        step("Shift+Tab to the places list")
        key("Home", "Down", "Down", "Down", "Down", "Down")
        located = wait_for(lambda: panels[0].name == "Bleak Flats Cave")
        check(located is not None, "panel 0 reads the place located: " + repr(panels[0].name))
        check(panels[1].name == "Map of Velmora", "panel 1 reads " + repr(panels[1].name))
        check(find(frame, "label", "Bleak Flats Cave") is not None,
              "the floating label reads the place")
        step("Home, then Down five times, to the sixth entry")
        overview = find(frame, "image", "Overview")
        print("   the overview is described as: " + overview.description)

        # A city map opened and left from the keyboard.
        key("ctrl+Tab")
        step("Ctrl+Tab to the Cities page")
        bravil = wait_for(lambda: find(frame, "radio button", "Bravil"))
        check(bravil is not None and tab_until(
            lambda: bravil.getState().contains(pyatspi.STATE_FOCUSED)),
            "Tab reaches the city buttons")
        step("Tab to the city buttons")
        key("space")
        check(wait_for(lambda: map_view.name == "Bravil") is not None,
              "the map view is named by the city shown: " + repr(map_view.name))
        step("Space on Bravil")
        print("   the overview is described as: " + overview.description)
        key("ctrl+shift+Tab")
        step("Ctrl+Shift+Tab back to the Standard page")
        # A page shown again is made of new objects, so that no state read while it was hidden
        # is kept: the button is found anew.
        caves = wait_for(lambda: find(frame, "radio button", "Caves"))
        # The group is entered at the button that had the focus last.
        check(caves is not None and tab_until(
            lambda: caves.getState().contains(pyatspi.STATE_FOCUSED)),
            "Tab reaches the category buttons at Caves")
        key("space")
        check(wait_for(lambda: map_view.name == "Province of Velmora") is not None,
              "a category brings the province map back: " + repr(map_view.name))
        step("Tab to the category buttons, entered at Caves, and Space")

        # The finder, from the keyboard alone: a name typed, the second result chosen.
        key("ctrl+f")
        field = wait_for(lambda: next((n for n in descendants(frame) if n.name == "Find a place"
                                       and n.getState().contains(pyatspi.STATE_FOCUSED)), None))
        check(field is not None, "Ctrl+F puts the focus in a field named \"Find a place\"")
        step("Ctrl+F")
        subprocess.run(["xdotool", "type", "--delay", "60", "chapel mara"], check=True)
        found = wait_for(lambda: find(frame, "list", "Places found"))
        check(found is not None, "the results are a list named \"Places found\"")
        if field is None or found is None:
            return
        check(wait_for(lambda: field.description.endswith("places found")) is not None,
              "the field tells how many were found: " + repr(field.description))
        check(found.description == "", "the list does not tell the count again: "
              + repr(found.description))
        step("\"chapel mara\" typed")
        key("Down", "Return")
        check(wait_for(lambda: map_view.name == "Bravil") is not None,
              "the second result opens Bravil: " + repr(map_view.name))
        check(wait_for(lambda: panels[0].name == "Great Chapel of Mara") is not None,
              "panel 0 reads the building located: " + repr(panels[0].name))
        step("Down and Enter")
        buildings = find(frame, "list", "Buildings")
        key("slash")
        check(wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED)) is not None,
              "a slash in the list opens the finder again")
        subprocess.run(["xdotool", "type", "--delay", "60", "qqxz"], check=True)
        check(wait_for(lambda: field.description == "No place of that name") is not None,
              "nothing found is told: " + repr(field.description))
        step("a slash, and \"qqxz\" typed")
        key("Escape")
        check(wait_for(lambda: buildings.getState().contains(pyatspi.STATE_FOCUSED)) is not None,
              "Escape gives the focus back to the buildings list")
        step("Escape")
    finally:
        window.terminate()
        try:
            window.wait(10)
        except subprocess.TimeoutExpired:
            window.kill()


if __name__ == "__main__":
    main(sys.argv[1])
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
