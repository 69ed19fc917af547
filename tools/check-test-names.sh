#!/usr/bin/env bash
# Names of value-parameterised GoogleTest cases. Each case must be named by its suite's name
# generator (not numbered /0, /1, ...) and print its parameter readably (a PrintTo, not the
# "N-byte object <...>" dump, which holds heap addresses): the CTest names are made from the
# test names, so `ctest -R` finds a case by the same name in every build, and a failure says
# which case failed.
#
# Usage: check-test-names.sh TEST_BINARY...
# Prints one line per offending case (binary: suite.test  # GetParam() = ...) and exits 1 if
# there is any.
set -u

if [ "$#" -eq 0 ]; then
    echo "check-test-names: no test binary given" >&2
    exit 2
fi

offences=0
for binary in "$@"; do
    if ! listing="$("$binary" --gtest_list_tests 2>&1)"; then
        echo "check-test-names: $binary --gtest_list_tests failed:" >&2
        echo "$listing" >&2
        exit 2
    fi
    suite=""
    while IFS= read -r line; do
        if [[ "$line" != "  "* ]]; then
            suite="${line%%.*}"
            continue
        fi
        test="${line#  }"
        if [[ "$test" =~ ^[^[:space:]]+/[0-9]+([[:space:]]|$) || "$test" =~ GetParam\(\)\ =\ [0-9]+-byte\ object ]]; then
            echo "$(basename "$binary"): $suite.$test"
            offences=$((offences + 1))
        fi
    done <<<"$listing"
done

if [ "$offences" -gt 0 ]; then
    echo "check-test-names: $offences parameterised case(s) need a name generator and a PrintTo"
    exit 1
fi
exit 0
