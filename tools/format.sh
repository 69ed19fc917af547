#!/usr/bin/env bash
# Lays out every C++ file of the tree (tracked or new, not ignored) by the root's .clang-format.
#
#   tools/format.sh           rewrite the files in place
#   tools/format.sh --check   change nothing; print each place that would change and exit 1 if any
#
# JOBS=N lays out N files at once (default: nproc).
#
# The layout is clang-format 14's, the Debian package tools/install-deps.sh installs; another
# major version may lay a few constructs out differently.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    "") mode=(-i) ;;
    --check) mode=(--dry-run -Werror) ;;
    *) echo "usage: tools/format.sh [--check]" >&2; exit 2 ;;
esac

files=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && files+=("$file")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.cc')

report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
printf '%s\0' "${files[@]}" |
    xargs -0 -r -n 1 -P "${JOBS:-$(nproc)}" clang-format --style=file "${mode[@]}" 2>"$report" || status=$?
cat "$report"
if [ "$status" -ne 0 ]; then
    if [ "${mode[0]}" = --dry-run ]; then
        badFiles=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' "$report" | cut -d: -f1 |
            sort -u | wc -l)
        echo "format check: $badFiles of ${#files[@]} files are not laid out as .clang-format says; tools/format.sh fixes them"
    fi
    exit 1
fi
