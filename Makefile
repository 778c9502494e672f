# The kit's two everyday commands:
#   make demo   set up, build, and run the tool chain on the bundled examples
#   make test   set up, build, run the suite; then the same suite again in a
#               clang build with AddressSanitizer, UBSan and the fuzz targets
#   make fuzz   long exploratory runs of the fuzz targets (see README)
JOBS     ?= $(shell nproc)
BUILD    ?= build
SANBUILD ?= build-san
# LTO=ON optimises askvn across its modules at link time (make bench does).
LTO      ?= OFF

# Looked up when a build folder is configured, after deps has run: on a fresh
# machine deps installs ccache, and a launcher found only by the next make
# would change every compile command and rebuild the whole tree.
CCACHE    = $(shell command -v ccache 2>/dev/null)
LAUNCHER  = $(if $(CCACHE),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Paths relative to the tree, so that clones in other folders share the cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

SAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# make fuzz: seconds per target, and a ctest pattern choosing targets.
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?= .

.PHONY: all deps build build-san test test-fast test-san fuzz demo bench difftest clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVN_WERROR=ON -DKVN_LTO=$(LTO) $(LAUNCHER)
	cmake --build $(BUILD) -j $(JOBS)

build-san: deps
	cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DKVN_SANITIZE=ON -DKVN_FUZZ=ON $(LAUNCHER)
	cmake --build $(SANBUILD) -j $(JOBS)

test-fast: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

test-san: build-san
	$(SAN_ENV) ctest --test-dir $(SANBUILD) -j $(JOBS) --output-on-failure

test: test-fast test-san

fuzz: build-san
	KVN_FUZZ_SECONDS=$(FUZZ_SECONDS) $(SAN_ENV) ctest --test-dir $(SANBUILD) -C explore \
	  -L fuzz-explore -R '$(FUZZ_TARGETS)' -j $(JOBS) --output-on-failure

demo: build
	@scripts/demo $(CURDIR)/$(BUILD)/bin

# The differential test of ckvn, askvn and kvnsim against the host gcc:
# make difftest N=100 runs csmith seeds 1..100.
N ?= 12
difftest: build
	tests/difftest/run --build $(CURDIR)/$(BUILD) --jobs $(JOBS) $(N)

bench: LTO = ON
bench: build
	@scripts/bench $(CURDIR)/$(BUILD)/bin

clean:
	rm -rf $(BUILD) $(SANBUILD)
