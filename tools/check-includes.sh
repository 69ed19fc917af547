#!/usr/bin/env bash
# Include rules of the two deliverables. Every #include "..." in tweak/ and in prefs/ must name
# either a file of that deliverable itself (tweak/... in tweak, prefs/... in prefs) or a public
# platform header: platform/<module>/<file>.h, never under internal/. Both must exist. Host
# classes, the simulator, the tests and the other deliverable are reached only by name at run
# time, never by include.
#
# Usage: check-includes.sh [REPO_ROOT]   (default: the current folder)
# Prints one line per violation (file:line: include: reason) and exits 1 if there is any.
set -u

root="${1:-.}"
if [ ! -d "$root" ]; then
    echo "check-includes: no such folder: $root" >&2
    exit 2
fi

violations=0

# Why `include` may not appear in a file of `deliverable`, or nothing when it may.
verdict() {
    local deliverable="$1" include="$2"
    case "/$include/" in
        */../* | */./*) echo "relative path segments are not allowed"; return ;;
    esac
    case "$include" in
        "$deliverable"/*)
            [ -f "$root/$include" ] || echo "no such file in $deliverable/"
            ;;
        platform/*/internal/* | platform/internal/*)
            echo "platform internals are private to the platform"
            ;;
        platform/*)
            if [[ ! "$include" =~ ^platform/[^/]+/[^/]+\.h$ ]]; then
                echo "only platform/<module>/<file>.h headers are public"
            elif [ ! -f "$root/$include" ]; then
                echo "no such platform header"
            fi
            ;;
        *)
            echo "$deliverable/ may include only its own files and public platform headers"
            ;;
    esac
}

check_deliverable() {
    local deliverable="$1" file line text include reason
    [ -d "$root/$deliverable" ] || return 0
    while IFS= read -r -d '' file; do
        while IFS=: read -r line text; do
            include="${text#*\"}"
            include="${include%%\"*}"
            reason="$(verdict "$deliverable" "$include")"
            if [ -n "$reason" ]; then
                echo "${file#"$root"/}:$line: #include \"$include\": $reason"
                violations=$((violations + 1))
            fi
        done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
    done < <(find "$root/$deliverable" -type f \( -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.c' \
        -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' -o -name '*.m' -o -name '*.mm' -o -name '*.inc' \) -print0 |
        sort -z)
}

check_deliverable tweak
check_deliverable prefs

if [ "$violations" -gt 0 ]; then
    echo "check-includes: $violations include(s) break the rules of tweak/ and prefs/"
    exit 1
fi
exit 0
