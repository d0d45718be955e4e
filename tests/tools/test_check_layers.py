"""The check that keeps every floor from including upward."""

import subprocess
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check-layers"


class CheckLayers(unittest.TestCase):
    def test_only_downward_includes_pass(self):
        cases = [
            ("town/shop/Shop.cpp", '"core/Popup.h"', True),
            ("platform/Window.cpp", "<SDL.h>", True),
            ("core/Popup.h", '"town/shop/Shop.h"', False),
            ("core/Popup.h", '"../town/shop/Shop.h"', False),
            ("engine/World.cpp", "<SDL.h>", False),
            ("attic/Old.cpp", "<string>", False),
        ]
        for name, header, passes in cases:
            with self.subTest(name=name, header=header), tempfile.TemporaryDirectory() as source:
                file = Path(source, name)
                file.parent.mkdir(parents=True)
                file.write_text(f"#include {header}\n")
                result = subprocess.run([CHECK, source], capture_output=True, text=True)
                self.assertEqual(result.returncode == 0, passes)
                self.assertEqual(name in result.stderr, not passes)
