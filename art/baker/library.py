"""Expands our additions to SVG: templates, used as elements, and shared definitions."""
import itertools
import re

from . import markup
from .errors import BakeError
from .markup import Element
from .parameters import substitute
from .table import split_settings, split_words

TEMPLATE_SUFFIX = ".template.svg"
DEFINITIONS_SUFFIX = ".defs.svg"

REFERENCE = re.compile(r"url\(#([^)]+)\)")
LINKS = ("href", "xlink:href")
PLACEMENT = ("x", "y", "rotate", "scale", "opacity", "filter")
DRAWN_TAGS = set(
    "svg g defs use symbol path rect circle ellipse line polyline polygon text tspan textPath "
    "linearGradient radialGradient stop pattern clipPath mask marker filter style title desc "
    "noto".split()
)


class Library:
    def __init__(self, files):
        self._templates = {}
        self._definitions = {}
        for path in files:
            if path.name.endswith(TEMPLATE_SUFFIX):
                _register(self._templates, path.name.removesuffix(TEMPLATE_SUFFIX), markup.parse(path))
            elif path.name.endswith(DEFINITIONS_SUFFIX):
                for element in markup.parse(path).elements():
                    _register(self._definitions, element.attributes.get("id"), element)

    def template(self, name, origin):
        if name not in self._templates:
            raise BakeError(origin, f"unknown template or element '{name}'")
        return self._templates[name]

    def document(self, source, arguments, origin):
        """Plain SVG but for <noto>. It holds only the definitions that it uses."""
        copies = itertools.count()
        root = self._instantiate(source, arguments, origin, copies)
        root.attributes["xmlns"] = "http://www.w3.org/2000/svg"
        root.attributes["xmlns:xlink"] = "http://www.w3.org/1999/xlink"
        definitions = Element("defs", {}, root.origin)
        root.children.append(definitions)
        while missing := _unresolved(root):
            name, user = missing
            if name not in self._definitions:
                raise BakeError(user.origin, f"nothing has the id '{name}'")
            definitions.children.append(self._expand(self._definitions[name], {}, copies))
        return root

    def _instantiate(self, template, arguments, origin, copies):
        root = self._expand(template, _bind(template, arguments, origin), copies)
        root.attributes.pop("params", None)
        return root

    def _expand(self, element, values, copies):
        origin = element.origin
        attributes = {key: substitute(text, values, origin) for key, text in element.attributes.items()}
        if attributes.pop("if", "true") in ("", "false", "0"):
            return ""
        if element.tag == "feDropShadow":
            raise BakeError(origin, 'feDropShadow draws nothing here; use filter="url(#shadow)"')
        if element.tag not in DRAWN_TAGS and not re.match("fe[A-Z]", element.tag):
            return self._place(element.tag, attributes, origin, copies)
        children = [
            substitute(child, values, origin) if isinstance(child, str) else self._expand(child, values, copies)
            for child in element.children
        ]
        return Element(element.tag, attributes, origin, children)

    def _place(self, name, attributes, origin, copies):
        """A template as an element: its centre goes to x, y."""
        placement = {key: attributes.pop(key) for key in PLACEMENT if key in attributes}
        drawing = self._instantiate(self.template(name, origin), attributes, origin, copies)
        _make_ids_private(drawing, f"copy{next(copies)}-")
        drawing.attributes["overflow"] = "visible"
        width, height = size_of(drawing)
        placement["transform"] = (
            f"translate({placement.pop('x', 0)} {placement.pop('y', 0)}) "
            f"rotate({placement.pop('rotate', 0)}) scale({placement.pop('scale', 1)}) "
            f"translate({-width / 2} {-height / 2})"
        )
        # The filter goes outside the transform, so that a shadow falls straight down.
        moved = Element("g", {"transform": placement.pop("transform")}, origin, [drawing])
        return Element("g", placement, origin, [moved])


def size_of(root):
    try:
        return float(root.attributes["width"]), float(root.attributes["height"])
    except (KeyError, ValueError):
        raise BakeError(root.origin, "<svg> needs a width and a height in pixels") from None


def _register(known, name, element):
    if name in known:
        raise BakeError(element.origin, f"'{name}' is already defined at {known[name].origin}")
    known[name] = element


def _bind(template, arguments, origin):
    declared = split_words(template.attributes.get("params", ""), template.origin)
    required, defaults = split_settings(declared)
    for name in arguments:
        if name not in required and name not in defaults:
            raise BakeError(origin, f"unknown parameter '{name}'; there are: {' '.join(declared)}")
    for name in required:
        if name not in arguments:
            raise BakeError(origin, f"the parameter '{name}' is missing")
    return defaults | arguments


def _ids(root):
    return {element.attributes["id"] for element in root.walk() if "id" in element.attributes}


def _unresolved(root):
    """The first id that is used but absent, with its user."""
    known = _ids(root)
    for element in root.walk():
        for key, text in element.attributes.items():
            for name in [text.removeprefix("#")] if key in LINKS else REFERENCE.findall(text):
                if name not in known:
                    return name, element
    return None


def _make_ids_private(root, prefix):
    """Two copies of a template in one picture must not share their gradients and clip paths."""
    for name in _ids(root):
        for element in root.walk():
            for key, text in element.attributes.items():
                if key == "id" and text == name:
                    element.attributes[key] = prefix + name
                elif key in LINKS and text == f"#{name}":
                    element.attributes[key] = f"#{prefix}{name}"
                else:
                    element.attributes[key] = text.replace(f"url(#{name})", f"url(#{prefix}{name})")
