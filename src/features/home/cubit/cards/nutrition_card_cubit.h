#pragma once

// The nutrition home card's state holder: today's calories and macros
// against the user's nutrition plan, with today's workout calories added to
// the budget. It follows the user service (every notification), the
// nutrition service and the exercise log service, and recomputes everything
// at each of their notifications.

#include "core/cubit.h"
#include "features/home/cubit/cards/nutrition_card_content.h"

#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace korvella {

class Clock;
class DataAnalysisServiceProtocol;
class ExerciseLogServiceProtocol;
class HomeCubit;
class NutritionDayLogItem;
class NutritionPlan;
class NutritionServiceProtocol;
class UserServiceProtocol;
class WorkoutEditCoachProtocol;

// Two states are equal when all fifteen fields are (the plan and the day
// log by identity). A number that is absent reads as 0.
struct NutritionHomeCardState {
    std::shared_ptr<NutritionPlan> nutritionPlan;
    std::shared_ptr<NutritionDayLogItem> nutritionDayLogItem;
    std::optional<double> dailyCalorieGoal;
    std::optional<double> dailyCarbGoal;
    std::optional<double> dailyProteinGoal;
    std::optional<double> dailyFatGoal;
    std::optional<double> caloriesBurned;
    // The eaten values are kept although the view could read them from the
    // day log: a change inside the same day log object still makes a new state.
    std::optional<double> caloriesEaten;
    std::optional<double> breakfastCalories;
    std::optional<double> lunchCalories;
    std::optional<double> dinnerCalories;
    std::optional<double> snacksCalories;
    std::optional<double> carbsEaten;
    std::optional<double> proteinEaten;
    std::optional<double> fatEaten;

    bool operator==(const NutritionHomeCardState &) const = default;

    // The summary's numbers, absent ones as 0.
    NutritionOverviewContent content() const;
};

class NutritionHomeCardCubit : public Cubit<NutritionHomeCardState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    KORVELLA_STATE_PROPERTY(bool, hasPlan, s.nutritionPlan != nullptr)
    KORVELLA_STATE_PROPERTY(QString, remainingText, s.content().remainingText())
    KORVELLA_STATE_TEXT_PROPERTY(QString, remainingLabel, s.content().remainingLabel())
    KORVELLA_STATE_PROPERTY(QColor, remainingColour, s.content().remainingColour())
    KORVELLA_STATE_PROPERTY(QColor, remainingLabelColour, s.content().remainingLabelColour())
    KORVELLA_STATE_PROPERTY(double, ringFraction, s.content().ringFraction())
    // Per macro (carbs, protein, fat): label, fraction, text.
    KORVELLA_STATE_TEXT_PROPERTY(QVariantList, macros, macrosFor(s.content()))
    // Per meal (breakfast to snacks): mealId, label, caloriesText, icon, first, last.
    KORVELLA_STATE_TEXT_PROPERTY(QVariantList, meals, mealsFor(s.content()))
    Q_PROPERTY(bool canGetStarted READ canGetStarted NOTIFY canGetStartedChanged)
    Q_PROPERTY(QColor topPanelColour READ topPanelColour CONSTANT)
    Q_PROPERTY(QColor borderColour READ borderColour CONSTANT)
    Q_PROPERTY(QColor accentColour READ accentColour CONSTANT)
    Q_PROPERTY(QColor cardColour READ cardColour CONSTANT)

public:
    struct Services {
        UserServiceProtocol &users;
        NutritionServiceProtocol &nutrition;
        ExerciseLogServiceProtocol &logs;
        // The calorie estimate of today's sessions; none: 0 burned.
        const DataAnalysisServiceProtocol *dataAnalysis = nullptr;
        // The coach that builds a nutrition plan; none: "Get Started" is off.
        WorkoutEditCoachProtocol *coach = nullptr;
        Clock *clock = nullptr;  // appClock() when null
        // The home page's holder: the card's frame is built again whenever
        // its section state changes (a debug trace each time).
        const HomeCubit *frame = nullptr;
    };

    explicit NutritionHomeCardCubit(Services services, QObject *parent = nullptr);
    ~NutritionHomeCardCubit() override;

    bool canGetStarted() const;
    static QColor topPanelColour() { return nutrition_card::topPanelColour(); }
    static QColor borderColour() { return nutrition_card::mealBorderColour(); }
    static QColor accentColour() { return nutrition_card::accentColour(); }
    static QColor cardColour() { return nutrition_card::cardColour(); }

    // The overlay's button: opens the coach's guided nutrition plan.
    Q_INVOKABLE void getStarted();

Q_SIGNALS:
    void canGetStartedChanged();

protected:
    void onClose() override;
    void stateChanged(const NutritionHomeCardState &before, const NutritionHomeCardState &after) override;

private:
    void updateMetrics();
    std::shared_ptr<NutritionDayLogItem> todaysNutritionDayLogItem() const;
    static QVariantList macrosFor(const NutritionOverviewContent &c);
    static QVariantList mealsFor(const NutritionOverviewContent &c);

    Services services_;
    Clock &clock_;
    QMetaObject::Connection userListener_;
    QMetaObject::Connection nutritionListener_;
    QMetaObject::Connection logListener_;
    QMetaObject::Connection frameListener_;
    bool canGetStarted_ = false;
};

}  // namespace korvella
