"""The command line."""
import argparse
import sys
from pathlib import Path

from . import emoji
from .contact_sheet import contact_sheet
from .errors import BakeError
from .output import update

PROJECT = Path(__file__).resolve().parents[2]
CAPTION_FONT = "share/fonts/text.ttc"
PAGE_WIDTH = 1900
PREVIEW_COLUMNS = range(2, 11)
SCREEN_CELL = (640, 360)
SCREEN_COLUMNS = 3
SCREENS_PER_PAGE = 12


def main():
    options = _parser().parse_args()
    try:
        options.run(options)
    except BakeError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


def _parser():
    parser = argparse.ArgumentParser(description="Bakes Vorla's pictures and sounds.")
    commands = parser.add_subparsers(required=True, metavar="COMMAND")

    def command(name, run, summary):
        added = commands.add_parser(name, help=summary)
        added.add_argument("--res", type=Path, default=PROJECT / "build/test/res", help="the resource folder")
        added.set_defaults(run=run)
        return added

    command("all", _bake, "bring the resource folder up to date")
    preview = command("preview", _preview, "bake, and put the pictures that match on one page")
    preview.add_argument("pattern", help="such as 'kit/*' or 'vl_mail_*'")
    preview.add_argument("page", type=Path)
    screens = command("screens", _screens, "make contact sheets of a folder of screenshots")
    screens.add_argument("folder", type=Path)
    search = command("emoji", _search_emoji, "list the emoji whose names hold a word")
    search.add_argument("words", nargs="+")
    return parser


def _bake(options):
    update(PROJECT, options.res)


def _preview(options):
    _bake(options)
    found = sorted(path for path in options.res.rglob(options.pattern) if path.suffix in (".png", ".jpg"))
    if not found:
        raise BakeError(options.pattern, "no picture matches")
    columns = next((count for count in PREVIEW_COLUMNS if count * count >= 2 * len(found)), PREVIEW_COLUMNS[-1])
    side = PAGE_WIDTH // columns
    pictures = {path.name: path for path in found}
    contact_sheet(pictures, (side, side), columns, options.res / CAPTION_FONT).save(options.page)


def _screens(options):
    found = sorted(options.folder.rglob("*.png"))
    for number, first in enumerate(range(0, len(found), SCREENS_PER_PAGE), 1):
        pictures = {path.stem: path for path in found[first : first + SCREENS_PER_PAGE]}
        page = options.folder.with_name(f"{options.folder.name}-{number:02}.png")
        contact_sheet(pictures, SCREEN_CELL, SCREEN_COLUMNS, options.res / CAPTION_FONT).save(page)
        print(page)


def _search_emoji(options):
    for name in emoji.names():
        if any(word in name for word in options.words):
            print(name)
