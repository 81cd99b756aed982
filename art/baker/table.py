"""The tables of pictures and sounds: a row is a name and the words of its recipe."""
import itertools
import re
import shlex
from dataclasses import dataclass

from .errors import BakeError, Origin

BRACES = re.compile(r"\{([^{}]*)\}")
RANGE = re.compile(r"(\d+)\.\.(\d+)")
CHOICE = re.compile(r"\$(\d)")


@dataclass(frozen=True)
class Row:
    name: str
    words: list
    origin: Origin


def read_table(path):
    folder = ""
    for origin, text in _logical_lines(path):
        if text.startswith("[") and text.endswith("]"):
            folder = text[1:-1].strip("/")
            continue
        name, *words = split_words(text, origin)
        if not words:
            raise BakeError(origin, f"'{name}' has no recipe")
        yield from _expand(Row(f"{folder}/{name}".lstrip("/"), words, origin))


def split_words(text, origin):
    try:
        return shlex.split(text)
    except ValueError as error:
        raise BakeError(origin, str(error).lower()) from None


def split_settings(words):
    """Tells `key=value` words from plain ones."""
    settings = dict(word.split("=", 1) for word in words if "=" in word)
    return [word for word in words if "=" not in word], settings


def _logical_lines(path):
    """Leaves out comments, and joins an indented line to the one before."""
    lines = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        if line[0].isspace() and lines:
            lines[-1][1] += " " + text
        else:
            lines.append([Origin(path, number), text])
    return lines


def _expand(row):
    """`chip_{1,5}.png` and `star_{1..9}.png` are several rows, in which $1 is the choice made."""
    groups = [_choices(group) for group in BRACES.findall(row.name)]
    for chosen in itertools.product(*groups):
        name = row.name
        for choice in chosen:
            name = BRACES.sub(choice, name, count=1)
        yield Row(name, [_fill_in(word, chosen) for word in row.words], row.origin)


def _choices(group):
    if bounds := RANGE.fullmatch(group):
        first, last = bounds.groups()
        return [str(number).zfill(len(first)) for number in range(int(first), int(last) + 1)]
    return group.split(",")


def _fill_in(word, chosen):
    by_number = {str(number): choice for number, choice in enumerate(chosen, 1)}
    return CHOICE.sub(lambda match: by_number.get(match[1], match[0]), word)
