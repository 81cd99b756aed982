"""XML elements that remember their file and line."""
from dataclasses import dataclass, field
from xml.parsers import expat
from xml.sax.saxutils import escape, quoteattr

from .errors import BakeError, Origin


@dataclass
class Element:
    tag: str
    attributes: dict
    origin: Origin
    children: list = field(default_factory=list)  # elements and texts

    def elements(self):
        return [child for child in self.children if isinstance(child, Element)]

    def walk(self):
        yield self
        for child in self.elements():
            yield from child.walk()

    def __str__(self):
        attributes = "".join(f" {key}={quoteattr(text)}" for key, text in self.attributes.items())
        inside = "".join(escape(c) if isinstance(c, str) else str(c) for c in self.children)
        return f"<{self.tag}{attributes}>{inside}</{self.tag}>"


def parse(path):
    parser = expat.ParserCreate()
    parser.buffer_text = True
    open_elements = [Element("", {}, Origin(path))]

    def start(tag, attributes):
        element = Element(tag, attributes, Origin(path, parser.CurrentLineNumber))
        open_elements[-1].children.append(element)
        open_elements.append(element)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _tag: open_elements.pop()
    parser.CharacterDataHandler = lambda text: open_elements[-1].children.append(text)
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise BakeError(Origin(path, error.lineno), expat.ErrorString(error.code)) from None
    return open_elements[0].elements()[0]
