"""Rows on their way to the table files."""

import xml.etree.ElementTree as ET
from collections import defaultdict
from pathlib import Path

from baking.content.codes import Kind


def _attribute(value) -> str:
    if isinstance(value, float):
        return f"{round(value, 4):.10g}"
    return str(int(value)) if isinstance(value, int) else value


class Tables:
    """The rows of each table, in file order."""

    def __init__(self):
        self.rows: dict[str, list[dict]] = defaultdict(list)

    def add(self, table: str, **columns):
        self.rows[table].append(columns)

    def add_item(self, item: int, kind: Kind, name: str, icon: str, description: str, price=0):
        self.add("Item", ItemID=item, ItemName=name, ItemType=kind, SellingPrice=price,
                 IconSprite=icon, Description=description)

    def write(self, out: Path):
        folder = out / "DataTable"
        folder.mkdir(parents=True, exist_ok=True)
        for table, rows in self.rows.items():
            root = ET.Element("DataTable")
            datas = ET.SubElement(root, "Datas")
            for row in rows:
                ET.SubElement(datas, "data", {name: _attribute(v) for name, v in row.items()})
            ET.indent(root, "")
            ET.ElementTree(root).write(folder / f"{table}Table.xml", "utf-8", xml_declaration=True)
