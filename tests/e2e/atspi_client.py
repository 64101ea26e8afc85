#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in Brellin, read over AT-SPI, the accessibility bus that Orca uses.

Run by atspi.sh with Debian's own python3, which has the AT-SPI bindings:

    atspi_client.py services                  the accessibility bus and its registry are up
    atspi_client.py PID main FOLDER           the main window, worked through AT-SPI alone; the
                                              word lists in FOLDER say what the GO pictures give
    atspi_client.py PID warning TEXT DETAILS  the load warning shows exactly these two texts
    atspi_client.py PID misspelt [WORD...]    the typing box marks exactly these words, in this
                                              order, as spelling mistakes (invalid:spelling)
    atspi_client.py PID menu FIRST KEY...     the keys (xdotool names) open a menu with FIRST as
                                              its first item, and the keyboard on it
    atspi_client.py PID choose ITEM KEY...    the keys open a menu; Down to ITEM, and Return
    atspi_client.py PID text TEXT             the typing box holds exactly TEXT
    atspi_client.py PID status TEXT...        the status line shows each of these texts, in its
                                              labels and its buttons
    atspi_client.py PID textsize POINTS       the typing box's writing is this many points large
    atspi_client.py PID shows NAME...         the main window shows a control of each name (or,
                                              for a NAME that ends in *, whose name begins so)
    atspi_client.py PID textof NAME           prints the whole text of the text box of that name

The main and warning commands end with a Press on Exit (and, after the typing box was written in,
on "Close without saving" in the question that follows); the others leave the program running. A
fault is printed to standard error, naming what was expected and what was found, and the client
exits 1. Every wait polls with a deadline.
"""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The bindings offer an action's name only through a call that they mark deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)

WAIT = 10.0  # seconds for anything to show up on the bus

PICTURES = {"Go: first words or titles", "Go: other words", "Go: suggested subjects", "Erase",
            "Copy", "Save to file", "Timer on", "Timer off", "Zero timer", "Exit"}
# The status line's controls, named without the dots that say a dialog follows.
STATUS_CONTROLS = {"Open", "Print"}
TEXT_BOXES = {"First words/Titles", "Other words", "Suggested subjects", "Your writing", "Hours",
              "Minutes", "Seconds"}
CAPTIONS = {"First words/Titles", "Other words", "Suggested subjects", "Time yourself!",
            "Hour   Min    Sec"}
MENU = ["Help", "Bugreport", "About"]
# The help window's text as it holds it: each line ended by a line break.
HELP = "".join(line + "\n" for line in [
    "This program is to help with ideas for your writing.",
    "You press the go buttons to get suggestions.",
    "Of course you dont have to use all the suggestions they are just there to get you started.",
    "Then when you have thought of something to write,type it in the space on the right.",
    "You can cut and paste the words in the suggestion boxes and save your work when it is "
    "finished.",
    "Careful! If you save using the same name as an existing file,it will over write the "
    "existing file!",
    "The copy key also saves the writing into the clipboard so if you want to paste it into a "
    "notepad file,you could do this too.",
    "Keep a notepad file open at the bottom of the screen by opening one in windows.Then you can "
    "keep on pasting your new work if you'd rather.",
    "There is a timer so that you can see how long you have been writing for.",
    "The scroll bar at the side lets you look at the writing that has scrolled off screen.",
    "I hope you enjoy using this program as much as I do!",
])
ABOUT = "BRELLIN version 1 from the Brellin project"


class Fault(Exception):
    pass


def log(message):
    print(f"[atspi client] {message}", flush=True)


def poll(what, read, good, limit=WAIT):
    """Reads until good(what was read) holds; a read that fails counts as what was found."""
    deadline = time.monotonic() + limit
    while True:
        try:
            seen = read()
        except GLib.Error as error:
            seen = f"<AT-SPI error: {error.message}>"
        else:
            if good(seen):
                return seen
        if time.monotonic() > deadline:
            raise Fault(f"waited {limit:g} s for {what}; last found: {seen!r}")
        time.sleep(0.05)


def role(node):
    return node.get_role_name()


def has_state(node, state):
    return node.get_state_set().contains(state)


def showing(node):
    return has_state(node, Atspi.StateType.SHOWING)


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def action_names(node):
    if "Action" not in node.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def press(node):
    names = action_names(node)
    if "Press" not in names:
        raise Fault(f"{role(node)} {node.get_name()!r} has no Press action, only {names}")
    try:
        done = Atspi.Action.do_action(node, names.index("Press"))
    except GLib.Error as error:
        raise Fault(f"Press on {node.get_name()!r} got no answer: {error.message}") from error
    if not done:
        raise Fault(f"Press on {node.get_name()!r} was refused")


def press_unanswered(node):
    """Presses without waiting for the answer. Qt answers a menu item's Press only once its command
    has returned, and the About box runs until it is closed."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    message = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path,
                                              "org.a11y.atspi.Action", "DoAction")
    message.set_body(GLib.Variant("(i)", (action_names(node).index("Press"),)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
    bus.flush_sync(None)
    bus.close_sync(None)


def find_app(pid):
    def read():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return poll(f"the program (process {pid}) on the accessibility bus", read,
                lambda app: app is not None)


def windows(app):
    return [window for window in (app.get_child_at_index(i) for i in range(app.get_child_count()))
            if window is not None]


def showing_windows(app):
    return [(role(window), window.get_name()) for window in windows(app) if showing(window)]


def wait_window(app, name, roles, active=True):
    """Waits for a showing window of that name and one of those roles, with the focus: the
    moment a screen reader announces it."""
    def read():
        for window in windows(app):
            if window.get_name() == name and showing(window):
                return window
        return showing_windows(app)
    window = poll(f"a window {name!r}", read, lambda seen: not isinstance(seen, list))
    if role(window) not in roles:
        raise Fault(f"the window {name!r} is a {role(window)}, not one of {sorted(roles)}")
    if active:
        poll(f"the window {name!r} to become active",
             lambda: [s.value_nick for s in window.get_state_set().get_states()],
             lambda states: "active" in states)
    return window


def wait_window_gone(app, name):
    poll(f"the window {name!r} to go", lambda: showing_windows(app),
         lambda windows: all(title != name for _, title in windows))


def expect(what, found, expected):
    if found != expected:
        raise Fault(f"{what}: expected {expected!r}, found {found!r}")


def by_role(root, wanted):
    return [node for node in descendants(root) if role(node) == wanted]


def named(nodes, what):
    table = {}
    for node in nodes:
        name = node.get_name()
        if name in table:
            raise Fault(f"two {what} are named {name!r}")
        table[name] = node
    return table


def read_list(folder, name):
    with open(f"{folder}/{name}", encoding="latin-1", newline="") as file:
        return file.read().split("\r\n")[:-1]


def check_tree(frame):
    log("the tree: menu items, picture buttons, text boxes, captions")
    menu_bars = by_role(frame, "menu bar")
    expect("the menu bars", len(menu_bars), 1)
    items = by_role(menu_bars[0], "menu item")
    expect("the menu items", [item.get_name() for item in items], MENU)
    for item in items:
        expect(f"the actions of menu item {item.get_name()!r}", action_names(item)[:1], ["Press"])

    # The status line's buttons, the kind of prompt, the spelling's and a few commands' controls,
    # are no pictures of the board.
    line = status_line(frame)
    line_buttons = named(by_role(line, "push button"), "buttons in the status line")
    expect("the buttons in the status line",
           {name for name in line_buttons if not name.startswith("Spelling")},
           {"Kind of prompt: Every kind"} | STATUS_CONTROLS)
    expect("the spelling's buttons in the status line",
           len([name for name in line_buttons if name.startswith("Spelling")]), 1)
    in_line_paths = {button.path for button in line_buttons.values()}
    buttons = named([button for button in by_role(frame, "push button")
                     if button.path not in in_line_paths], "push buttons")
    expect("the push buttons", set(buttons), PICTURES)
    for name, button in {**buttons, **line_buttons}.items():
        # The spelling's control opens its menu of choices.
        action = "ShowMenu" if name.startswith("Spelling") else "Press"
        expect(f"the actions of {name!r}", action_names(button), [action])

    boxes = named(by_role(frame, "text"), "text boxes")
    expect("the text boxes", set(boxes), TEXT_BOXES)
    for name, box in boxes.items():
        interfaces = box.get_interfaces()
        if "Text" not in interfaces or "EditableText" not in interfaces:
            raise Fault(f"the text box {name!r} offers only {interfaces}")
        if not has_state(box, Atspi.StateType.EDITABLE):
            raise Fault(f"the text box {name!r} is not editable")

    in_line = {label.get_name() for label in by_role(line, "label")}
    labels = [label.get_name() for label in by_role(frame, "label")
              if showing(label) and label.get_name() not in in_line]
    expect("the captions", sorted(labels), sorted(CAPTIONS))
    # One a message, all of them in the status line, where a screen reader looks for them.
    expect("the notifications outside the status line",
           len(by_role(frame, "notification")) - len(by_role(line, "notification")), 0)
    return buttons, boxes


def status_line(frame):
    """The window's one status bar, which holds the announcer's notifications too."""
    bars = by_role(frame, "status bar")
    expect("the status bars", len(bars), 1)
    return bars[0]


def check_status(frame, texts):
    log(f"the status line shows {texts}")
    line = status_line(frame)
    poll(f"the status line to show {texts}",
         lambda: [part.get_name() for part in descendants(line)
                 if (role(part) == "label" or "button" in role(part)) and showing(part)],
         lambda shown: all(text in shown for text in texts))


def check_text_size(frame, points):
    log(f"the writing is {points} points large")
    box = named(by_role(frame, "text"), "text boxes")["Your writing"]

    def size():
        attributes = Atspi.Text.get_text_attributes(box, 0)[0]
        return attributes.get("size", "").removesuffix("pt")
    poll(f"the typing box's text size to be {points}", size, lambda found: found == points)


def check_stopwatch(app, frame):
    log("TIMER ON and TIMER OFF: one of them shows, and a Press swaps them")
    # Read as Orca reads them: states kept in the client's cache, which only the events the
    # program sends bring up to date.
    listener = Atspi.EventListener.new(lambda event: None)
    listener.register("object:state-changed")
    listener.register("object:children-changed")
    app.set_cache_mask(Atspi.Cache.ALL)

    # Read afresh each time: a picture that comes into view is a new accessible object, so that
    # a screen reader reads its states anew.
    def pictures():
        buttons = named(by_role(frame, "push button"), "push buttons")
        return {name: buttons[name] for name in ("Timer on", "Timer off")}

    # Showing and visible, as a screen reader's flat review asks: a picture that the client had
    # read while it was hidden must not stay invisible to it once it shows.
    def shown():
        # The events come in here, as a screen reader's main loop takes them.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return sorted(name for name, picture in pictures().items()
                      if showing(picture) and has_state(picture, Atspi.StateType.VISIBLE))

    for _ in range(4):
        now = shown()
        if len(now) != 1:
            raise Fault(f"expected exactly one of TIMER ON and TIMER OFF showing, found {now}")
        other = ({"Timer on", "Timer off"} - set(now)).pop()
        press(pictures()[now[0]])
        poll(f"{other!r} to show in place of {now[0]!r}", shown, lambda seen: seen == [other])
    listener.deregister("object:state-changed")
    listener.deregister("object:children-changed")
    # The rest of the scenario reads every state from the program again.
    app.set_cache_mask(Atspi.Cache.NONE)
    app.clear_cache()


def check_go(buttons, boxes, folder):
    log("the GO pictures fill their boxes with entries of their lists")
    firsts = read_list(folder, "firstwords.txt")
    others = read_list(folder, "otherwords.txt")
    subjects = read_list(folder, "suggestions.txt")

    def three_others(text):
        words = text.split("  ")
        return len(words) == 3 and all(word in others for word in words)

    cases = [("Go: first words or titles", "First words/Titles", lambda text: text in firsts),
             ("Go: other words", "Other words", three_others),
             ("Go: suggested subjects", "Suggested subjects", lambda text: text in subjects)]
    marker = "(not drawn yet)"
    for picture, box_name, good in cases:
        box = boxes[box_name]
        for _ in range(3):
            # A marker in the box first, so that a draw equal to the last one still shows.
            Atspi.EditableText.set_text_contents(box, marker)
            poll(f"the marker in {box_name!r}", lambda: text_of(box), lambda t: t == marker)
            press(buttons[picture])
            text = poll(f"{picture!r} to change {box_name!r}", lambda: text_of(box),
                        lambda t: t != marker)
            if not good(text):
                raise Fault(f"{picture!r} put {text!r} into {box_name!r}, which is not drawn "
                            f"from its list")


def check_erase(buttons, boxes):
    log("ERASE empties the typing box after typing through Editable Text")
    box = boxes["Your writing"]
    writing = "The fog came in at noon,\nand nobody saw the boat leave."
    if not Atspi.EditableText.insert_text(box, 0, writing, len(writing)):
        raise Fault("the typing box refused the text")
    poll("the typed text in the typing box", lambda: text_of(box), lambda t: t == writing)
    press(buttons["Erase"])
    poll("ERASE to empty the typing box", lambda: text_of(box), lambda t: t == "")


def check_save_dialog(app, buttons):
    log("Press on SAVE TO FILE is answered while its dialog is open; Cancel closes it")
    press(buttons["Save to file"])
    dialog = wait_window(app, "Save As", {"dialog"})
    cancel = [b for b in by_role(dialog, "push button") if b.get_name() == "Cancel"]
    expect("the Cancel buttons of the save dialog", len(cancel), 1)
    press(cancel[0])
    wait_window_gone(app, "Save As")


def check_help(app, frame):
    log("the help window holds the help text, and its EXIT picture closes it")
    press(named(by_role(frame, "menu item"), "menu items")["Help"])
    # A plain widget made a window, which Qt calls a filler rather than a frame.
    window = wait_window(app, "HELP!", {"frame", "dialog", "filler"})
    boxes = named(by_role(window, "text"), "text boxes")
    expect("the help window's text boxes", set(boxes), {"Help"})
    poll("the help text", lambda: text_of(boxes["Help"]), lambda text: text == HELP)
    pictures = named(by_role(window, "push button"), "push buttons")
    expect("the help window's pictures", set(pictures), {"Exit help"})
    press(pictures["Exit help"])
    wait_window_gone(app, "HELP!")


def check_message_box(app, title, texts):
    """The box is announced as an alert or a dialog with exactly these texts; OK closes it."""
    box = wait_window(app, title, {"alert", "dialog"})
    shown = [label.get_name() for label in by_role(box, "label") if showing(label)]
    expect(f"the texts of the box {title!r}", shown, texts)
    ok = [button for button in by_role(box, "push button") if button.get_name() == "OK"]
    expect(f"the OK buttons of the box {title!r}", len(ok), 1)
    press(ok[0])
    wait_window_gone(app, title)


def check_about(app, frame):
    log("About is announced with the version")
    press_unanswered(named(by_role(frame, "menu item"), "menu items")["About"])
    check_message_box(app, "brellin", [ABOUT])


def main_window(app):
    return wait_window(app, "Brellin", {"frame"}, active=False)


def exit_program(app, frame, unsaved):
    log("Press on Exit")
    press(named(by_role(frame, "push button"), "push buttons")["Exit"])
    if not unsaved:
        return
    log("the question about unsaved writing is announced; Close without saving ends the program")
    box = wait_window(app, "brellin", {"alert", "dialog"})
    shown = [label.get_name() for label in by_role(box, "label") if showing(label)]
    expect("the question's first text", shown[:1], ["Your writing was erased before it was saved."])
    buttons = named(by_role(box, "push button"), "push buttons")
    # The box was erased: with nothing in it there is nothing to save, and Save is not offered.
    expect("the question's buttons", set(buttons), {"Close without saving", "Cancel"})
    press(buttons["Close without saving"])


def typing_box(frame):
    return named(by_role(frame, "text"), "text boxes")["Your writing"]


def misspelt_words(box):
    """The words whose text attributes say invalid:spelling, walked run by run."""
    words = []
    count = Atspi.Text.get_character_count(box)
    offset = 0
    while offset < count:
        attributes, start, end = Atspi.Text.get_attribute_run(box, offset, False)
        if end <= offset:
            raise Fault(f"the attribute run at {offset} ends at {end}")
        if attributes.get("invalid") == "spelling":
            words.append(Atspi.Text.get_text(box, start, end))
        offset = end
    return words


MENU_ROLES = {"menu", "popup menu"}


def open_menu(keys):
    """Presses the keys that open a menu and returns the menu. A menu that pops up is no child of
    the application in the tree: a screen reader hears of it as its item takes the focus, and so
    does this."""
    focused = []

    def heard(event):
        if event.detail1 == 1 and event.source is not None:
            focused.append(event.source)

    listener = Atspi.EventListener.new(heard)
    listener.register("object:state-changed:focused")
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)

    def menu_now():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        for item in reversed(focused):
            parent = item.get_parent()
            if parent is not None and role(parent) in MENU_ROLES:
                return parent
        return [role(item) for item in focused]

    menu = poll("a menu item to take the focus", menu_now,
                lambda seen: not isinstance(seen, list))
    listener.deregister("object:state-changed:focused")
    return menu


def menu_items(menu):
    return [child for child in (menu.get_child_at_index(i) for i in range(menu.get_child_count()))
            if child is not None and role(child) != "separator"]


def check_menu(menu, first):
    items = poll("the menu's items", lambda: [item.get_name() for item in menu_items(menu)],
                 lambda names: len(names) > 0)
    expect("the menu's first item", items[0], first)
    poll(f"the keyboard on {first!r}",
         lambda: [item.get_name() for item in menu_items(menu)
                  if has_state(item, Atspi.StateType.FOCUSED)],
         lambda names: names == [first])


def choose(menu, wanted):
    """Down to the item, as the focus tells, and Return, as a screen reader's user does."""
    names = [item.get_name() for item in menu_items(menu)]
    if wanted not in names:
        raise Fault(f"the menu has no item {wanted!r}, only {names}")

    def focused():
        return [item.get_name() for item in menu_items(menu)
                if has_state(item, Atspi.StateType.FOCUSED)]

    for _ in names:
        if focused() == [wanted]:
            break
        before = focused()
        subprocess.run(["xdotool", "key", "Down"], check=True)
        poll("the focus to move down the menu", focused, lambda now: now != before)
    expect("the focused item", focused(), [wanted])
    subprocess.run(["xdotool", "key", "Return"], check=True)
    poll("the menu to close", lambda: showing(menu), lambda shown: not shown)


def run(argv):
    # The default of 800 ms is short for a loaded machine; no answer in this time is a fault.
    Atspi.set_timeout(10000, 15000)
    if argv[1:] == ["services"]:
        return services_up()
    pid, command, args = int(argv[1]), argv[2], argv[3:]
    app = find_app(pid)
    frame = main_window(app)
    if command == "main":
        buttons, boxes = check_tree(frame)
        check_stopwatch(app, frame)
        buttons, boxes = check_tree(frame)
        check_go(buttons, boxes, args[0])
        check_erase(buttons, boxes)
        check_save_dialog(app, buttons)
        check_help(app, frame)
        check_about(app, frame)
    elif command == "warning":
        log("the load warning is announced with its texts")
        check_message_box(app, "brellin", args)
    elif command == "misspelt":
        log(f"the typing box marks exactly {args} as misspelt")
        box = typing_box(frame)
        poll(f"exactly {args} marked as spelling mistakes", lambda: misspelt_words(box),
             lambda words: words == args, limit=20.0)
        return 0
    elif command == "menu":
        log(f"{' '.join(args[1:])} opens a menu with {args[0]!r} first")
        check_menu(open_menu(args[1:]), args[0])
        return 0
    elif command == "choose":
        log(f"{' '.join(args[1:])} opens a menu; Down to {args[0]!r} and Return")
        choose(open_menu(args[1:]), args[0])
        return 0
    elif command == "text":
        box = typing_box(frame)
        poll(f"the typing box to hold {args[0]!r}", lambda: text_of(box),
             lambda text: text == args[0])
        return 0
    elif command == "status":
        check_status(frame, args)
        return 0
    elif command == "textsize":
        check_text_size(frame, args[0])
        return 0
    elif command == "shows":
        log(f"the window shows {args}")

        def seen(name, shown):
            # A name that ends in * is a beginning: a time left that changes every second.
            if name.endswith("*"):
                return any(found.startswith(name[:-1]) for found in shown)
            return name in shown
        poll(f"the window to show {args}",
             lambda: [node.get_name() or "" for node in descendants(frame) if showing(node)],
             lambda shown: all(seen(name, shown) for name in args))
        return 0
    elif command == "textof":
        box = named(by_role(frame, "text"), "text boxes")[args[0]]
        print(text_of(box))
        return 0
    else:
        raise Fault(f"unknown command {command!r}")
    # The typing box was written in and erased, which EXIT asks about first.
    exit_program(app, frame, unsaved=command == "main")
    return 0


def services_up():
    """Whether the accessibility bus and its registry are there. Names are only looked up, never
    started, so that nothing starts behind the scenario's back."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def has_owner(bus, name):
            return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (name,)),
                                 GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 2000,
                                 None).unpack()[0]

        if not has_owner(session, "org.a11y.Bus"):
            return 1
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()[0]
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        up = has_owner(bus, "org.a11y.atspi.Registry")
        bus.close_sync(None)
        return 0 if up else 1
    except GLib.Error:
        return 1


if __name__ == "__main__":
    try:
        sys.exit(run(sys.argv))
    except Fault as fault:
        print(f"[atspi client] FAIL: {fault}", file=sys.stderr, flush=True)
        sys.exit(1)
    except GLib.Error as error:
        print(f"[atspi client] FAIL: AT-SPI error: {error.message}", file=sys.stderr, flush=True)
        sys.exit(1)
