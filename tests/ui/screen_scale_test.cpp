#include "ui/screen_scale.h"

#include "support/view_harness.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace screen_scale_test {

using namespace korvella;
using namespace Qt::StringLiterals;

namespace {
struct FactorCase {
    const char *name;
    QSizeF screen;
    ScreenScale::Factors expected;
};
void PrintTo(const FactorCase &c, std::ostream *os) { *os << c.name; }
class ScreenScaleFactors : public ::testing::TestWithParam<FactorCase> {};
}  // namespace

TEST_P(ScreenScaleFactors, FollowTheDesignFrame) {
    const auto &c = GetParam();
    const ScreenScale::Factors f = ScreenScale::factorsFor(c.screen);
    EXPECT_DOUBLE_EQ(f.width, c.expected.width);
    EXPECT_DOUBLE_EQ(f.height, c.expected.height);
    EXPECT_DOUBLE_EQ(f.font, c.expected.font);
    EXPECT_DOUBLE_EQ(f.radius, c.expected.radius);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenScaleFactors,
    ::testing::Values(FactorCase{"DesignFrame", {360, 690}, {1, 1, 1, 1}},
                      FactorCase{"TwiceAsWide", {720, 690}, {2, 1, 2, 1}},
                      FactorCase{"PhoneWindow", {390, 844}, {390.0 / 360, 844.0 / 690, 390.0 / 360, 390.0 / 360}},
                      FactorCase{"FontFollowsWidthOnly", {180, 1380}, {0.5, 2, 0.5, 0.5}},
                      FactorCase{"RadiusTakesTheSmallerFactor", {720, 345}, {2, 0.5, 2, 0.5}},
                      FactorCase{"NoSizeYet", {0, 0}, {1, 1, 1, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

// The attached factors follow the window an item is shown in, and each signals
// only when its own value changed.
TEST(ScreenScale, AttachedFactorsFollowTheWindow) {
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Item {
    Rectangle {
        objectName: "box"
        width: 100 * ScreenScale.widthFactor
        height: 100 * ScreenScale.heightFactor
    }
}
)"));
    view.resize(360, 690);
    ASSERT_TRUE(view.waitForProperty(u"box"_s, "width", 100.0));
    auto *scale = qobject_cast<ScreenScale *>(qmlAttachedPropertiesObject<ScreenScale>(view.item(u"box"_s), false));
    ASSERT_NE(scale, nullptr);
    QSignalSpy widths(scale, &ScreenScale::widthFactorChanged);
    QSignalSpy heights(scale, &ScreenScale::heightFactorChanged);
    QSignalSpy radii(scale, &ScreenScale::radiusFactorChanged);

    view.resize(540, 690);
    ASSERT_TRUE(view.waitForProperty(u"box"_s, "width", 150.0));
    EXPECT_DOUBLE_EQ(view.property(u"box"_s, "height").toDouble(), 100);
    EXPECT_EQ(widths.count(), 1);
    EXPECT_EQ(heights.count(), 0);
    EXPECT_EQ(radii.count(), 0);  // still the height's 1

    view.resize(540, 345);
    ASSERT_TRUE(view.waitForProperty(u"box"_s, "height", 50.0));
    EXPECT_EQ(widths.count(), 1);
    EXPECT_EQ(heights.count(), 1);
    EXPECT_EQ(radii.count(), 1);
    EXPECT_DOUBLE_EQ(scale->radiusFactor(), 0.5);

    // Taken out of the window, the item keeps its factors and signals nothing;
    // put back, it follows the window again.
    QQuickItem *box = view.item(u"box"_s);
    QQuickItem *parent = box->parentItem();
    box->setParentItem(nullptr);
    EXPECT_EQ(box->window(), nullptr);
    EXPECT_DOUBLE_EQ(scale->widthFactor(), 1.5);
    EXPECT_EQ(widths.count() + heights.count() + radii.count(), 3);
    box->setParentItem(parent);
    view.resize(360, 345);
    ASSERT_TRUE(view.waitForProperty(u"box"_s, "width", 100.0));
}

}  // namespace screen_scale_test
