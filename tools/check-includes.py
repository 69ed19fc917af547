#!/usr/bin/env python3
"""The include rules of the whole tree, checked over every C++ file.

Dependencies point one way: sim -> hosts, tweak, prefs -> platform, and inside the platform
runtime <- foundation <- toolkit <- materials, with substrate beside toolkit. A layer's
internal/ headers are private to that layer's folder. tests/ may include anything.

Usage: check-includes.py [REPO_ROOT]   (default: the current folder)
Prints one line per violation (file:line: #include "...": rule) and exits 1 if there is any.
"""
import re
import sys
from pathlib import Path

# A public platform header: platform/<layer>/<file>.h, never under internal/.
PUBLIC_PLATFORM = "platform/*/*.h"

# Who may include what. The first row whose folder holds the including file decides; the file
# may include what one of the row's patterns matches (`*` stays within a folder, `**` does not).
# A layer's own pattern ("platform/toolkit/**") is the only one that reaches its internal/.
RULES = [
    # files under           may include                                          the rule
    ("tests/",             ["**"],                                               "tests may include anything"),
    ("platform/runtime/",  ["platform/runtime/**"],
     "platform/runtime includes nothing of ours but itself"),
    ("platform/foundation/", ["platform/foundation/**", "platform/runtime/*.h"],
     "platform/foundation includes only itself and runtime's public headers"),
    ("platform/toolkit/",  ["platform/toolkit/**", "platform/foundation/*.h", "platform/runtime/*.h"],
     "platform/toolkit includes only itself and the public headers of foundation and runtime"),
    ("platform/materials/", ["platform/materials/**", "platform/toolkit/*.h", "platform/foundation/*.h",
                             "platform/runtime/*.h"],
     "platform/materials includes only itself and the public headers of toolkit, foundation and runtime"),
    ("platform/substrate/", ["platform/substrate/**", "platform/foundation/*.h", "platform/runtime/*.h"],
     "platform/substrate includes only itself and the public headers of foundation and runtime"),
    ("hosts/",             ["hosts/**", PUBLIC_PLATFORM],
     "hosts/ includes only itself and public platform headers"),
    ("tweak/",             ["tweak/**", PUBLIC_PLATFORM],
     "tweak/ includes only itself and public platform headers"),
    ("prefs/",             ["prefs/**", PUBLIC_PLATFORM],
     "prefs/ includes only itself and public platform headers"),
    ("sim/",               ["sim/**", "hosts/**", "tweak/**", "prefs/**", PUBLIC_PLATFORM],
     "sim/ includes only itself, hosts/, tweak/, prefs/ and public platform headers"),
]

# The folders of the tree; an include that names a path in one of them is one of ours.
TOP_FOLDERS = sorted({folder.split("/")[0] for folder, _, _ in RULES} | {"platform"})
SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".inc", ".c", ".cc", ".cpp", ".cxx", ".m", ".mm"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def pattern_regex(pattern):
    parts = re.split(r"(\*\*|\*)", pattern)
    return re.compile("".join({"**": ".*", "*": "[^/]*"}.get(p, re.escape(p)) for p in parts) + r"\Z")


COMPILED = [(folder, [pattern_regex(p) for p in allowed], says) for folder, allowed, says in RULES]


def verdict(root, source, delimiter, include):
    """Why `source` may not include `include`, or None when it may."""
    ours = include.split("/")[0] in TOP_FOLDERS
    if delimiter == "<" and not ours:
        return None  # a system or third-party header
    if not ours:
        return "a quoted include names a file of the tree by its path from the root; other headers use <...>"
    if any(part in (".", "..") for part in include.split("/")):
        return "no . or .. in include paths"
    if not (root / include).is_file():
        return "no such file in the tree"
    for folder, allowed, says in COMPILED:
        if source.startswith(folder):
            if any(p.match(include) for p in allowed):
                return None
            layer = include.partition("/internal/")
            return f"{says} ({layer[0]}/internal/ is private to {layer[0]}/)" if layer[1] else says
    return "no rule covers this folder: add a row to RULES in tools/check-includes.py"


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    if not root.is_dir():
        print(f"check-includes: no such folder: {root}", file=sys.stderr)
        return 2
    violations = 0
    for top in TOP_FOLDERS:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            source = path.relative_to(root).as_posix()
            for number, text in enumerate(path.read_text(errors="replace").splitlines(), 1):
                found = INCLUDE.match(text)
                if not found:
                    continue
                delimiter, include = found.groups()
                reason = verdict(root, source, delimiter, include)
                if reason:
                    close = '"' if delimiter == '"' else ">"
                    print(f"{source}:{number}: #include {delimiter}{include}{close}: {reason}")
                    violations += 1
    if violations:
        print(f"check-includes: {violations} include(s) break the rules at the top of tools/check-includes.py")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
