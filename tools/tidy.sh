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

# Our own sources, each once, whichever targets compile it.
units=$(python3 - "$build/compile_commands.json" "$PWD" <<'EOF'
import json, os, sys
tree = sys.argv[2] + "/"
files = {os.path.normpath(os.path.join(e["directory"], e["file"])) for e in json.load(open(sys.argv[1]))}
for f in sorted(files):
    if f.startswith(tree) and f[len(tree):].split("/")[0] in ("platform", "hosts", "sim", "tweak", "prefs", "tests"):
        print(f)
EOF
)

failed=0
count=$(printf '%s\n' "$units" | grep -c . || true)
# Each unit's output is held until it ends, so units running side by side do not interleave; a
# clean unit prints nothing.
printf '%s\n' "$units" | xargs -r -P "$jobs" -I{} sh -c \
    'out=$(clang-tidy -p "$0" --quiet "$1" 2>&1) || { printf "%s\n" "$out" | grep -v "warnings\? generated\.$"; exit 1; }' \
    "$build" {} || failed=1

if [ "$failed" -ne 0 ]; then
    echo "tidy: findings above (of $count units); fix them, or switch a noisy check off in .clang-tidy with the reason"
    exit 1
fi
echo "tidy: $count units, no findings"
