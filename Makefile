# The two commands a fresh machine needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
# More cache settings, kept beside the build type: CMAKE_FLAGS=-DTABLARIS_SANITIZE=ON
CMAKE_FLAGS ?=
# Seconds a test may take before it fails: a modal window that nobody closes ends fast.
TEST_TIMEOUT ?= 60
# More ctest options, such as CTEST_FLAGS='-LE desktop'
CTEST_FLAGS ?=
# Where `make install` puts the program; DESTDIR=... stages it under another root.
PREFIX ?= /usr/local

# The layers without Qt as WebAssembly, and their tests under node: `make wasm-check`.
WASM_BUILD ?= build-wasm
# em++ runs node on Debian's acorn, which a node from elsewhere does not look for by itself.
WASM_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: deps configure build run test install deb clean wasm-check

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

# Only the program and what it loads: a first start waits for no test suite.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target program -- --no-print-directory
	@$(BUILD)/varo examples/les1-werkvoorbeeld.html

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT) $(CTEST_FLAGS)

wasm-check:
	@scripts/install-deps wasm
	@$(WASM_ENV) cmake -S . -B $(WASM_BUILD) -DCMAKE_BUILD_TYPE=Release -DTABLARIS_QT_FREE_ONLY=ON \
	  -DCMAKE_TOOLCHAIN_FILE=$$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node) $(CMAKE_FLAGS) >/dev/null
	@$(WASM_ENV) cmake --build $(WASM_BUILD) -j $(JOBS) -- --no-print-directory
	@cd $(WASM_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT) $(CTEST_FLAGS)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, $(BUILD)/tablaris_VERSION_ARCH.deb.
deb: build
	@cd $(BUILD) && cpack --config CPackConfig.cmake

clean:
	rm -rf $(BUILD) $(WASM_BUILD)
