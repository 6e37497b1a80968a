#include "domain/domain_enums.h"
#include "core/helper_functions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace domain_enums_test {

using namespace korvella;

namespace {
template <typename E>
void expectRoundTrips() {
    const auto typeName = std::string(EnumTraits<E>::typeName);
    std::set<std::string_view> seen;
    for (E value : EnumTraits<E>::values) {
        const std::string_view name = toString(value);
        EXPECT_FALSE(name.empty()) << typeName;
        EXPECT_TRUE(seen.insert(name).second) << typeName << " repeats " << name;
        EXPECT_EQ(fromString(name, EnumTraits<E>::values.back()), value) << typeName << "." << name;
        EXPECT_EQ(enumFromString(EnumTraits<E>::values, name, EnumTraits<E>::values.back()), value);
    }
    EXPECT_EQ(EnumTraits<E>::values.size(), EnumTraits<E>::names.size()) << typeName;
}

template <typename... E>
void expectAllRoundTrip() {
    (expectRoundTrips<E>(), ...);
}
}  // namespace

TEST(DomainEnums, EveryNameRoundTrips) {
    expectAllRoundTrip<UnitSystem, UserGender, BodyType, ExperienceLevel, GoalType, ActivityLevel, AppIntention, TrainerPersonality, WeekDay, Month, WorkoutLocation, WorkoutTimeOfDay, OnboardingEquipment, UserRank, WorkoutPlanType, WorkoutItemType, WorkoutSessionSource, ExerciseMechanics, ExerciseSetType, ExerciseTimeType, ResistanceBandStrength, RepSupplement, WorkoutViewMode, WorkoutKeyboardMode, WorkoutKeyboardEntryType, UnitType, ExerciseCounterType, SetFieldType, SplitCategory, Equipment, NutritionGoalType, EatingStyle, MealType, FoodLogType, FoodCompatibility, FavoriteFoodSyncAction, NutritionNutrientRatio, Nutrient, BodyMeasurementType, BodyRegion, PhotoPose, QuestType, QuestTarget, ProgressionOption, KVValueKey, TestingKeys>();
}

TEST(DomainEnums, StoredNamesKeepTheirExactSpelling) {
    EXPECT_EQ(toString(Equipment::EZ_bar_attachment), "EZ_bar_attachment");
    EXPECT_NE(toString(Equipment::pull_up_bar), toString(Equipment::pullup_bar));
    EXPECT_EQ(toString(NutritionNutrientRatio::scanadavian), "scanadavian");
    EXPECT_EQ(toString(FavoriteFoodSyncAction::delete_), "delete");
    EXPECT_EQ(fromString("delete", FavoriteFoodSyncAction::upsert), FavoriteFoodSyncAction::delete_);
    EXPECT_EQ(toString(ActivityLevel::moderatelyActive), "moderatelyActive");
    EXPECT_EQ(toString(ExerciseTimeType::work_rest_interval), "work_rest_interval");
    EXPECT_EQ(describe(UnitSystem::metric), QStringLiteral("UnitSystem.metric"));
}

TEST(DomainEnums, OrderAndSizesAreThoseStoredDataRelyOn) {
    EXPECT_EQ(EnumTraits<SplitCategory>::values.front(), SplitCategory::abs);
    EXPECT_EQ(EnumTraits<SplitCategory>::values.back(), SplitCategory::custom);
    EXPECT_EQ(EnumTraits<SplitCategory>::values.size(), 30u);
    EXPECT_EQ(EnumTraits<Equipment>::values.size(), 84u);
    EXPECT_EQ(EnumTraits<Nutrient>::values.size(), 35u);
    EXPECT_EQ(EnumTraits<SetFieldType>::values.size(), 15u);
    EXPECT_EQ(EnumTraits<ExerciseCounterType>::values.size(), 16u);
    EXPECT_EQ(EnumTraits<NutritionNutrientRatio>::values.size(), 20u);
    EXPECT_EQ(enumIndex(WeekDay::sunday), 0u);
    EXPECT_EQ(enumIndex(ResistanceBandStrength::x_x_heavy), 5u);
    EXPECT_EQ(enumIndex(UserRank::goat), 11u);
}

TEST(DomainEnums, ReadingIsExactAndFallsBack) {
    EXPECT_EQ(fromString("Metric", UnitSystem::imperial), UnitSystem::imperial);
    EXPECT_EQ(fromString(" metric", UnitSystem::imperial), UnitSystem::imperial);
    EXPECT_EQ(fromString("Dropset", ExerciseSetType::standard), ExerciseSetType::standard);
    EXPECT_EQ(fromJson(Json(), GoalType::total_bodybuilding), GoalType::total_bodybuilding);
    EXPECT_EQ(fromJson(Json(3), WeekDay::monday), WeekDay::monday);
    EXPECT_EQ(fromJson(Json("friday"), WeekDay::monday), WeekDay::friday);
    EXPECT_EQ(tryFromString<PhotoPose>("face"), PhotoPose::face);
    EXPECT_EQ(tryFromString<PhotoPose>("Face"), std::nullopt);
}

}  // namespace domain_enums_test
