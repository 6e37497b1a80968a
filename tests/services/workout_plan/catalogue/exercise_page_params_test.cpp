// The exercises page's mode labels and its parameters' identity.

#include "navigation/route_args_exercises.h"
#include "features/exercises/domain/exercise_page_params.h"

#include <gtest/gtest.h>

namespace korvella::exercise_page_params_test {
namespace {

TEST(ExercisePageParamsTest, ModeLabels) {
    EXPECT_EQ(ExerciseTableModeExtension::translatedString(ExerciseMode::add_exercises), QStringLiteral("Add Exercises"));
    EXPECT_EQ(ExerciseTableModeExtension::translatedString(ExerciseMode::add_superset), QStringLiteral("Add Super Set"));
    EXPECT_EQ(ExerciseTableModeExtension::translatedString(ExerciseMode::swap_exercise), QStringLiteral("Swap Exercise"));
    EXPECT_TRUE(ExerciseTableModeExtension::translatedString(static_cast<ExerciseMode>(7)).isEmpty());
}

TEST(ExercisePageParamsTest, RouteArgumentsCompareTheParametersByIdentity) {
    auto params = std::make_shared<ExercisePageParams>();
    params->mode = ExerciseMode::swap_exercise;
    auto same = std::make_shared<ExercisePageParams>(*params);
    const router::ExercisesRouteArgs a{.params = params};
    const router::ExercisesRouteArgs b{.params = params};
    const router::ExercisesRouteArgs c{.params = same};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
}

}  // namespace
}  // namespace korvella::exercise_page_params_test
