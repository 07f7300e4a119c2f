BUILD ?= build
WEB ?= build-web
JOBS ?= $(shell nproc)

.PHONY: build test play bench bootstrap clean web serve

bootstrap:
	@scripts/bootstrap

$(BUILD)/build.ninja:
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: bootstrap $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

test: build web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(WEB) && ctest --output-on-failure
	@scripts/fuzz

# The game as a web page and the scenario runner for Node, built with emscripten.
$(WEB)/build.ninja:
	@cmake -S . -B $(WEB) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake \
	    -DPW_NATIVE_BUILD=$(abspath $(BUILD)) >/dev/null

# The native build comes first: its tools make content the page packs, and the web tests
# compare against its program.
web: build $(WEB)/build.ninja
	@cmake --build $(WEB) -j $(JOBS)

serve: web
	@node app/web/serve.mjs $(WEB)/page

PLAY_DATA ?= $(BUILD)/play-data

play: build
	@$(BUILD)/plankway play --headless --autopilot --realtime --levels 3 --data $(PLAY_DATA)
	@echo
	@echo "The autopilot raced three levels. To play more, from where it stopped:"
	@echo "  $(BUILD)/plankway play --headless --autopilot --realtime --data $(PLAY_DATA)"
	@echo "  (Q or Ctrl-C stops; without --realtime as fast as it goes, without --autopilot"
	@echo "  you steer with Left/Right or A/D and press the buttons: P play, C continue,"
	@echo "  R retry, Q quit)"
	@echo "  $(BUILD)/plankway play --help lists every option."

bench: bootstrap
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPW_BENCH=ON >/dev/null
	@cmake --build build-release -j $(JOBS)
	@for b in build-release/bench/bench_*; do echo "== $$b"; $$b; done
	@$(MAKE) --no-print-directory web
	@echo "== bench/web_frame.mjs"
	@node bench/web_frame.mjs build-release/plankway $(WEB)/plankway-cli.js
	@echo "== bench/web_load.mjs"
	@node bench/web_load.mjs $(WEB)

clean:
	rm -rf $(BUILD) $(WEB) build-release build-asan build-fuzz
