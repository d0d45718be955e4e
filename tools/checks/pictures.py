"""Every picture that a table names exists; none is blank, and no cut-out is cut off."""

import multiprocessing
from pathlib import Path

from baking import png
from baking.content.codes import REGIONS, Kind
from checks.content import Content, Row

ICON_FOLDERS = {
    Kind.Currency: "EtcIcon", Kind.Stamina: "EtcIcon", Kind.Exp: "EtcIcon", Kind.Egg: "EggIcon",
    Kind.Monster: "MonsterIcon", Kind.UseItem: "UseItemIcon", Kind.Box: "UseItemIcon",
    Kind.SlotMonster: "UseItemIcon", Kind.SlotEgg: "UseItemIcon", Kind.Material: "MaterialIcon",
    Kind.AutoAttack: "MaterialIcon"}
# Pictures that stand free; the rest are meant to fill their frames.
CUT_OUTS = ("Sprite/Monster/", "Sprite/Egg/", "Sprite/UI/EtcIcon/", "Sprite/UI/UseItemIcon/",
            "Sprite/UI/MaterialIcon/")
SOLID = 128


def _named(content: Content) -> list[tuple[Row, str]]:
    named = [(row, f"Sprite/UI/{ICON_FOLDERS[row.ItemType]}/{row.text('IconSprite')}")
             for row in content.Item if row.ItemType in ICON_FOLDERS]
    for row in content.Goods:
        is_material = content.kind(row.ItemID) in (Kind.Material, Kind.AutoAttack)
        folder = "MaterialIcon" if is_material else "UseItemIcon"
        named.append((row, f"Sprite/UI/{folder}/{row.text('IconSprite')}"))
    named += [(row, f"Sprite/UI/DecoItem/{row.text('IconSprite')}") for row in content.DecoItem]
    named += [(row, f"Sprite/Monster/{row.text('Sprite')}") for row in content.Monster]
    named += [(row, f"Sprite/UI/Kit/Block_{row.Index}") for row in content.MonsterType]
    named += [(row, f"Sprite/Egg/{row.text('Sprite')}{part}")
              for row in content.Quimbo for part in ("", "_line")]
    return named


def named_pictures(content: Content):
    for row, picture in _named(content):
        if not content.has_picture(picture):
            yield row.fault(f"no picture {picture}")
    for row in content.Monster:
        skeleton = f"Skeleton/Monster/{row.Species}/{row.text('SkeletonName')}_SkeletonDataAsset.xml"
        if row.HasAnimation and not (content.baked / skeleton).is_file():
            yield row.fault(f"no skeleton {skeleton}")
    for scenery in (f"Bg/Game/{region}/{period}_{region}_{layer}" for region in REGIONS
                    for period in ("Day", "Night") for layer in ("Bg", "Road", "Zone")):
        if not content.has_picture(scenery):
            yield f"{scenery}.png: is missing"


def flaw(baked: Path, resource: str) -> str | None:
    data = (baked / resource).read_bytes()
    if png.is_blank(data):
        return f"{resource}: is blank"
    if resource.startswith(CUT_OUTS):
        rows = png.alpha_rows(data)
        if max(*rows[0], *rows[-1], *(row[end] for row in rows for end in (0, -1))) >= SOLID:
            return f"{resource}: is cut off at its edge"
    return None


def pixels(content: Content):
    work = [(content.baked, path.relative_to(content.baked).as_posix())
            for path in sorted(content.baked.rglob("*.png"))]
    with multiprocessing.Pool() as pool:
        yield from filter(None, pool.starmap(flaw, work, chunksize=8))


CHECKS = (named_pictures, pixels)
