// The buttons as views: background choice, the selection mark, the gaps,
// alignment and the disabled look.

#include "core/extensions.h"

#include "support/view_harness.h"

#include <QColor>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace buttons_view_test {

using korvella::test::ViewHarness;

namespace {

QColor colorOf(const ViewHarness &view, const char *name) {
    return view.property(QString::fromLatin1(name), "color").value<QColor>();
}

// Loads `body` in a column under a counter of presses.
bool loadButtons(ViewHarness &view, const QByteArray &body) {
    view.resize(360, 690);
    return view.loadSource("import QtQuick\nimport Korvella\nColumn {\n width: 360\n property int presses: 0\n" + body + "\n}");
}

}  // namespace

TEST(ActionButtonView, DisabledSelectableShowsItsMarkAndIgnoresTaps) {
    ViewHarness view;
    ASSERT_TRUE(loadButtons(view, R"(
        ActionButton { width: 300; title: "Keep"; selectable: true; selected: true; disabled: true
                       onClicked: parent.presses++ })"));
    EXPECT_TRUE(view.isVisible("actionButtonMark"));
    EXPECT_EQ(view.text("actionButtonMark"), QString(QChar(0xe86c)));
    EXPECT_TRUE(view.isVisible("actionButtonMarkGap"));
    const auto k = view.scale();
    EXPECT_DOUBLE_EQ(view.item("actionButtonMarkGap")->width(), 10 * k.width);
    EXPECT_DOUBLE_EQ(view.property("actionButton", "opacity").toDouble(), 0.5);
    view.click("actionButton");
    EXPECT_EQ(view.root()->property("presses").toInt(), 0);
    // Start-aligned: the mark sits at the start padding.
    EXPECT_DOUBLE_EQ(view.item("actionButtonMark")->mapToItem(view.item("actionButton"), QPointF(0, 0)).x(), 10 * k.width);
    EXPECT_EQ(view.property("actionButtonTitle", "horizontalAlignment").toInt(), int(Qt::AlignLeft));
}

TEST(ActionButtonView, BackgroundFollowsSelectionWithBlueWhenNoSelectedColour) {
    const struct { const char *name; const char *props; QColor background; } cases[] = {
        {"NotSelected", R"(color: "green")", QColor("green")},
        {"SelectedWithoutSelectedColour", R"(color: "green"; selected: true)", QColor("#007AFF")},
        {"SelectedWithSelectedColour", R"(color: "green"; selected: true; selectedColor: "orange")", QColor("orange")},
        {"Default", "", QColor("#007AFF")},
    };
    for (const auto &c : cases) {
        ViewHarness view;
        ASSERT_TRUE(loadButtons(view, QByteArray("ActionButton { width: 300; title: \"Go\"; ") + c.props + " }"))
            << c.name;
        EXPECT_EQ(colorOf(view, "actionButtonBackground"), c.background) << c.name;
        EXPECT_DOUBLE_EQ(view.property("actionButton", "opacity").toDouble(), 1.0) << c.name;
        EXPECT_FALSE(view.isVisible("actionButtonMark")) << c.name;
    }
}

TEST(ActionButtonView, EnabledButtonCentresItsContentAndRunsItsAction) {
    ViewHarness view;
    ASSERT_TRUE(loadButtons(view, R"(
        ActionButton { width: 300; title: "Start"; onClicked: parent.presses++
                       leading: Rectangle { objectName: "lead"; width: 20; height: 20 } })"));
    view.click("actionButton");
    EXPECT_EQ(view.root()->property("presses").toInt(), 1);
    EXPECT_TRUE(view.isVisible("actionButtonLeadingGap"));
    auto *button = view.item("actionButton");
    auto *lead = view.item("lead");
    auto *title = view.item("actionButtonTitle");
    const double left = lead->mapToItem(button, QPointF(0, 0)).x();
    const double right = title->mapToItem(button, QPointF(title->width(), 0)).x();
    EXPECT_NEAR(left - 0, button->width() - right, 1.0);   // the row sits in the middle
    const auto k = view.scale();
    EXPECT_NEAR(title->mapToItem(button, QPointF(0, 0)).x() - (left + 20), 10 * k.width, 0.5);
    EXPECT_DOUBLE_EQ(button->property("topPadding").toDouble(), 17.5 * k.height);
}

TEST(SmallActionButtonView, GapOnlyBetweenIconAndTitle) {
    const struct { const char *name; const char *props; bool gap, title; int alignment; } cases[] = {
        {"IconOnly", R"(buttonIcon.glyph: "\ue8b8"; buttonIcon.family: "Material Icons")", false, false, Qt::AlignHCenter},
        {"TitleOnlyCentred", R"(title: "More")", false, true, Qt::AlignHCenter},
        {"IconAndTitleStartAligned", R"(title: "More"; buttonIcon.glyph: "\ue8b8"; buttonIcon.family: "Material Icons")", true,
         true, Qt::AlignLeft},
    };
    for (const auto &c : cases) {
        ViewHarness view;
        ASSERT_TRUE(loadButtons(view, QByteArray("SmallActionButton { ") + c.props + " }")) << c.name;
        EXPECT_EQ(view.isVisible("smallActionButtonGap"), c.gap) << c.name;
        EXPECT_EQ(view.isVisible("smallActionButtonTitle"), c.title) << c.name;
        if (c.title) {
            EXPECT_EQ(view.property("smallActionButtonTitle", "horizontalAlignment").toInt(), c.alignment) << c.name;
        }
        const auto k = view.scale();
        EXPECT_DOUBLE_EQ(view.item("smallActionButton")->height(), 35 * k.height) << c.name;
        EXPECT_DOUBLE_EQ(view.property("smallActionButtonBackground", "radius").toDouble(), 15 * k.radius) << c.name;
    }
}

TEST(SettingButtonView, ValueLineOnlyWhenGiven) {
    for (bool withValue : {false, true}) {
        ViewHarness view;
        ASSERT_TRUE(loadButtons(view, QByteArray("SettingButton { width: 360; title: \"Units\"; ") +
                                          (withValue ? "valueText: \"Metric\"; " : "") +
                                          "onClicked: parent.presses++ }"));
        EXPECT_TRUE(view.isVisible("settingButtonTitle"));
        EXPECT_EQ(view.isVisible("settingButtonValue"), withValue);
        EXPECT_FALSE(view.isVisible("settingButtonExtra"));
        EXPECT_EQ(colorOf(view, "settingButtonBackground").name(QColor::HexArgb),
                  korvella::ColorBrightness::lighten(QColor("#2D2D68"), 0.2).name(QColor::HexArgb));
        if (withValue) {
            // QML keeps 8 bits a channel.
            EXPECT_EQ(colorOf(view, "settingButtonValue").name(QColor::HexArgb),
                      korvella::ColorBrightness::lighten(QColor("#007AFF"), 0.2).name(QColor::HexArgb));
        }
        auto *button = view.item("settingButtonButton");
        const auto k = view.scale();
        EXPECT_DOUBLE_EQ(button->mapToItem(view.item("settingButton"), QPointF(0, 0)).x(), 20 * k.width);
        EXPECT_DOUBLE_EQ(button->width(), 360 - 2 * 20 * k.width);
        view.click("settingButtonButton");
        EXPECT_EQ(view.root()->property("presses").toInt(), 1);
    }
}

}  // namespace buttons_view_test
