"""The drawing shorthand: its geometry, the blink that it adds and the mistakes that it reports."""

import sys
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from baking import outlines, shorthand


def drawing(content):
    return ET.fromstring(f'<svg xmlns="http://www.w3.org/2000/svg">{content}</svg>')


def expanded(content):
    root = drawing(content)
    shorthand.expand(root)
    return root


class ShorthandTest(unittest.TestCase):
    def test_outlines_cover_the_box_that_they_describe(self):
        cases = [
            ("d", "m10 10 20 0v30h-20z", (10, 10, 30, 40)),
            ("d", "M0 0Q10 20 20 0T40 0", (0, -10, 40, 10)),
            ("d", "M0 0A10 10 0 0 1 20 0", (0, -10, 20, 0)),
            ("ellipse", "50 50 20 10 90", (40, 30, 60, 70)),
            ("box", "5 5 40 20 6; 60 0 10 10", (5, 0, 70, 25)),
            ("points", "0 0!, 30 0!, 30 30!", (0, 0, 30, 30)),
            ("tube", "0 0 20, 100 0 20", (-10, -10, 110, 10)),
        ]
        for name, text, box in cases:
            with self.subTest(text):
                points = sum(outlines.flatten(outlines.path_data({name: text})), [])
                xs, ys = [p.real for p in points], [p.imag for p in points]
                self.assertEqual(tuple(map(round, (min(xs), min(ys), max(xs), max(ys)))), box)

    def test_plain_svg_is_untouched(self):
        plain = '<g id="eyes" data-pivot="1 2"><path d="M0 0h9"/></g><text>a<tspan>b</tspan>c</text>'
        self.assertEqual(ET.tostring(expanded(plain)), ET.tostring(drawing(plain)))

    def test_stock_eyes_get_a_hidden_twin_with_shut_lids(self):
        root = expanded('<g id="eyes" data-pivot="1 2" data-parent="head"><eye at="1 2"/></g><g id="hat"/>')
        self.assertEqual([part.get("id") for part in root], ["eyes", "eyesShut", "hat"])
        self.assertEqual((root[1].get("data-parent"), root[1].get("data-alpha")), ("head", "0"))
        self.assertEqual([part.find(".//{*}ellipse") is not None for part in root[:2]], [True, False])

    def test_mistakes_are_named(self):
        cases = [
            ('<shape fill="moss"/>', "no outline"),
            ('<shape ellipse="1 2 3" fill="mos"/>', '"mos"'),
            ('<shape tube="1 2 3, 4 5"/>', "needs 3 numbers"),
            ('<shape box="0 0 9 9"><mark d="M0 0C1 2 3 4"/></shape>', "<mark>.*needs 6 numbers"),
            ('<eye at="1 2" kind="odd"/>', '"odd"'),
        ]
        for content, message in cases:
            with self.subTest(content), self.assertRaisesRegex(ValueError, message):
                expanded(content)


if __name__ == "__main__":
    unittest.main()
