"""Keeps the resource folder in step with the sources."""
import json
import os
import shutil
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .cache import digest
from .plan import Link, Plan, source_folders

MANIFEST = ".baked.json"


def update(project, output):
    """Returns the names of the files that were written."""
    art, res = project / "art", project / "res"
    art_files = [path for folder in source_folders(art) for path in _files(art / folder)]
    res_files = _files(res)
    stamp = _stamp(art_files, res_files)
    before = _read_manifest(output)
    present = {name: key for name, key in before["files"].items() if (output / name).exists()}
    if stamp == before["stamp"] and present == before["files"]:
        return []

    products = Plan(art, art_files, res, res_files).products
    changed = {name: product for name, product in products.items() if present.get(name) != product.key}
    _bake_all([part for product in changed.values() for part in getattr(product, "inputs", [])])
    _bake_all([product for product in changed.values() if not isinstance(product, Link)])

    for name in before["files"].keys() - products.keys():
        (output / name).unlink(missing_ok=True)
    for name, product in changed.items():
        _place(product, output / name)
    files = {name: product.key for name, product in products.items()}
    (output / MANIFEST).write_text(json.dumps({"stamp": stamp, "files": files}))
    return list(changed)


def _files(folder):
    return sorted(path for path in folder.rglob("[!.]*") if path.is_file() and path.name[-1] != "~")


def _stamp(art_files, res_files):
    tool = Path(__file__).parent
    watched = [*art_files, *sorted(tool.glob("*.py")), tool.parent / "package-lock.json"]
    return digest([(path, path.stat().st_mtime_ns) for path in watched], res_files)


def _read_manifest(output):
    try:
        return json.loads((output / MANIFEST).read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return {"stamp": None, "files": {}}


def _bake_all(products):
    distinct = {product.key: product for product in products}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda product: product.bake(), distinct.values()))


def _place(product, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.unlink(missing_ok=True)
    if isinstance(product, Link):
        path.symlink_to(product.path)
    else:
        shutil.copyfile(product.bake(), path)
