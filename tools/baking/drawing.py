"""Reads SVG sources, completes them from the shared definitions in assets/Art/ and renders them."""
import copy
import re
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path
from typing import Callable, Iterable

from . import shorthand
from .job import BakeError, Job

SVG = "{http://www.w3.org/2000/svg}"
ET.register_namespace("", SVG[1:-1])
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")

_MODULES = ("drawing", "eyes", "materials", "outlines", "png", "shorthand")
_CODE = [Path(__file__).with_name(f"{module}.py") for module in _MODULES]
_LINK = re.compile(r"""url\(["']?#([\w.-]+)""")
_RULE = re.compile(r"([^{}]+)\{[^{}]*\}")


def parse(source: Path) -> ET.Element:
    try:
        return ET.parse(source).getroot()
    except ET.ParseError as error:
        raise BakeError(f"{source}: {error}") from error


def numbers(source: Path, element: ET.Element, attribute: str, count: int) -> list[float]:
    text = element.get(attribute, "")
    try:
        values = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        owner = element.get("id") or element.tag.removeprefix(SVG)
        raise BakeError(f'{source}: {attribute} of {owner} must be {count} numbers, not "{text}"')
    return values


def links(element: ET.Element) -> set[str]:
    """The ids that an element and its descendants point at."""
    found = set()
    for node in element.iter():
        for name, value in node.attrib.items():
            if name.endswith("href") and value.startswith("#"):
                found.add(value[1:])
            elif "url(" in value:
                found.update(_LINK.findall(value))
        if node.tag == SVG + "style":
            found.update(_LINK.findall(node.text or ""))
    return found


def ids(element: ET.Element) -> set[str]:
    return {node.get("id") for node in element.iter()} - {None}


def _classes(element: ET.Element) -> set[str]:
    return {name for node in element.iter() for name in node.get("class", "").split()}


class Library:
    """Definitions and style rules that drawings borrow: each gets only those it leads to."""

    def __init__(self, documents: Iterable[tuple[Path, ET.Element]]):
        self._owners: dict[str, list[tuple[Path, ET.Element]]] = {}
        self._rules: list[tuple[set[str], str]] = []
        self._needs: dict[ET.Element, tuple[set[str], set[str], set[str]]] = {}
        self._texts: dict[ET.Element, str] = {}
        for source, root in documents:
            for node in root.iter():
                if node.tag == SVG + "style":
                    self._add_rules(node.text or "")
                elif node.get("id"):
                    self._owners.setdefault(node.get("id"), []).append((source, node))

    @classmethod
    def shared(cls, assets: Path) -> "Library":
        return cls((source, parse(source)) for source in sorted(assets.glob("Art/*.svg")))

    def _add_rules(self, css: str) -> None:
        for rule in _RULE.finditer(re.sub(r"/\*.*?\*/", "", css, flags=re.S)):
            self._rules.append((set(re.findall(r"\.([\w-]+)", rule[1])), rule[0].strip()))

    def _gather(self, wanted: set[str], own: set[str], classes: set[str]):
        """The definitions and rules reached from some ids and classes, less the drawing's own ids."""
        nodes, known, wanted, classes = [], set(own), set(wanted), set(classes)
        while True:
            rules = [text for names, text in self._rules if not names or names & classes]
            wanted.update(_LINK.findall("".join(rules)))
            missing = sorted((wanted - known) & self._owners.keys())
            if not missing:
                return nodes, rules
            for name in missing:
                if name not in known:
                    nodes.append(self._definition(name))
                    inner_ids, inner_links, inner_classes = self._needs_of(nodes[-1])
                    known |= inner_ids
                    wanted |= inner_links
                    classes |= inner_classes

    def _definition(self, name: str) -> ET.Element:
        (source, node), *others = self._owners[name]
        if others and others[-1][0] != source:
            raise BakeError(f'{others[-1][0]}: the id "{name}" is also defined in {source}')
        return node

    def _needs_of(self, node: ET.Element):
        if node not in self._needs:
            self._needs[node] = ids(node), links(node), _classes(node)
        return self._needs[node]

    def _text_of(self, node: ET.Element) -> str:
        if node not in self._texts:
            self._texts[node] = repr([(n.tag, n.attrib, n.text, len(n)) for n in node.iter()])
        return self._texts[node]

    def fingerprint(self, text: str) -> str:
        """All that a source may borrow, found without parsing it, which keeps an idle bake quick."""
        classes = set(" ".join(re.findall(r"""class=["']([^"']*)""", text)).split())
        own = set(re.findall(r' id="([^"]*)', text))
        nodes, rules = self._gather(set(re.findall(r"#([\w.-]+)", text)), own, classes)
        return "".join(rules + [self._text_of(node) for node in nodes])

    def lend(self, root: ET.Element) -> None:
        """Puts what a drawing borrows at its start, so that its own style rules win."""
        nodes, rules = self._gather(links(root), ids(root), _classes(root))
        defs = ET.Element(SVG + "defs")
        ET.SubElement(defs, SVG + "style").text = "\n".join(rules)
        defs.extend(copy.deepcopy(node) for node in nodes)
        root.insert(0, defs)


def complete(source: Path, root: ET.Element, library: Library) -> ET.Element:
    """Makes a drawing plain, self-contained SVG."""
    library.lend(root)
    try:
        shorthand.expand(root)
    except (BakeError, ValueError) as error:
        raise BakeError(f"{source}: {error}") from error
    # The renderer would leave these out without a word.
    unknown = links(root) - ids(root)
    if unknown:
        raise BakeError(f"{source}: nothing has the id {', '.join(sorted(unknown))}")
    if root.find(f".//{SVG}feDropShadow") is not None:
        raise BakeError(f"{source}: feDropShadow is not rendered; use blur, offset and merge")
    return root


def render(source: Path, root: ET.Element) -> bytes:
    """A complete drawing as PNG."""
    try:
        result = subprocess.run(["rsvg-convert"], input=ET.tostring(root), capture_output=True)
    except FileNotFoundError as error:
        raise BakeError(f"{source}: rsvg-convert is not installed") from error
    if result.returncode != 0:
        raise BakeError(f"{source}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def job(assets: Path, source: Path, library: Library, module: str, bake: Callable) -> Job:
    """The job that calls `bake(source, resource, library, out)`, a function of the file `module`."""
    name = source.relative_to(assets).as_posix()
    resource = name.removesuffix(".svg")
    salt = library.fingerprint(source.read_text(encoding="utf-8", errors="replace"))
    return Job(name, [source, Path(module), *_CODE], lambda out: bake(source, resource, library, out), salt)
