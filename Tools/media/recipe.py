"""Renders the effects of a .recipes file as mono clips.

    NAME room=.4 loop=1.2       seconds of echo; the length of one lap, for a sound that loops
      LAYER at=.1 db=-6 times=3 every=.1 ...

A layer is one of the functions below, with its arguments. Each is brought to the same loudness before `db` applies,
starts `at` seconds in and may be repeated. A value such as 200>900>300 glides through those points.
"""

import zlib
from functools import partial

import numpy as np

import dsp
from source import options, read_blocks
from synth import RATE, Note, key_of

LEVEL_DB = -15
LEVEL_WINDOW = 0.05
ECHO_DB = -11
SILENCE_DB = -46
LONGEST = 6
FORMANTS = dict(a=(800, 1200, 2600), e=(500, 1900, 2600), i=(320, 2400, 3100), o=(480, 820, 2600), u=(330, 720, 2400))
METAL_PARTIALS = (1, 1.47, 2.09, 2.56, 3.39, 4.17)
WOOD_PARTIALS = (1, 2.57, 4.64)


def _time(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _glide(points, seconds):
    values = np.log([float(point) for point in str(points).split(">")])
    return np.exp(np.interp(_time(seconds), np.linspace(0, seconds, len(values)), values))


def _shape(samples, rise, fall, flutter=0):
    """Swells for `rise` seconds and dies away to nothing; a greater `fall` dies sooner."""
    time = np.arange(len(samples)) / RATE
    swell = np.sin(np.minimum(time / rise, 1) * np.pi / 2) ** 2
    decay = np.clip((time[-1] - time) / (time[-1] - rise), 0, 1) ** fall
    return samples * swell * decay * (0.6 + 0.4 * np.cos(2 * np.pi * flutter * time))


def _harmonics(hertz, count, slope):
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return sum(np.sin(n * phase) * (n * hertz < RATE / 3) / n ** slope for n in range(1, count + 1))


def _wobble(seconds, rate, depth):
    return 1 + depth * np.sin(2 * np.pi * rate * _time(seconds))


class Layers:
    def __init__(self, synth, name):
        self._synth = synth
        self._random = np.random.default_rng(zlib.crc32(name.encode()))

    def noise(self, hz, secs, q=1.2, rise=0.003, fall=3, flutter=0):
        """Air, a swish or a blast."""
        hiss = self._random.standard_normal(round(secs * RATE))
        for _ in range(2):
            hiss = dsp.band_pass(hiss, _glide(hz, secs), q * 0.65)
        return _shape(hiss, rise, fall, flutter)

    def tone(self, hz, secs, rich=3, slope=2, rise=0.003, fall=2.5, wobble=0, depth=0.06, flutter=0):
        """A thump, a bubble or a zap, with `rich` harmonics."""
        hertz = _glide(hz, secs) * _wobble(secs, wobble, depth)
        return _shape(_harmonics(hertz, int(rich), slope), rise, fall, flutter)

    def metal(self, hz, secs):
        return self._struck(METAL_PARTIALS, hz, secs)

    def wood(self, hz, secs):
        return self._struck(WOOD_PARTIALS, hz, secs)

    def grains(self, hz, secs, rate, q=3, rise=0.005, fall=1.5):
        """Crackle or rubble; with a high `q`, tinkling shards."""
        centres = _glide(hz, secs)
        out = np.zeros(centres.size)
        for start in self._random.integers(0, centres.size, round(rate * secs)):
            hertz = centres[start] * 2 ** self._random.uniform(-0.7, 0.7)
            time = _time(2 * q / hertz)[:out.size - start]
            ping = np.sin(2 * np.pi * hertz * time) * np.exp(-np.pi * hertz * time / q)
            out[start:start + time.size] += ping * self._random.uniform(0.3, 1)
        return _shape(out, rise, fall)

    def cry(self, hz, secs, vowels, size=1, growl=0, wobble=7, depth=0.02, rise=0.02, fall=1):
        """A creature's voice, moving through the vowels; a greater `size` is a bigger throat."""
        breath = self._random.standard_normal(round(secs * RATE))
        throat = _harmonics(_glide(hz, secs) * _wobble(secs, wobble, depth), 40, 1) + breath * (0.08 + 0.5 * growl)
        throat *= _wobble(secs, 31, growl)
        tracks = (">".join(str(FORMANTS[vowel][n] / size) for vowel in vowels) for n in range(3))
        voiced = sum(dsp.band_pass(throat, _glide(track, secs), 5) * share for track, share in zip(tracks, (1, .6, .2)))
        return _shape(voiced, rise, fall)

    def play(self, on, notes, step=0.08, secs=0.2, ring=0.5):
        """Notes on an instrument, one each `step`; "+" joins a chord, "." rests, and the last lasts `secs`."""
        steps = notes.split(",")
        last = len(steps) - 1
        played = [Note(index * step, secs if index == last else step * 0.95, key_of(name), 104)
                  for index, chord in enumerate(steps) for name in chord.split("+") if name != "."]
        samples = self._synth.play(on, played, last * step + secs + ring).mean(axis=1)
        return samples * np.minimum(np.arange(samples.size)[::-1] / (ring * RATE), 1) ** 2

    def _struck(self, partials, hertz, seconds):
        return sum(_shape(np.sin(2 * np.pi * hertz * ratio * _time(seconds)), 0.001, 3 + 2 * n) / (1 + n)
                   for n, ratio in enumerate(partials) if hertz * ratio < RATE / 3)


def read(path):
    """Each effect's name, with a function that renders it on a synth."""
    return {name: partial(_render, name, lines, **options(words)) for (name, *words), lines in read_blocks(path)}


def _loudness(samples):
    return dsp.loudest(samples, LEVEL_WINDOW)


def _add_layer(mix, make, at=0, db=0, times=1, every=0, **arguments):
    for repeat in range(int(times)):
        samples = make(**arguments)
        start = round((at + repeat * every) * RATE)
        mix[start:start + len(samples)] += samples * dsp.gain(db) / _loudness(samples)


def _render(name, lines, synth, room=0.25, loop=0):
    layers = Layers(synth, name)
    mix = np.zeros(LONGEST * RATE)
    for kind, *words in map(str.split, lines):
        _add_layer(mix, getattr(layers, kind), **options(words))
    mix = dsp.trim_band(mix + dsp.reverberate(mix, room, 0) * dsp.gain(ECHO_DB), 40, 11000)
    if loop:
        return dsp.level(dsp.close_loop(mix, loop), _loudness, LEVEL_DB)
    mix = dsp.level(mix, _loudness, LEVEL_DB)
    mix = mix[:np.flatnonzero(np.abs(mix[:-RATE]) > dsp.gain(SILENCE_DB))[-1]]
    ramp = np.arange(len(mix))
    return mix * np.minimum(ramp / (0.001 * RATE), 1) * np.minimum(ramp[::-1] / (0.02 * RATE), 1)
