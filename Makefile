# The two commands of the README: `make run` builds and starts the program, `make test` builds
# and runs the tests. Both install missing system packages first.
.PHONY: run test setup

setup:
	@scripts/setup.sh

run: setup
	cmake --preset release
	cmake --build --preset release
	./build/release/app/velmora-map

test: setup
	cmake --preset debug
	cmake --build --preset debug
	ctest --preset debug
