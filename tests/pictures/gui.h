#pragma once

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::tests {

// Drawing names needs the font system, which needs an application object: one for the whole
// test binary, made before the first test and gone before the binary's statics are torn down.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[14] = "picture_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

inline const ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace velmora::tests
