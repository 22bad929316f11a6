#!/usr/bin/python3
"""Remakes the .ogg files under Assets/Sound and the .mp4 files under Assets/Movie from the sources beside them.

Needs python3-numpy, libfluidsynth3, musescore-general-soundfont-small, vorbis-tools and, for a movie, ffmpeg.
"""

import argparse
import subprocess
import tempfile
from functools import partial
from pathlib import Path

import film
import recipe
from score import Score
from synth import RATE, Synth

ASSETS = Path(__file__).resolve().parents[2] / "Assets"
QUALITY = 4


def pcm(samples):
    return (samples * 32767).round().astype("<i2").tobytes()


def make_clip(render, path, synth):
    samples = render(synth)
    # A fixed serial number keeps a clip that did not change the same, byte for byte.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={samples.ndim}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={QUALITY}", f"--output={path}", "-"], input=pcm(samples), check=True)


def make_movie(path, synth):
    with tempfile.NamedTemporaryFile(buffering=0) as sound_track:
        sound_track.write(pcm(recipe.read(path.with_suffix(".recipes"))["track"](synth)))
        film.render(path.with_suffix(".film"), sound_track.name)


def products():
    """Each file that can be remade, with the function that makes it."""
    for path in sorted(ASSETS.glob("Sound/*/*.score")):
        yield path.with_suffix(".ogg"), partial(make_clip, Score(path).render)
    for path in sorted(ASSETS.glob("Sound/*/*.recipes")):
        for name, render in recipe.read(path).items():
            yield path.with_name(name + ".ogg"), partial(make_clip, render)
    for path in sorted(ASSETS.glob("Movie/*.film")):
        yield path.with_suffix(".mp4"), make_movie


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the clips or folders to remake; all when none is given")
    names = set(parser.parse_args().names)
    synth = Synth()
    for path, make in products():
        if not names or names & {path.stem, path.parent.name}:
            make(path, synth)
            print(path.relative_to(ASSETS))


if __name__ == "__main__":
    main()
