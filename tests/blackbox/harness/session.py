"""One scenario's world: the private desktop, a scratch folder, the folder for what the
scenario leaves for people to look at (screenshots, the program's output), and real input."""

import os
import subprocess

from . import ui
from .program import Program


class Session:
    def __init__(self, desktop, stage, artifacts, scratch):
        self.desktop = desktop
        self.stage = stage
        self.artifacts = artifacts
        self.scratch = scratch
        self.input = ui.Input(desktop.env)
        self.programs = []

    def artifact(self, name):
        return os.path.join(self.artifacts, name)

    def folder(self, *parts):
        """A fresh folder below the scratch folder."""
        path = os.path.join(self.scratch, *parts)
        os.makedirs(path, exist_ok=True)
        return path

    def start_program(self, arguments=(), prefix=()):
        program = Program(self, arguments, prefix)
        self.programs.append(program)
        return program

    def screenshot(self, name):
        path = self.artifact(name + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.desktop.env, check=True)
        return path

    def converters_running(self):
        """The converter processes of this desktop that are still running."""
        return [p for p in self.desktop.processes() if p[1] == "pdf2swf"]

    def end(self):
        for program in self.programs:
            program.kill()
