# Lumiqa: the tweak, its settings pane, and the device simulator that runs them.
#
#   make         build everything into build/
#   make test    build and run every test, then again under AddressSanitizer + UBSan
#   make demo    every surface before and after the glass look, crops and differences (out/index.html)
#   make references  make the surfaces' drawings of this tree the render test's references
#   make bench   build and run the benchmarks (prints "ratio NAME = X" lines)
#   make lint    check the layout (.clang-format) of every file and run clang-tidy (.clang-tidy)
#   make fuzz    build the fuzzers (in the sanitized build) and run each for FUZZ_SECONDS (default 60)

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# ON turns every compiler warning into an error (CI builds with WERROR=ON).
WERROR ?= OFF
# OFF leaves debug information out of the normal build: a quarter of its compile time, and
# nothing a test or a warning depends on (CI builds with DEBUG_INFO=OFF).
DEBUG_INFO ?= ON
BUILD := build
# The sanitized build is clang's: ASan + UBSan for the tests, and the fuzzers over the same
# objects. Line tables are all the sanitizers' reports need.
ASAN_BUILD := build-asan
FUZZ_SECONDS ?= 60

ifeq ($(DEBUG_INFO),OFF)
NORMAL_FLAGS := -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
endif

.PHONY: all configure configure-sanitized deps lint format-check tidy test test-normal \
  build-sanitized test-sanitized demo references bench fuzz clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIQA_WERROR=$(WERROR) $(NORMAL_FLAGS)

configure-sanitized: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" -DLUMIQA_SANITIZE=ON -DLUMIQA_BENCH=OFF \
	  -DLUMIQA_WERROR=$(WERROR)

lint: format-check tidy

format-check: deps
	JOBS=$(JOBS) tools/format.sh --check

# clang-tidy reads the flags of every unit from the sanitized build's compile_commands.json
# (clang's own flags); it needs the build configured, not built.
tidy: configure-sanitized
	JOBS=$(JOBS) tools/tidy.sh $(ASAN_BUILD)

deps:
	@tools/install-deps.sh

test: test-normal test-sanitized

test-normal: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build-sanitized: configure-sanitized
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Any sanitizer report stops the process with a failure, so it fails the run. The leak
# checker ignores only the drawing libraries' own process-lifetime caches (tools/lsan.supp).
test-sanitized: build-sanitized
	cd $(ASAN_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Only what the demo runs: the simulator (which stages the tweak, the pane and the hosts'
# bundles into its device root) and the gallery's page maker, not the tests.
demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target lumiqa-sim lumiqa-gallery
	SIM=$(BUILD)/bin/lumiqa-sim GALLERY=$(BUILD)/bin/lumiqa-gallery OUT=out tools/demo.sh

# Makes the surfaces' drawings of this tree the render references (tests/sim/render/reference), on
# purpose: after a change to how a surface looks, say in the commit why they changed.
references: configure
	cmake --build $(BUILD) -j $(JOBS) --target lumiqa-sim lumiqa-gallery
	tools/render-references.sh update $(BUILD)/bin $(BUILD)/references

bench: all
	$(BUILD)/bin/lumiqa_bench

# The readers of files other programs write, under libFuzzer with ASan + UBSan (the sanitized
# build's fuzzers); prints executions and findings per fuzzer and fails on any finding.
fuzz: configure-sanitized
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target fuzzers
	FUZZ_SECONDS=$(FUZZ_SECONDS) tools/run-fuzzers.sh $(ASAN_BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) out
