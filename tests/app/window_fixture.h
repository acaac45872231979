#pragma once

#include "app/window/TForm1.h"
#include "app/window/choice_button.h"
#include "app/window/choice_list.h"
#include "app/window/map_view.h"
#include "app/window/overview_picture.h"
#include "app/window/status_bar.h"
#include "app/window/window_probe.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::app::testing {

// A pointer the test puts where it likes.
class FakePointer final : public PointerSource {
public:
    QPoint globalPosition() const override { return position; }
    QPoint position;
};

// The window at its designed size, shown (off screen), with a pointer of the test's own.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pointer = std::make_unique<FakePointer>();
        pointer_ = pointer.get();
        form_ = std::make_unique<TForm1>(std::move(pointer));
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    TForm1& form() { return *form_; }
    FakePointer& pointer() { return *pointer_; }
    // The window's controls and pictures, as the probe hands them out.
    const FormControls& ui() const { return WindowProbe::controls(*form_); }
    MapPictures& pictures() { return WindowProbe::pictures(*form_); }

    // The user chooses list entry `position`, with the mouse.
    static void clickEntry(ChoiceList* list, int position) {
        QListWidgetItem* item = list->item(position);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    geometry::ScrollPosition position() const { return ui().ScrollBox1->position(); }
    geometry::ViewPoint labelAt() const { return ui().ScrollBox1->labelPosition(); }
    QString panel(int i) const { return ui().StatusBar1->panelText(i); }
    const QImage& overview() const { return ui().Image2->picture(); }

    // The pixels where the overview differs from the unmarked one.
    std::vector<QPoint> overviewMarks() const {
        std::vector<QPoint> marks;
        const QImage& shown = overview();
        const QImage& clean = WindowProbe::pictures(*form_).overview();
        for (int y = 0; y < clean.height(); ++y) {
            for (int x = 0; x < clean.width(); ++x) {
                if (shown.pixel(x, y) != clean.pixel(x, y)) {
                    marks.emplace_back(x, y);
                }
            }
        }
        return marks;
    }

    // The bounding box of the overview's marks.
    QRect marksBounds() const {
        QRect bounds;
        for (const QPoint& p : overviewMarks()) {
            bounds |= QRect(p, QSize(1, 1));
        }
        return bounds;
    }

private:
    std::unique_ptr<TForm1> form_;
    FakePointer* pointer_ = nullptr;
};

} // namespace velmora::app::testing
