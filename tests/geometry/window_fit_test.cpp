#include "geometry/window_fit.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::geometry;

constexpr Size Designed{846, 629};

struct FitCase {
    const char* name;
    Size frame;
    ScreenRect screen;
    ScreenRect available;
    WindowPlacement expected;
};

class StartPlacement : public ::testing::TestWithParam<FitCase> {};

TEST_P(StartPlacement, FitsTheScreen) {
    const FitCase& c = GetParam();
    EXPECT_EQ(startPlacement(Designed, c.frame, c.screen, c.available), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartPlacement,
    ::testing::Values(
        // Room enough: the designed size, centred on the whole screen as always.
        FitCase{"Large", {0, 0}, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {{217, 197}, Designed}},
        FitCase{"LargeWithFrameAndPanel",
                {2, 24},
                {0, 0, 1920, 1080},
                {0, 32, 1920, 1048},
                {{536, 213}, Designed}},
        // Exactly the window's outer size still fits.
        FitCase{"Exact", {2, 24}, {0, 0, 848, 653}, {0, 0, 848, 653}, {{0, 0}, Designed}},
        // Too small: the largest client size that fits, in the available area.
        FitCase{"Vga", {0, 0}, {0, 0, 640, 480}, {0, 0, 640, 480}, {{0, 0}, {640, 480}}},
        FitCase{"VgaWithFrameAndPanel",
                {2, 24},
                {0, 0, 640, 480},
                {0, 24, 640, 456},
                {{0, 24}, {638, 432}}},
        // The screen would hold the window, but the panel leaves too little of it.
        FitCase{"ScreenFitsButItsAvailableAreaDoesNot",
                {2, 24},
                {0, 0, 848, 653},
                {0, 32, 848, 621},
                {{0, 32}, {846, 597}}},
        FitCase{
            "OnlyTooShort", {2, 24}, {0, 0, 1024, 600}, {0, 0, 1024, 600}, {{88, 0}, {846, 576}}},
        FitCase{"SecondScreen",
                {0, 0},
                {1280, 0, 800, 600},
                {1280, 0, 800, 600},
                {{1280, 0}, {800, 600}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
