// The exercise detail page drawn with the OpenGL scene graph, whose effects
// (the name's soft shadow) the headless tests cannot draw: opened from the
// table through the router, with the sheet slid into place, for a person to
// look at.

#include "features/exercises/exercise_screens/exercise_screens_fixture.h"

#include "features/exercises/cubit/exercise_table/exercise_table_screen.h"

#include <gtest/gtest.h>

namespace korvella::test::exercise_detail_gl_test {
namespace {

TEST_F(ExerciseScreensTest, TheDetailPageWithItsShadowedName) {
    load("en");
    start();
    openTable(QStringLiteral("all"));
    auto *screen = propertyOf<ExerciseTableScreen>(tableStack()->at(0), "screen");
    ASSERT_NE(screen, nullptr);
    int row = -1;
    for (int i = 0; i < screen->rows()->rowCount(); ++i)
        if (auto e = screen->rows()->exerciseAt(i); e && e->id == QLatin1String("Bench_Press")) row = i;
    ASSERT_GE(row, 0);
    screen->rowTapped(row);
    ASSERT_TRUE(settle([this] {
        return tableTopName() == QLatin1String("ExerciseDetailRoute") && item(QStringLiteral("exerciseDetailName"));
    }));
    ASSERT_TRUE(inPlace(QStringLiteral("exerciseDetailPage")));
    QQuickItem *slide = item(QStringLiteral("exerciseDetailSheet"));
    ASSERT_NE(slide, nullptr);
    settle([] { return false; }, 700);
    EXPECT_EQ(view().text(QStringLiteral("exerciseDetailName")), QStringLiteral("Bench Press"));
    EXPECT_TRUE(view().isVisible(QStringLiteral("exerciseDetailVideo")));
    view().screenshot(QStringLiteral("exercise_detail"));
}

// The detail page of an Arabic and a Hebrew name, mirrored, opened from the
// Workout tab's picker over the shipped assets.
class ExerciseDetailRightToLeft : public ExerciseScreensTest {
protected:
    void showDetail(const char *code) {
        for (const char *asset : {"en", code}) {
            QFile file(ResourceAssetSource::resourcePath(QString::fromLatin1(asset)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            assets->assets[QString::fromLatin1(asset)] = file.readAll();
        }
        load(code);
        ASSERT_EQ(exercises->loadedAssetLanguageCode(), QString::fromLatin1(code));
        const QString name = exercises->returnSingleExerciseItem(QStringLiteral("Seated_Leg_Curl"))->name;
        rightToLeft = true;
        start(false);
        auto params = std::make_shared<ExercisePageParams>();
        params->isPicker = true;
        params->workout = Workout::create(nullptr, nullptr);
        pushPicker(params);
        openTable(QStringLiteral("all"));
        auto *screen = propertyOf<ExerciseTableScreen>(tableStack()->at(0), "screen");
        ASSERT_NE(screen, nullptr);
        int row = -1;
        for (int i = 0; i < screen->rows()->rowCount(); ++i)
            if (auto e = screen->rows()->exerciseAt(i); e && e->id == QLatin1String("Seated_Leg_Curl")) row = i;
        ASSERT_GE(row, 0);
        screen->rowTapped(row);
        ASSERT_TRUE(settle([this] {
            return tableTopName() == QLatin1String("ExerciseDetailRoute") && item(QStringLiteral("exerciseDetailName"));
        }));
        settle([] { return false; }, 700);
        EXPECT_EQ(view().text(QStringLiteral("exerciseDetailName")), name);
        view().screenshot(QStringLiteral("exercise_detail_%1").arg(QLatin1String(code)));
    }
};

TEST_F(ExerciseDetailRightToLeft, Arabic) { showDetail("ar"); }

TEST_F(ExerciseDetailRightToLeft, Hebrew) { showDetail("he"); }

}  // namespace
}  // namespace korvella::test::exercise_detail_gl_test
