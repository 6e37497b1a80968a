#pragma once

// The coach's guided projected-progress input: a small chart of the weight
// from today to the target, a five-step pace slider, the weekly change, the
// pace's name and description, and the date the target would be reached.
// It reports the daily calorie difference at once and on every slider step,
// and asks the host for the guided flow's Next button after the first frame.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/clock.h"
#include "core/cubit.h"
#include "ui/charts/line_chart_model.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <cmath>
#include <functional>

namespace korvella {

struct ProjectedProgressState {
    double level = 0.25;
    double calorieDeficit = 500;
    bool operator==(const ProjectedProgressState &) const = default;
};

struct ProjectedProgressInputs {
    double initialLevel = 0.25;
    std::function<void(double calorieDeficit)> onChanged{};
    NutritionGoalType nutritionGoal = NutritionGoalType::lose_weight;
    TrackedValuePtr currentWeight{};  // none: 75 kg
    TrackedValuePtr targetWeight{};   // none: 40 kg
    UnitSystem unitSystem = UnitSystem::metric;
    // The reading direction of the app's root navigator.
    bool rightToLeft = false;
};

class ProjectedProgressModel : public Cubit<ProjectedProgressState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guided input's host")
    KORVELLA_STATE_PROPERTY(double, level, s.level)
    KORVELLA_STATE_PROPERTY(double, calorieDeficit, s.calorieDeficit)
    KORVELLA_STATE_PROPERTY(QString, weeklyText, weeklyTextOf(s))
    KORVELLA_STATE_PROPERTY(QString, paceName, paceNameOf(s))
    KORVELLA_STATE_PROPERTY(QString, paceDescription, paceDescriptionOf(s))
    KORVELLA_STATE_PROPERTY(QString, dateLabel, dateLabelOf(s))
    KORVELLA_STATE_PROPERTY(QString, dateLabelKey, QStringLiteral("pulse_") + QString::number(s.level))
    Q_PROPERTY(korvella::LineChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(QString todayLabel READ todayLabel CONSTANT)
    // The point under which "Today" stands, and the one under which the date does.
    Q_PROPERTY(int todayIndex READ todayIndex CONSTANT)
    Q_PROPERTY(int dateIndex READ dateIndex CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
    // The chart's horizontal grid: four bands between the two weights.
    Q_PROPERTY(double gridStepY READ gridStepY CONSTANT)

public:
    ProjectedProgressModel(ProjectedProgressInputs inputs, const Clock &clock, FrameScheduler &frames,
                           std::function<void()> showNextButton, QObject *parent = nullptr);

    LineChartModel *chart() const { return chart_; }
    QString todayLabel() const;
    int todayIndex() const { return inputs_.rightToLeft ? 2 : 0; }
    int dateIndex() const { return inputs_.rightToLeft ? 0 : 2; }
    bool rightToLeft() const { return inputs_.rightToLeft; }
    double gridStepY() const { return std::abs(c_ - t_) > 0 ? std::abs(c_ - t_) / 4 : 1; }
    double current() const { return c_; }
    double target() const { return t_; }
    QDateTime projectedDate() const { return projectedDateIn(state()); }

    // The view is first shown: the difference is reported at once and Next
    // asked for after the first frame. Later calls do nothing.
    Q_INVOKABLE void shown();
    // The slider moved to `value` (0 to 1, in steps of 0.25).
    Q_INVOKABLE void setLevel(double value);

private:
    double deficitFor(double level) const;
    QString weeklyTextOf(const ProjectedProgressState &s) const;
    QString paceNameOf(const ProjectedProgressState &s) const;
    QString paceDescriptionOf(const ProjectedProgressState &s) const;
    QString dateLabelOf(const ProjectedProgressState &s) const;
    QDateTime projectedDateIn(const ProjectedProgressState &s) const;
    QString weightText(double value) const;

    ProjectedProgressInputs inputs_;
    const Clock &clock_;
    FrameScheduler &frames_;
    std::function<void()> showNextButton_;
    double c_ = 75;
    double t_ = 40;
    LineChartModel *chart_;
    bool shown_ = false;
};

}  // namespace korvella
