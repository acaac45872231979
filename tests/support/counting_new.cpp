/*
 * Replaces the program's global operator new and delete with malloc and free, adding one to a
 * shared counter for each request, even one that then fails.
 */
#include "counting_new.h"

#include <cstdlib>
#include <new>

std::size_t velmora::testing::allocations = 0;

void* operator new(std::size_t size) {
    ++velmora::testing::allocations;
    // malloc may answer a request for zero bytes with null, which would be taken for failure here,
    // so one byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
