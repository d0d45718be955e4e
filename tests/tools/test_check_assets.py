"""The content checks: break the shipped tables in one place and see that place named."""

import array
import shutil
import struct
import sys
import tempfile
import unittest
import wave
import zlib
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from baking import tables
from baking.job import BakeError
from checks import fonts, mentions, pictures, report, sounds, texts
from checks.content import Content


def change(table, which, **columns):
    """Sets columns in every row that has the values of `which`."""

    def apply(content):
        for row in content.table(table):
            if all(row.text(name) == str(value) for name, value in which.items()):
                row.columns |= {name: str(value) for name, value in columns.items()}

    return apply


def drop(table, **which):
    def apply(content):
        rows = content.table(table)
        rows[:] = [row for row in rows if any(row.text(n) != str(v) for n, v in which.items())]

    return apply


def picture(rows):
    """A PNG file with the given alpha values."""

    def chunk(body):
        return struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    pixels = b"".join(b"\0" + b"".join(bytes((9, 9, 9, alpha)) for alpha in row) for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR" + header) + chunk(b"IDAT" + zlib.compress(pixels))


class ContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baked = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        shutil.copytree(PROJECT / "assets/DataTable", cls.baked / "DataTable")
        tables.build(PROJECT / "assets").write(cls.baked)

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, data):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        return path

    def faults(self, *edits):
        content = Content(self.baked, PROJECT)
        for edit in edits:
            edit(content)
        return report.table_faults(content) + report.run(content, (texts.named_texts, texts.translations))

    def test_the_shipped_tables_pass(self):
        self.assertEqual(self.faults(), [])

    def test_a_broken_row_is_named(self):
        cases = (
            (r"GoodsTable row \d+ \(GoodsID 9\): ItemID 77 is not in ItemTable",
             change("Goods", dict(GoodsID=9), ItemID=77)),
            (r'GoodsTable row \d+ \(GoodsID 9\): Cost "ten" is not a number',
             change("Goods", dict(GoodsID=9), Cost="ten")),
            (r"ItemBoxTable row \d+ \(ItemID 507\): contains itself",
             change("ItemBoxReward", dict(RewardItemID=7101), RewardItemID=507)),
            (r"DesignerConfigTable: Heal_Price must stand at position 49",
             drop("DesignerConfig", Name="Spare_44")),
            (r"MapTable: no night row for Ice, Hard, rank \d+",
             drop("Map", Name="night_Ice_01", Difficulty=3, ReauireMaxRank=100)),
            (r"MonsterTable row \d+ \(ItemID 1201\): needs MonsterLevel rows",
             drop("MonsterLevel", ItemID=1201, MonsterLevel=17)),
            (r"RouletteTable row 1 .*: item 211 does nothing",
             change("Roulette", dict(RouletteType=1, SortOrder=1), RewardItemID=211)),
            (r"ItemBoxRewardTable .*: item 7101 does nothing in a box opened from the bag",
             change("ItemBox", dict(ItemID=507), BoxType=2)),
            (r"DecoItemTable row 1 .*: gives no bonus",
             change("DecoItem", dict(ItemID=415), DecoItemType=1)),
            (r"AbnormalTable row \d+ .*: has no effect",
             change("Abnormal", dict(AbnormalType=19), AbnormalCategoryID=2)),
            (r"ItemTable row \d+ \(ItemID 415\): cannot be obtained", drop("Shop", GoodsID=41)),
            (r"MonsterTable row \d+ \(ItemID 8103\): cannot be obtained",
             drop("ItemBoxReward", RewardItemID=808)),
            (r"AchievementPhaseTable .*AchievementID 1, Index 10\): can never be reached",
             change("AchievementPhase", dict(AchievementID=1, Index=10), ObjectiveValue=101)),
            (r"GoodsTable row \d+ \(GoodsID 7\): can be turned back into more gold",
             change("Goods", dict(GoodsID=7), Cost=100)),
            (r'MonsterTable row 1 .*: Name "Monster_1101" has no text', drop("Locale", Key="Monster_1101")),
            (r"LocaleTable .*UI_Shop_Cash_Bonus\): the languages have different placeholders",
             change("Locale", dict(Key="UI_Shop_Cash_Bonus"), Text_ko="+{1}")),
        )
        for expected, edit in cases:
            with self.subTest(expected):
                self.assertRegex("\n".join(self.faults(edit)), expected)

    def test_the_odds_follow_the_weights(self):
        assets = self.folder / "assets"
        for part in ("DataTable", "Design", "Text"):
            shutil.copytree(PROJECT / "assets" / part, assets / part)
        items = assets / "Design/items.toml"
        others = items.read_text().split("[boxes.Box_Tool.one_of]\n")
        box = "[boxes.Box_Tool.one_of]\nTool_Stone = { weight = 1 }\nTool_Whip = { weight = 7 }\n"
        items.write_text(others[0] + box + others[1][others[1].index("[boxes."):])
        odds = [(row["ItemName"], row["NotifyChance"]) for row in tables.build(assets).rows["ChanceNoti"]
                if row["ItemBoxName"] == "Item_Box_Tool"]
        self.assertEqual(odds, [("Item_Tool_Stone", "12.5%"), ("Item_Tool_Whip", "87.5%")])

        shutil.copy(assets / "Text/Lisa.xml", assets / "Text/Twin.xml")
        with self.assertRaisesRegex(BakeError, r"Text/Twin.xml: the key \w+ is already in Text/Lisa.xml"):
            tables.build(assets)

    def test_names_in_the_code_must_exist(self):
        self.write("src/A.cpp", b'Say("UI_Main_Button_Shop");\nSay("UI_Main_Gone", "UI_Auto");\nPlaySFX("Gone");')
        self.assertEqual(list(mentions.mentions(Content(self.baked, self.folder))),
                         ["src/A.cpp:2: no text UI_Main_Gone", "src/A.cpp:3: no sound Gone"])

    def test_pictures(self):
        whole, cut = [[0, 0, 0], [0, 255, 0], [0, 0, 0]], [[0, 0, 0], [0, 255, 255], [0, 0, 0]]
        for name, rows, flaw in (("Sprite/Monster/A.png", whole, None), ("Bg/B.png", cut, None),
                                 ("Sprite/Monster/C.png", cut, "is cut off at its edge"),
                                 ("Bg/D.png", [[0, 0]], "is blank")):
            self.write(name, picture(rows))
            self.assertEqual(pictures.flaw(self.folder, name), flaw and f"{name}: {flaw}")

    def test_sounds(self):
        for peak, flaw in ((12000, "^None$"), (20, "is silent"), (-20000, "clips")):
            with wave.open(str(self.folder / "A.wav"), "wb") as sound:
                sound.setparams((1, 2, 44100, 0, "NONE", ""))
                sound.writeframes(array.array("h", (0, peak, 0)).tobytes())
            self.assertRegex(str(sounds.flaw(self.folder, "A.wav")), flaw)

    def test_a_font_has_only_some_characters(self):
        drawn = fonts.characters(Path("/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"))
        self.assertEqual(drawn & set("A가힣\u00e9\u0e01"), set("A가"))


if __name__ == "__main__":
    unittest.main()
