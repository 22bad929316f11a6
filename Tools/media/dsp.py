"""Filters, rooms and levels, shared by the music and the effects."""

import numpy as np

from synth import RATE

CEILING_DB = -3  # leaves room for the overshoot of Vorbis


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(samples):
    return np.sqrt(np.mean(samples ** 2))


def loudest(samples, seconds):
    """The RMS level of the loudest stretch of that length."""
    width = round(seconds * RATE)
    power = samples ** 2 if samples.ndim == 1 else np.mean(samples ** 2, axis=1)
    total = np.cumsum(np.pad(power, (1, width)))
    return np.sqrt(np.max(total[width:] - total[:-width]) / width)


def band_pass(samples, hertz, q):
    """A resonant filter whose centre may move from sample to sample."""
    out = np.empty(len(samples))
    band = low = 0.0
    slopes = np.tan(np.pi * np.broadcast_to(hertz, len(samples)) / RATE)
    for i, (sample, g) in enumerate(zip(samples.tolist(), slopes.tolist())):
        out[i] = passed = (band + g * (sample - low)) / (1 + g * (g + 1 / q))
        band, low = 2 * passed - band, low + 2 * g * passed
    return out


def trim_band(samples, low_hertz, high_hertz):
    """Rolls off rumble and hiss. The signal is taken as a ring, so a loop stays one."""
    hertz = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low_hertz / hertz) ** 4) * (1 + (hertz / high_hertz) ** 4))
    return np.fft.irfft(np.fft.rfft(samples.T) * response, len(samples)).T


def reverberate(samples, seconds, seed):
    """The echo of one channel in a room that rings for so long. What passes the end comes round to the start."""
    time = np.arange(round(seconds * RATE)) / RATE
    noise = np.random.default_rng(seed).standard_normal((2, len(time)))
    response = (trim_band(noise[0], 200, 2500) * gain(-60 * time / seconds) +
                trim_band(noise[1], 2500, 7000) * gain(-130 * time / seconds) * 0.6) * np.minimum(time / 0.025, 1)
    response /= np.linalg.norm(response)
    return np.fft.irfft(np.fft.rfft(samples) * np.fft.rfft(response, len(samples)), len(samples))


def close_loop(samples, seconds):
    """Folds what rings on after `seconds` back over the start."""
    length = round(seconds * RATE)
    loop = np.zeros((length,) + samples.shape[1:])
    for start in range(0, len(samples), length):
        lap = samples[start:start + length]
        loop[:len(lap)] += lap
    return loop


def level(samples, measure, decibels):
    """Brings `measure` of the samples to a level, rounding off the peaks that would pass the ceiling."""
    ceiling = gain(CEILING_DB)
    knee = ceiling / 2

    def limited(x):
        over = np.maximum(np.abs(x) - knee, 0)
        return x + np.sign(x) * (knee * np.tanh(over / knee) - over)

    factor = gain(decibels) / measure(samples)
    for _ in range(3):
        factor *= gain(decibels) / measure(limited(samples * factor))
    return limited(samples * factor)
