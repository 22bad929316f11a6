"""Renders a .score file as a seamless stereo loop.

    tempo 96 / beats 4 / swing 0.1 / hall 2.0    beats a minute, beats a bar, delay of off-beats, seconds of echo
    chords                                       one a bar; "Gm,A" shares a bar
    phrase NAME                                  bars that voices quote as @NAME
    voice INSTRUMENT bars=1-8,17-24 db=-6 pan=-.3 shift=12 octave=3 hold=.9

The bars under a voice repeat until its range is full. A bar ends with "|" and its steps share it evenly. A step is
a note (F#4), a drum (kick), a degree of the bar's chord from `octave` up (1 3 5 8 10 12 15), the whole chord (*),
several of those joined by "+", a tie (-) or a rest (.). A trailing "'" plays it softly. Every voice is first
brought to the same loudness, so `db` is its place in the mix.
"""

import re

import numpy as np

import dsp
from source import options, read_blocks
from synth import Note, key_of, pitch_class

LEVEL_DB = -20
TAIL_SECONDS = 4
ECHO_DB = -9
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
                "sus": (0, 5, 7), "dim": (0, 3, 6)}
# degree: (which tone of the chord, octaves up)
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1), "15": (0, 2)}


class Score:
    def __init__(self, path):
        self.settings = dict(beats=4, swing=0, hall=1.8)
        self.chords, self.phrases, self.voices = [], {}, []
        for (kind, *words), lines in read_blocks(path):
            text = " ".join(lines)
            if kind == "chords":
                self.chords = [bar.split(",") for bar in text.split()]
            elif kind == "phrase":
                self.phrases[words[0]] = text
            elif kind == "voice":
                self.voices.append((words[0], text, options(words[1:])))
            else:
                self.settings[kind] = float(words[0])
        self.beats = int(self.settings["beats"])
        self.beat_seconds = 60 / self.settings["tempo"]
        self.seconds = len(self.chords) * self.beats * self.beat_seconds

    def render(self, synth):
        mix = sum(self._render_voice(synth, instrument, text, **settings) for instrument, text, settings in self.voices)
        mix = dsp.close_loop(mix, self.seconds)
        echo = np.stack([dsp.reverberate(mix[:, side], self.settings["hall"], side) for side in (0, 1)], axis=1)
        return dsp.level(dsp.trim_band(mix + echo * dsp.gain(ECHO_DB), 35, 14000), dsp.rms, LEVEL_DB)

    def _render_voice(self, synth, instrument, text, bars=None, db=0, pan=0, **playing):
        pattern = self._pattern(text)
        notes = []
        for span in (bars or f"1-{len(self.chords)}").split(","):
            first, last = map(int, span.split("-"))
            if (last - first + 1) % len(pattern):
                raise ValueError(f"the {len(pattern)} bars of the {instrument} do not fill bars {span}")
            notes += self._notes(pattern, range(first - 1, last), **playing)
        samples = synth.play(instrument, notes, self.seconds + TAIL_SECONDS)
        return samples * dsp.gain(db) / dsp.loudest(samples, 1.5) * np.sqrt([1 - pan, 1 + pan])

    def _pattern(self, text):
        text = re.sub(r"@(\w+)", lambda match: self.phrases[match[1]], text)
        pattern = [bar.split() for bar in text.split("|") if bar.strip()]
        for steps in pattern:
            if len(steps) > 2 and len(steps) % self.beats:
                raise ValueError(f"the bar '{' '.join(steps)}' does not divide into {self.beats} beats")
        return pattern

    def _notes(self, pattern, bars, shift=0, octave=3, hold=0.95):
        touch = np.random.default_rng(bars.start)
        notes, sounding = [], []
        for count, bar in enumerate(bars):
            steps = pattern[count % len(pattern)]
            for index, step in enumerate(steps):
                beat = self.beats * index / len(steps)
                start = self._time(bar * self.beats + beat)
                length = self._time(bar * self.beats + beat + self.beats / len(steps)) - start
                if step == "-":
                    for note in sounding:
                        note.length = start + length * hold - note.start
                    continue
                chord = self.chords[bar][len(self.chords[bar]) * index // len(steps)]
                velocity = (94 if beat == 0 else 86 if beat % 1 == 0 else 78) - (22 if step.endswith("'") else 0)
                sounding = [Note(start, length * hold, key + int(shift), velocity + int(touch.integers(-4, 5)))
                            for key in _keys(step.rstrip("'"), chord, int(octave))]
                notes += sounding
        return notes

    def _time(self, beat):
        return (beat + self.settings["swing"] * (1 - abs(2 * (beat % 1) - 1))) * self.beat_seconds


def _keys(step, chord, octave):
    root_name, shape = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    # Roots stay within a fifth of the octave's C, so that a bass line does not leap with the chord.
    floor = 12 * (octave + 1)
    root = floor + (pitch_class(root_name) + 4) % 12 - 4
    tones = [root + interval for interval in CHORD_SHAPES[shape]]
    keys = []
    for name in step.split("+"):
        if name == "*":
            keys += [floor - 5 + (tone - floor + 5) % 12 for tone in tones]
        elif name in DEGREES:
            tone, octaves = DEGREES[name]
            keys.append(tones[tone] + 12 * octaves)
        elif name != ".":
            keys.append(key_of(name))
    return keys
