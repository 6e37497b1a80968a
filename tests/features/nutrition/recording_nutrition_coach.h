#pragma once

// The coach as the nutrition screens reach it, recording what they hand it:
// each mode opens while it is not listed in `closedModes`.

#include "features/assistant/cubit/nutrition_coach_protocol.h"
#include "domain/nutrition/meal_log_item.h"

#include <QStringList>

#include <set>

namespace korvella::test {

struct RecordingNutritionCoach : NutritionCoachProtocol {
    bool canOpen(AssistantMode mode) const override { return !closedModes.contains(mode); }
    void openGuidedNutritionPlan() override { calls << QStringLiteral("guidedNutritionPlan"); }
    void askInChat(QString question, bool isAudio) override {
        calls << (isAudio ? QStringLiteral("ask-audio:") : QStringLiteral("ask:")) + question;
    }
    void openNutritionCamera(MealLogItemPtr meal, NutritionDayLogItemPtr dayLog) override {
        calls << QStringLiteral("camera");
        lastMeal = std::move(meal);
        lastDay = std::move(dayLog);
    }
    void describeFood(QString description, bool isAudio, MealLogItemPtr meal, NutritionDayLogItemPtr dayLog) override {
        calls << (isAudio ? QStringLiteral("audio:") : QStringLiteral("text:")) + description;
        lastMeal = std::move(meal);
        lastDay = std::move(dayLog);
    }
    int opened() const { return int(calls.count(QStringLiteral("guidedNutritionPlan"))); }

    std::set<AssistantMode> closedModes;
    QStringList calls;
    MealLogItemPtr lastMeal;
    NutritionDayLogItemPtr lastDay;
};

}  // namespace korvella::test
