#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build for FUZZ_SECONDS seconds each (default 60), each from its
# seed corpus in tests/fuzz/seeds (copied, so new inputs stay in the build folder), and prints
# one line per fuzzer: executions and findings. A finding's input is saved as
# BUILD/findings/NAME-*; the run fails if any fuzzer found something.
#
# Usage: tools/run-fuzzers.sh BUILD_DIR      (make fuzz builds BUILD_DIR and calls this)
set -uo pipefail
build=${1:?usage: run-fuzzers.sh BUILD_DIR}
seconds=${FUZZ_SECONDS:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
seeds=$source_dir/tests/fuzz/seeds

# Which seed folder each fuzzer starts from.
seed_folder() {
    case $1 in
        png_reader_fuzzer | wallpaper_png_fuzzer) echo "$seeds/png" ;;
        specifier_page_fuzzer) echo "$seeds/specifier-pages" ;;
        pane_loader_fuzzer) echo "$seeds/pane-entries" ;;
        session_script_fuzzer) echo "$seeds/session-scripts" ;;
        live_page_event_fuzzer) echo "$seeds/live-page-events" ;;
        live_page_request_fuzzer) echo "$seeds/live-page-requests" ;;
        *) echo "$seeds/property-lists" ;;
    esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$source_dir/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings" "$build/corpus"
failed=0
for fuzzer in "$build"/bin/*_fuzzer; do
    name=$(basename "$fuzzer")
    corpus=$build/corpus/$name
    mkdir -p "$corpus"
    log=$build/corpus/$name.log
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" "$corpus" "$(seed_folder "$name")" >"$log" 2>&1
    status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    findings=$(find "$build/findings" -name "$name-*" | wc -l)
    echo "fuzz $name: ${executions:-0} executions in ${seconds} s, $findings findings"
    if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
        failed=1
        grep -E "ERROR|invariant broken|SUMMARY" "$log" | head -5
        echo "  (log: $log)"
    fi
done
exit $failed
