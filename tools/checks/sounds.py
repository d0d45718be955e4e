"""Every track exists, and no sound is silent or clips."""

import array
import io
import subprocess
import wave
from pathlib import Path

from checks.content import Content

TRACKS = ("Title", "Intro1", "House", "Zone_Grass", "Zone_Beach", "Zone_Jungle", "Zone_Sky",
          "Zone_Ice", "Zone_Volcano", "Battle", "End_Explore")
FULL_SCALE = 32767
SILENT = 0.02
# An effect can play twice at once, so it has half the room.
CEILINGS = {".ogg": 0.999, ".wav": 0.5}


def _samples(path: Path) -> bytes:
    if path.suffix == ".ogg":
        return subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path],
                              capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(path.read_bytes())) as sound:
        if sound.getsampwidth() != 2:
            raise wave.Error("not 16-bit")
        return sound.readframes(sound.getnframes())


def flaw(baked: Path, resource: str) -> str | None:
    path = baked / resource
    try:
        peak = max(map(abs, array.array("h", _samples(path))), default=0) / FULL_SCALE
    except (wave.Error, EOFError, subprocess.CalledProcessError) as error:
        return f"{resource}: cannot be read: {error}"
    if peak < SILENT:
        return f"{resource}: is silent"
    if round(peak, 3) > CEILINGS[path.suffix]:
        return f"{resource}: clips: its peak is {peak:.2f} where {CEILINGS[path.suffix]:.2f} fits"
    return None


def tracks(content: Content):
    for track in TRACKS:
        if not (content.baked / f"Sound/Bgm/{track}.ogg").is_file():
            yield f"Sound/Bgm/{track}.ogg: is missing"


def levels(content: Content):
    for path in sorted(content.baked.glob("Sound/*/*")):
        if path.suffix in CEILINGS and (found := flaw(content.baked, path.relative_to(content.baked).as_posix())):
            yield found


CHECKS = (tracks, levels)
