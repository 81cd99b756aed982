"""The Noto emoji vectors. Their package is installed into the cache when first needed."""
import difflib
import functools
import json
import shutil
import tempfile
import threading
from pathlib import Path

from .cache import cached, digest
from .errors import BakeError, Origin, run_tool

PACKAGE_FOLDER = Path(__file__).resolve().parent.parent
LOCK_FILE = PACKAGE_FOLDER / "package-lock.json"
VERSION = digest(LOCK_FILE.read_bytes())

_loading = threading.Lock()


def names():
    return sorted(_bodies())


def body(name, origin):
    """SVG content on a 128 grid."""
    with _loading:
        bodies = _bodies()
    if name not in bodies:
        similar = ", ".join(difflib.get_close_matches(name, bodies, n=5, cutoff=0.4))
        raise BakeError(origin, f"unknown emoji '{name}'; similar ones: {similar}")
    return bodies[name]


def _bodies():
    found = _found()
    if isinstance(found, BakeError):
        raise found
    return found


@functools.cache
def _found():
    """The bodies by name, or why they could not be had: a failed download is not tried again for
    every picture that waits on it."""
    try:
        package = json.loads(cached(VERSION, _download).read_bytes())
    except BakeError as failure:
        return failure
    bodies = {name: icon["body"] for name, icon in package["icons"].items()}
    return bodies | {name: bodies[alias["parent"]] for name, alias in package["aliases"].items()}


def _download():
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(PACKAGE_FOLDER / "package.json", folder)
        shutil.copy(LOCK_FILE, folder)
        run_tool(["npm", "ci", "--ignore-scripts", "--no-audit"], Origin(LOCK_FILE), cwd=folder)
        return Path(folder, "node_modules/@iconify-json/noto/icons.json").read_bytes()
