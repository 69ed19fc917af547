#!/usr/bin/env python3
"""The include rules of the whole tree, checked over every C++ file.

Dependencies point one way: sim -> hosts, tweak, prefs -> platform, and inside the platform
runtime <- foundation <- toolkit <- materials, with substrate on foundation and preferences
and services on toolkit. A layer's internal/ headers are private to that layer's folder.
Inside the deliverables too: the tweak's core <- effects <- surfaces (each family on its own)
<- groups; each host on the hosts' common parts (and on the hosts whose classes it shows); the
simulator's readers of a host's tree <- dump and render <- process <- session <- serve and cli.
tests/ may include anything.

Usage: check-includes.py [REPO_ROOT]   (default: the current folder)
Prints one line per violation (file:line: #include "...": rule) and exits 1 if there is any.
"""
import re
import sys
from pathlib import Path

# The public headers of the platform and of each of its layers; internal/ is never public.
PLATFORM = "platform/*/*.h"
RUNTIME, FOUNDATION, TOOLKIT = "platform/runtime/*.h", "platform/foundation/*.h", "platform/toolkit/*.h"
# Inside the deliverables, what the lower layers show the upper ones.
HOSTS_COMMON = "hosts/common/*.h"
TWEAK_CORE, TWEAK_EFFECTS = "tweak/core/*.h", "tweak/effects/*.h"
SIM_TREE = "sim/tree/*.h"

# Who may include what. The first row whose folder holds the including file decides: the file may
# include what one of the row's patterns matches (`*` stays within a folder, `**` does not). Only a
# layer's own pattern ("platform/toolkit/**") reaches its internal/ headers.
RULES = [
    # files under            may include
    ("platform/runtime/",    ["platform/runtime/**"]),
    ("platform/foundation/", ["platform/foundation/**", RUNTIME]),
    ("platform/toolkit/",    ["platform/toolkit/**", FOUNDATION, RUNTIME]),
    ("platform/materials/",  ["platform/materials/**", TOOLKIT, FOUNDATION, RUNTIME]),
    ("platform/preferences/", ["platform/preferences/**", TOOLKIT, FOUNDATION, RUNTIME]),
    ("platform/substrate/",  ["platform/substrate/**", FOUNDATION, RUNTIME]),
    ("platform/services/",   ["platform/services/**", TOOLKIT, FOUNDATION, RUNTIME]),
    ("hosts/common/",        ["hosts/common/**", PLATFORM]),
    ("hosts/springboard/",   ["hosts/springboard/**", HOSTS_COMMON, PLATFORM]),
    ("hosts/homecontrol/",   ["hosts/homecontrol/**", HOSTS_COMMON, PLATFORM]),
    # the module bundles register the Home controls' classes when the host has none of its own
    ("hosts/controlcenter/", ["hosts/controlcenter/**", "hosts/homecontrol/*", HOSTS_COMMON, PLATFORM]),
    ("hosts/settings/",      ["hosts/settings/**", HOSTS_COMMON, PLATFORM]),
    # search results show the home screen's icon views
    ("hosts/spotlight/",     ["hosts/spotlight/**", "hosts/springboard/*", HOSTS_COMMON, PLATFORM]),
    ("hosts/",               ["hosts/**", PLATFORM]),
    ("tweak/core/",          ["tweak/core/**", PLATFORM]),
    ("tweak/effects/",       ["tweak/effects/**", TWEAK_CORE, PLATFORM]),
    ("tweak/surfaces/home/", ["tweak/surfaces/home/**", TWEAK_EFFECTS, TWEAK_CORE, PLATFORM]),
    ("tweak/surfaces/notifications/", ["tweak/surfaces/notifications/**", TWEAK_EFFECTS, TWEAK_CORE, PLATFORM]),
    ("tweak/surfaces/menus-controlcenter/",
                             ["tweak/surfaces/menus-controlcenter/**", TWEAK_EFFECTS, TWEAK_CORE, PLATFORM]),
    ("tweak/surfaces/chrome/", ["tweak/surfaces/chrome/**", TWEAK_EFFECTS, TWEAK_CORE, PLATFORM]),
    ("tweak/groups/",        ["tweak/**", PLATFORM]),
    ("prefs/",               ["prefs/**", PLATFORM]),
    ("sim/tree/",            ["sim/tree/**", PLATFORM]),
    ("sim/dump/",            ["sim/dump/**", SIM_TREE, PLATFORM]),
    ("sim/render/",          ["sim/render/**", SIM_TREE, PLATFORM]),
    ("sim/scenes/",          ["sim/scenes/**", "hosts/**", PLATFORM]),
    ("sim/root/",            ["sim/root/**", PLATFORM]),
    ("sim/process/",         ["sim/process/**", "sim/dump/*", "sim/render/*", "sim/scenes/*", SIM_TREE, "hosts/**",
                              PLATFORM]),
    ("sim/session/",         ["sim/session/**", "sim/process/*", "sim/dump/*", "sim/scenes/*", "sim/root/*",
                              SIM_TREE, "hosts/**", PLATFORM]),
    ("sim/",                 ["sim/**", "hosts/**", "tweak/**", "prefs/**", PLATFORM]),
    ("tests/",               ["**"]),
]

# The folders of the tree; an include that names a path in one of them is one of ours.
TOP_FOLDERS = sorted({folder.split("/")[0] for folder, _ in RULES})
SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".inc", ".c", ".cc", ".cpp", ".cxx", ".m", ".mm"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def pattern_regex(pattern):
    parts = re.split(r"(\*\*|\*)", pattern)
    return re.compile("".join({"**": ".*", "*": "[^/]*"}.get(p, re.escape(p)) for p in parts) + r"\Z")


COMPILED = [(folder, allowed, [pattern_regex(p) for p in allowed]) for folder, allowed in RULES]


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
    for folder, allowed, patterns in COMPILED:
        if source.startswith(folder):
            if any(p.match(include) for p in patterns):
                return None
            rule = f"files under {folder} may include only {', '.join(allowed)}"
            owner, internal, _ = include.partition("/internal/")
            return f"{rule} ({owner}/internal/ is private to {owner}/)" if internal else rule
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
