# The front of the build; CMake does the work, in build/ and its subfolders.
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 900
CLANG_TIDY ?= clang-tidy

SOURCES = $(shell find src tests fuzz -name '*.[ch]pp')
MAKEFLAGS += --no-print-directory

# $(call build,folder,CMake options)
build = cmake -S . -B $(1) --log-level=WARNING $(2) && cmake --build $(1) --parallel $(JOBS)
checked = -DKELVORAN_STRICT=ON

.PHONY: all run test lint fuzz bench install clean

all:
	@scripts/need g++ cmake
	@$(call build,build,-DCMAKE_BUILD_TYPE=Release)

run: all
	env DD:IN=samples/letter.afp build/kelvoran /LOG
	@echo

test:
	@scripts/need g++ cmake libgtest-dev
	@$(call build,build/test,$(checked) -DKELVORAN_TESTS=ON)
	cd build/test && ctest --output-on-failure --parallel $(JOBS)

lint:
	@scripts/need cmake libgtest-dev clang clang-format $(CLANG_TIDY)
	@echo clang-format
	@clang-format --dry-run --Werror $(SOURCES)
	@cmake -S . -B build/lint --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++ \
		-DKELVORAN_TESTS=ON -DKELVORAN_FUZZ=ON
	@echo $(CLANG_TIDY)
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $(JOBS) \
		$(CLANG_TIDY) --quiet --extra-arg=-fno-caret-diagnostics -p build/lint

fuzz:
	@scripts/need cmake clang libclang-rt-dev
	@$(call build,build/fuzz,$(checked) -DKELVORAN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
	build/fuzz/fuzz/write_seeds build/fuzz/corpus samples/letter.afp samples/chart.afp
	cd build/fuzz && fuzz/fuzz_analyser corpus -fork=$(JOBS) -max_total_time=$(FUZZ_SECONDS) \
		-max_len=40000 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=16 \
		-ignore_timeouts=0 -ignore_ooms=0

bench: all
	@scripts/need xxd time
	@bench/run build/kelvoran

install: all
	install -D -m 755 build/kelvoran "$(DESTDIR)$(PREFIX)/bin/kelvoran"
	install -D -m 644 doc/kelvoran.1 "$(DESTDIR)$(PREFIX)/share/man/man1/kelvoran.1"

clean:
	rm -rf build
