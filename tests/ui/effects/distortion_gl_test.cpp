// The pincushion distortion drawn with the OpenGL scene graph (xvfb-run).
// Screenshots go to the test's screenshot folder for a person to look at.

#include "support/screenshot_dir.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtGui/QImage>

namespace distortion_gl_test {

using namespace korvella::test;

namespace {

// A striped, chequered picture, so a distortion shows.
const QByteArray kChild = R"(
    Item {
        id: picture
        x: 20; y: 20; width: 300; height: 300
        Grid {
            columns: 10
            Repeater {
                model: 100
                Rectangle {
                    required property int index
                    width: 30; height: 30
                    color: (index + Math.floor(index / 10)) % 2 ? "#1E88E5" : "#FDD835"
                }
            }
        }
    })";

QByteArray scene(const QByteArray &wrapped) {
    return "import QtQuick\nimport Korvella\nRectangle { color: \"black\"\n" + kChild + "\n" + wrapped + "\n}";
}

QImage render(ViewHarness &view, const QByteArray &qml, const QString &shot) {
    if (!view.loadSource(qml)) return {};
    QCoreApplication::processEvents();
    const QImage image = view.window()->grabWindow().convertToFormat(QImage::Format_ARGB32);
    view.screenshot(shot);
    return image;
}

void saveForPeople(const QImage &image, const QString &name) {
    image.save(QDir(screenshotDir()).filePath(name + QStringLiteral(".png")));
}

}  // namespace

TEST(DistortionGl, AmountZeroLeavesThePictureAsItIs) {
    QImage plain, none, bulged;
    {
        ViewHarness view;
        plain = render(view, scene(""), QStringLiteral("distortion_plain"));
    }
    {
        ViewHarness view;
        none = render(view, scene("Distortion { x: 20; y: 20; child: picture; amount: 0 }"),
                      QStringLiteral("distortion_amount_0"));
    }
    {
        ViewHarness view;
        bulged = render(view, scene("Distortion { x: 20; y: 20; child: picture; amount: 2.5 }"),
                        QStringLiteral("distortion_amount_2_5"));
    }
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(none.isNull());
    ASSERT_FALSE(bulged.isNull());
    ASSERT_EQ(plain.size(), none.size());
    EXPECT_TRUE(plain == none) << "amount 0 changed the picture";
    saveForPeople(bulged, QStringLiteral("distortion_amount_2_5_grab"));
}

}  // namespace distortion_gl_test
