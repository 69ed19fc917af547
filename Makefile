# Lumiqa: the tweak, its settings pane, and the device simulator that runs them.
#
#   make         build everything into build/
#   make test    build and run every test, then again under AddressSanitizer + UBSan
#   make demo    render the home screen before and after the glass look (out/index.html)
#   make bench   build and run the benchmarks (prints "ratio NAME = X" lines)
#   make lint    check the layout (.clang-format) of every file and run clang-tidy (.clang-tidy)
#   make fuzz    build the fuzzers (clang) and run each for FUZZ_SECONDS (default 60) seconds

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# ON turns every compiler warning into an error (CI builds with WERROR=ON).
WERROR ?= OFF
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: all configure deps lint test test-normal test-sanitized demo bench fuzz clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIQA_WERROR=$(WERROR)

# clang-tidy reads the flags of every unit from the configured build's compile_commands.json.
lint: configure
	tools/format.sh --check
	JOBS=$(JOBS) tools/tidy.sh $(BUILD)

deps:
	@tools/install-deps.sh

test: test-normal test-sanitized

test-normal: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Any sanitizer report stops the process with a failure, so it fails the run. The leak
# checker ignores only the drawing libraries' own process-lifetime caches (tools/lsan.supp).
test-sanitized: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLUMIQA_SANITIZE=ON -DLUMIQA_BENCH=OFF -DLUMIQA_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

demo: all
	SIM=$(BUILD)/bin/lumiqa-sim OUT=out tools/demo.sh

bench: all
	$(BUILD)/bin/lumiqa_bench

# The readers of files other programs write, under libFuzzer with ASan + UBSan, in a build of
# their own; prints executions and findings per fuzzer and fails on any finding.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DLUMIQA_FUZZ=ON -DLUMIQA_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) tools/run-fuzzers.sh $(FUZZ_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) out
