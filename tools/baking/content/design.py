"""The design files, and the sums that more than one table depends on."""

import tomllib
import xml.etree.ElementTree as ET
from pathlib import Path

from baking.content import codes
from baking.job import BakeError


def blend(ends, step: int, steps: int) -> float:
    """The value at `step` of 1 to `steps`, on the straight line between two ends."""
    return ends[0] + (ends[1] - ends[0]) * (step - 1) / (steps - 1)


def on_curve(points, x: float) -> float:
    """The value at x of straight lines through [x, value] points, level past the last one."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def read_rows(path: Path) -> list[dict[str, str]]:
    try:
        return [row.attrib for row in ET.parse(path).iter("data")]
    except (ET.ParseError, OSError) as error:
        raise BakeError(f"{path.parent.name}/{path.name}: {error}") from error


def _read_toml(path: Path) -> dict:
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except (tomllib.TOMLDecodeError, OSError) as error:
        raise BakeError(f"Design/{path.name}: {error}") from error


class Design:
    """Everything in assets/Design, with the unlock ranks of the designer config."""

    def __init__(self, assets: Path):
        folder = assets / "Design"
        self.items = _read_toml(folder / "items.toml")
        self.monsters = _read_toml(folder / "monsters.toml")
        self.effects = _read_toml(folder / "skills.toml")
        self.world = _read_toml(folder / "world.toml")
        self.achievements = _read_toml(folder / "achievements.toml")
        config = read_rows(assets / "DataTable/DesignerConfigTable.xml")
        self._config = {row["Name"]: float(row["Value"]) for row in config}
        self.lines = {int(species): line for species, line in self.monsters["lines"].items()}
        self.types = {int(number): row for number, row in self.monsters["types"].items()}
        self.ids = self._ids_by_name()

    def _ids_by_name(self) -> dict[str, int]:
        ids = {name: item for kind in self.items["items"].values() for name, item in kind.items()}
        for region in range(1, len(codes.REGIONS) + 1):
            for grade in range(1, len(self.world["eggs"]) + 1):
                ids[f"Egg_{region}_{grade}"] = codes.egg_id(region, grade)
        for form in codes.FORMS:
            ids |= {f"Any_{kind}_{form}": codes.pool_id(kind, form) for kind in self.types}
            for species in self.lines:
                ids[f"Mon_{codes.monster_id(species, form)}"] = codes.monster_id(species, form)
        return ids

    def material_of(self, monster_type: int) -> int:
        return self.ids[self.types[monster_type]["material"]]

    def home_of(self, species: int) -> str:
        """The region where a line is met in the wild."""
        for name, region in self.world["regions"].items():
            if species == region["rare"] or str(species) in region["day"] | region["night"]:
                return name
        raise BakeError(f"Design/world.toml: line {species} lives in no region")

    def bands(self, region: str) -> list[tuple[int, int]]:
        """The first and last rank of each of a region's maps."""
        opens = round(self._config[f"UnlockLevel_{region}"])
        peak = self.world["regions"][region]["peak"]
        starts = [opens] + [rank for rank in self.world["ranks"]["bands"] if opens < rank <= peak]
        return list(zip(starts, [rank - 1 for rank in starts[1:]] + [codes.MAX_RANK]))

    def threat(self, rank: int, difficulty: str, period: str) -> float:
        """The team power for which a map's wild monsters are an even match."""
        return (on_curve(self.world["ranks"]["par"], rank)
                * self.world["difficulties"][difficulty]["threat"]
                * self.world["periods"][period]["threat"])

    def threat_range(self, region: str) -> tuple[float, float]:
        """The threats that levels 1 and 30 stand for in a region."""
        bands = self.bands(region)
        spread = self.world["run"]["threat_spread"]
        return (self.threat(bands[0][0], "Easy", "day") * (1 - spread),
                self.threat(bands[-1][0], "Hard", "night") * (1 + spread))

    def skill_power(self, species: int, form: int) -> float:
        """The power from which a form's skill takes its numbers."""
        low, high = self.monsters["forms"][form - 1]["power"]
        return (low + high) / 2 * self.types[species // 10]["power"]
