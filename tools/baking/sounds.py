"""Bakes scores into Sound/Bgm/*.ogg and effect recipes into Sound/Sfx/*.wav."""

import math
import operator
import re
import tempfile
import wave
from array import array
from functools import partial
from pathlib import Path
from typing import Iterable

from . import recipes, scores
from .job import BakeError, Job, output
from .scores import RATE, run_tool

MUSIC_LUFS = -16.0  # Where phone games usually sit.
MUSIC_CEILING_DB = -1.0  # Room for the encoder's overshoot; the game's limiter takes care of the rest.
_FANFARE_RING_SECONDS = 1.5
_RAW_STEREO = ("-t", "f32", "-r", RATE, "-c", 2)


def jobs(assets: Path) -> Iterable[Job]:
    shared = [Path(__file__), Path(scores.__file__)]
    kinds = (("Sound/Bgm/*.abc", ".ogg", _bake_music, shared),
             ("Sound/Sfx/*.sfx", ".wav", _bake_effect, [*shared, Path(recipes.__file__)]))
    for pattern, suffix, bake, code in kinds:
        for source in sorted(assets.glob(pattern)):
            name = source.relative_to(assets)
            yield Job(name.as_posix(), [source, *code],
                      partial(_run, bake, source, name.with_suffix(suffix).as_posix()))


def _run(bake, source: Path, resource: str, out: Path) -> None:
    with tempfile.TemporaryDirectory() as scratch:
        try:
            bake(source, output(out, resource), Path(scratch))
        except BakeError as error:
            raise BakeError(f"{source}: {error}") from None


def _bake_effect(recipe: Path, target: Path, scratch: Path) -> None:
    samples = array("h", (round(sample * 32767) for sample in recipes.synthesise(recipe, scratch)))
    with wave.open(str(target), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())


def _bake_music(score: Path, target: Path, scratch: Path) -> None:
    midi, played, cut, master = (scratch / name for name in ("a.mid", "a.f32", "cut.wav", "master.wav"))
    scores.compile_score(score, midi)
    seconds = scores.written_seconds(midi)
    scores.perform(midi, played)
    # What a small speaker cannot play would only use up headroom.
    shaped = scratch / "shaped.wav"
    run_tool("sox", *_RAW_STEREO, played, shaped, "highpass", 45)
    if re.search(r"^R:fanfare", score.read_text(encoding="utf-8"), re.MULTILINE):
        run_tool("sox", shaped, cut, "fade", "q", 0, seconds + _FANFARE_RING_SECONDS, _FANFARE_RING_SECONDS)
    else:
        _fold_into_loop(shaped, cut, round(seconds * RATE), scratch)
    run_tool("sox", "-R", cut, "-b", 16, master, "gain", _levelling_gain(cut, scratch))
    run_tool("oggenc", "--quiet", "--quality", 4, "--serial", 1, "-o", target, master)


def _fold_into_loop(played: Path, loop: Path, frames: int, scratch: Path) -> None:
    """Mixes what rings on after the last bar onto the first, so that the loop has no seam."""
    tail = scratch / "tail.wav"
    run_tool("sox", played, tail, "trim", f"{frames}s")
    run_tool("sox", "-m", "-v", 1, played, "-v", 1, tail, loop, "trim", 0, f"{frames}s")


def _levelling_gain(sound: Path, scratch: Path) -> float:
    report = run_tool("sox", sound, "-n", "stats")
    peak = float(re.search(r"Pk lev dB\s+(\S+)", report)[1])
    if peak < -80:
        raise BakeError("it is silent")
    return min(MUSIC_LUFS - loudness(sound, scratch), MUSIC_CEILING_DB - peak)


def loudness(sound: Path, scratch: Path) -> float:
    """Integrated loudness in LUFS, the way a broadcaster's meter reads it: weighted like the ear
    (no deep bass, a lift above 2 kHz), in overlapping 0.4 s blocks, leaving out near-silence and
    whatever lies more than 10 LU below the rest."""
    weighted = scratch / "weighted.f32"
    run_tool("sox", sound, "-t", "f32", "-r", RATE, "-c", 2, weighted,
             "biquad", *_shelf(RATE), "biquad", *_rumble_filter(RATE))
    samples = array("f", weighted.read_bytes())
    step = RATE // 10 * 2  # A tenth of a second of stereo.
    energy = [sum(map(operator.mul, part, part)) for part in
              (samples[at:at + step] for at in range(0, len(samples) - step + 1, step))]
    powers = [sum(energy[at:at + 4]) / (2 * step) for at in range(len(energy) - 3)]

    def lufs(power: float) -> float:
        return -0.691 + 10 * math.log10(power) if power > 0 else -math.inf

    audible = [power for power in powers if lufs(power) > -70]
    if not audible:
        raise BakeError("it is silent")
    floor = lufs(sum(audible) / len(audible)) - 10
    counted = [power for power in audible if lufs(power) > floor]
    return lufs(sum(counted) / len(counted))


def _shelf(rate: int) -> tuple:
    """A 4 dB lift above about 1.7 kHz, for the head's effect on what reaches the ear."""
    gain, q = 10 ** (4.0 / 20), 0.7072
    k = math.tan(math.pi * 1681.97 / rate)
    band = gain ** 0.4997
    norm = 1 + k / q + k * k
    return ((gain + band * k / q + k * k) / norm, 2 * (k * k - gain) / norm, (gain - band * k / q + k * k) / norm,
            1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm)


def _rumble_filter(rate: int) -> tuple:
    """A second-order high-pass at 38 Hz, for how little the ear makes of deep bass."""
    q = 0.5003
    k = math.tan(math.pi * 38.135 / rate)
    norm = 1 + k / q + k * k
    return 1, -2, 1, 1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm
