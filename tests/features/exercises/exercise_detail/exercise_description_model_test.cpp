// What the description content shows of one exercise: the numbered steps,
// the video rule, the chips' labels in the exercise's order (none for names
// that no longer parse) and their colours.

#include "features/exercises/cubit/exercise_detail/exercise_description_model.h"

#include "domain/workout_plan/exercise_item.h"
#include "core/json.h"

#include <gtest/gtest.h>

namespace exercise_description_model_test {

using namespace korvella;

std::shared_ptr<const ExerciseItem> exercise(const char *id, const char *equipment, std::vector<std::string> primary,
                                             std::vector<std::string> secondary, std::vector<std::string> steps) {
    return std::make_shared<ExerciseItem>(Json{{"name", "Name"},
                                               {"mainEquipment", equipment},
                                               {"primaryMuscles", primary},
                                               {"secondaryMuscles", secondary},
                                               {"instructionsArray", steps}},
                                          QString::fromUtf8(id));
}

struct Case {
    const char *name;
    const char *id;
    const char *equipment;
    std::vector<std::string> primary, secondary, steps;
    bool showVideo;
    // Expected:
    const char *instructions;
    QStringList primaryLabels, secondaryLabels;
    bool showsVideo;
};
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const Case kCases[] = {
    {"CatalogueWithVideo", "Bench_Press", "barbell", {"chest", "triceps"}, {"shoulders"}, {"Lie down.", "Press."},
     true, "1. Lie down.\n\n2. Press.", {"Chest", "Triceps"}, {"Shoulders"}, true},
    {"VideoNotAskedFor", "Bench_Press", "barbell", {"chest"}, {}, {"Press."}, false, "1. Press.", {"Chest"}, {}, false},
    {"EmptyStepKeepsItsNumber", "Plank", "bodyweight", {"abs"}, {"obliques"}, {"Hold.", "", "Rest."}, true,
     "1. Hold.\n\n3. Rest.", {"Abs"}, {"Obliques"}, true},
    {"NoStepsNoSecondary", "Plank", "bodyweight", {"abs"}, {}, {}, true, "", {"Abs"}, {}, true},
    {"CatalogueWithoutId", "", "barbell", {"chest"}, {}, {}, true, "", {"Chest"}, {}, false},
    {"CustomNeverShowsVideo", "c-1", "custom_exercise", {"biceps"}, {}, {"Curl."}, true, "1. Curl.", {"Biceps"}, {},
     false},
    {"CustomWithNamesThatNoLongerParse", "c-2", "custom_exercise", {"pecs"}, {"wings"}, {}, true, "", {}, {}, false},
};

class DescriptionModel : public ::testing::TestWithParam<Case> {};

TEST_P(DescriptionModel, ShowsTheExercise) {
    const Case &c = GetParam();
    ExerciseDescriptionModel model(exercise(c.id, c.equipment, c.primary, c.secondary, c.steps), c.showVideo);
    EXPECT_EQ(model.instructions(), QString::fromUtf8(c.instructions));
    EXPECT_EQ(model.primaryLabels(), c.primaryLabels);
    EXPECT_EQ(model.secondaryLabels(), c.secondaryLabels);
    EXPECT_EQ(model.showsVideo(), c.showsVideo);
}

INSTANTIATE_TEST_SUITE_P(Table, DescriptionModel, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DescriptionModelChips, OrangeAndYellowAtHalfOpacityLightened) {
    const QColor orange = QColor::fromRgba(0xFFFF9800), yellow = QColor::fromRgba(0xFFFFEB3B);
    for (const auto &[chip, base] : {std::pair{ExerciseDescriptionModel::primaryChipColor(), orange},
                                     std::pair{ExerciseDescriptionModel::secondaryChipColor(), yellow}}) {
        EXPECT_EQ(chip.alpha(), 128);
        EXPECT_EQ(chip.hslHue(), base.hslHue());
        EXPECT_NEAR(chip.lightnessF(), base.lightnessF() + 0.1, 0.01);
    }
}

TEST(DescriptionModelChips, NoExerciseShowsNothing) {
    ExerciseDescriptionModel model(nullptr, true);
    EXPECT_EQ(model.instructions(), QString());
    EXPECT_TRUE(model.primaryLabels().isEmpty());
    EXPECT_FALSE(model.showsVideo());
}

}  // namespace exercise_description_model_test
