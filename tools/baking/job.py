"""What every kind of source hands to the driver."""
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source, worded "file: what is wrong"."""


@dataclass(frozen=True)
class Job:
    """One cached step: `run(out)` writes its files under the empty folder `out`, by resource path.

    `name` is unique and begins with the source's path under assets/. The job runs again when one of
    `inputs` changes, or `salt`, which stands for whatever it reads that is less than a whole file.
    """

    name: str
    inputs: list[Path]
    run: Callable[[Path], None]
    salt: str = ""


def output(out: Path, resource: str) -> Path:
    """The place of a resource under `out`, with its folder made."""
    path = out / resource
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
