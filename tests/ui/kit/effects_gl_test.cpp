// The genie shader and the glowing border drawn with the OpenGL scene graph
// (xvfb-run). Screenshots go to the test's screenshot folder for a person to look at.

#include "support/view_harness.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

namespace effects_gl_test {

using korvella::test::ViewHarness;

namespace {

const QColor kYellow("#FDD835");

// A yellow-and-blue chequered 200 × 200 picture at (20, 20) on black, drawn
// through the genie shader by `amount` (none: the plain picture).
QByteArray genieScene(const char *amount) {
    QByteArray qml = R"(
        import QtQuick
        import Korvella
        Rectangle {
            color: "black"
            Grid {
                id: picture
                x: 20; y: 20
                columns: 10
                Repeater {
                    model: 100
                    Rectangle {
                        required property int index
                        width: 20; height: 20
                        color: (index + Math.floor(index / 10)) % 2 ? "#1E88E5" : "#FDD835"
                    }
                }
            })";
    if (amount) {
        qml += QByteArray("\nGenieDistortion { objectName: \"genie\"; x: 20; y: 20; child: picture; amount: ") + amount +
               " }";
    }
    return qml + "\n}";
}

struct Render {
    QImage image;
    bool distorting = false;
};

Render render(const char *amount, const QString &shot) {
    ViewHarness view;
    if (!view.loadSource(genieScene(amount))) return {};
    Render r;
    if (amount) {
        view.waitUntil([&] { return view.property(QStringLiteral("genie"), "distorting").toBool(); });
        r.distorting = view.property(QStringLiteral("genie"), "distorting").toBool();

    }
    QCoreApplication::processEvents();
    r.image = view.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
    view.screenshot(shot);
    return r;
}

// Pixels of the picture's area that still show the picture (not black).
int pictureCount(const QImage &image) {
    int n = 0;
    for (int y = 20; y < 220; ++y) {
        for (int x = 20; x < 220; ++x) n += qGray(image.pixel(x, y)) > 40;
    }
    return n;
}

}  // namespace

TEST(GenieDistortionGl, CollapsesFurtherTowardsTheBottomAsTheAmountGrows) {
    const Render plain = render(nullptr, QStringLiteral("genie_plain"));
    ASSERT_FALSE(plain.image.isNull());
    const Render none = render("0", QStringLiteral("genie_amount_0"));
    ASSERT_TRUE(none.distorting);
    EXPECT_TRUE(none.image == plain.image) << "amount 0 changed the picture";

    int previous = pictureCount(plain.image);
    EXPECT_EQ(previous, 200 * 200);
    for (const char *amount : {"0.3", "0.6", "0.9", "1"}) {
        const Render r = render(amount, QStringLiteral("genie_amount_") + QString::fromLatin1(amount));
        ASSERT_TRUE(r.distorting) << amount;
        const int count = pictureCount(r.image);
        EXPECT_LT(count, previous) << amount;
        previous = count;
        // The top corners go first; what is left gathers at the bottom middle.
        EXPECT_EQ(qGray(r.image.pixel(22, 22)), 0) << amount;
        EXPECT_EQ(qGray(r.image.pixel(217, 22)), 0) << amount;
        if (std::string_view(amount) != "1") {
            EXPECT_GT(qGray(r.image.pixel(120, 217)), 40) << amount;
        }
    }
    EXPECT_EQ(previous, 0) << "amount 1 leaves nothing";
}

TEST(GradientBorderGl, GlowsIntoThePaddingAndFadesAtTheEdges) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Rectangle {
            color: "black"
            AnimatedGradientBorder {
                objectName: "border"
                y: 20
                width: 360
                colors: ["#34C759", "#007AFF", "#34C759", "#007AFF", "#34C759", "#007AFF"]
                cornerRadius: 20
                rotationSeconds: 100000
                Rectangle { height: 100; color: "#202040" }
            }
        })"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(view.property(QStringLiteral("border"), "effects").toBool());
    const QImage image = view.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
    view.screenshot(QStringLiteral("gradient_border"));
    const int mid = 20 + 71;                                   // the border's vertical middle
    EXPECT_EQ(QColor(image.pixel(180, mid)), QColor("#202040"));  // the child on top
    EXPECT_GT(qGray(image.pixel(20, mid)), 60) << "the sharp ring, 2 wide, just left of the child";
    const int glow = qGray(image.pixel(13, mid));
    EXPECT_GT(glow, 5) << "the glow reaches into the padding";
    EXPECT_LT(glow, qGray(image.pixel(20, mid)));
    EXPECT_LT(qGray(image.pixel(19, 20 + 1)), glow) << "faded at the top edge";
}

// The child is drawn through the mask but stays in the scene: a tap
// reaches it and a text field inside takes the keyboard.
TEST(GradientBorderGl, TheChildTakesTapsAndTyping) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Rectangle {
            color: "black"
            AnimatedGradientBorder {
                objectName: "border"
                y: 20
                width: 360
                colors: ["#34C759", "#007AFF"]
                Rectangle {
                    height: 60
                    color: "#202040"
                    TextEdit { objectName: "field"; anchors.fill: parent; color: "white" }
                }
            }
        })"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(view.property(QStringLiteral("border"), "effects").toBool());
    QQuickItem *field = view.item(QStringLiteral("field"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    view.click(QStringLiteral("field"));
    ASSERT_TRUE(view.waitUntil([&] { return field->hasActiveFocus(); })) << "the tap did not reach the field";
    for (const char key : {'A', 'd', 'a'}) QTest::keyClick(view.window(), key);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Ada"));
    // Drawn once, through the mask: the child's colour shows in the middle.
    const QImage image = view.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(image.pixel(300, 20 + 51)), QColor("#202040"));
}

}  // namespace effects_gl_test
