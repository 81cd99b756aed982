"""Packs frames into one texture with an index: a sprite sheet, or a font of pictures."""
import json
import math

from PIL import Image

from .cache import cached, code_digest, digest
from .errors import BakeError
from .picture import encode

CODE = code_digest(__file__)
# Frames stay apart in the half-size copy that the game draws small pictures from.
GUTTER = 4
LARGEST_SIDE = 4096


class Sheet:
    def __init__(self, origin, header):
        self.origin = origin
        self.header = header
        self.frames = {}

    def add(self, name, picture):
        if name in self.frames:
            raise BakeError(picture.origin, f"'{name}' is also made by {self.frames[name].origin}")
        self.frames[name] = picture

    def key(self):
        frames = sorted((name, picture.key) for name, picture in self.frames.items())
        return digest(CODE, self.header, frames)

    def index(self):
        boxes, _ = self._arrange(self._images())
        return json.dumps(self.header | {"frames": boxes}, ensure_ascii=False).encode()

    def texture(self):
        images = self._images()
        boxes, size = self._arrange(images)
        texture = Image.new("RGBA", size)
        for name, (x, y, _, _) in boxes.items():
            texture.paste(images[name], (x, y))
        return encode(texture)

    def _images(self):
        return {name: _load(picture.bake()) for name, picture in sorted(self.frames.items())}

    def _arrange(self, images):
        """Shelves, tallest frames first, at whichever width wastes least."""
        sizes = sorted(((name, image.size) for name, image in images.items()), key=lambda s: -s[1][1])
        widest = max(width for _, (width, _) in sizes) + 2 * GUTTER
        attempts = [_shelve(sizes, width) for width in range(widest, LARGEST_SIDE + 1, 64)]
        fitting = [attempt for attempt in attempts if max(attempt[1]) <= LARGEST_SIDE]
        if not fitting:
            raise BakeError(self.origin, f"the sheet outgrows {LARGEST_SIDE} pixels a side")
        return min(fitting, key=lambda attempt: math.prod(attempt[1]) + max(attempt[1]) ** 2 / 20)


class SheetFile:
    """One of a sheet's two files."""

    def __init__(self, sheet, make):
        self.origin = sheet.origin
        self.inputs = list(sheet.frames.values())
        self.key = digest(sheet.key(), make.__name__)
        self._make = make

    def bake(self):
        return cached(self.key, self._make)


def _load(path):
    with Image.open(path) as image:
        return image.convert("RGBA")


def _shelve(sizes, limit):
    boxes = {}
    x = y = right = bottom = GUTTER
    for name, (width, height) in sizes:
        if x + width + GUTTER > limit:
            x, y = GUTTER, bottom
        boxes[name] = [x, y, width, height]
        x += width + GUTTER
        right = max(right, x)
        bottom = max(bottom, y + height + GUTTER)
    return boxes, (right, bottom)
