"""A private desktop for one scenario: Xvfb with a window manager (which activates windows as
a person's desktop does), a session bus (which starts the accessibility bus on demand) and a
fresh home folder. Everything it starts is ended when it closes."""

import os
import shutil
import signal
import subprocess
import tempfile
import time
import uuid

SCREEN = "1280x1024x24"


class Desktop:
    def __init__(self, work_dir):
        self.work_dir = work_dir
        self.home = os.path.join(work_dir, "home")
        self.runtime_dir = os.path.join(work_dir, "runtime")
        # Every process of this desktop inherits the marker, so the ones left behind can be found.
        self.marker = "pp-blackbox-" + uuid.uuid4().hex
        self._xvfb = None
        self._bus = None
        self._window_manager = None
        self.env = None

    def __enter__(self):
        os.makedirs(self.home, exist_ok=True)
        os.makedirs(self.runtime_dir, mode=0o700, exist_ok=True)
        os.chmod(self.runtime_dir, 0o700)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "LANG": "C.UTF-8",
            "PP_BLACKBOX_MARKER": self.marker,
        }
        self._start_xvfb(env)
        self._start_bus(env)
        self._start_window_manager(env)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env = env
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _start_xvfb(self, env):
        read_end, write_end = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-noreset", "-nolisten", "tcp"],
            env=env, pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = ":" + number

    def _start_bus(self, env):
        self._bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        address = self._bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_window_manager(self, env):
        self._window_manager = subprocess.Popen(
            ["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                   capture_output=True, text=True)
            if "window id" in probe.stdout:
                return
            time.sleep(0.1)
        raise RuntimeError("the window manager did not start")

    def processes(self):
        """(pid, program name) of every process that carries this desktop's marker."""
        found = []
        needle = ("PP_BLACKBOX_MARKER=" + self.marker).encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if needle not in f.read().split(b"\0"):
                        continue
                with open(f"/proc/{entry}/stat") as f:
                    stat = f.read()
            except OSError:
                continue
            # A zombie has ended already; only its parent has yet to collect it.
            state = stat[stat.rfind(")") + 2:].split()[0]
            if state != "Z":
                found.append((int(entry), stat[stat.find("(") + 1:stat.rfind(")")]))
        return found

    def close(self):
        for process in (self._window_manager, self._bus, self._xvfb):
            if process and process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        # Services the bus started (the accessibility bus and registry) carry the marker too.
        for pid, _ in self.processes():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def make_work_dir(parent):
    parent = os.path.realpath(parent)
    os.makedirs(parent, exist_ok=True)
    return os.path.realpath(tempfile.mkdtemp(prefix="run-", dir=parent))


def remove_work_dir(path):
    shutil.rmtree(path, ignore_errors=True)
