# VARNOK: `make run` opens the demo in the terminal, `make test` builds and
# runs every test. Missing Debian packages are installed when run as root;
# otherwise the one command to run is named.
BUILD    ?= build
ASAN     ?= build-asan
FUZZDIR  ?= build-fuzz
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake g++ lld lld-15 make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev tmux librsvg2-bin zlib1g-dev libgraphviz-dev scdoc mandoc locales
# `make deb`: CPack's DEB generator, dpkg-shlibdeps for the dependencies
# (and `file`, with which CPack finds the programs), lintian on the result.
DEB_PACKAGES := dpkg-dev file lintian
PREFIX   ?= /usr/local
DESTDIR  ?=
# The browser the report's tests load the demo's report in, and pdfinfo for
# the pages it prints; where they cannot be installed those tests are
# skipped and say so.
BROWSER_PACKAGES := chromium poppler-utils
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
TIDY_PACKAGES := clang-tidy-14 clang-format-14
# tools/startup-order runs varnok under callgrind.
ORDER_PACKAGES := valgrind python3
TIDYDIR  ?= build-tidy
DEBDIR   ?= build-deb
FUZZ_SECONDS ?= 60
# WERROR=ON makes every compiler warning an error (CI sets it), WERROR=OFF
# turns that off again; given, it applies to an existing build folder too.
WERROR   ?=
CMAKE_WERROR := $(if $(WERROR),-DVARNOK_WERROR=$(WERROR))

.PHONY: all deps browser-deps report report-screenshot fuzz-deps tidy-deps deb-deps install deb format format-check configure build test run screenshots sanitize-test soak fuzz fuzz-long tidy bench bench-check startup-order-check order-deps clean mutants

all: build

# Installs those of the Debian packages $(1) that are missing when run as
# root; otherwise names the one command to run.
define install-missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    (apt-get update -qq || true) && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "missing packages; run: sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

fuzz-deps:
	$(call install-missing,$(FUZZ_PACKAGES))

# Best effort: a machine without the browser still runs every other test.
browser-deps:
	-$(call install-missing,$(BROWSER_PACKAGES))

tidy-deps:
	$(call install-missing,$(TIDY_PACKAGES))

deb-deps:
	$(call install-missing,$(DEB_PACKAGES))

order-deps:
	$(call install-missing,$(ORDER_PACKAGES))

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_WERROR)

configure: deps $(BUILD)/CMakeCache.txt
	$(if $(WERROR),cmake -S . -B $(BUILD) $(CMAKE_WERROR) >/dev/null)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build browser-deps
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The programs, the demo, the manual pages and the documents under
# $(DESTDIR)$(PREFIX): bin/, share/varnok/demo/, share/man/, share/doc/varnok/.
# The programs are installed stripped; build/ keeps them with their debug
# symbols.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian package in $(DEBDIR)/, checked by lintian: any error fails. It
# has a build folder of its own, as it links the system's shared curses.
deb: deps deb-deps
	cmake -S . -B $(DEBDIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_STATIC_CURSES=OFF -DVARNOK_BENCH=OFF $(CMAKE_WERROR)
	cmake --build $(DEBDIR) -j $(JOBS) --target deb-contents
	rm -f $(DEBDIR)/varnok_*.deb
	cd $(DEBDIR) && cpack -G DEB
	lintian --fail-on error $(DEBDIR)/varnok_*.deb

# The demo's design menu on the demo's working copy; every designer is one
# key away and returns to it. Only what it runs is built (the programs and
# the demo, no tests or benchmarks). A fresh tree shows its configure and
# build as they go; on a built one only what is compiled anew is shown (no
# lines for targets already up to date, no sub-make's directories), so the
# menu opens on a quiet terminal. Errors and warnings are shown either way.
RUN_TARGETS := $(shell sed -n 's/^set(VARNOK_PROGRAMS \(.*\))$$/\1/p' CMakeLists.txt) demo
RUN_QUIET := grep -v -E '^\[ *[0-9]+%\] Built target |^-- |^Consolidate compiler generated dependencies'
run: configure
	@if [ -x $(BUILD)/quintel-demo ]; then \
	  rc=$$(mktemp) && trap 'rm -f "$$rc"' EXIT; \
	  { cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS) -- --no-print-directory 2>&1; echo $$? >"$$rc"; } | $(RUN_QUIET); \
	  [ "$$(cat "$$rc")" = 0 ] || exit 1; \
	else \
	  cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS); \
	fi
	@$(BUILD)/quintel-demo

# The README's pictures: each key script docs/screenshots/NAME.keys run by
# varnok-replay on a fresh copy of the demo's NAME.json.
screenshots: build
	@tmp=$$(mktemp -d) && trap 'rm -rf "$$tmp"' EXIT && \
	for keys in docs/screenshots/*.keys; do \
	  name=$$(basename "$$keys" .keys); rm -rf "$$tmp/demo"; cp -r $(BUILD)/demo "$$tmp/demo"; \
	  $(BUILD)/varnok-replay --svg "docs/screenshots/$$name.svg" "$$tmp/demo/$$name.json" "$$keys" >/dev/null 2>&1; \
	  rc=$$?; if [ $$rc != 0 ] && [ $$rc != 3 ]; then echo "varnok-replay failed on $$keys ($$rc)"; exit 1; fi; \
	  echo "docs/screenshots/$$name.svg"; \
	done

# The demo's report: open build/report/index.html in a browser.
DEMO_BLOCKS = $(addprefix $(BUILD)/demo/,ORDERS.json RELATIONS.json MONTHLY.json INVOICE.json)
report: build
	rm -rf $(BUILD)/report
	$(BUILD)/varnok-report --out $(BUILD)/report $(DEMO_BLOCKS)
	@echo "open $(BUILD)/report/index.html"

# The README's picture of the report, taken by headless chromium.
report-screenshot: report browser-deps
	bash tools/report-screenshot $(BUILD)/report/SALE.html docs/screenshots/report.png

SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

sanitize-test: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DVARNOK_SANITIZE=ON -DVARNOK_BENCH=OFF $(CMAKE_WERROR)
	cmake --build $(ASAN) -j $(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

# Seeded random keys into every designer on the demo, under the sanitizers,
# for SOAK_SECONDS from seed SOAK_SEED on; a failure prints its seed and keys
# (repeat one alone with VARNOK_SOAK_SEED=N VARNOK_SOAK_RUNS=1).
SOAK_SECONDS ?= 600
SOAK_SEED    ?= $(shell date +%s)
soak: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DVARNOK_SANITIZE=ON -DVARNOK_BENCH=OFF -DVARNOK_WERROR=$(WERROR)
	cmake --build $(ASAN) -j $(JOBS) --target test_soak
	$(SANITIZE_ENV) VARNOK_SOAK_SECONDS=$(SOAK_SECONDS) VARNOK_SOAK_SEED=$(SOAK_SEED) \
	  $(ASAN)/tests/test_soak --gtest_filter='RandomKeys.EveryDesignFunction*'

# Every fuzz harness for FUZZ_SECONDS from its checked-in corpus, a few side
# by side (FUZZ_JOBS); `make fuzz-long` gives each ten minutes.
fuzz: deps fuzz-deps
	CXX=clang++-14 cmake -S . -B $(FUZZDIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOK_FUZZ=ON -DVARNOK_BENCH=OFF
	cmake --build $(FUZZDIR) -j $(JOBS) --target fuzzers
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run-all $(FUZZDIR)

fuzz-long:
	$(MAKE) fuzz FUZZ_SECONDS=600

# clang-tidy over src/, app/ and tests/ with the checks of .clang-tidy (and
# tests/.clang-tidy); any finding fails.
tidy: deps tidy-deps
	cmake -S . -B $(TIDYDIR) -DCMAKE_BUILD_TYPE=Debug -DVARNOK_BENCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
	run-clang-tidy-14 -p $(TIDYDIR) -j $(JOBS) -quiet '$(CURDIR)/(src|app|tests)/.*\.cpp$$'

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# A short run of the benchmarks that carry a target (keys/s per designer,
# start-up and memory beside the floor, bytes per typed character beside
# plain curses, the report of a large application, the check of 3,200
# procedure entries, the read of the demo's block); fails when one is
# missed or a benchmark's own check failed.
BENCH_CHECKS := bench_designers bench_terminal bench_report bench_block_file
bench-check: build
	@tmp=$$(mktemp -d) && trap 'rm -rf "$$tmp"' EXIT && \
	for b in $(BENCH_CHECKS); do \
	  $(BUILD)/bench/$$b --benchmark_min_time=0.2 --benchmark_out="$$tmp/$$b.json" --benchmark_out_format=json >/dev/null \
	    || { echo "bench-check: $$b failed"; exit 1; }; \
	done && \
	$(BUILD)/bench/check_targets $(patsubst %,"$$tmp/%.json",$(BENCH_CHECKS))

# cmake/startup-order.txt must name every function `varnok` runs to its
# first screen: one it leaves out (a function renamed or added) is laid out
# apart from the rest and can bring 64 kB more of the program in, which the
# peak memory shows (one renamed function took the memory ratio from 1.13
# to 1.16). Fails naming what the list lacks; `python3 tools/startup-order
# build` makes it again.
startup-order-check: build order-deps
	@fresh=$$(mktemp) && trap 'rm -f "$$fresh"' EXIT && \
	python3 tools/startup-order $(BUILD) "$$fresh" >/dev/null && \
	if grep -vxFf cmake/startup-order.txt "$$fresh" >"$$fresh.missing"; then \
	  echo "cmake/startup-order.txt lacks functions the start-up runs (make it again: python3 tools/startup-order $(BUILD)):"; \
	  cat "$$fresh.missing"; rm -f "$$fresh.missing"; exit 1; \
	fi; rm -f "$$fresh.missing"; echo "startup-order-check: the list names every function the start-up runs"

# The faults of tools/mutants.table planted one at a time in a scratch clone
# of the working tree, each built and tested: caught or missed, with the
# test that caught it (docs/mutants.md). A tool, not a gate. MUTANTS_ONLY
# keeps the faults whose file or behaviour matches a pattern, MUTANTS_KEEP
# keeps the clone's build in a folder for the next run.
MUTANTS_ONLY ?=
MUTANTS_KEEP ?=
mutants: deps
	bash tools/mutants --jobs $(JOBS) $(if $(MUTANTS_ONLY),--only '$(MUTANTS_ONLY)') $(if $(MUTANTS_KEEP),--keep '$(MUTANTS_KEEP)')

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZDIR) $(TIDYDIR) $(DEBDIR)

# The house layout (.clang-format) over every C++ file of the repository:
# `make format` applies it, `make format-check` fails on any difference.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.hpp' '*.h' '*.cc' 2>/dev/null)
format: tidy-deps
	clang-format-14 -i $(FORMAT_FILES)

format-check: tidy-deps
	clang-format-14 --dry-run --Werror $(FORMAT_FILES)
