# The two commands of the README: `make run` and `make test`. Each installs what is missing first.
BUILD_TEST    := build/test
BUILD_RELEASE := build/release
JOBS          ?= $(shell nproc)

.PHONY: run run-tessick programs test bench deps

deps:
	scripts/install-deps

# Only the two programs and the libraries under them: no tests, no benchmarks.
programs: deps
	cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF
	cmake --build $(BUILD_RELEASE) -j $(JOBS)

run: programs
	scripts/start-program $(BUILD_RELEASE) plovrant

run-tessick: programs
	scripts/start-program $(BUILD_RELEASE) tessick

test: deps
	cmake -S . -B $(BUILD_TEST) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DBUILD_TESTS=ON -DBUILD_BENCHMARKS=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=ON
	cmake --build $(BUILD_RELEASE) -j $(JOBS)
	scripts/run-benchmarks $(BUILD_RELEASE)
