#pragma once

// The test program's operator new counts (tests/support/counting_new.cpp, linked into the test
// programs that check allocations), so that a test can prove a call allocated nothing.
#include <cstddef>

namespace velmora::testing {

// Every allocation the program has made so far.
extern std::size_t allocations;

} // namespace velmora::testing
