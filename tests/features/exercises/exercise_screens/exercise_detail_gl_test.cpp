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

}  // namespace
}  // namespace korvella::test::exercise_detail_gl_test
