"""The program as a person meets it: what the accessibility tree shows, and real X input.

Nodes are read through AT-SPI; presses and typing go through xdotool to the X server, so
they reach the program the way a person's mouse and keyboard do. Import this module only
after the desktop's DISPLAY and DBUS_SESSION_BUS_ADDRESS are in os.environ."""

import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

DEFAULT_TIMEOUT = 30.0


class UiError(AssertionError):
    pass


def wait_until(condition, timeout=DEFAULT_TIMEOUT, what="the condition", interval=0.1):
    """Polls condition() until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise UiError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Node:
    """One accessible object. Reads go to the program every time (nothing is cached)."""

    def __init__(self, accessible):
        self.acc = accessible

    @property
    def role(self):
        return self.acc.get_role_name()

    @property
    def name(self):
        return self.acc.get_name() or ""

    def children(self):
        result = []
        for i in range(self.acc.get_child_count()):
            child = self.acc.get_child_at_index(i)
            if child is not None:
                result.append(Node(child))
        return result

    def walk(self):
        stack = [self]
        while stack:
            node = stack.pop()
            yield node
            try:
                stack.extend(reversed(node.children()))
            except gi.repository.GLib.Error:
                continue

    def find_all(self, role=None, name=None, where=None):
        found = []
        for node in self.walk():
            try:
                if role is not None and node.role != role:
                    continue
                if name is not None and node.name != name:
                    continue
                if where is not None and not where(node):
                    continue
            except gi.repository.GLib.Error:
                continue
            found.append(node)
        return found

    def find(self, role=None, name=None, where=None, timeout=DEFAULT_TIMEOUT):
        """The first matching node below this one, waiting for it to appear."""
        what = f"{role or 'a node'} named {name!r}" if name is not None else (role or "a node")
        return wait_until(lambda: (self.find_all(role, name, where) or [None])[0], timeout, what)

    def has_state(self, state):
        return self.acc.get_state_set().contains(state)

    @property
    def enabled(self):
        return self.has_state(Atspi.StateType.ENABLED)

    @property
    def showing(self):
        return self.has_state(Atspi.StateType.SHOWING)

    @property
    def checked(self):
        return self.has_state(Atspi.StateType.CHECKED)

    @property
    def selected(self):
        return self.has_state(Atspi.StateType.SELECTED)

    def extents(self):
        box = self.acc.get_extents(Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height

    def centre(self):
        x, y, w, h = self.extents()
        if w <= 0 or h <= 0:
            raise UiError(f"{self.role} {self.name!r} has no place on the screen")
        return x + w // 2, y + h // 2

    @property
    def text(self):
        """The text of an edit or label."""
        iface = self.acc.get_text_iface()
        if iface is None:
            return self.name
        return Atspi.Text.get_text(self.acc, 0, Atspi.Text.get_character_count(self.acc))

    def __repr__(self):
        try:
            return f"<{self.role} {self.name!r} at {self.extents()}>"
        except gi.repository.GLib.Error:
            return "<gone>"


class Input:
    """Real X input through xdotool on the desktop's display."""

    def __init__(self, env):
        self.env = env

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def click_at(self, x, y, button=1, repeat=1):
        self._xdotool("mousemove", "--sync", str(x), str(y))
        time.sleep(0.05)
        self._xdotool("click", "--repeat", str(repeat), "--delay", "80", str(button))

    def click(self, node, button=1, modifiers=()):
        x, y = node.centre()
        if modifiers:
            self._xdotool("mousemove", "--sync", str(x), str(y))
            self._xdotool("keydown", *modifiers)
            self._xdotool("click", str(button))
            self._xdotool("keyup", *modifiers)
        else:
            self.click_at(x, y, button)

    def type(self, text):
        self._xdotool("type", "--delay", "20", "--", text)

    def key(self, *keys):
        self._xdotool("key", "--delay", "60", *keys)


def applications():
    desktop = Atspi.get_desktop(0)
    return [Node(desktop.get_child_at_index(i)) for i in range(desktop.get_child_count())]


def application_of(pid, timeout=DEFAULT_TIMEOUT):
    """The accessible application of the process pid, once it is on the bus."""

    def lookup():
        for app in applications():
            try:
                if app.acc.get_process_id() == pid:
                    app.acc.set_cache_mask(Atspi.Cache.NONE)
                    return app
            except gi.repository.GLib.Error:
                continue
        return None

    return wait_until(lookup, timeout, f"process {pid} on the accessibility bus")
