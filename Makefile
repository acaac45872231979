# The two commands of the README: `make run` builds and starts the program, `make test` builds
# and runs the tests. Both install missing system packages first.
.PHONY: run test setup

setup:
	@scripts/setup.sh

run: setup
	cmake --workflow --preset release
	./build/release/app/velmora-map

test: setup
	cmake --workflow --preset debug
