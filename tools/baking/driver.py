"""Runs the jobs that are out of date, in parallel, and keeps the output folder in step with them."""
import argparse
import fcntl
import functools
import hashlib
import importlib
import json
import multiprocessing
import os
import shutil
import sys
import tempfile
import traceback
from contextlib import contextmanager
from pathlib import Path

from . import sprite_index
from .job import BakeError, Job, output

SOURCE_KINDS = ("sounds", "skeletons", "pictures", "tables")  # Slowest first.
MANIFEST = ".bake.json"
PACKAGE = Path(__file__).resolve().parent


@contextmanager
def locked(folder: Path):
    """Keeps other bakes out of a folder."""
    folder.mkdir(parents=True, exist_ok=True)
    handle = os.open(folder, os.O_RDONLY)
    try:
        fcntl.flock(handle, fcntl.LOCK_EX)
        yield
    finally:
        os.close(handle)


class Cache:
    """Finished jobs by the hash of their inputs. An entry appears whole or not at all."""

    def __init__(self, folder: Path):
        self.folder = folder

    def entry(self, key: str) -> Path:
        return self.folder / key / "files"

    def fill(self, key: str, job: Job) -> None:
        entry = self.entry(key)
        with locked(entry.parent):
            if entry.exists():
                return
            with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
                files = Path(scratch) / "files"
                files.mkdir()
                job.run(files)
                files.rename(entry)


def find_jobs(assets: Path) -> list[Job]:
    kinds = [kind for kind in SOURCE_KINDS if (PACKAGE / f"{kind}.py").exists()]
    return [job for kind in kinds for job in importlib.import_module(f"baking.{kind}").jobs(assets)]


def keys_of(jobs: list[Job]) -> dict[str, str]:
    """Hashes contents and not places, so that every checkout shares one cache."""

    @functools.cache
    def digest(path: Path) -> bytes:
        try:
            return hashlib.sha256(path.name.encode() + b"\0" + path.read_bytes()).digest()
        except OSError as error:
            raise BakeError(f"{path}: {error.strerror}") from error

    keys = {}
    for job in jobs:
        if job.name in keys:
            raise BakeError(f"{job.name}: two jobs have this name")
        label = f"{job.name}\0{job.salt}\0".encode()
        keys[job.name] = hashlib.sha256(label + b"".join(map(digest, job.inputs))).hexdigest()[:32]
    return keys


def run_all(jobs: list[Job], keys: dict[str, str], cache: Cache) -> list[str]:
    """Fills the cache and returns what went wrong."""
    if not jobs:
        return []
    # Jobs hold closures, which can't be pickled: forked workers inherit them and get indices.
    work = [(job, functools.partial(cache.fill, keys[job.name], job)) for job in jobs]
    workers = min(len(jobs), os.cpu_count() or 1)
    with multiprocessing.get_context("fork").Pool(workers, _adopt, (work,)) as pool:
        return [error for error in pool.imap_unordered(_attempt, range(len(work))) if error]


_work = []


def _adopt(work) -> None:
    _work[:] = work


def _attempt(index: int) -> str | None:
    job, fill = _work[index]
    try:
        fill()
    except BakeError as error:
        return str(error)
    except Exception:
        return f"{job.name}: {traceback.format_exc()}"
    return None


def install(entry: Path, out: Path) -> list[str]:
    """Copies a cache entry, each file in one step, since the game may be reading the folder."""
    files = sorted(path.relative_to(entry).as_posix() for path in entry.rglob("*") if path.is_file())
    for file in files:
        target = output(out, file)
        partial = target.with_name(target.name + ".partial")
        shutil.copyfile(entry / file, partial)
        partial.replace(target)
    return files


def read_manifest(out: Path) -> dict:
    try:
        return json.loads((out / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def files_of(manifest: dict) -> set[str]:
    return {file for record in manifest.values() for file in record["files"]}


def clashes(manifest: dict) -> list[str]:
    owners = {}
    return [
        f"{name}: {file} is also made by {owners[file]}"
        for name, record in manifest.items()
        for file in record["files"]
        if owners.setdefault(file, name) != name
    ]


def bake(jobs: list[Job], out: Path, cache: Cache, prefixes: tuple[str, ...] = ("",)) -> list[str]:
    """Brings `out` up to date and returns the errors. One faulty source stops no other."""
    jobs = [job for job in jobs if job.name.startswith(prefixes)]
    keys = keys_of(jobs)
    with locked(out):
        before = read_manifest(out)
        manifest = {
            name: record
            for name, record in before.items()
            if not name.startswith(prefixes) or record["key"] == keys.get(name)
        }
        # A file that a dropped job wrote last can't be trusted, whoever else claims it.
        doubtful = files_of({name: before[name] for name in before.keys() - manifest.keys()})

        def is_current(job: Job) -> bool:
            return job.name in manifest and all(
                file not in doubtful and (out / file).exists() for file in manifest[job.name]["files"]
            )

        due = [job for job in jobs if not is_current(job)]
        errors = run_all([job for job in due if not cache.entry(keys[job.name]).exists()], keys, cache)
        for job in due:
            entry = cache.entry(keys[job.name])
            if entry.exists():
                manifest[job.name] = {"key": keys[job.name], "files": install(entry, out)}
        for stale in files_of(before) - files_of(manifest):
            (out / stale).unlink(missing_ok=True)
        if due or manifest != before or not (out / sprite_index.FILE).exists():
            sprite_index.write(out, files_of(manifest))
            (out / MANIFEST).write_text(json.dumps(manifest))
        return errors + clashes(manifest)


def main() -> int:
    parser = argparse.ArgumentParser(prog="tools/bake", description="Bakes assets/ for the game.")
    parser.add_argument("out", type=Path, help="the folder to bring up to date")
    parser.add_argument("prefix", nargs="*", help="only sources whose path under assets/ begins so")
    parser.add_argument("--assets", type=Path, default=PACKAGE.parent.parent / "assets")
    arguments = parser.parse_args()
    cache = Cache(Path(os.environ.get("QUENDLE_BAKE_CACHE") or Path.home() / ".cache/quendle-bake"))
    prefixes = tuple(prefix.removeprefix("assets/") for prefix in arguments.prefix) or ("",)
    try:
        errors = bake(find_jobs(arguments.assets.resolve()), arguments.out.resolve(), cache, prefixes)
    except BakeError as error:
        errors = [str(error)]
    for error in sorted(errors):
        print(f"bake: {error}", file=sys.stderr)
    return 1 if errors else 0
