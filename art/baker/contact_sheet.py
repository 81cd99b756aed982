"""Many pictures on one page, each above its name."""
import math

from PIL import Image, ImageDraw, ImageFont

BACKGROUND = "#1B2C5E"
CAPTION_COLOR = "#C9D4F2"
CAPTION_HEIGHT = 30
FONT_SIZE = 16
GAP = 12


def contact_sheet(pictures, cell, columns, font_file):
    """`pictures` maps captions to files; one larger than `cell` is scaled down."""
    font = ImageFont.truetype(str(font_file), FONT_SIZE)
    step_x, step_y = cell[0] + GAP, cell[1] + CAPTION_HEIGHT + GAP
    rows = math.ceil(len(pictures) / columns)
    page = Image.new("RGB", (GAP + columns * step_x, GAP + rows * step_y), BACKGROUND)
    pen = ImageDraw.Draw(page)
    for index, (caption, path) in enumerate(pictures.items()):
        row, column = divmod(index, columns)
        middle, top = GAP + column * step_x + cell[0] // 2, GAP + row * step_y
        with Image.open(path) as file:
            image = file.convert("RGBA")
        image.thumbnail(cell, Image.LANCZOS)
        page.paste(image, (middle - image.width // 2, top + (cell[1] - image.height) // 2), image)
        pen.text((middle, top + cell[1] + CAPTION_HEIGHT // 2), caption, CAPTION_COLOR, font, "mm")
    return page
