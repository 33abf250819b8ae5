# The two commands of the README: `make run` and `make test`. Each installs what is missing first.
BUILD_TEST    := build/test
BUILD_RELEASE := build/release
JOBS          ?= $(shell nproc)

.PHONY: run test bench deps

deps:
	scripts/install-deps

run: deps
	cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_RELEASE) -j $(JOBS)
	scripts/start-program $(BUILD_RELEASE)

test: deps
	cmake -S . -B $(BUILD_TEST) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_RELEASE) -j $(JOBS)
	scripts/run-benchmarks $(BUILD_RELEASE)
