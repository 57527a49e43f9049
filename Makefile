# The two commands of the README. Both install what is missing first.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench fuzz sanitize clean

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
# FUZZ_SECONDS each (default 60), and lists each target's inputs a second and
# any crash, leak or timeout; clang is installed when missing. FUZZ_PARALLEL
# targets run at once (default 1).
FUZZ_SECONDS ?= 60
FUZZ_PARALLEL ?= 1
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_PARALLEL=$(FUZZ_PARALLEL) JOBS=$(JOBS) fuzz/run-fuzz

# The whole suite built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/); clang is installed when
# missing. Every sanitizer report goes to a file under
# build-sanitize/sanitizer-reports, and any such report fails the run, also
# one from a program a test started. No library is unloaded before the leak
# check (cmake/KeepLibrariesLoaded.cpp); the leak check does not follow the
# thread-local storage of loaded libraries, which this clang's leak checker
# misreads with this C library and stops on.
SANITIZE_BUILD ?= build-sanitize
SANITIZE_TEST_JOBS ?= 8
SANITIZE_REPORTS = $(abspath $(SANITIZE_BUILD))/sanitizer-reports
sanitize: deps
	@tools/install-deps --clang
	@[ -f $(SANITIZE_BUILD)/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_BUILD) -G Ninja \
	    -DCMAKE_BUILD_TYPE=Sanitize -DVELMAROND_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	rm -rf $(SANITIZE_REPORTS) && mkdir -p $(SANITIZE_REPORTS)
	@cd $(SANITIZE_BUILD) && \
	  LD_PRELOAD=$(abspath $(SANITIZE_BUILD))/lib/libvelmarond_keep_libraries.so \
	  ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0:log_path=$(SANITIZE_REPORTS)/asan \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/SanitizerLeaks.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=$(SANITIZE_REPORTS)/ubsan \
	  xvfb-run -a -s "-screen 0 1600x1200x24" \
	    ctest --output-on-failure -j $(SANITIZE_TEST_JOBS) --timeout 900; status=$$?; \
	  if [ -n "$$(ls -A $(SANITIZE_REPORTS))" ]; then \
	    cat $(SANITIZE_REPORTS)/*; echo "sanitize: sanitizer reports in $(SANITIZE_REPORTS)"; exit 1; fi; \
	  [ $$status -eq 0 ] && echo "sanitize: the suite passed with no sanitizer report"; exit $$status

clean:
	rm -rf $(BUILD)
