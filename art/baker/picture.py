"""Rasterises one expanded SVG document."""
import io
import re

from PIL import Image

from . import emoji
from .cache import cached, code_digest, digest
from .errors import BakeError, run_tool
from .library import size_of

CODE = code_digest(__file__)
NOTO = re.compile(r'<noto name="([^"]*)"></noto>')
JPEG_QUALITY = 92


class Picture:
    def __init__(self, document, suffix, origin, density=1.0):
        size_of(document)
        self.origin = origin
        self._suffix = suffix
        self._density = density
        self._trim = document.attributes.get("trim")
        self._svg = str(document)
        self.key = digest(CODE, emoji.VERSION, self._svg, suffix, density)

    def bake(self):
        return cached(self.key, self._render)

    def _render(self):
        svg = NOTO.sub(lambda match: emoji.body(match[1], self.origin), self._svg)
        command = ["rsvg-convert", "--zoom", str(self._density)]
        png = run_tool(command, self.origin, input=svg.encode())
        if self._suffix == ".png" and not self._trim:
            return png
        image = Image.open(io.BytesIO(png)).convert("RGBA")
        return encode(self._trimmed(image) if self._trim else image, self._suffix)

    def _trimmed(self, image):
        """trim="xy" cuts the empty margins off; trim="x" keeps the height, as glyphs must."""
        box = image.getchannel("A").getbbox()
        if not box:
            raise BakeError(self.origin, "the picture is empty")
        left, _, right, _ = box
        return image.crop((left, 0, right, image.height) if self._trim == "x" else box)


def encode(image, suffix=".png"):
    content = io.BytesIO()
    if suffix == ".png":
        image.save(content, "PNG")
    else:
        image.convert("RGB").save(content, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    return content.getvalue()
