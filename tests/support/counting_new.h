#pragma once

// Replaces the test program's operator new with one that counts, so that a test can prove a
// call allocated nothing. Include it in exactly one file of a test program.
#include <cstdlib>
#include <new>

namespace velmora::testing {

// Every allocation the program has made so far.
inline std::size_t allocations = 0;

} // namespace velmora::testing

void* operator new(std::size_t size) {
    ++velmora::testing::allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
