# The two commands of the README. Both install what is missing first.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench fuzz clean

all: build

deps:
	@tools/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/velmarond

# OpenGL tests need an X server; the others run on the offscreen platform.
test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1600x1200x24" \
	    ctest --output-on-failure -j $(JOBS) --timeout 300

# Builds what the benchmarks read (the sample databases among it) and runs
# every one; any that fails or skips a measurement makes the target fail,
# after all have run.
bench: configure
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	@failed=""; for b in $(BUILD)/bench/bench_*; do \
	    [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	    echo "== $$b"; xvfb-run -a -s "-screen 0 1600x1200x24" $$b || failed="$$failed $$(basename $$b)"; \
	done; \
	echo "== bench/startup.sh"; bench/startup.sh $(BUILD) || failed="$$failed startup.sh"; \
	if [ -n "$$failed" ]; then echo "Benchmarks that failed or skipped:$$failed"; exit 1; fi

# Fuzzes every reader of outside input with clang's libFuzzer (build-fuzz/),
# FUZZ_SECONDS each (default 60); clang is installed when missing.
FUZZ_SECONDS ?= 60
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$(JOBS) fuzz/run-fuzz

clean:
	rm -rf $(BUILD)
