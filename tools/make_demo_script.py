#!/usr/bin/env python3
"""Writes the demo run's scripted input: assets/Demo/demo_run.txt for the 1080 x 1920 headless
screen and assets/Demo/demo_run_window.txt for the 540 x 960 window (the same gestures, half the
pixels). Run from the checkout root after changing the plan below, and commit both files.

The demo plays a whole run from a fresh install: the terms accepted, the tutorial tapped away, the
start popup closed, towers bought and merged while the first levels are played, then no more
buying until the run is lost, and on the results popup the pendulum stopped (the simulated video
watched) before the next run's start popup closes.

Bought towers land on a random free cell, so merges do not aim at known towers: a sweep drags every
other cell onto one target cell. The first tower it meets moves onto the empty target, each later
one of the same level merges into it, and any other drag does nothing (an empty cell, another level).
"""
import pathlib

# Screen points (pixels from the bottom-left corner) on the 1080 x 1920 screen.
ACCEPT_TERMS = (540, 790)
BACKGROUND = (540, 200)  # the tutorial ends and the start popup closes on a tap
BUY = (540, 280)
STOP_PENDULUM = (540, 580)
# Cell (column, row) -> its centre through the game camera (0, 12.5, -9.5), 42 degrees down, 60 degree
# field of view; row 3 is the front row, nearest the enemies.
CELLS = {
    (0, 0): (296, 523), (0, 1): (313, 654), (0, 2): (327, 769), (0, 3): (340, 869),
    (1, 0): (459, 523), (1, 1): (464, 654), (1, 2): (469, 769), (1, 3): (473, 869),
    (2, 0): (621, 523), (2, 1): (616, 654), (2, 2): (611, 769), (2, 3): (607, 869),
    (3, 0): (784, 523), (3, 1): (767, 654), (3, 2): (753, 769), (3, 3): (740, 869),
}
DRAG_FRAMES = 10
DRAG_GAP = 0.25  # seconds from one drag to the next
BUY_GAP = 0.3


class Script:
    def __init__(self):
        self.lines = []  # (seconds, comment or None, action text)

    def comment(self, seconds, text):
        self.lines.append((seconds, "# " + text, None))

    def tap(self, seconds, point):
        self.lines.append((seconds, None, "tap {} {}".format(*point)))

    def buy(self, seconds, count):
        for i in range(count):
            self.tap(seconds + i * BUY_GAP, BUY)
        return seconds + count * BUY_GAP

    def sweep(self, seconds, target, skip=()):
        """Drags every cell but the target (and `skip`) onto the target; returns the end time."""
        to = CELLS[target]
        for cell, start in CELLS.items():
            if cell == target or cell in skip:
                continue
            self.lines.append((seconds, None, "drag {} {} {} {} {}".format(*start, *to, DRAG_FRAMES)))
            seconds += DRAG_GAP
        return seconds

    def write(self, path, scale):
        out = ["# Written by tools/make_demo_script.py: the demo run's input on the {} x {} screen.".format(
            int(1080 * scale), int(1920 * scale)),
            "# A whole run from a fresh install; tools/play.sh plays it headless."]
        for seconds, comment, action in self.lines:
            if comment:
                out.append(comment)
                continue
            words = action.split()
            numbers = [str(round(int(w) * scale)) for w in words[1:]]
            if words[0] == "drag":
                numbers[-1] = words[-1]  # frames, not pixels
            out.append("@{:g}s {} {}".format(round(seconds, 2), words[0], " ".join(numbers)))
        pathlib.Path(path).write_text("\n".join(out) + "\n")


def plan():
    s = Script()
    s.comment(1, "the terms accepted, the tutorial tapped away, the start popup closed")
    s.tap(1, ACCEPT_TERMS)
    s.tap(2, BACKGROUND)
    s.tap(3, BACKGROUND)
    s.comment(3.5, "the starting coins buy two towers, merged on the front row")
    t = s.buy(3.5, 2)
    s.sweep(t + 0.2, (1, 3))
    s.comment(30, "the first kills buy one more; then no more buying")
    s.buy(30, 1)
    s.comment(138, "the run is lost in the second level: the pendulum is stopped once the results popup is up")
    for i in range(40):
        s.tap(138 + 1.5 * i, STOP_PENDULUM)
    return s


if __name__ == "__main__":
    script = plan()
    pathlib.Path("assets/Demo").mkdir(parents=True, exist_ok=True)
    script.write("assets/Demo/demo_run.txt", 1.0)
    script.write("assets/Demo/demo_run_window.txt", 0.5)
