"""Synthesises a sound effect from its recipe. assets/Sound/README.md describes the format."""

import math
import random
from array import array
from dataclasses import dataclass
from itertools import accumulate
from pathlib import Path

from .job import BakeError
from .scores import RATE, compile_score, perform

# An effect starts twice in phase, so twice this stays just below full scale.
EFFECT_CEILING = 0.47
_LOUDNESS_WINDOW = RATE // 10
_RELEASE = RATE // 200
_RUMBLE_HZ = 35

# Each wave is a handful of (frequency ratio, strength) partials, which keeps it soft and unaliased.
_WAVES = {
    "sine": ((1, 1),),
    "triangle": ((1, 1), (3, -1 / 9), (5, 1 / 25)),
    "square": tuple((n, 1 / n) for n in (1, 3, 5, 7)),
    "saw": tuple((n, 1 / n) for n in range(1, 9)),
    "wood": ((1, 1), (2.57, 0.3), (4.1, 0.1)),
    "metal": ((1, 1), (1.51, 0.35), (2.76, 0.3), (4.07, 0.12)),
}


def _numbers(separator: str):
    return lambda text: tuple(float(word) for word in text.split(separator))


_PARSERS = {"at": _numbers(","), "pitch": _numbers(">"), "wave": str, "play": str, "program": int}


@dataclass
class Layer:
    """One line of a recipe."""

    kind: str
    at: tuple = (0.0,)
    length: float = 0.2
    gain: float = 1.0
    attack: float = 0.002
    decay: float = 2.0
    pitch: tuple = (440.0,)
    rise: float = 0.0
    fade: float = 1.0
    wave: str = "sine"
    vibrato: float = 0.0
    tremolo: float = 0.0
    rate: float = 12.0
    q: float = 1.0
    program: int = 0
    step: float = 0.08
    play: str = ""


def parse(text: str) -> tuple[float, list[Layer]]:
    """Gives the level in dB and the layers."""
    level, layers = None, []
    for number, line in enumerate(text.splitlines(), 1):
        words = line.partition("#")[0].split()
        try:
            if words[:1] == ["level"]:
                level = float(words[1])
            elif words:
                layers.append(_parse_layer(words))
        except (ValueError, TypeError, IndexError) as error:
            raise BakeError(f"line {number}: {error}") from None
    if level is None or not layers:
        raise BakeError("a recipe needs a level and at least one layer")
    return level, layers


def _parse_layer(words: list[str]) -> Layer:
    settings = dict(word.split("=", 1) for word in words[1:])
    layer = Layer(words[0], **{key: _PARSERS.get(key, float)(text) for key, text in settings.items()})
    if layer.kind not in ("tone", "noise", "notes"):
        raise ValueError(f"unknown layer '{layer.kind}'")
    if layer.wave not in _WAVES:
        raise ValueError(f"unknown wave '{layer.wave}'")
    if min(*layer.pitch, layer.attack, layer.q, layer.step) <= 0 or layer.length <= layer.attack:
        raise ValueError("pitch, attack, q and step must be positive, and length above attack")
    return layer


def synthesise(recipe: Path, scratch: Path) -> list[float]:
    """The effect's mono samples, at its level."""
    level, layers = parse(recipe.read_text(encoding="utf-8"))
    dice = random.Random(recipe.stem)
    mix = [0.0] * (round(max(max(layer.at) + layer.length for layer in layers) * RATE) + 1)
    for layer in layers:
        for repeat, start in enumerate(layer.at):
            samples = _shaped(_source(layer, layer.rise * repeat, dice, scratch), layer)
            gain = layer.gain * layer.fade ** repeat
            for index, sample in enumerate(samples, int(start * RATE)):
                mix[index] += gain * sample
    return _levelled(_without_rumble(mix), level)


def _source(layer: Layer, semitones: float, dice: random.Random, scratch: Path) -> list[float]:
    if layer.kind == "notes":
        return _notes(layer, scratch)
    pitches = _pitches(layer, semitones)
    return _tone(pitches, layer.wave) if layer.kind == "tone" else _noise(pitches, layer.q, dice)


def _pitches(layer: Layer, semitones: float) -> list[float]:
    """The frequency at each sample, gliding through evenly spaced points."""
    points = layer.pitch if len(layer.pitch) > 1 else layer.pitch * 2
    count = int(layer.length * RATE)
    pitches = []
    for index in range(count):
        leg, along = divmod(index / count * (len(points) - 1), 1)
        start, end = points[int(leg)], points[int(leg) + 1]
        bend = semitones + layer.vibrato * math.sin(math.tau * layer.rate * index / RATE)
        pitches.append(start * (end / start) ** along * 2 ** (bend / 12))
    return pitches


def _tone(pitches: list[float], wave: str) -> list[float]:
    partials = [partial for partial in _WAVES[wave] if partial[0] * max(pitches) < RATE / 2]
    return [sum(strength * math.sin(ratio * phase) for ratio, strength in partials)
            for phase in accumulate(math.tau * pitch / RATE for pitch in pitches)]


def _noise(pitches: list[float], q: float, dice: random.Random) -> list[float]:
    """Noise through a gliding band-pass filter, with the hiss above the band rolled off."""
    samples, band_state, low_state, smooth = [], 0.0, 0.0, 0.0
    for pitch in pitches:
        g = math.tan(math.pi * min(pitch / RATE, 0.45))
        band = (band_state + g * (dice.uniform(-1, 1) - low_state)) / (1 + g * (g + 1 / q))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        smooth += (band - smooth) * min(1, 3 * g)
        samples.append(smooth / math.sqrt(g))
    return samples


def _notes(layer: Layer, scratch: Path) -> list[float]:
    score, midi, raw = (scratch / name for name in ("notes.abc", "notes.mid", "notes.f32"))
    score.write_text(f"X:1\nT:Notes\nM:none\nL:1/16\nQ:1/4={round(15 / layer.step)}\nK:C\n"
                     f"%%MIDI program {layer.program}\n%%MIDI control 91 50\n"
                     f"%%MIDI beat 100 100 100 1\n%%MIDI chordattack 0\n{layer.play}\n")
    compile_score(score, midi)
    perform(midi, raw)
    stereo = array("f", raw.read_bytes())[:2 * int(layer.length * RATE)]
    return [left + right for left, right in zip(stereo[::2], stereo[1::2])]


def _shaped(samples: list[float], layer: Layer) -> list[float]:
    """Applies the envelope and scales the peak to 1, so that gains compare across kinds."""
    attack, count = layer.attack * RATE, len(samples)
    shaped = []
    for index, sample in enumerate(samples):
        if index < attack:
            swell = index / attack
        else:
            swell = ((count - index) / (count - attack)) ** layer.decay
        flutter = 1 - layer.tremolo * math.sin(math.pi * layer.rate * index / RATE) ** 2
        shaped.append(sample * swell * flutter * min(1, (count - index) / _RELEASE))
    peak = max(map(abs, shaped))
    if peak < 1e-5:
        raise BakeError(f"a {layer.kind} layer is silent")
    return [sample / peak for sample in shaped]


def _without_rumble(samples: list[float]) -> list[float]:
    drift = accumulate(samples, lambda low, x: low + (x - low) * math.tau * _RUMBLE_HZ / RATE)
    return [(sample - low) * min(1, (len(samples) - 1 - index) / _RELEASE)
            for index, (sample, low) in enumerate(zip(samples, drift))]


def _levelled(samples: list[float], level: float) -> list[float]:
    """Brings the loudest tenth of a second to the level, as far as the ceiling allows."""
    energy = [0.0] * _LOUDNESS_WINDOW + list(accumulate(sample * sample for sample in samples))
    loudest = max(end - start for start, end in zip(energy, energy[_LOUDNESS_WINDOW:]))
    gain = min(10 ** (level / 20) / math.sqrt(loudest / _LOUDNESS_WINDOW),
               EFFECT_CEILING / max(map(abs, samples)))
    return [sample * gain for sample in samples]
