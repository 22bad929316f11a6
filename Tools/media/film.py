"""Renders a .film file, an SVG picture whose numbers move, as an MP4 movie.

In the picture, {0>90@0.2-0.5} is a number that eases from 0 to 90 between those seconds; with "~" for ">" it
overshoots and settles.
"""

import re
import subprocess

from synth import RATE

SECONDS = 2
FRAME_RATE = 30
MOVING_NUMBER = re.compile(r"\{(-?[\d.]+)([>~])(-?[\d.]+)@([\d.]+)-([\d.]+)\}")


def _value(match, time):
    start, end, begins, ends = (float(match[group]) for group in (1, 3, 4, 5))
    left = 1 - min(max((time - begins) / (ends - begins), 0), 1)
    eased = 1 - 3.2 * left ** 3 + 2.2 * left ** 2 if match[2] == "~" else 1 - left ** 2 * (3 - 2 * left)
    return f"{start + (end - start) * eased:.4f}"


def _frame(picture, time):
    still = MOVING_NUMBER.sub(lambda match: _value(match, time), picture)
    return subprocess.run(["rsvg-convert"], input=still.encode(), capture_output=True, check=True).stdout


def render(path, sound_track):
    """Writes the movie beside its source. `sound_track` is a file of raw mono samples."""
    picture = path.read_text()
    frames = b"".join(_frame(picture, index / FRAME_RATE) for index in range(SECONDS * FRAME_RATE))
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "image2pipe", "-framerate", str(FRAME_RATE), "-i", "-",
                    "-f", "s16le", "-ar", str(RATE), "-i", sound_track, "-af", "apad", "-t", str(SECONDS),
                    "-c:v", "libx264", "-crf", "18", "-pix_fmt", "yuv420p", "-c:a", "aac", "-bitexact",
                    path.with_suffix(".mp4")], input=frames, check=True)
