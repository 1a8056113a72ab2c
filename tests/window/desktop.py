"""The real program on a private X server: tap it, look at its pixels and read its save.

Nothing here sleeps for a fixed time. Each step waits until its effect can be seen, so a busy
machine only makes it slower.
"""

import contextlib
import mmap
import os
import sqlite3
import struct
import subprocess
import tempfile
import time
from pathlib import Path

SCALE = 2  # Pixels to a unit of the game's screen.
WIDTH, HEIGHT = 320 * SCALE, 480 * SCALE
PATIENCE = 60  # Seconds.

BLACK = (0, 0, 0)
HEALTH_BAR = (255, 0, 0)
TEXT_FIELD = (244, 240, 230)
ALERT_BUTTON = (62, 54, 78)

PLAYER_ON_SCREEN = (144, 176)
CELL = 32
WAY_TO_THE_DUNGEON = [(1, 1), (1, 1), (0, 1)]


def wait_until(condition, what):
    """Returns the first true result of `condition`."""
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(0.005)
    return result


class Desktop(contextlib.ExitStack):
    """A screen that the game's window fills exactly. Leaving it ends all that it has started."""

    def __init__(self):
        super().__init__()
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        server = self.enter_context(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-noreset",
             "-nocursor", "-fbdir", self.folder],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        self.callback(server.terminate)
        self.environment["DISPLAY"] = f":{int(server.stdout.readline())}"
        with open(self.folder / "Xvfb_screen0", "rb") as file:
            self.dump = self.enter_context(mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ))

    def start(self, *command, **options):
        process = self.enter_context(
            subprocess.Popen(command, env=self.environment, text=True, **options))
        self.callback(process.kill)
        return process

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True,
                       timeout=PATIENCE)

    def tap(self, x, y):
        self.xdotool("mousemove", x * SCALE, y * SCALE, "click", "--delay", 0, 1)

    def command_window(self, command, *arguments):
        self.xdotool("search", "--name", "^Hollowmere 2$", command, "%1", *arguments)

    def rows(self, top, bottom):
        """The pixels between two heights, which end the server's dump of its screen."""
        row = 4 * WIDTH * SCALE
        start = len(self.dump) - 4 * WIDTH * HEIGHT
        return self.dump[start + top * row:start + bottom * row]

    def colour_at(self, x, y):
        blue, green, red = struct.unpack_from("BBB", self.rows(y, y + 1), 4 * x * SCALE)
        return red, green, blue

    def wait_for_colour(self, colour, at, what):
        wait_until(lambda: self.colour_at(*at) == colour, what)


class Game:
    """One run of the program after another, on the same save."""

    def __init__(self, desktop, program):
        self.desktop = desktop
        self.program = program
        self.save = desktop.folder / "save"
        self.output = desktop.folder / "output"
        self.process = None

    def launch(self, **options):
        with open(self.output, "w") as output:
            self.process = self.desktop.start(self.program, "--save-dir", self.save, stdout=output,
                                              stderr=output, **options)

    def end(self, signal):
        """Returns the exit code, once the window has gone."""
        self.process.send_signal(signal)
        code = self.process.wait(PATIENCE)
        wait_until(lambda: not any(self.desktop.rows(0, 480)), "an empty screen")
        return code

    def query(self, sql):
        """Reads a copy, since a running game locks its save; nothing while the save changes."""
        def read():
            files = [self.save / "data.db", self.save / "data.db-wal"]
            return {file.name: file.read_bytes() for file in files if file.exists()}

        files = read()
        if files != read():
            return None
        with tempfile.TemporaryDirectory(dir=self.desktop.folder) as folder:
            for name, content in files.items():
                Path(folder, name).write_bytes(content)
            with contextlib.closing(sqlite3.connect(Path(folder, "data.db"))) as copy:
                return copy.execute(sql).fetchall()

    def character(self):
        """The saved name, area, x and y."""
        sql = "SELECT name, current_area, adventurer_x, adventurer_y FROM character"
        return wait_until(lambda: self.query(sql), "a saved character")[0]

    def wait_for_menu(self):
        wait_until(lambda: self.desktop.colour_at(270, 445) != BLACK, "the main menu")

    def wait_for_map(self):
        self.desktop.wait_for_colour(HEALTH_BAR, (100, 16), "the play screen")

    def create_character(self, name):
        desktop = self.desktop
        # New Adventure, then Next after the race and after the trait. Each changes the title.
        for button in (160, 225), (160, 450), (160, 450):
            title = desktop.rows(10, 35)
            desktop.tap(*button)
            wait_until(lambda: desktop.rows(10, 35) != title, "the next screen")
        desktop.wait_for_colour(TEXT_FIELD, (260, 55), "the name screen")
        unfocused = desktop.rows(45, 65)
        desktop.tap(260, 55)
        wait_until(lambda: desktop.rows(45, 65) != unfocused, "the caret")
        desktop.xdotool("key", "--repeat", 20, "--delay", 0, "BackSpace", "type", name)
        desktop.tap(160, 440)
        self.wait_for_map()

    def tap_towards(self, across, down):
        self.desktop.tap(PLAYER_ON_SCREEN[0] + across * CELL, PLAYER_ON_SCREEN[1] + down * CELL)

    def walk_to_the_entrance(self):
        for across, down in WAY_TO_THE_DUNGEON:
            _, _, x, y = self.character()
            self.tap_towards(across, down)
            wait_until(lambda: self.character()[2:] == (x + across, y + down), "a step")
        self.desktop.wait_for_colour(ALERT_BUTTON, (280, 290), "the question at the entrance")

    def enter_dungeon(self):
        self.walk_to_the_entrance()
        self.desktop.tap(280, 290)
        wait_until(lambda: self.character()[1] == 1, "the first level")
        self.wait_for_map()
