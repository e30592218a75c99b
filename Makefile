# Two entry points: `make run` and `make test`. Both install what is missing,
# configure with CMake + Ninja and build; then one starts the game, the other
# runs every test through CTest.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench check-sanitize check-thread clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/korvand

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehavior-
# Sanitizer in its own folder. Leaks inside system libraries are suppressed
# by scripts/lsan.supp; nothing of ours is. -Og with line tables only builds
# three times faster than an optimised build with full debug information, and
# the reports still name the lines.
SANITIZE_BUILD ?= build-sanitize
check-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
	    -DKORVAND_SANITIZE_ADDRESS=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	    ctest --output-on-failure -j $(JOBS)

# The tests where threads meet, built again with ThreadSanitizer in their
# own folder (CTest label fils): the sequencer's, with the music thread, the
# audio output's thread and the caller's side on the real FluidSynth; and the
# music with the window, wired as the program wires them, where the music
# thread hands its answers to the window's. (The window's music operations
# in test_musique run on one thread, with a sequencer double: nothing for it
# to see there.) Reports inside system libraries are suppressed by
# scripts/tsan.supp; nothing of ours is.
THREAD_BUILD ?= build-thread
check-thread: deps
	cmake -S . -B $(THREAD_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
	    -DKORVAND_SANITIZE_THREAD=ON
	cmake --build $(THREAD_BUILD) -j $(JOBS) --target test_sequenceur test_musique_fenetre
	cd $(THREAD_BUILD) && \
	    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/scripts/tsan.supp" \
	    ctest --output-on-failure -j $(JOBS) -L fils

bench: build
	$(BUILD)/bench/korvand_bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(THREAD_BUILD)
