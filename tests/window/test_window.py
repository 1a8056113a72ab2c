"""The program in its real window. HOLLOWMERE names the program."""

import os
import resource
import signal
import subprocess
import unittest
from pathlib import Path

from desktop import ALERT_BUTTON, BLACK, PATIENCE, TEXT_FIELD, Desktop, Game, wait_until


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())
        self.game = Game(self.desktop, os.environ["HOLLOWMERE"])

    def start_in_the_hamlet(self):
        self.game.launch()
        self.game.wait_for_menu()
        self.game.create_character("Wren")

    def assert_refuses(self, message):
        """The game says why it cannot go on, once, and ends without a tap."""
        wait_until(lambda: message in self.game.output.read_text(), f'"{message}"')
        self.assertEqual(self.game.process.wait(PATIENCE), 1)
        self.assertEqual(self.game.output.read_text().count("hollowmere:"), 1)

    def test_a_killed_game_goes_on_where_it_was(self):
        self.start_in_the_hamlet()
        self.game.enter_dungeon()
        before = self.game.character()
        self.assertEqual(before[:2], ("Wren", 1))

        self.game.end(signal.SIGKILL)
        self.game.launch()
        self.game.wait_for_map()
        self.assertEqual(self.game.end(signal.SIGTERM), 0)
        self.assertEqual(self.game.character(), before)
        self.assertEqual(self.game.query("PRAGMA integrity_check"), [("ok",)])
        self.assertEqual(self.game.output.read_text(), "Save State\n")

    def test_a_question_leaves_the_map_open(self):
        self.start_in_the_hamlet()
        self.game.walk_to_the_entrance()
        name, area, x, y = self.game.character()
        self.game.tap_towards(0, -1)
        wait_until(lambda: self.game.character() == (name, area, x, y - 1), "a step off the entrance")
        self.assertEqual(self.desktop.colour_at(280, 290), ALERT_BUTTON)
        self.desktop.tap(280, 290)
        wait_until(lambda: self.game.character()[1] == 1, "the first level")
        self.game.wait_for_map()
        # The way back up from the first level leads to where the hero stood when he said yes.
        links = wait_until(
            lambda: self.game.query("SELECT to_x, to_y FROM area_connections WHERE level = 1"),
            "the way back up")
        self.assertEqual(links, [(x, y - 1)])

    def test_the_picture_and_the_taps_follow_a_resized_window(self):
        self.game.launch()
        self.game.wait_for_menu()
        self.desktop.command_window("windowsize", 640, 480)
        self.desktop.wait_for_colour(BLACK, (270, 445), "the window to shrink")
        for x, y in (160, 225), (160, 450), (160, 450):
            self.desktop.tap(x, y // 2)
        self.desktop.wait_for_colour(TEXT_FIELD, (260, 55 // 2), "the name screen at half height")

    def test_minimising_suspends_and_an_interrupt_is_an_exit(self):
        self.start_in_the_hamlet()
        self.desktop.command_window("windowunmap")
        wait_until(lambda: "Save State" in self.game.output.read_text(), "the suspension")
        self.desktop.command_window("windowmap")
        self.game.wait_for_map()
        self.game.enter_dungeon()
        self.assertEqual(self.game.end(signal.SIGINT), 0)
        self.assertEqual(self.game.output.read_text().count("Save State"), 2)

    def test_a_second_copy_is_refused(self):
        self.game.launch()
        self.game.wait_for_menu()
        first = self.game.process
        self.game.launch()
        self.assert_refuses("another running copy")
        self.assertIsNone(first.poll())

    def test_a_full_disk_ends_the_game_and_spares_the_save(self):
        self.start_in_the_hamlet()
        before = self.game.character()
        resource.prlimit(self.game.process.pid, resource.RLIMIT_FSIZE, (1024, 1024))
        self.game.tap_towards(1, 0)
        self.assert_refuses("cannot be saved")
        self.assertEqual(self.game.character(), before)

    def test_an_installed_game_finds_its_resources(self):
        prefix = self.desktop.folder / "prefix"
        subprocess.run(["cmake", "--install", Path(self.game.program).parent, "--prefix", prefix],
                       check=True, capture_output=True)
        self.game.program = prefix / "bin/hollowmere"
        self.game.launch(cwd="/")
        self.game.wait_for_menu()
        self.assertEqual(self.game.end(signal.SIGTERM), 0)

        (prefix / "share/hollowmere2/resources.db").unlink()
        self.game.launch(cwd="/")
        self.assert_refuses("is missing")

    def test_an_unknown_option_gives_the_usage(self):
        done = subprocess.run([self.game.program, "--fast"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("Usage:", done.stderr)
