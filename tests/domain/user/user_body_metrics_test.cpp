#include "domain/user/user_body_metrics.h"

#include "support/locale_scopes.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace user_body_metrics_test {

using namespace korvella;

TEST(UserBodyMetrics, EmptyMapGivesTheDefaults) {
    test::VirtualTime time;
    time.install();
    const UserBodyMetrics m = [] {
        test::DeviceLocaleScope device(QStringLiteral("en_US"));
        return UserBodyMetrics(Json::object());
    }();
    EXPECT_EQ(m.birthDate, QDateTime(QDate(2006, 1, 1), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(m.bodyType, BodyType::mesomorph);
    EXPECT_EQ(m.experienceLevel, ExperienceLevel::beginner);
    EXPECT_EQ(m.gender, UserGender::male);
    EXPECT_EQ(m.goal, GoalType::total_bodybuilding);
    EXPECT_EQ(m.height->measurement->value, 163);
    EXPECT_EQ(m.height->measurement->unit(), UnitCentimeters::instance());
    EXPECT_EQ(m.weight->measurement->value, 70);
    EXPECT_EQ(m.weight->measurement->unit(), UnitKilograms::instance());
    EXPECT_FALSE(m.targetWeight || m.nutritionPlan);
    EXPECT_EQ(m.activityLevel, ActivityLevel::moderatelyActive);
    EXPECT_TRUE(m.weightHistory.empty() && m.weightNotes.empty() && m.injuries.empty());
    EXPECT_EQ(m.unitSystem, UnitSystem::imperial);  // the device locale's system
    const Json written = m.dictionaryObject();
    EXPECT_FALSE(written.contains("weight_notes") || written.contains("target_weight") ||
                 written.contains("nutrition_plan"));
}

// Values no picker could produce are damaged fields: dropped on read, so the
// defaults stand and nothing damaged is written back or uploaded.
TEST(UserBodyMetrics, ImplausibleBodyValuesAreDroppedOnRead) {
    test::VirtualTime time;
    time.install();
    const UserBodyMetrics m(Json::parse(R"({"birth_date":"1800-01-01 00:00:00 ",
        "weight":{"value":-80,"unit":"kg"}, "height":{"value":"NaN","unit":"cm"},
        "target_weight":{"value":1e308,"unit":"lb"},
        "weight_history":[{"value":81.5,"unit":"kg"},{"value":-3,"unit":"kg"},{"value":600,"unit":"kg"}]})"));
    EXPECT_EQ(m.birthDate.date(), QDate(2006, 1, 1));
    EXPECT_EQ(m.weight->measurement->value, 70);
    EXPECT_EQ(m.height->measurement->value, 163);
    EXPECT_FALSE(m.targetWeight);
    ASSERT_EQ(m.weightHistory.size(), 1u);
    EXPECT_EQ(m.weightHistory[0]->measurement->value, 81.5);

    const UserBodyMetrics good(Json::parse(R"({"birth_date":"1990-05-01 00:00:00 ",
        "weight":{"value":180,"unit":"lb"}, "height":{"value":72,"unit":"in"}})"));
    EXPECT_EQ(good.birthDate.date(), QDate(1990, 5, 1));
    EXPECT_EQ(good.weight->measurement->value, 180);
    EXPECT_EQ(good.height->measurement->value, 72);
}

TEST(UserBodyMetrics, ReadsOldSpellingsAndUnknownNames) {
    const UserBodyMetrics m(Json::parse(R"({"body_type":"endomoprh","injuries":["lower_back","knees",3],
        "unit_system":"Metric","weight_notes":{"2024-01-02":12.5}})"));
    EXPECT_EQ(m.bodyType, BodyType::endomorph);
    EXPECT_EQ(m.dictionaryObject()["body_type"], "endomorph");
    EXPECT_EQ(m.injuries, (std::vector<SplitCategory>{SplitCategory::lower_back, SplitCategory::chest}));
    EXPECT_EQ(m.unitSystem, getLocalUnitSystem());
    EXPECT_EQ(m.weightNote(QStringLiteral("2024-01-02")), QStringLiteral("12.5"));
}

TEST(UserBodyMetrics, CopiesAreDeepAndEqualityIgnoresNotesAndInjuries) {
    test::VirtualTime time;  // default height and weight are dated now, to the whole second here
    time.install();
    UserBodyMetrics m(Json::parse(R"({"weight_history":[{"value":80,"unit":"kg","date_added":"2024-01-02 07:00:00 "}],
        "birth_date":"1990-01-01 00:00:00 "})"));
    const auto copy = m.copyObject();
    EXPECT_TRUE(*copy == m);
    copy->weightHistory.push_back(TrackedValue::fromValueAndUnit(79, UnitKilograms::instance()));
    EXPECT_EQ(m.weightHistory.size(), 1u);
    EXPECT_FALSE(*copy == m);

    const auto other = m.copyObject();
    other->setWeightNote(QStringLiteral("2024-01-02"), QStringLiteral("note"));
    other->injuries = {SplitCategory::abs};
    EXPECT_TRUE(*other == m);
    EXPECT_EQ(other->hashCode(), m.hashCode());
    EXPECT_TRUE(other->dictionaryObject().contains("weight_notes"));
}

TEST(UserBodyMetrics, AverageHeightAndWeight) {
    EXPECT_EQ(UserBodyMetrics::averageHeight(UserGender::female)->measurement->value, 163);
    EXPECT_EQ(UserBodyMetrics::averageHeight(UserGender::male)->measurement->value, 175);
    EXPECT_EQ(UserBodyMetrics::averageWeight(UserGender::female)->measurement->value, 55);
    EXPECT_EQ(UserBodyMetrics::averageWeight(UserGender::male)->measurement->unit(), UnitKilograms::instance());
}

}  // namespace user_body_metrics_test
