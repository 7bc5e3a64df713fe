# Two commands do everything on a fresh machine:
#   make run    install what the build needs, configure, build, start qor
#   make check  install what the tests need, configure, build, run every test
BUILD      ?= build
SANBUILD   ?= build-sanitize
BENCHBUILD ?= build-bench
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

# Prerequisites run in order, also under make -j: what a target installs comes
# before the build that needs it.
.NOTPARALLEL:

.PHONY: run check check-sanitize bench deps deps-build deps-bench configure build clean

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_WERROR=ON $(CMAKE_FLAGS)

# everything: qor, qor_fixed and every test program
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# only the program: starting qor must not wait for the tests to compile
run: deps-build configure
	cmake --build $(BUILD) --target qor -j $(JOBS)
	./$(BUILD)/qor

deps:
	@./.ci/deps check

deps-build:
	@./.ci/deps build

deps-bench:
	@./.ci/deps bench

# --no-tests=error: a build that found no tests must not pass
check: deps build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

check-sanitize: deps
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DQOR_SANITIZE=ON -DQOR_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: deps-bench
	cmake -S . -B $(BENCHBUILD) -DCMAKE_BUILD_TYPE=Release -DQOR_BENCH=ON -DQOR_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCHBUILD) -j $(JOBS)
	@for b in $(BENCHBUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) $(SANBUILD) $(BENCHBUILD)
