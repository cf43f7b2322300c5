// The group box carries the siblings inside it, and only those, along with it.
#include <gtest/gtest.h>

#include "app/CarryingGroupBox.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

// Plain sibling widgets of one dialog stand inside, beside and across the edge of the group box,
// and each change to the box is checked against all or some of them. Only a sibling lying wholly
// within the box follows its moves, hiding and disabling.
TEST(CarryingGroupBoxTest, MovesShowsAndEnablesOnlyTheSiblingsInside) {
    test::EnsureApplication();
    QWidget dialog;
    auto* box = new CarryingGroupBox(&dialog);
    box->setGeometry(100, 0, 120, 40);
    auto* inside = new QWidget(&dialog);
    inside->setGeometry(110, 5, 20, 20);
    auto* outside = new QWidget(&dialog);
    outside->setGeometry(10, 5, 20, 20);
    auto* across = new QWidget(&dialog);
    across->setGeometry(200, 5, 40, 20);
    dialog.show();

    box->move(100, 50);
    EXPECT_EQ(inside->pos(), QPoint(110, 55));
    EXPECT_EQ(outside->pos(), QPoint(10, 5));
    EXPECT_EQ(across->pos(), QPoint(200, 5));

    // The box now spans y 50 to 89, so the straddling widget is put back across its right edge;
    // left at y 5 it would not touch the box and prove nothing.
    across->move(200, 55);
    box->hide();
    EXPECT_FALSE(inside->isVisible());
    EXPECT_TRUE(outside->isVisible());
    EXPECT_TRUE(across->isVisible());
    box->show();
    EXPECT_TRUE(inside->isVisible());

    box->setEnabled(false);
    EXPECT_FALSE(inside->isEnabled());
    EXPECT_TRUE(outside->isEnabled());
    box->setEnabled(true);
    EXPECT_TRUE(inside->isEnabled());
}

TEST(CarryingGroupBoxTest, StartingHiddenLeavesTheSiblingsAlone) {
    test::EnsureApplication();
    QWidget dialog;
    auto* box = new CarryingGroupBox(&dialog);
    box->setGeometry(0, 0, 100, 40);
    auto* inside = new QWidget(&dialog);
    inside->setGeometry(10, 5, 20, 20);
    // Unlike hide() above, this hides the box alone.
    box->StartHidden();
    dialog.show();
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(inside->isVisible());
}

}  // namespace
}  // namespace tamrix
