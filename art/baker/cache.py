"""Baked files by the digest of what they are made from, shared by all build folders."""
import hashlib
import os
import tempfile
from pathlib import Path


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vorla" / "art"


def cached(key, make):
    """The file that holds `make()`, which is only called when `key` is new."""
    path = cache_folder() / key[:2] / key[2:]
    if not path.exists():
        content = make()
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as partial:
            partial.write(content)
        os.replace(partial.name, path)
    return path


def code_digest(module_file):
    """Part of a key, so that a change to the code that bakes a file bakes it anew."""
    return digest(Path(module_file).read_bytes())
