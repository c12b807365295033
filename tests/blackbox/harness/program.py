"""The staged program started as its own process on a private desktop, and the steps a
person takes with it, each done through what the screen shows."""

import os
import signal
import subprocess
import time

from . import ui

TITLE = "Brenlow PDF to Flash Converter"


class Program:
    def __init__(self, session, arguments=(), prefix=()):
        """prefix: a command that runs first and then becomes the program (exec keeps the id)."""
        self.session = session
        self.input = session.input
        self.log_path = session.artifact("program.log")
        self._log = open(self.log_path, "ab")
        self.process = subprocess.Popen(
            [*prefix, os.path.join(session.stage, "launcher"), *arguments], env=session.desktop.env,
            stdout=self._log, stderr=subprocess.STDOUT, cwd=session.desktop.home)
        self.app = ui.application_of(self.process.pid)
        self.window = self.app.find("filler", TITLE, where=lambda n: n.showing)
        # The window is on the screen once its buttons have a place there.
        ui.wait_until(lambda: self.button("Add File").extents()[2] > 0, what="the main window on screen")

    # --- what is on the screen -------------------------------------------------------------

    def button(self, name):
        return self.window.find("push button", name, timeout=5)

    def windows(self):
        """The program's top-level windows that are showing."""
        return [w for w in self.app.children() if w.showing]

    def find_window(self, role, name=None, timeout=ui.DEFAULT_TIMEOUT):
        return ui.wait_until(
            lambda: next((w for w in self.windows() if w.role == role and (name is None or w.name == name)), None),
            timeout, f"a {role} window" + (f" named {name!r}" if name else ""))

    def message_boxes(self):
        return [w for w in self.windows() if w.role == "alert"]

    def wait_message(self, timeout=ui.DEFAULT_TIMEOUT):
        """The one message box the program shows; fails when it shows more than one."""
        boxes = ui.wait_until(self.message_boxes, timeout, "a message box")
        time.sleep(0.3)
        boxes = self.message_boxes()
        if len(boxes) != 1:
            raise ui.UiError("expected one message box, the program shows %d: %s"
                             % (len(boxes), [message_text(b) for b in boxes]))
        return boxes[0]

    def answer(self, box, button_name):
        self.input.click(box.find("push button", button_name, timeout=5))
        ui.wait_until(lambda: not box.showing or box not in self.windows(), 10, f"the box to close after {button_name}")

    def edit_labelled(self, label_text, label_role="label"):
        """The edit a label names: by its accessible name, or else the first one right of it."""
        named = self.window.find_all("text", label_text)
        return named[0] if named else self.right_of(label_text, "text", label_role)

    def right_of(self, label_text, role, label_role="label"):
        """The nearest showing node of the role on the label's line, right of the label."""
        label = self.window.find(label_role, label_text, where=lambda n: n.showing, timeout=5)
        lx, ly, lw, lh = label.extents()
        row_centre = ly + lh // 2
        candidates = []
        for node in self.window.find_all(role, where=lambda n: n.showing and n is not label):
            x, y, w, h = node.extents()
            if y <= row_centre <= y + h and x >= lx + lw - 2 and node.name != label_text:
                candidates.append((x, node))
        if not candidates:
            raise ui.UiError(f"no {role} right of the label {label_text!r}")
        return min(candidates, key=lambda c: c[0])[1]

    def type_into(self, edit, text):
        """Replaces an edit's text by typing, as a person does."""
        self.input.click(edit)
        self.input.key("ctrl+a")
        self.input.type(text)
        ui.wait_until(lambda: edit.text == text, 10, f"{text!r} in the edit")

    def file_list(self):
        return self.window.find("tree", timeout=5)

    def rows(self):
        """The list's rows as lists of cell texts, in order."""
        tree = self.file_list()
        cells = [c for c in tree.children() if c.role not in ("table column header", "column header")]
        columns = 3
        names = [c.name for c in cells]
        return [names[i:i + columns] for i in range(0, len(names) - len(names) % columns, columns)]

    def row_cell(self, row, column=0):
        tree = self.file_list()
        cells = [c for c in tree.children() if c.role not in ("table column header", "column header")]
        return cells[row * 3 + column]

    # --- steps ------------------------------------------------------------------------------

    def click_row(self, row, modifiers=()):
        self.input.click(self.row_cell(row, 0), modifiers=modifiers)

    def press(self, name):
        self.input.click(self.button(name))

    def choose_in_file_dialog(self, path):
        """Types a path into the open file or folder dialog and accepts it."""
        dialog = self.find_window("dialog")
        edit = dialog.find("text", where=lambda n: n.showing and n.has_state(ui.Atspi.StateType.EDITABLE))
        self.input.click(edit)
        self.input.key("ctrl+a")
        self.input.type(path)
        self.input.key("Return")
        ui.wait_until(lambda: dialog not in self.windows(), 15, "the file dialog to close")

    def add_folder(self, folder):
        self.press("Add Folder")
        self.choose_in_file_dialog(folder)

    def wait_rows(self, count, timeout=60):
        return ui.wait_until(lambda: len(self.rows()) == count and self.rows(), timeout, f"{count} rows in the list")

    def focus_list_by_keyboard(self, limit=20):
        """Tabs until the document list has the keyboard focus (no row is clicked)."""
        tree = self.file_list()
        ui.wait_until(lambda: self.window.has_state(ui.Atspi.StateType.ACTIVE), 10, "the main window to be active")
        focused = lambda: tree.has_state(ui.Atspi.StateType.FOCUSED)
        for _ in range(limit):
            if focused():
                return tree
            self.input.key("Tab")
            try:
                ui.wait_until(focused, 0.5, "the focus", interval=0.05)
            except ui.UiError:
                pass
        raise ui.UiError("Tab never reaches the document list")

    # --- the keyboard alone ------------------------------------------------------------------

    def focused(self):
        """The node that has the keyboard focus, in any of the program's windows, or None."""
        for window in self.windows():
            # The list's current cell says it is focused even after the list has lost the focus;
            # the list itself tells.
            found = window.find_all(where=lambda n: n.role not in ("frame", "filler", "dialog", "window", "table cell")
                                    and n.has_state(ui.Atspi.StateType.FOCUSED))
            if found:
                return found[0]
        return None

    def wait_focus_moved(self, before, timeout=2.0):
        """The focused node once it is another than `before` (compared by role, name and place)."""
        key = lambda n: n and (n.role, n.name, n.extents())
        old = key(before)
        return ui.wait_until(lambda: (lambda n: n if n and key(n) != old else None)(self.focused()),
                             timeout, "the focus to move", interval=0.05)

    def tab_to(self, name, role="push button", limit=30):
        """Presses Tab until the control named `name` has the focus."""
        ui.wait_until(lambda: self.window.has_state(ui.Atspi.StateType.ACTIVE), 10, "the main window to be active")
        for _ in range(limit):
            node = self.focused()
            if node is not None and node.role == role and node.name == name:
                return node
            self.input.key("Tab")
            try:
                self.wait_focus_moved(node, timeout=1.0)
            except ui.UiError:
                pass
        raise ui.UiError(f"Tab never reaches the {role} {name!r}")

    def type_into_file_dialog(self, path):
        """Types a path into the open file or folder dialog (its name edit has the focus) and accepts it."""
        dialog = self.find_window("dialog")
        ui.wait_until(lambda: dialog.has_state(ui.Atspi.StateType.ACTIVE), 10, "the file dialog to be active")
        self.input.key("ctrl+a")
        self.input.type(path)
        self.input.key("Return")
        ui.wait_until(lambda: dialog not in self.windows(), 15, "the file dialog to close")

    def menu_entries(self, button_name):
        """The names of the entries of the caption menu that is open below the named button."""
        button = self.window.find(None, button_name, where=lambda n: "button" in n.role, timeout=5)
        menus = [c for c in button.children() if c.role in ("menu", "popup menu")]
        if not menus:
            return []
        return [e.name for e in menus[0].children() if e.role in ("menu item", "check menu item")]

    def set_output_folder(self, folder):
        """Chooses the output folder with Browse (the edit itself is read-only)."""
        self.press("Browse")
        self.choose_in_file_dialog(folder)
        edit = self.edit_labelled("Output Folder:")
        ui.wait_until(lambda: edit.text.rstrip("/") == folder.rstrip("/"), 10, "the output folder shown")

    def conversion_dialog(self, timeout=ui.DEFAULT_TIMEOUT):
        """The progress dialog: the window that shows the Stop button."""
        return ui.wait_until(
            lambda: next((w for w in self.windows() if w.find_all("push button", "Stop")), None),
            timeout, "the conversion dialog")

    def is_running(self):
        return self.process.poll() is None

    def close(self, timeout=15):
        """Ends the program with its own close button; returns its exit status."""
        if self.is_running():
            self.press("Close")
        return self.wait_exit(timeout)

    def terminate(self, sig=signal.SIGTERM):
        self.process.send_signal(sig)

    def wait_exit(self, timeout=15):
        try:
            return self.process.wait(timeout=timeout)
        finally:
            self._log.flush()

    def kill(self):
        if self.is_running():
            self.process.kill()
            self.process.wait()
        self._log.close()


def message_text(box):
    """The text a message box shows (its labels, joined)."""
    return "\n".join(label.name for label in box.find_all("label") if label.name)
