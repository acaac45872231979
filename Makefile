# The README's commands, for those who have make: the same as ./run, ./test and ./package.
.PHONY: run test deb

run:
	./run

test:
	./test

deb:
	./package
