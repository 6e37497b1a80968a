// The calorie estimate: the duration formula, cardio charged by its
// metabolic equivalent per session, and the sum over sessions.

#include "services/data_analysis/analysis_fixture.h"

#include "services/data_analysis/calorie_estimate.h"

namespace korvella::test::calorie_estimate_test {

using namespace CalorieEstimate;

class Calories : public AnalysisTest {
protected:
    // A cardio exercise of the catalogue with the given metabolic equivalent.
    void addCardio(const QString &id, double met) {
        catalogue.add(id, Json{{"name", "Run"}, {"metabolicEquivalent", met}, {"splitCategories", Json::array({"cardio"})}});
    }
    // A session whose one log holds `exercise`.
    WorkoutSessionItemPtr sessionWith(WorkoutExercisePtr exercise, int duration, std::optional<int> heartRate = {}) {
        logs.setLogs({logOf(&catalogue, QStringLiteral("l1"), QStringLiteral("s1"), std::move(exercise))});
        return sessionOf(QStringLiteral("s1"), time.now(), duration, heartRate);
    }
    double forSession(const WorkoutSessionItem &session) {
        return calculateCaloriesBurnedForSession(user.user.get(), session, logs, time.now()).value;
    }
};

struct FormulaCase {
    const char *name;
    UserGender gender;
    double kg;
    int seconds;
    int heartRate;
    double kcal;
};
void PrintTo(const FormulaCase &c, std::ostream *os) { *os << c.name; }
class Formula : public Calories, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Formula, GivesTheWholeKilocalories) {
    const FormulaCase &c = GetParam();
    const auto person = userOf(c.gender, 30, c.kg, time.now());
    const Measurement kcal = calculateCaloriesBurned(person.get(), c.seconds, c.heartRate, time.now());
    EXPECT_DOUBLE_EQ(kcal.value, c.kcal);
    EXPECT_EQ(kcal.unit(), UnitKilocalories::instance());
}
INSTANTIATE_TEST_SUITE_P(Table, Formula,
                         ::testing::Values(FormulaCase{"Male", UserGender::male, 80, 1800, 0, 198},
                                           FormulaCase{"Female", UserGender::female, 60, 1800, 0, 271},
                                           FormulaCase{"MaleWithHeartRate", UserGender::male, 80, 1800, 150, 275},
                                           // 0.6309×40 − 0.09036×200 + 0.2017×30 − 55.0969 is negative:
                                           // its absolute value: 41.88 × 7.17 ≈ 300.
                                           FormulaCase{"NegativeIsItsAbsoluteValue", UserGender::male, 200, 1800,
                                                       40, 300},
                                           FormulaCase{"NoTime", UserGender::male, 80, 0, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Calories, NoUserCountsWithTheDocumentsDefaults) {
    const auto defaults = KorvellaUser::create(Json(), QStringLiteral("d"));
    EXPECT_EQ(calculateCaloriesBurned(nullptr, 1800, 0, time.now()).value,
              calculateCaloriesBurned(defaults.get(), 1800, 0, time.now()).value);
    EXPECT_GT(calculateCaloriesBurned(nullptr, 1800, 0, time.now()).value, 0);
}

TEST_F(Calories, AWeightInPoundsIsConvertedOnACopy) {
    const auto kg = userOf(UserGender::male, 30, 80, time.now());
    const auto lb = userOf(UserGender::male, 30, 0, time.now());
    lb->bodyMetrics->weight = TrackedValue::fromValueAndUnit(80 / 0.45359237, UnitPounds::instance());
    const TrackedValuePtr before = lb->bodyMetrics->weight;
    const double beforeValue = before->measurement->value;
    EXPECT_EQ(calculateCaloriesBurned(lb.get(), 1800, 0, time.now()).value, 198);
    EXPECT_EQ(lb->bodyMetrics->weight, before);
    EXPECT_EQ(before->measurement->value, beforeValue);
    EXPECT_EQ(before->measurement->unit(), UnitPounds::instance());
}

TEST_F(Calories, CardioIsChargedByItsMetabolicEquivalent) {
    user.user = userOf(UserGender::male, 30, 70, time.now());
    addCardio(QStringLiteral("run"), 8);
    const auto session = sessionWith(exerciseOf(&catalogue, QStringLiteral("run"), {QStringLiteral("Quadriceps")}, {},
                                                {}, {{true, 600}, {true, 600}}),
                                     3600);
    // 8 × 70 × 1200 ÷ 3600 ≈ 186.67, and 2400 seconds by the formula: 273.
    EXPECT_EQ(forSession(*session), 460);
}

TEST_F(Calories, CardioByPrimaryMuscleNameIgnoringCase) {
    user.user = userOf(UserGender::male, 30, 70, time.now());
    catalogue.add(QStringLiteral("bike"), Json{{"name", "Bike"}, {"metabolicEquivalent", 8}});
    const auto session =
        sessionWith(exerciseOf(&catalogue, QStringLiteral("bike"), {QStringLiteral("CARDIO")}, {}, {}, {{true, 1200}}),
                    3600);
    EXPECT_EQ(forSession(*session), 460);
}

TEST_F(Calories, CardioLongerThanTheSessionIsChargedUpToItsDuration) {
    user.user = userOf(UserGender::male, 30, 70, time.now());
    addCardio(QStringLiteral("run"), 8);
    const auto session = sessionWith(
        exerciseOf(&catalogue, QStringLiteral("run"), {QStringLiteral("cardio")}, {}, {}, {{true, 5000}}), 1800);
    EXPECT_EQ(forSession(*session), 280);  // 8 × 70 × 1800 ÷ 3600, nothing left for the formula
}

TEST_F(Calories, AHeartRateIgnoresTheCardio) {
    user.user = userOf(UserGender::male, 30, 80, time.now());
    addCardio(QStringLiteral("run"), 8);
    const auto session = sessionWith(
        exerciseOf(&catalogue, QStringLiteral("run"), {QStringLiteral("cardio")}, {}, {}, {{true, 1200}}), 1800, 150);
    EXPECT_EQ(forSession(*session), 275);
}

TEST_F(Calories, WithoutCardioChargingTheWholeDurationGoesThroughTheFormula) {
    addCardio(QStringLiteral("run"), 8);
    struct Case {
        const char *name;
        double kg;  // negative: no mass value
        std::vector<std::pair<bool, int>> sets;
        double kcal;
    };
    const std::vector<Case> table{
        {"ZeroKilograms", 0, {{true, 1200}}, 0},
        {"NoMassValue", -1, {{true, 1200}}, 0},
        {"UnloggedZeroAndNegativeTimes", 80, {{false, 1200}, {true, 0}, {true, -30}}, 198},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        user.user = userOf(UserGender::male, 30, std::max(c.kg, 0.0), time.now());
        if (c.kg < 0) user.user->bodyMetrics->weight = TrackedValue::create(Json());
        const auto session =
            sessionWith(exerciseOf(&catalogue, QStringLiteral("run"), {QStringLiteral("cardio")}, {}, {}, c.sets), 1800);
        const double formula = calculateCaloriesBurned(user.user.get(), 1800, 0, time.now()).value;
        EXPECT_EQ(forSession(*session), formula);
        if (c.kcal > 0) {
            EXPECT_EQ(formula, c.kcal);
        }
    }
}

TEST_F(Calories, NoMetabolicEquivalentOrNoCatalogueItemGivesNoSegment) {
    user.user = userOf(UserGender::male, 30, 80, time.now());
    catalogue.add(QStringLiteral("walk"), Json{{"name", "Walk"}, {"splitCategories", Json::array({"cardio"})}});
    for (const char *id : {"walk", "unknown"}) {
        const auto session = sessionWith(
            exerciseOf(&catalogue, QString::fromLatin1(id), {QStringLiteral("cardio")}, {}, {}, {{true, 1200}}), 1800);
        EXPECT_EQ(forSession(*session), 198) << id;
    }
}

TEST_F(Calories, SessionsAddUpAndNoneIsZero) {
    const auto a = sessionOf(QStringLiteral("a"), time.now(), 1800);
    const auto b = sessionOf(QStringLiteral("b"), time.now(), 1800, 150);
    EXPECT_EQ(calculateCaloriesBurnedForWorkoutSessions(user.user.get(), {a, b}, logs, time.now()).value, 198 + 275);
    const Measurement none = calculateCaloriesBurnedForWorkoutSessions(user.user.get(), {}, logs, time.now());
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(none.unit(), UnitKilocalories::instance());
}

}  // namespace korvella::test::calorie_estimate_test
