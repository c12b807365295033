"""Objects planted under the plug-in registry name the program is going to use (another user's
in shared memory, a forged one in the private runtime folder, both holding an address that
faults when followed): the main window shows, the program names the other user's object in
one line of its output, leaves it as it was and ends normally. Run by an ordinary user, both objects are that user's own and simply go."""

import os
import sys

from harness import plant_registry


def run(session):
    program = session.start_program(prefix=[sys.executable, plant_registry.__file__])
    shared = os.path.join("/dev/shm", f"{program.process.pid}Plug3.0")
    try:
        session.screenshot("window-beside-planted-objects")
        assert program.button("Add File").showing
        assert program.close() == 0
        with open(program.log_path, errors="replace") as log:
            lines = [line for line in log.read().splitlines() if line.startswith("launcher:")]
        if os.geteuid() == 0:
            with open(shared, "rb") as f:
                assert f.read() == plant_registry.FORGED, "the other user's object was changed"
            assert lines == [f"launcher: {shared} is held by user nobody (uid {os.stat(shared).st_uid}) and is "
                             "not used; the plug-in registry lives elsewhere"], lines
        else:
            # Run as an ordinary user both objects are that user's own: leftovers, removed.
            assert not os.path.exists(shared) and lines == [], lines
    finally:
        if os.path.exists(shared):
            os.remove(shared)
