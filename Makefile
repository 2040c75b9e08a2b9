# The front door. `make play` and `make test` are the two commands a fresh machine needs.
BUILD      ?= build
GAME_BUILD ?= build-game
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: deps game-deps build game build-asan test test-fast bench play fuzz data sheets
.PHONY: format-check clean soak install uninstall package web web-deps web-test web-bench

deps:
	@./scripts/install-deps.sh

game-deps:
	@./scripts/install-deps.sh --game

# Each configuration has a tree of its own, so that one target never undoes another's build:
# $(BUILD) holds the whole project (`make build` and the developer targets), $(GAME_BUILD)
# the game alone (`make game`, which `make install`, `make package` and `make play` build).
# A tree is configured once; again only when it holds the other configuration (a tree made
# before the two were kept apart).
#   $(call configure,TREE,GAME_ONLY,MORE CMAKE ARGUMENTS[,ENVIRONMENT])
configure = grep -qsx 'GARMENTIA_GAME_ONLY:BOOL=$(2)' $(1)/CMakeCache.txt || \
	$(4) cmake -S . -B $(1) $(CMAKE_GEN) -DGARMENTIA_GAME_ONLY=$(2) $(3)

build: deps
	$(call configure,$(BUILD),OFF,-DCMAKE_BUILD_TYPE=RelWithDebInfo)
	cmake --build $(BUILD) -j $(JOBS)

# The game, its data and icons: needs only the packages README.md names, and installs none.
game:
	$(call configure,$(GAME_BUILD),ON,-DCMAKE_BUILD_TYPE=RelWithDebInfo)
	cmake --build $(GAME_BUILD) -j $(JOBS)

build-asan: deps
	$(call configure,$(ASAN_BUILD),OFF,-DCMAKE_BUILD_TYPE=Debug -DGARMENTIA_SANITIZE=ON)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# ctest runs up to TEST_SLOTS tests at once, but only one a core of those that keep a core
# busy (the build's cores.json, see the end of CMakeLists.txt); the window tests, which wait
# for the game's real clock, run beside them.
TEST_SLOTS ?= 16
run_tests = ctest --test-dir $(1) --output-on-failure -j $(TEST_SLOTS)

# The suite runs twice: once in the normal build, once under address and undefined-behaviour
# sanitizers. A failure in the first (its build or a test) still lets the second run, so one
# run reports both; the command fails at the end if either did.
test: deps
	@failed=""; \
	$(MAKE) --no-print-directory build && $(call run_tests,$(BUILD)) || failed="$$failed normal"; \
	$(MAKE) --no-print-directory build-asan && $(call run_tests,$(ASAN_BUILD)) || failed="$$failed sanitizer"; \
	if [ -n "$$failed" ]; then echo "make test: failed in the suite:$$failed (the output above names the tests)"; exit 1; fi; \
	echo "make test: both suites passed"

test-fast: build
	$(call run_tests,$(BUILD))

# Fails when a goal line says MISSED.
bench: deps
	$(call configure,$(BENCH_BUILD),OFF,-DCMAKE_BUILD_TYPE=Release)
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target garmentia_bench
	$(BENCH_BUILD)/garmentia_bench

# A million events of monkey play (seeds 1, 2, ... of 50,000 events each); prints events per
# second. A failing seed is named with the command that plays it again alone.
soak: build
	$(BUILD)/monkey_soak --events 1000000

play: game-deps game
	cd data && ../$(GAME_BUILD)/garmentia

# libFuzzer comes with clang: the fuzzing tree is the one built by clang.
fuzz: deps
	$(call configure,$(FUZZ_BUILD),OFF,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGARMENTIA_FUZZ=ON,CXX=clang++)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	./scripts/fuzz.sh $(FUZZ_BUILD)

data: build
	./scripts/make-data.sh $(BUILD)

sheets: build
	./scripts/make-sheets.sh $(BUILD)

# Lists the C++ files that differ from .clang-format and fails if there are any; changes
# nothing. Kept out of `make test` so a layout slip never hides a test result.
format-check:
	@bad=$$(git ls-files '*.cpp' '*.h' | while read -r file; do \
		clang-format --dry-run --Werror "$$file" >/dev/null 2>&1 || echo "$$file"; \
	done); \
	if [ -n "$$bad" ]; then echo "Not formatted as .clang-format says:"; echo "$$bad"; exit 1; fi; \
	echo "format-check: every file follows .clang-format"

clean:
	rm -rf $(BUILD) $(GAME_BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(WEB_BUILD)-shots

# Installing: PREFIX (default /usr/local) and DESTDIR (a staging folder) as usual.
# `uninstall` (given the same DESTDIR) removes exactly the files the last install listed,
# then the game's own data folder once it is empty.
PREFIX ?= /usr/local

install: game
	DESTDIR="$(DESTDIR)" cmake --install $(GAME_BUILD) --prefix "$(PREFIX)" --strip

uninstall:
	@test -f $(GAME_BUILD)/install_manifest.txt || { echo "nothing installed from $(GAME_BUILD)"; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do rm -fv "$(DESTDIR)$$file"; done \
		< $(GAME_BUILD)/install_manifest.txt
	@sed -n 's|/garmentia/[^/]*$$|/garmentia|p' $(GAME_BUILD)/install_manifest.txt | sort -u | \
		while IFS= read -r folder; do rmdir "$(DESTDIR)$$folder" 2>/dev/null || true; done
	@rm -f $(GAME_BUILD)/install_manifest.txt

# A Debian package of the game, installed under /usr: $(GAME_BUILD)/garmentia_VERSION_ARCH.deb.
package: game
	cd $(GAME_BUILD) && cpack -G DEB

# The game as a web page: $(WEB_BUILD)/page holds everything a static file server needs.
# Debian's emscripten finds its JavaScript optimizer's modules only through NODE_PATH.
WEB_ENV := NODE_PATH=/usr/share/nodejs

web-deps:
	@./scripts/install-web-deps.sh

$(WEB_BUILD)/build.ninja:
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DGARMENTIA_WEB=ON

web: web-deps $(WEB_BUILD)/build.ninja
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Plays the page in headless chromium and compares it with the headless run's pictures; it
# reports what it measured of the page's speed goals, which only web-bench checks.
web-test: build web
	./scripts/web-test.sh $(BUILD) $(WEB_BUILD)

# The same play, ending with one goal line a speed goal of the page; fails when one is MISSED.
web-bench: build web
	./scripts/web-test.sh $(BUILD) $(WEB_BUILD) bench
