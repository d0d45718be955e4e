"""The bake, run as the build runs it, on a few small sources."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))

from baking import driver, pictures, png, skeletons

SQUARE = '<rect width="8" height="8"/>'
FIGURE = 'viewBox="0 0 512 512" data-rig="Biped" data-face="200 200 100"'


def svg(content, attributes='viewBox="0 0 16 16"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{content}</svg>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.assets, self.out, cache = (Path(folder.name) / name for name in ("assets", "out", "cache"))
        self.cache = driver.Cache(cache)

    def write(self, name, text):
        (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
        (self.assets / name).write_text(text)

    def bake(self, *prefixes):
        """The errors of a bake of the pictures and skeletons alone."""
        jobs = [*pictures.jobs(self.assets), *skeletons.jobs(self.assets)]
        return driver.bake(jobs, self.out, self.cache, prefixes or ("",))

    def alpha(self, name):
        return png.alpha_rows((self.out / name).read_bytes())

    def sprites(self):
        rows = ET.parse(self.out / "sprites.xml").getroot()
        return {row.get("path"): (row.get("size"), row.get("slice")) for row in rows}

    def test_a_sheet_gives_each_symbol_its_picture_and_borders(self):
        symbols = (
            f'<symbol id="dot" viewBox="0 0 8 8">{SQUARE}</symbol>'
            '<symbol id="bar" viewBox="0 0 24 8" data-slice="8 2 8 2"><use href="#dot" x="16" width="8"/></symbol>'
        )
        self.write("Kit/All.sheet.svg", svg(symbols))
        self.assertEqual(self.bake(), [])
        self.assertEqual(self.sprites(), {"Kit/dot": ("8 8", None), "Kit/bar": ("24 8", "8 2 8 2")})
        self.assertEqual(self.alpha("Kit/bar.png")[4], bytes(16) + b"\xff" * 8)

    def test_a_scaled_sheet_bakes_its_symbols_larger_and_rejects_a_bad_scale(self):
        symbols = f'<symbol id="dot" viewBox="0 0 16 16">{SQUARE}</symbol>'
        symbols += f'<symbol id="big" viewBox="0 0 16 16" data-scale="3">{SQUARE}</symbol>'
        self.write("Icons/All.sheet.svg", svg(symbols, 'data-scale="2"'))
        self.assertEqual(self.bake(), [])
        self.assertEqual(self.sprites(), {"Icons/dot": ("32 32", None), "Icons/big": ("48 48", None)})
        # The drawing grows with the picture: the square covers the same share of it.
        self.assertEqual(self.alpha("Icons/dot.png")[15], b"\xff" * 16 + bytes(16))
        self.assertEqual(self.alpha("Icons/dot.png")[16], bytes(32))
        self.write("Icons/All.sheet.svg", svg(symbols, 'data-scale="0"'))
        self.assertIn("data-scale", " ".join(self.bake()))

    def test_a_shared_definition_rebakes_only_the_drawings_that_lead_to_it(self):
        def share(width):
            inner = f'<rect id="inner" width="{width}" height="16"/>'
            self.write("Art/Shared.svg", svg(f'<defs>{inner}<use id="outer" href="#inner"/></defs>'))
            self.assertEqual(self.bake(), [])

        self.write("user.svg", svg('<use href="#outer"/>'))
        self.write("other.svg", svg(SQUARE))
        share(4)
        untouched = (self.out / "other.png").stat().st_ino
        share(12)
        self.assertEqual(self.alpha("user.png")[0].count(255), 12)
        self.assertEqual((self.out / "other.png").stat().st_ino, untouched)

    def test_the_output_follows_the_sources(self):
        for name in ("A/gone", "A/kept", "B/outside"):
            self.write(f"{name}.svg", svg(SQUARE))
        self.bake()
        (self.assets / "A/gone.svg").unlink()
        (self.out / "A/kept.png").unlink()
        self.assertEqual(self.bake("A/"), [])
        self.assertEqual(self.sprites().keys(), {"A/kept", "B/outside"})
        self.assertFalse((self.out / "A/gone.png").exists())

    def test_a_fault_names_its_file_every_time_and_stops_nothing_else(self):
        faults = {
            "broken.xml": "<a>",
            "dangling.svg": svg('<use href="#nowhere"/>'),
            "sliced.svg": svg(SQUARE, 'viewBox="0 0 16 16" data-slice="9 0 9 0"'),
            "twin.sheet.svg": svg(f'<symbol id="good" viewBox="0 0 8 8">{SQUARE}</symbol>'),
            "Skeleton/orphan.svg": svg(f'<g id="arm" data-pivot="0 0" data-parent="body">{SQUARE}</g>', FIGURE),
            "Skeleton/blank.svg": svg('<g id="body" data-pivot="0 0"/>', FIGURE),
        }
        for name, text in faults.items():
            self.write(name, text)
        self.write("good.svg", svg(SQUARE))
        for _ in range(2):
            errors = "\n".join(self.bake())
            for name in faults:
                self.assertIn(name, errors)
        self.assertIn("good", self.sprites())

    def test_the_command_fails_on_a_fault(self):
        self.write("broken.xml", "<a>")
        command = [TOOLS / "bake", self.out, "--assets", self.assets]
        environment = os.environ | {"QUENDLE_BAKE_CACHE": str(self.cache.folder)}
        result = subprocess.run(command, capture_output=True, env=environment)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"bake: ", result.stderr)

    def test_packed_parts_go_back_where_they_were_drawn(self):
        drawn = {"body": (101, 203, 150, 90), "head": (333, 50, 21, 47), "eyesShut": (7, 9, 30, 5)}
        parts = "".join(
            f'<g id="{name}" data-pivot="1 2"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></g>'
            for name, (x, y, w, h) in drawn.items()
        )
        self.write("Skeleton/Monster/11/Mon_1101.svg", svg(parts, FIGURE))
        self.assertEqual(self.bake(), [])

        skeleton = ET.parse(self.out / "Skeleton/Monster/11/Mon_1101_SkeletonDataAsset.xml").getroot()
        atlas = self.alpha(skeleton.get("image") + ".png")
        self.assertEqual([part.get("name") for part in skeleton], list(drawn))
        for part, (x, y, w, h) in zip(skeleton, drawn.values()):
            left, top, width, height = map(int, part.get("rect").split())
            dx, dy = map(int, part.get("offset").split())
            inked = {(dx + i, dy + j) for j in range(height) for i in range(width) if atlas[top + j][left + i]}
            self.assertEqual(inked, {(x + i, y + j) for j in range(h) for i in range(w)})
            self.assertLessEqual(width, w + 10)

        still = self.alpha("Sprite/Monster/Mon_1101.png")
        self.assertEqual((still[210][110], still[10][10], skeleton[2].get("alpha")), (255, 0, "0"))
        self.assertEqual(self.sprites()["Sprite/UI/MonsterIcon/Mon_1101"][0], "160 160")
