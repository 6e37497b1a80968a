// The food camera drawn with the OpenGL scene graph (xvfb-run): a fixture
// photo under the scanning overlay in the rounded, glowing box, for a person
// to look at.

#include "features/assistant/view/food_camera/nutrition_camera_model.h"
#include "platform/apple/haptics.h"
#include "platform/device/scripted_camera.h"
#include "platform/device/scripted_photo_picker.h"

#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nutrition_camera_gl_test {

using korvella::NutritionCameraModel;
using korvella::test::ViewHarness;

TEST(NutritionCameraGl, APickedPhotoUnderTheScanningOverlay) {
    QTemporaryDir dir;
    // A plate on a light table.
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(QColor(0xE8, 0xDC, 0xC8));
    {
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(400, 300), 250, 250);
        p.setBrush(QColor(0xE0, 0x60, 0x3A));
        p.drawEllipse(QPointF(460, 260), 110, 70);
        p.setBrush(QColor(0x4C, 0xAF, 0x50));
        p.drawEllipse(QPointF(330, 360), 90, 60);
    }
    const QString fixture = dir.filePath(QStringLiteral("plate.jpg"));
    ASSERT_TRUE(photo.save(fixture));
    korvella::ScriptedCameraProvider cameras;  // no camera
    korvella::ScriptedPhotoPicker picker;
    picker.answerWithImage(fixture);
    korvella::RecordingHaptics haptics;
    korvella::test::VirtualTime time;
    korvella::test::ManualFrames frames;
    int submitted = 0;
    NutritionCameraModel model({&cameras, &picker, &haptics, &time, &frames}, false,
                               [&submitted](const QString &, const std::optional<QString> &, bool) { ++submitted; });
    ViewHarness h;
    ASSERT_TRUE(h.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    required property NutritionCameraModel model
    color: "#1E213E"
    NutritionCamera { model: host.model; width: host.width }
})", {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}));
    frames.drawFrame();
    ASSERT_TRUE(h.waitUntil([&] { return model.unavailable(); }));
    model.pickFromLibrary();
    ASSERT_TRUE(h.waitUntil([&] { return submitted == 1; }));
    ASSERT_TRUE(h.waitUntil([&] { return h.property(QStringLiteral("cameraPhoto"), "status").toInt() == 1; }));
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("cameraBox"), "height", model.boxHeight()));
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("cameraAnalysing"), "opacity", 1.0));
    // Under the GL scene graph the border draws its content through its
    // mask, so the items inside report no visibility of their own: the
    // picture is for a person to look at.
    QElapsedTimer settle;
    settle.start();
    h.waitUntil([&] { return settle.elapsed() > 1500; }, 3000);
    h.screenshot(QStringLiteral("nutrition_camera_scanning_gl"));
}

}  // namespace nutrition_camera_gl_test
