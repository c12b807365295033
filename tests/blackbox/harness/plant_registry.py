#!/usr/bin/python3
"""Plants objects under the plug-in registry name that this process's id gives, then becomes
the program named by its arguments (exec keeps the id, so the program finds them):
    plant_registry.py <program> [arguments...]
In shared memory: an object open to everyone, owned by the user "nobody" where this runs as
root (a second user), else by the same user. In the private runtime folder: an object of the
same user. Both hold an address that faults when followed."""

import os
import pwd
import sys

FORGED = b"\x41" * 16  # an anchor address and a seal, as the registry lays them out


def name():
    return f"{os.getpid()}Plug3.0"


def shared_memory_object():
    return os.path.join("/dev/shm", name())


def plant(path, mode, owner):
    with open(path, "wb") as f:
        f.write(FORGED)
    os.chmod(path, mode)
    os.chown(path, owner, owner)


def main():
    other = pwd.getpwnam("nobody").pw_uid if os.geteuid() == 0 else os.geteuid()
    plant(shared_memory_object(), 0o666, other)
    plant(os.path.join(os.environ["XDG_RUNTIME_DIR"], name()), 0o600, os.geteuid())
    os.execv(sys.argv[1], sys.argv[1:])


if __name__ == "__main__":
    main()
