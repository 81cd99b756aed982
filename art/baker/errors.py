"""How a mistake in a source is reported."""
import subprocess
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Origin:
    file: Path
    line: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}"


class BakeError(Exception):
    def __init__(self, origin, problem):
        super().__init__(f"{origin}: error: {problem}")


def run_tool(command, origin, **options):
    """Runs an outside program and returns its output. Its failure is blamed on `origin`."""
    try:
        result = subprocess.run(command, capture_output=True, check=False, **options)
    except FileNotFoundError:
        raise BakeError(origin, f"{command[0]} is not installed (run scripts/setup)") from None
    if result.returncode != 0:
        raise BakeError(origin, f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
