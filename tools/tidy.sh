#!/usr/bin/env bash
# clang-tidy over every translation unit of the tree, several at a time, by the root's .clang-tidy
# (tests/.clang-tidy for the tests). The units and their flags come from the build folder's
# compile_commands.json, so the build must be configured first (make all does it).
#
#   tools/tidy.sh [BUILD_DIR]      default: build; JOBS=N runs N at once (default: nproc)
#
# Prints the findings of each unit that has any and exits 1 if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
jobs="${JOBS:-$(nproc)}"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: no $build/compile_commands.json; configure the build first (make all)" >&2
    exit 2
fi

# Our own sources, each once, whichever targets compile it, into a compile database of their
# own. The build's precompiled headers are left out of their flags: clang-tidy would walk all of
# GoogleTest and json in every test unit (a third slower), and each unit includes what it uses.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
units=$(python3 - "$build/compile_commands.json" "$PWD" "$database/compile_commands.json" <<'EOF'
import json, os, shlex, sys
tree = sys.argv[2] + "/"
entries = {}
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path in entries or not path.startswith(tree):
        continue
    if path[len(tree):].split("/")[0] not in ("platform", "hosts", "sim", "tweak", "prefs", "tests"):
        continue
    words = shlex.split(entry["command"])
    kept = []
    while words:
        word = words.pop(0)
        if word == "-Xclang" and words and words[0] in ("-include-pch", "-include"):
            del words[:3]  # the option, the second -Xclang and the file
        elif word == "-include" and words and words[0].endswith("/cmake_pch.hxx"):
            del words[:1]
        elif word != "-Winvalid-pch":
            kept.append(word)
    entries[path] = dict(entry, command=shlex.join(kept))
json.dump(list(entries.values()), open(sys.argv[3], "w"))
print("\n".join(sorted(entries)))
EOF
)

failed=0
count=$(printf '%s\n' "$units" | grep -c . || true)
# Each unit's output is held until it ends, so units running side by side do not interleave; a
# clean unit prints nothing.
printf '%s\n' "$units" | xargs -r -P "$jobs" -I{} sh -c \
    'out=$(clang-tidy -p "$0" --quiet "$1" 2>&1) || { printf "%s\n" "$out" | grep -v "warnings\? generated\.$"; exit 1; }' \
    "$database" {} || failed=1

if [ "$failed" -ne 0 ]; then
    echo "tidy: findings above (of $count units); fix them, or switch a noisy check off in .clang-tidy with the reason"
    exit 1
fi
echo "tidy: $count units, no findings"
