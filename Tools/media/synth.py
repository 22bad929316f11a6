"""Plays notes on the General MIDI sound font through FluidSynth's library."""

import ctypes
import ctypes.util
import re
from dataclasses import dataclass

import numpy as np

RATE = 44100
SOUND_FONT = b"/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"

INSTRUMENTS = dict(
    piano=0, harpsichord=6, celesta=8, glockenspiel=9, musicbox=10, vibraphone=11, marimba=12, xylophone=13,
    bells=14, dulcimer=15, organ=19, accordion=21, guitar=24, steelguitar=25, upright=32, bass=33, violin=40,
    cello=42, contrabass=43, tremolo=44, pizzicato=45, harp=46, timpani=47, strings=48, slowstrings=49, choir=52,
    oohs=53, trumpet=56, trombone=57, tuba=58, horn=60, brass=61, oboe=68, englishhorn=69, bassoon=70, clarinet=71,
    piccolo=72, flute=73, recorder=74, panflute=75, whistle=78, ocarina=79, warmpad=89, sitar=104, koto=107,
    kalimba=108, tinkle=112, woodblock=115, taiko=116)
DRUM_KIT = "drums"
DRUMS = dict(
    kick=36, rim=37, snare=38, clap=39, lowtom=41, hat=42, tom=45, openhat=46, hightom=48, crash=49, tamb=54,
    splash=55, bongo=60, lowbongo=61, slap=62, conga=63, lowconga=64, claves=75, block=76, lowblock=77,
    triangle=81, shaker=82, sleigh=83, chimes=84, castanet=85)

_DRUM_BANK = 128
_SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)


@dataclass
class Note:
    start: float
    length: float
    key: int
    velocity: int


def pitch_class(name):
    """The semitone of "C", "F#" or "Bb" above C."""
    return _SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")


def key_of(name):
    """The MIDI key of a note such as "F#4", or of a drum."""
    if name in DRUMS:
        return DRUMS[name]
    match = re.fullmatch(r"([A-G][#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is neither a note nor a drum")
    return pitch_class(match[1]) + 12 * (int(match[2]) + 1)


class Synth:
    def __init__(self):
        self._lib = ctypes.CDLL(ctypes.util.find_library("fluidsynth"))
        self._lib.new_fluid_settings.restype = self._lib.new_fluid_synth.restype = ctypes.c_void_p
        settings = ctypes.c_void_p(self._lib.new_fluid_settings())
        self._lib.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(RATE))
        for name, value in (("reverb.active", 0), ("chorus.active", 0), ("dynamic-sample-loading", 1)):
            self._lib.fluid_settings_setint(settings, f"synth.{name}".encode(), value)
        self._synth = ctypes.c_void_p(self._lib.new_fluid_synth(settings))
        self._font = self._call("sfload", SOUND_FONT, 0)
        if self._font < 0:
            raise OSError("the sound font is missing: install musescore-general-soundfont-small")

    def play(self, instrument, notes, seconds):
        """The notes on one instrument, dry, as `seconds` of stereo samples."""
        bank, program = (_DRUM_BANK, 0) if instrument == DRUM_KIT else (0, INSTRUMENTS[instrument])
        self._call("program_select", 0, self._font, bank, program)
        out = np.zeros((round(seconds * RATE), 2), np.float32)
        # A release sorts before a strike at the same time, so that a repeated note sounds again.
        events = sorted([(n.start, n.velocity, n.key) for n in notes] + [(n.start + n.length, 0, n.key) for n in notes])
        done = 0
        for time, velocity, key in events:
            until = min(round(time * RATE), len(out))
            self._write(out[done:until])
            self._call("noteon", 0, key, velocity)
            done = until
        self._write(out[done:])
        self._call("all_sounds_off", 0)
        self._write(np.zeros((RATE // 10, 2), np.float32))
        return out.astype(float)

    def _write(self, block):
        samples = ctypes.c_void_p(block.ctypes.data)
        self._call("write_float", len(block), samples, 0, 2, samples, 1, 2)

    def _call(self, name, *arguments):
        return getattr(self._lib, "fluid_synth_" + name)(self._synth, *arguments)
