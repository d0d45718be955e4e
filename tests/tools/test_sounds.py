"""The loudness meter that levels the music."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from baking.job import BakeError
from baking.sounds import loudness


class LoudnessTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def tone(self, hertz, silence=0.0, level=0.1):
        """Three seconds of a stereo sine, then some silence."""
        sound = self.folder / f"{hertz}-{silence}-{level}.wav"
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-e", "float", "-b", "32", sound,
                        "synth", "3", "sine", str(hertz), "vol", str(level), "pad", "0", str(silence)],
                       check=True)
        return loudness(sound, self.folder)

    def test_a_tone_near_1_khz_reads_its_level_and_silence_does_not_count(self):
        self.assertAlmostEqual(self.tone(997), -20.0, delta=0.05)
        # Counted in, five seconds of silence would bring it down to -24.3.
        self.assertAlmostEqual(self.tone(997, silence=5), -20.0, delta=0.3)

    def test_deep_bass_counts_for_less_and_presence_for_more(self):
        middle = self.tone(997)
        self.assertLess(self.tone(30), middle - 3)
        self.assertGreater(self.tone(4000), middle + 2)

    def test_silence_is_refused(self):
        with self.assertRaisesRegex(BakeError, "silent"):
            self.tone(997, level=0)
