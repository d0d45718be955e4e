"""Plays ABC scores on the General MIDI soundfont."""

import re
import subprocess
from pathlib import Path

from .job import BakeError

RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")

_SYNTH_SETTINGS = (
    "synth.dynamic-sample-loading=1",  # Unpacking every instrument would take longer than playing.
    "synth.chorus.active=0",
    "synth.reverb.room-size=0.6",
    "synth.reverb.damp=0.4",
    "synth.reverb.width=0.9",
    "synth.reverb.level=0.7",
)
_END_OF_TRACK, _TEMPO, _METRE = 0x2F, 0x51, 0x58


def run_tool(*command) -> str:
    """Runs a program and gives back all that it printed."""
    try:
        done = subprocess.run([str(word) for word in command], text=True, errors="replace",
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed: {done.stdout.strip()}")
    return done.stdout


def compile_score(score: Path, midi: Path) -> None:
    """Turns a score into MIDI. A warning is an error: it usually means a bar of the wrong length."""
    report = run_tool("abc2midi", score, "-o", midi)
    complaints = re.findall(r"^(?:Warning|Error).*", report, re.MULTILINE | re.IGNORECASE)
    if complaints or not midi.exists():
        raise BakeError("; ".join(complaints) or "there is no tune in it")


def perform(midi: Path, samples: Path) -> None:
    """Writes the performance and its ringing tail as raw stereo floats."""
    if not SOUNDFONT.exists():
        raise BakeError(f"the soundfont {SOUNDFONT} is not installed")
    settings = [word for setting in _SYNTH_SETTINGS for word in ("-o", setting)]
    run_tool("fluidsynth", "-niq", "-r", RATE, "-g", 0.3, "-T", "raw", "-O", "float", *settings,
             "-F", samples, SOUNDFONT, midi)


def written_seconds(midi: Path) -> float:
    """The length of a score in one tempo and metre, to its last bar line. Its voices must agree."""
    data = midi.read_bytes()
    ends, meta = set(), {}
    for track in _tracks(data):
        has_notes = False
        for tick, status, body in _events(track):
            has_notes |= status & 0xF0 == 0x90
            if status == 0xFF:
                meta.setdefault(body[0], body[1:])
                if body[0] == _END_OF_TRACK and has_notes:
                    ends.add(tick)
    ticks_per_quarter = int.from_bytes(data[12:14], "big")
    quarters_per_bar = 4 * meta[_METRE][0] / 2 ** meta[_METRE][1]
    bars = {round(end / ticks_per_quarter / quarters_per_bar) for end in ends}
    if len(bars) != 1:
        raise BakeError(f"its voices differ in length: {sorted(bars)} bars")
    return bars.pop() * quarters_per_bar * int.from_bytes(meta[_TEMPO], "big") / 1e6


def _tracks(data: bytes):
    at = 14
    while at < len(data):
        size = int.from_bytes(data[at + 4:at + 8], "big")
        yield data[at + 8:at + 8 + size]
        at += 8 + size


def _events(track: bytes):
    """Yields (tick, status, body). abc2midi never uses running status."""
    at = tick = 0
    while at < len(track):
        delta, at = _variable_number(track, at)
        tick += delta
        status = track[at]
        at += 1
        if status == 0xFF:
            size, start = _variable_number(track, at + 1)
            yield tick, status, track[at:at + 1] + track[start:start + size]
            at = start + size
        else:
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            yield tick, status, track[at:at + size]
            at += size


def _variable_number(data: bytes, at: int) -> tuple[int, int]:
    value = 0
    while data[at] & 0x80:
        value = (value | data[at] & 0x7F) << 7
        at += 1
    return value | data[at], at + 1
