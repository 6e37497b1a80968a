#pragma once

// The coach's system prompt over the fakes of coach_prompt_fakes.h, on
// virtual time in Berlin (summer time starts 2024-03-31 at 02:00; "now" is
// Tuesday 2024-04-02 at 09:30, so the last seven days hold the change).

#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace korvella::test {

class CoachPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        time.setNow(berlin(2024, 4, 2, 9, 30));
        time.install();
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->korvella = UserKorvella::create();
        users.user->korvella->currentStreak = 3;
        users.user->korvella->totalXp = 1250;
        users.user->accountDetails->firstName = QStringLiteral("Mia");
        auto &m = *users.user->bodyMetrics;
        m.birthDate = berlin(1990, 6, 15, 0);
        m.gender = UserGender::female;
        m.goal = GoalType::total_bodybuilding;
        m.experienceLevel = ExperienceLevel::intermediate;
        m.activityLevel = ActivityLevel::moderatelyActive;
        m.height = TrackedValue::fromValueAndUnit(168, UnitCentimeters::instance());
        m.weight = TrackedValue::fromValueAndUnit(64.5, UnitKilograms::instance());
        m.weightHistory.clear();
        inputs.locale = QLocale(QStringLiteral("en_US"));
        inputs.userService = &users;
        inputs.gamificationService = &gamification;
        inputs.nutritionService = &nutrition;
        inputs.exerciseLogService = &history;
        inputs.workoutPlanService = &plans;
        inputs.bodyTracking = [this]() -> BodyTrackingServiceProtocol * { return &body; };
        inputs.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };
        body.loaded = false;
    }
    void TearDown() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void weighIn(double kg, const QDateTime &date) {
        auto entry = TrackedValue::fromValueAndUnit(kg, UnitKilograms::instance());
        entry->dateAdded = StoredDateTime(date);
        users.user->bodyMetrics->weightHistory.push_back(entry);
    }
    std::shared_ptr<UserEquipmentProfile> profile(const QString &id, const QString &name, QStringList equipment,
                                                  bool bodyweightOnly = false) {
        auto p = std::make_shared<UserEquipmentProfile>(users, Json(), id);
        p->name = name;
        for (const QString &piece : equipment) {
            p->availableEquipment->push_back(UserEquipment::create(Json{{"equipment_id", piece.toStdString()}}));
        }
        p->bodyweightOnly = bodyweightOnly;
        profiles.profiles.push_back(p);
        return p;
    }
    NutritionPlanPtr nutritionPlan(NutritionNutrientRatio diet, double calories) {
        auto plan = std::make_shared<NutritionPlan>();
        plan->goal = NutritionGoalType::lose_weight;
        plan->calories = calories;
        plan->nutrientRatio = diet;
        plan->nutrientRatioArray = {0.05, 0.25, 0.70};
        users.user->bodyMetrics->nutritionPlan = plan;
        return plan;
    }
    QString build() { return GeminiSystemPrompt::build(inputs); }

    VirtualTime time;
    FakeUserService users;
    FakeExerciseService exercises;
    StreakGamification gamification{users};
    DayLogs nutrition;
    HeldHistory history;
    PlanHeld plans;
    HeldBody body;
    HeldProfiles profiles;
    GeminiSystemPromptInputs inputs;
};

}  // namespace korvella::test
