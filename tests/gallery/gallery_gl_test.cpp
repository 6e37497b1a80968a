// Loads the UI kit's gallery and draws each of its sections alone with the
// OpenGL scene graph (xvfb-run), saving one PNG per section under
// KORVELLA_SCREENSHOT_DIR/gallery for a person to look at. A section that
// does not load, has no height or draws nothing but the background fails.

#include "utilities/components/icons/icon_fonts.h"

#include "support/view_harness.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using korvella::test::ViewHarness;

namespace {

const QString kGallery = QStringLiteral(KORVELLA_TEST_DATA "/Gallery.qml");

// The share of pixels that differ from the background.
double drawnShare(const QImage &image, QColor background) {
    qint64 drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) drawn += (line[x] & 0xFFFFFF) != (background.rgb() & 0xFFFFFF);
    }
    return double(drawn) / double(image.width() * image.height());
}

}  // namespace

TEST(KitGallery, EverySectionLoadsAndDrawsSomething) {
    ASSERT_TRUE(korvella::IconFonts::ensureLoaded());
    ViewHarness view;
    ASSERT_TRUE(view.loadFile(kGallery));
    view.resize(360, 844);
    QObject *gallery = view.root();
    const QStringList sections = gallery->property("sections").toStringList();
    ASSERT_GE(sections.size(), 6);
    const QColor background = gallery->property("color").value<QColor>();

    const QString shots = qEnvironmentVariable("KORVELLA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) QDir().mkpath(shots + QStringLiteral("/gallery"));

    for (const QString &name : sections) {
        SCOPED_TRACE(name.toStdString());
        gallery->setProperty("only", name);
        QQuickItem *loader = view.item(QStringLiteral("gallerySection:") + name);
        ASSERT_NE(loader, nullptr);
        // Loader.Ready is 1, Loader.Error 3.
        ASSERT_TRUE(view.waitUntil([&] { return loader->property("status").toInt() != 2; }));
        auto *section = loader->property("item").value<QQuickItem *>();
        ASSERT_EQ(loader->property("status").toInt(), 1) << "the section failed to load";
        ASSERT_NE(section, nullptr);
        // The window's new size reaches the scale factors asynchronously.
        EXPECT_TRUE(view.waitUntil([&] { return section->width() == 360; })) << section->width();
        ASSERT_GT(section->implicitHeight(), 0) << "a section sets its implicit height";

        const int height = int(std::ceil(section->implicitHeight()));
        view.resize(360, height);
        view.waitUntil([&] { return view.window()->height() == height; });
        // Let layouts settle, shaders load and short tweens finish.
        QTest::qWait(900);
        const QImage image = view.window()->grabWindow().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        const double share = drawnShare(image, background);
        EXPECT_GT(share, 0.05) << "the section draws (almost) nothing";
        if (!shots.isEmpty()) {
            image.save(QStringLiteral("%1/gallery/%2.png").arg(shots, QFileInfo(name).completeBaseName()));
        }
    }
}
