#!/usr/bin/env python3
"""Walks every screen of the tour in Korean and fails on a label that still holds English.

usage: korean_words.py PLAYTEST

Only the texts that stay the same in every language may keep Latin letters: the marks "Lv." and "x3", the title's
status lines, the version, the consent's fixed titles, the language's own name, the battle's "Miss", the hearts'
"Full", the rank lock and the data folder's path.
"""

import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TOUR = Path(__file__).resolve().parents[2] / "tools" / "tour.d"

# Whole texts, and the marks that numbers carry.
KEPT = [
    r"Touch To Start",
    r"Loading\.\.\.",
    r"Please select your age",
    r"Email Verification",
    r"\bEnglish\b",
    r"\bMiss\b",
    r"\bFull\b",
    r"\bRank:",
    r"\bVer_[0-9.]+",
    r"\bLv\.",
    r"[xX](?=[0-9])",
    r"~/\.local/share",
    r'"quendle"',
    r"\bEsc\b",
]

# The switches are also seen off, which the tour never shows.
SWITCHES = """device language ko
set AccessTerms bConfirm
set CutScene 1
record UserData 3/50/24580/125/0/0/0/0/0/0/0/0/0/60/40/2/1/1/1/1/1/1/1/1/1/1
start
until "Touch To Start"
tap 0 0
until OptionBtn
wait 1
back
tap OptionBtn
wait 1
tap Option (0)/OptionBtnBack
wait 1
print screen
"""


def korean(script):
    """The tour script in Korean, listing the labels where it would take a picture."""
    text = script.read_text(encoding="utf-8").replace("{lang}", "ko")
    return re.sub(r"^shot .*$", "print screen", text, flags=re.MULTILINE)


def labels(playtest, script):
    run = subprocess.run([playtest], input=script, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise SystemExit(f"the script failed:\n{run.stdout[-2000:]}{run.stderr[-2000:]}")
    return re.findall(r'^label (\S.*?) "(.*)"$', run.stdout, flags=re.MULTILINE)


def english_left(text):
    plain = re.sub(r"<[^>]*>|\[[0-9A-Fa-f]{6}\]|\[-\]", "", text)
    for kept in KEPT:
        plain = re.sub(kept, "", plain)
    return re.findall(r"[A-Za-z]{2,}|[A-Za-z]", plain)


def main():
    playtest = sys.argv[1]
    scripts = [korean(path) for path in sorted(TOUR.glob("*.play"))] + [SWITCHES]
    with ThreadPoolExecutor() as pool:
        found = [label for each in pool.map(lambda script: labels(playtest, script), scripts) for label in each]
    if len(found) < 1000:
        raise SystemExit(f"only {len(found)} labels were seen; the tour did not run through")
    faults = sorted({f"{path} \"{text}\"" for path, text in found if english_left(text)})
    if not any(path.endswith("OptionStateLabel") and text == "끔" for path, text in found):
        faults.append('the switch that was turned off does not read "끔"')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
