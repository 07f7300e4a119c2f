BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: build test play bench bootstrap clean

bootstrap:
	@scripts/bootstrap

$(BUILD)/build.ninja:
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: bootstrap $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@scripts/fuzz

PLAY_DATA ?= $(BUILD)/play-data

play: build
	@$(BUILD)/plankway play --headless --autopilot --realtime --levels 3 --data $(PLAY_DATA)
	@echo
	@echo "The autopilot raced three levels. To play more, from where it stopped:"
	@echo "  $(BUILD)/plankway play --headless --autopilot --realtime --data $(PLAY_DATA)"
	@echo "  (Q or Ctrl-C stops; without --realtime as fast as it goes, without --autopilot"
	@echo "  you press the buttons: P play, C continue, R retry, Q quit)"
	@echo "  $(BUILD)/plankway play --help lists every option."

bench: bootstrap
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPW_BENCH=ON >/dev/null
	@cmake --build build-release -j $(JOBS)
	@for b in build-release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) build-release build-asan build-fuzz
