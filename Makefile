# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands are `make run` and `make test`; both install what is missing first.
# bootstrap.sh starts them where make itself is not installed yet.
BUILD     ?= build
SAN_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS      ?= $(shell nproc)

# Debian packages that building, running and testing need.
BUILD_PACKAGES = cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev \
                 libbenchmark-dev fonts-liberation2 libnuspell-dev hunspell-en-gb
TEST_PACKAGES  = xvfb xauth xdotool xclip openbox x11-utils imagemagick desktop-file-utils \
                 appstream dpkg-dev file groff-base dbus-daemon at-spi2-core python3-gi \
                 gir1.2-atspi-2.0 orca hunspell hunspell-en-gb python3 lintian reuse clang-format \
                 poppler-utils
FUZZ_PACKAGES  = clang libclang-rt-14-dev
# Only the artwork generator needs the script font.
ART_PACKAGES   = fonts-dancingscript

# CI treats every compiler warning as an error; by hand they stay warnings.
CMAKE_WERROR = $(if $(CI),-DBRELLIN_WERROR=ON,-DBRELLIN_WERROR=OFF)

# Prerequisites run in the order written, so the package installs come before anything that needs
# them, and apt-get never runs twice at once under make -j; the build itself runs in parallel.
.NOTPARALLEL:

.PHONY: all deps test-deps fuzz-deps configure build run test test-sanitize fuzz bench \
        bench-startup package artwork lists soak clean

all: build

# Installs only what is missing, so a second run costs a dpkg query and nothing else. apt-get runs
# as root: directly, through sudo (with env, since sudo keeps no environment of its own), or not
# at all, with the command to run by hand.
define apt_install
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	    | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    if [ "$$(id -u)" = 0 ]; then as_root=""; \
	    elif command -v sudo >/dev/null 2>&1; then as_root=sudo; \
	    else \
	        echo "These Debian packages are missing:" $$missing >&2; \
	        echo "Install them as root, then run make again:" >&2; \
	        echo "  apt-get install --no-install-recommends" $$missing >&2; \
	        exit 1; \
	    fi; \
	    echo "Installing:" $$missing; \
	    $$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	    $$as_root env DEBIAN_FRONTEND=noninteractive \
	        apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

# Each target's whole list goes to apt-get at once: one update, one install, and one list to name
# to a user without sudo.
deps:
	$(call apt_install,$(BUILD_PACKAGES))

test-deps:
	$(call apt_install,$(BUILD_PACKAGES) $(TEST_PACKAGES))

fuzz-deps:
	$(call apt_install,$(BUILD_PACKAGES) $(FUZZ_PACKAGES))

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    $(CMAKE_WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd data && ../$(BUILD)/brellin

test: test-deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The suite under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer; any finding
# ends its test with a stack trace and fails the run. The end-to-end tests run in `make test`.
test-sanitize: test-deps
	@[ -f $(SAN_BUILD)/build.ninja ] || cmake -S . -B $(SAN_BUILD) -G Ninja \
	    -DCMAKE_BUILD_TYPE=Debug -DBRELLIN_SANITIZE=ON $(CMAKE_WERROR)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    ctest --output-on-failure -j $(JOBS) -LE e2e

SOAK_ACTIONS ?= 200000
# A long random session on the real main window, each action checked against a model; it prints
# the seed, the actions per second and the peak resident memory after 1,000 actions and at the
# end. SOAK_SEED=n replays a run.
soak: configure
	cmake --build $(BUILD) -j $(JOBS) --target tst_soak
	cd $(BUILD)/tests/soak && QT_QPA_PLATFORM=offscreen QT_QPA_OFFSCREEN_NO_GLX=1 \
	    SOAK_ACTIONS=$(SOAK_ACTIONS) $(if $(SOAK_SEED),SOAK_SEED=$(SOAK_SEED)) ./tst_soak

FUZZ_SECONDS ?= 60
FUZZ_TARGETS = wordlist textfile
# Each reader in turn for FUZZ_SECONDS. Word-list inputs up to 12000 bytes reach both limits of a
# list: 5001 lines and 10000 bytes a line; a text file's limit is set by its input's first byte.
# New inputs go to the build's own corpus, one folder a target; the seeds in
# tests/fuzz/corpus/<target> are only read. The closing lines of each run give the executions
# (stat::number_of_executed_units) and the coverage ("cov:").
fuzz: fuzz-deps
	@[ -f $(FUZZ_BUILD)/build.ninja ] || CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELLIN_FUZZ=ON $(CMAKE_WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@set -e; for target in $(FUZZ_TARGETS); do \
	    mkdir -p $(FUZZ_BUILD)/corpus/$$target; \
	    case $$target in wordlist) max_len=12000;; *) max_len=4096;; esac; \
	    echo "fuzz_$$target for $(FUZZ_SECONDS) s"; \
	    $(FUZZ_BUILD)/tests/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) \
	        -max_len=$$max_len -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/$$target- \
	        $(FUZZ_BUILD)/corpus/$$target tests/fuzz/corpus/$$target; \
	done

bench: build
	cmake --build $(BUILD) --target brellin-bench
	$(BUILD)/bench/brellin-bench

# What bench/startup.sh builds its map listener with.
BENCH_PACKAGES = libxcb1-dev

bench-startup: test-deps build
	$(call apt_install,$(BENCH_PACKAGES))
	bash bench/startup.sh $(BUILD)

# A Debian package for /usr, written to $(BUILD)/brellin_<version>_<arch>.deb; dpkg-dev and file
# (in TEST_PACKAGES) work out its dependencies.
package: test-deps build
	cd $(BUILD) && cpack -G DEB

# The three word lists in data/, built from their sources in tools/wordlists/.
lists:
	sh tools/wordlists/build.sh

artwork: deps
	$(call apt_install,$(ART_PACKAGES))
	@[ -f $(BUILD)/build.ninja ] || $(MAKE) configure
	cmake -S . -B $(BUILD) -DBRELLIN_BUILD_TOOLS=ON
	cmake --build $(BUILD) --target brellin-artgen
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/artgen/brellin-artgen assets

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
