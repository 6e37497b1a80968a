// The food camera's scanning drawing: the scan's restart, the pulse's swing,
// the band, points and brackets in place, and the overlay drawn over a
// fixture photo.

#include "features/assistant/view/food_camera/scanning_overlay_model.h"

#include "support/view_harness.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace scanning_overlay_test {

using korvella::ScanningOverlayModel;
using korvella::test::ViewHarness;

TEST(ScanningOverlay, ScanRestartsAndPulseSwings) {
    struct Case {
        double ms;
        double value;
    };
    for (const Case c : {Case{0, 0}, Case{1000, 0.5}, Case{2000, 0}, Case{3000, 0.5}}) {
        EXPECT_NEAR(ScanningOverlayModel::scanAt(c.ms), c.value, 1e-6) << c.ms;
    }
    for (const Case c : {Case{0, 0.8}, Case{400, 1.0}, Case{800, 1.2}, Case{1200, 1.0}, Case{1600, 0.8}, Case{2400, 1.2}}) {
        EXPECT_NEAR(ScanningOverlayModel::pulseAt(c.ms), c.value, 1e-6) << c.ms;
    }
    // Just before the restart the band is at the bottom; then it starts again.
    EXPECT_GT(ScanningOverlayModel::scanAt(1999), 0.99);
    EXPECT_LT(ScanningOverlayModel::scanAt(2001), 0.01);
    // Back and forth: rising over the first 800 ms, falling over the next.
    EXPECT_LT(ScanningOverlayModel::pulseAt(200), ScanningOverlayModel::pulseAt(600));
    EXPECT_GT(ScanningOverlayModel::pulseAt(1000), ScanningOverlayModel::pulseAt(1400));
}

TEST(ScanningOverlay, BandPointsAndBracketsInPlace) {
    ScanningOverlayModel model;
    model.setSize(300, 200);
    model.setElapsed(1000);  // halfway down
    EXPECT_NEAR(model.bandTop(), 0.5 * 200 - 2, 1e-6);
    const QVariantList points = model.points();
    ASSERT_EQ(points.size(), 3);
    const auto at = [&](int i, const char *key) { return points[i].toMap().value(QString::fromLatin1(key)).toDouble(); };
    EXPECT_EQ(at(0, "x"), 46.0);
    EXPECT_EQ(at(0, "y"), 66.0);
    EXPECT_EQ(at(1, "x"), 300 - 50 - 5.0);
    EXPECT_EQ(at(2, "y"), 200 - 40 - 7.0);
    EXPECT_NEAR(at(1, "scale"), at(0, "scale") * 0.8, 1e-12);
    EXPECT_NEAR(at(2, "scale"), at(0, "scale") * 1.1, 1e-12);
    const QVariantList brackets = model.brackets();
    ASSERT_EQ(brackets.size(), 4);
    EXPECT_EQ(brackets[0].toRectF(), QRectF(10, 10, 20, 20));
    EXPECT_EQ(brackets[3].toRectF(), QRectF(270, 170, 20, 20));
    // Nothing to place in an empty box.
    model.setSize(0, 0);
    EXPECT_TRUE(model.points().isEmpty());
    EXPECT_TRUE(model.brackets().isEmpty());
}

TEST(ScanningOverlay, DrawnOverAFixturePhoto) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A small plate: a warm disc on a light table.
    QImage photo(360, 300, QImage::Format_RGB32);
    photo.fill(QColor(0xE8, 0xDC, 0xC8));
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            const int dx = x - 180, dy = y - 150;
            if (dx * dx + dy * dy < 110 * 110) photo.setPixelColor(x, y, QColor(0xC0, 0x60, 0x30));
        }
    }
    const QString path = dir.filePath(QStringLiteral("plate.png"));
    ASSERT_TRUE(photo.save(path));
    ScanningOverlayModel model;
    ViewHarness h;
    const QByteArray qml = R"(
import QtQuick
import Korvella
Image {
    id: frame
    required property var model
    required property url photo
    width: 360; height: 300
    source: frame.photo
    fillMode: Image.PreserveAspectCrop
    ScanningOverlay { model: frame.model; running: false }
})";
    ASSERT_TRUE(h.loadSource(qml, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)},
                                   {QStringLiteral("photo"), QUrl::fromLocalFile(path)}}));
    model.setElapsed(700);
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("scanBand"), "y", model.bandTop()));
    EXPECT_NE(h.item(QStringLiteral("scanBracket3")), nullptr);
    // 10 in from the right edge of the overlay, whatever size the window gave it.
    const double width = h.property(QStringLiteral("scanningOverlay"), "width").toDouble();
    EXPECT_GT(width, 0);
    EXPECT_EQ(h.property(QStringLiteral("scanBracket3"), "x").toDouble(), width - 30.0);
    h.screenshot(QStringLiteral("scanning_overlay"));
}

}  // namespace scanning_overlay_test
