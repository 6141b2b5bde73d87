# Entry points. Every target installs what it needs first (a no-op when present):
# build, run and install the packages of scripts/install-deps' run group, the
# others its test group.
BUILD_DIR      ?= build
TEST_DIR       ?= build-tests
BENCH_DIR      ?= build-bench
DOCS_DIR       ?= build-docs
JOBS           ?= $(shell nproc)
FUZZ_DIR       ?= build-fuzz
FUZZ_RUNS      ?= 1000000
STRESS_STEPS   ?= 1000000
PREFIX         ?= /usr/local
DESTDIR        ?=

.PHONY: deps deps-run deps-test build run install test bench docs clean

deps:
	@./scripts/install-deps all
deps-run:
	@./scripts/install-deps run
deps-test:
	@./scripts/install-deps test

# The program, optimised, at build/vostrel.
build: deps-run
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSTREL_TESTS=OFF -DVOSTREL_WERROR=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Starts the program; without a display it runs on Xvfb and saves a screenshot.
run: build
	@./scripts/run-program $(BUILD_DIR)/vostrel

# The optimised program, stripped, with its themes, desktop entry, metainfo,
# icons and manual page, under PREFIX (staged under DESTDIR when given).
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --component program --prefix "$(PREFIX)" --strip

# Every test, built with AddressSanitizer and UndefinedBehaviorSanitizer;
# a compiler warning fails the build here (VOSTREL_WERROR).
test: deps-test
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOSTREL_SANITIZE=ON -DVOSTREL_WERROR=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps-test
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOSTREL_TESTS=OFF -DVOSTREL_BENCHMARKS=ON -DVOSTREL_WERROR=OFF >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS)
	@./scripts/run-benchmarks $(BENCH_DIR)

# The API reference (doxygen) of the headers the libraries install, at
# DOCS_DIR/api-reference/html/index.html. The libraries are built first, plain
# (installing them is part of the same step); a doxygen warning fails it.
docs: deps-test
	@cmake -S . -B $(DOCS_DIR) -G Ninja -DCMAKE_BUILD_TYPE= -DVOSTREL_TESTS=OFF -DVOSTREL_PROGRAM=OFF -DVOSTREL_EXAMPLES=OFF -DVOSTREL_WERROR=OFF >/dev/null
	@cmake --build $(DOCS_DIR) -j $(JOBS)
	@./scripts/api-reference $(DOCS_DIR) $(DOCS_DIR)/api-reference

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(BENCH_DIR) $(DOCS_DIR)
	rm -rf $(FUZZ_DIR) $(TEST_DIR)-fuzz build-lint

.PHONY: stress fuzz lint

# The window stress test under ASan+UBSan in the test build: STRESS_STEPS
# steps in all, over JOBS processes with fresh seeds (printed for replay).
stress: deps-test
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOSTREL_SANITIZE=ON -DVOSTREL_WERROR=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS) --target vostrel_stress
	@./tests/stress/run-stress $(TEST_DIR)/tests/vostrel_stress $(STRESS_STEPS) $(JOBS)

# The libFuzzer targets, built with clang in FUZZ_DIR, FUZZ_RUNS inputs each.
fuzz: deps-test
	@./fuzz/run-fuzzers --build $(FUZZ_DIR) $(FUZZ_RUNS) $(JOBS)

# The layers' include directions (scripts/layers), then clang-tidy and
# cppcheck over the project's own code; all must be clean.
lint: deps-test
	@./scripts/static-analysis
