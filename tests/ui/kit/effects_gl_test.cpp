// The genie shader, the glowing border and the backdrop blur (its window
// colour under the picture, and one blur shared through windows) drawn with
// the OpenGL scene graph (xvfb-run). Screenshots go to the test's screenshot folder for a person to look at.

#include "support/view_harness.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

namespace {

// A row of coloured tiles with unpainted gaps, and over its middle band a
// backdrop blur of it: drawn itself, or (windowed) made only for a window of
// 200 x 240 at (x, 100 + y) scaled by `s` from its top left corner.
QByteArray sharedBlurScene(bool windowed, double x, double y, double s) {
    return QByteArray(R"(
        import QtQuick
        import Korvella
        Item {
            Item {
                id: backdrop
                anchors.fill: parent
                Repeater {
                    model: 24
                    Rectangle {
                        required property int index
                        x: (index % 6) * 65
                        y: Math.floor(index / 6) * 90 + 100
                        width: 50
                        height: 70
                        color: Qt.hsla(index / 24, 0.8, 0.5, 1)
                    }
                }
            }
            BackdropBlur {
                id: shared
                y: 100; width: 390; height: 360
                sourceItem: backdrop; sigma: 20; downsample: 4; behind: true
                baseColor: "#12132A"
                drawn: )") + (windowed ? "false" : "true") + R"(
            }
            Item {
                x: )" + QByteArray::number(x) + "; y: 100 + " + QByteArray::number(y) + "; scale: " + QByteArray::number(s) + R"(
                transformOrigin: Item.TopLeft
                BackdropWindow {
                    objectName: "window"
                    width: 200; height: 240
                    blur: )" + (windowed ? "shared" : "null") + R"(
                }
            }
        })";
}

QImage renderScene(const QByteArray &qml, const QString &shot) {
    ViewHarness view;
    if (!view.loadSource(qml)) return {};
    view.window()->setColor(QColor("#12132A"));
    QTest::qWait(300);
    const QImage image = view.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
    view.screenshot(shot);
    return image;
}

struct Difference {
    double mean = 0;
    int most = 0;
};
Difference differenceIn(const QImage &a, const QImage &b, const QRect &area) {
    Difference d;
    long total = 0, count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int c : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                total += std::abs(c);
                d.most = std::max(d.most, std::abs(c));
                ++count;
            }
        }
    }
    d.mean = count ? double(total) / double(count) : 0;
    return d;
}

}  // namespace

// A window shows exactly the part of the shared blur under it, wherever it
// lies and however it is scaled; beside it the backdrop stays sharp, since
// the shared blur is not drawn itself.
TEST(BackdropBlurGl, AWindowShowsThePartOfTheSharedBlurUnderIt) {
    const QImage drawn = renderScene(sharedBlurScene(false, 0, 0, 1), QStringLiteral("backdrop_shared_drawn"));
    ASSERT_FALSE(drawn.isNull());
    struct Place {
        double x, y, s;
    };
    for (const Place p : {Place{60, 40, 1}, Place{130.5, 20, 0.75}}) {
        const QImage windowed = renderScene(sharedBlurScene(true, p.x, p.y, p.s),
                                            QStringLiteral("backdrop_window_at_%1").arg(int(p.x)));
        ASSERT_FALSE(windowed.isNull());
        const QRect area(int(std::ceil(p.x)) + 1, 100 + int(p.y) + 1, int(200 * p.s) - 2, int(240 * p.s) - 2);
        const Difference d = differenceIn(windowed, drawn, area);
        EXPECT_LT(d.mean, 1.5) << "at " << p.x;
        EXPECT_LT(d.most, 12) << "at " << p.x;
        // A tile outside the window, sharp: its own colour, not the blur's.
        const QColor tile = QColor::fromHslF(5 / 24.0, 0.8, 0.5);
        const QColor shown(windowed.pixel(350, 135));
        EXPECT_LT(std::abs(shown.red() - tile.red()) + std::abs(shown.green() - tile.green()) +
                      std::abs(shown.blue() - tile.blue()), 6) << "at " << p.x;
        EXPECT_NE(QColor(drawn.pixel(350, 135)), shown) << "the drawn blur covers that tile";
    }
}

// Over a page that leaves the window unpainted, the blur without a base lets
// the sharp page show through where it is partly transparent (just inside a
// tile's edge); with the window's colour laid under it, that edge is blurred
// into the colour around it.
TEST(BackdropBlurGl, TheBaseColourKeepsTheSharpPageFromShowingThrough) {
    const auto edge = [](const char *base) {
        const QByteArray qml = QByteArray(R"(
            import QtQuick
            import Korvella
            Item {
                Item {
                    id: page
                    anchors.fill: parent
                    Rectangle { x: 100; y: 100; width: 190; height: 190; color: "white" }
                }
                BackdropBlur { anchors.fill: parent; sourceItem: page; sigma: 10; baseColor: ")") + base + R"(" }
            })";
        const QImage image = renderScene(qml, QStringLiteral("backdrop_base_") + QString::fromLatin1(base).remove('#'));
        return image.isNull() ? -1 : qGray(image.pixel(101, 195));
    };
    const int bare = edge("transparent");
    const int based = edge("#12132A");
    ASSERT_GE(bare, 0);
    ASSERT_GE(based, 0);
    EXPECT_GT(bare, 230) << "the sharp tile shows through the bare blur";
    EXPECT_LT(based, 200) << "the edge is blurred over the window's colour";
    EXPECT_GT(based, 60) << "and still half the tile's white";
}

}  // namespace effects_gl_test
