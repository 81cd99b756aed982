"""Reads the sources and says which file is made from what. Nothing is baked yet."""
from pathlib import Path, PurePosixPath

from . import markup
from .cache import digest
from .errors import BakeError, Origin
from .library import DEFINITIONS_SUFFIX, TEMPLATE_SUFFIX, Library
from .picture import Picture
from .sheet import Sheet, SheetFile
from .sound import Sound
from .table import read_table, split_settings

# The hall's folders of art/; every other one belongs to a game. All but the library are on the
# game's search path, in which a file is found by its bare name.
HALL_FOLDERS = ("library", "share", "login", "hall")
NOT_ART = ("baker", "node_modules")
NESTED_SEARCHED_FOLDERS = ("ddz/backgrounds",)


def source_folders(art):
    """The folders that hold art: the hall's, then each game's."""
    present = art.iterdir() if art.is_dir() else []
    games = sorted(folder.name for folder in present if folder.is_dir()
                   and not folder.name.startswith(".")
                   and folder.name not in HALL_FOLDERS + NOT_ART)
    return [*HALL_FOLDERS, *games]


def searched_folders(art):
    """The deepest first, so that a file is named from the folder nearest to it."""
    return [*NESTED_SEARCHED_FOLDERS, *(folder for folder in source_folders(art)[::-1]
                                        if folder != "library")]
GROUPING_PREFIX = "_"
PICTURE_SUFFIXES = (".png", ".jpg")
SOUND_SUFFIXES = (".mp3", ".ogg", ".wav")
ALIAS = "="

FONTS = {
    "share/fonts/text.ttc": "NotoSansCJK-Regular.ttc",
    "share/fonts/text-bold.ttc": "NotoSansCJK-Bold.ttc",
    "share/fonts/title.ttf": "SmileySans-Oblique.ttf",
}
FONT_FOLDERS = (Path("/usr/share/fonts"), Path("/usr/local/share/fonts"))


class Link:
    """A file that is used as it is. Being linked, a layout can be edited without a build."""

    def __init__(self, path):
        self.origin = Origin(path)
        self.path = path
        self.key = digest(str(path))


class Plan:
    def __init__(self, art, art_files, res, res_files):
        self.products = {}
        self._searched = searched_folders(art)
        self._origins = {}
        self._sheets = {}
        self._sounds = {}
        self._library = Library(art_files)
        for path in res_files:
            self._add(_destination(path.relative_to(res)), Link(path))
        for path in art_files:
            self._read(path, _destination(path.relative_to(art)))
        self._add_sounds()
        self._add_sheets()
        for name, file_name in FONTS.items():
            self._add(PurePosixPath(name), Link(_find_font(file_name)))

    def _read(self, path, name):
        if path.name.endswith((TEMPLATE_SUFFIX, DEFINITIONS_SUFFIX)):
            return
        if path.suffix == ".svg":
            self._add_picture(name.with_suffix(".png"), markup.parse(path), {}, Origin(path))
        elif path.suffix == ".pictures":
            for row in read_table(path):
                self._read_picture_row(name.parent / row.name, row)
        elif path.suffix == ".sounds":
            for row in read_table(path):
                self._claim(name.parent / row.name, row.origin)
                self._sounds[name.parent / row.name] = row
        else:
            raise BakeError(Origin(path), "a source is an .svg, .pictures or .sounds file")

    def _read_picture_row(self, name, row):
        plain, arguments = split_settings(row.words)
        if len(plain) != 1:
            raise BakeError(row.origin, "a row is: NAME TEMPLATE key=value ...")
        template = self._library.template(plain[0], row.origin)
        if "chars" in arguments:
            self._add_font(name, template, arguments, row.origin)
        else:
            self._add_picture(name, template, arguments, row.origin)

    def _add_picture(self, name, source, arguments, origin):
        _expect_suffix(name, PICTURE_SUFFIXES, origin)
        density = float(arguments.pop("density", 1))
        picture = Picture(self._library.document(source, arguments, origin), name.suffix, origin, density)
        sheet_name = next((folder for folder in name.parents if folder.suffix == ".plist"), None)
        if not sheet_name:
            self._add(name, picture)
            return
        header = {"texture": f"{sheet_name.stem}.sheet.png"}
        sheet = self._sheets.setdefault(sheet_name, Sheet(origin, header))
        frame = str(name.relative_to(sheet_name))
        sheet.add(frame, picture)
        if density != 1:
            sheet.header.setdefault("densities", {})[frame] = density

    def _add_font(self, name, template, arguments, origin):
        _expect_suffix(name, (".fnt",), origin)
        if name in self._sheets:
            raise BakeError(origin, f"'{name}' is also made by {self._sheets[name].origin}")
        header = {"texture": f"{name.name}.png", "spacing": float(arguments.pop("spacing", 0))}
        font = self._sheets[name] = Sheet(origin, header)
        # `slash=+` draws the glyph of "/" as a plus: strips in which "/" stands for the sign.
        slash = arguments.pop("slash", "/")
        for char in arguments.pop("chars"):
            text = slash if char == "/" else char
            document = self._library.document(template, arguments | {"text": text}, origin)
            document.attributes["trim"] = "x"
            font.add(char, Picture(document, ".png", origin))

    def _add_sheets(self):
        for name, sheet in self._sheets.items():
            self._add(name, SheetFile(sheet, sheet.index))
            self._add(name.with_name(sheet.header["texture"]), SheetFile(sheet, sheet.texture))

    def _add_sounds(self):
        recipes = {_bare(name, self._searched): row for name, row in self._sounds.items() if row.words[0] != ALIAS}
        for name, row in self._sounds.items():
            _expect_suffix(name, SOUND_SUFFIXES, row.origin)
            recipe = row if row.words[0] != ALIAS else recipes.get(row.words[-1])
            if not recipe:
                raise BakeError(row.origin, f"no sound with a recipe is named '{row.words[-1]}'")
            self.products[str(name)] = Sound(recipe.words, name.suffix, recipe.origin)

    def _add(self, name, product):
        self._claim(name, product.origin)
        self.products[str(name)] = product

    def _claim(self, name, origin):
        """Two files of one bare name clash even in different folders: one would hide the other."""
        if ".." in name.parts or name.is_absolute():
            raise BakeError(origin, f"'{name}' leaves its folder")
        bare = _bare(name, self._searched)
        if bare in self._origins:
            raise BakeError(origin, f"'{bare}' is also made by {self._origins[bare]}")
        self._origins[bare] = origin


def _destination(source):
    folders = [part for part in source.parent.parts if not part.startswith(GROUPING_PREFIX)]
    return PurePosixPath(*folders, source.name)


def _bare(name, searched):
    folder = next((folder for folder in searched if name.is_relative_to(folder)), ".")
    return str(name.relative_to(folder))


def _expect_suffix(name, suffixes, origin):
    if name.suffix not in suffixes:
        raise BakeError(origin, f"'{name.name}' should end in {' or '.join(suffixes)}")


def _find_font(file_name):
    for folder in FONT_FOLDERS:
        for path in folder.rglob(file_name):
            return path
    raise BakeError(file_name, "this font is not installed (run scripts/setup)")
