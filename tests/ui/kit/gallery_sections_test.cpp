// The gallery sections of the card stack, the weight wheel and the line chart load headless,
// at the gallery's width, without a single QML warning.

#include "ui/swiper/card_swiper_stack.h"
#include "ui/weight_wheel/weight_wheel_model.h"

#include "support/view_harness.h"

#include <QFile>
#include <QQmlError>

#include <gtest/gtest.h>

namespace gallery_sections_test {

namespace {

QStringList captured;
void capture(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg) captured << message;
}

struct SectionCase {
    const char *name;
    const char *file;
    const char *item;
};
void PrintTo(const SectionCase &c, std::ostream *os) { *os << c.name; }
const SectionCase kSections[] = {
    {"Swiper", "SwiperSection.qml", "gallerySwiper"},
    {"WeightWheel", "WeightWheelSection.qml", "galleryWeightPicker"},
    {"Charts", "ChartsSection.qml", "galleryLineChart"},
};
class GallerySection : public ::testing::TestWithParam<SectionCase> {};

}  // namespace

TEST_P(GallerySection, LoadsWithoutWarnings) {
    const auto &c = GetParam();
    // Loaded from its folder, so the gallery's own title and caption types
    // resolve.
    const QString file = QStringLiteral(KORVELLA_TEST_DATA "/../gallery/sections/") + QString::fromLatin1(c.file);
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    {
        korvella::test::ViewHarness view;
        QList<QQmlError> errors;
        QObject::connect(&view.engine(), &QQmlEngine::warnings, [&](const QList<QQmlError> &w) { errors << w; });
        const bool loaded = view.loadFile(file);
        QQuickItem *item = loaded ? view.item(QString::fromLatin1(c.item)) : nullptr;
        if (loaded) {
            auto *root = qobject_cast<QQuickItem *>(view.root());
            EXPECT_EQ(root->implicitWidth(), 360);
            EXPECT_GT(root->implicitHeight(), 100);
            EXPECT_TRUE(item);
            // The background cards slide into place once shown.
            if (QQuickItem *card = view.item(QStringLiteral("backgroundCard0"))) {
                EXPECT_TRUE(view.waitUntil([card] { return card->property("slideIn").toDouble() == 0; }));
            }
            view.screenshot(QString::fromLatin1(c.name) + QStringLiteral("Section"));
        }
        for (const auto &e : errors) ADD_FAILURE() << e.toString().toStdString();
        EXPECT_TRUE(loaded);
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(captured.isEmpty()) << captured.join(QLatin1Char('\n')).toStdString();
}
INSTANTIATE_TEST_SUITE_P(Gallery, GallerySection, ::testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace gallery_sections_test
