// The scale factor the program starts Qt with: a device pixel ratio below 1, which Qt's painter
// cannot draw, is raised to 1; every other request is left as asked.
#include "app/start/scale_factor.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    const char* scaleFactor;
    const char* screenScaleFactors;
    double raised; // 0: left as asked
};

TEST(ScaleFactor, RaisesOnlyARatioBelowOne) {
    const ScaleCase cases[] = {
        {"", "", 0},
        {"1", "", 0},
        {"0.5", "", 1},
        {"0.75", "", 1},
        {"0.999", "", 1},
        {"3", "", 0},
        // Qt ignores what it cannot read as a factor above 0.
        {"half", "", 0},
        {"0", "", 0},
        {"-2", "", 0},
        {"0,5", "", 0},
        // The screens' own factors multiply it: the smallest screen ends at 1.
        {"0.5", "2", 0},
        {"0.5", "4;1.5", 1 / 1.5},
        {"1", "0.5", 2},
        {"2", "DP-1=0.25;HDMI-1=1", 4},
        {"", "DP-1=2;HDMI-1=0.5", 2},
        {"0.5", "DP-1=2;bad;HDMI-1=", 0},
        {"0.5", "DP-1=1.5;bad;HDMI-1=", 1 / 1.5},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::string(c.scaleFactor) + " / " + c.screenScaleFactors);
        const std::optional<QByteArray> raised =
            velmora::app::raisedScaleFactor(c.scaleFactor, c.screenScaleFactors);
        if (c.raised == 0) {
            EXPECT_FALSE(raised.has_value()) << raised->toStdString();
        } else {
            ASSERT_TRUE(raised.has_value());
            EXPECT_DOUBLE_EQ(raised->toDouble(), c.raised) << raised->toStdString();
        }
    }
}

} // namespace
