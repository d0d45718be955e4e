"""Runs the checks and prints what they find."""

import argparse
import sys
from pathlib import Path

from checks import economy, effects, links, mentions, pictures, rules, sounds, texts
from checks.content import Content, Unreadable

PROJECT = Path(__file__).resolve().parents[2]
TABLE_CHECKS = (*rules.CHECKS, *effects.CHECKS, *economy.CHECKS)
OTHER_CHECKS = (*texts.CHECKS, *mentions.CHECKS, *pictures.CHECKS, *sounds.CHECKS)


def run(content: Content, checks) -> list[str]:
    faults = []
    for check in checks:
        try:
            faults.extend(check(content))
        except (Unreadable, OSError) as error:
            faults.append(str(error))
    return list(dict.fromkeys(faults))


def table_faults(content: Content) -> list[str]:
    """The deeper checks follow ids from row to row, so they wait until all links hold."""
    return run(content, links.CHECKS) or run(content, TABLE_CHECKS)


def main() -> int:
    parser = argparse.ArgumentParser(prog="tools/check-assets", description="Checks a build's assets.")
    parser.add_argument("baked", type=Path, nargs="?", default=PROJECT / "build/release/assets",
                        help="the assets folder of a build (default: the release build's)")
    try:
        content = Content(parser.parse_args().baked, PROJECT)
        faults = table_faults(content) + run(content, OTHER_CHECKS)
    except Unreadable as error:
        faults = [str(error)]
    for fault in faults:
        print(f"check-assets: {fault}", file=sys.stderr)
    return 1 if faults else 0
