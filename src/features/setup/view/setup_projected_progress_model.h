#pragma once

// The setup questionnaire's projected-progress step: a five-position pace
// slider sets the daily calorie deficit (a surplus when gaining), and the
// step shows the weekly change, the pace's name and description, and a
// three-point chart from today's weight to the target under the date it
// would be reached. The deficit reaches the answers at once; Next commits
// it to the state holder and advances.

#include "core/clock.h"
#include "core/cubit.h"
#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/setup/domain/setup_models.h"
#include "ui/charts/line_chart_model.h"

#include <QDateTime>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class SetupCubit;

// |deficit × 7 ÷ 7700| kilograms (metric) or |deficit × 7 ÷ 3500| pounds
// (imperial) a week, dated now; never negative.
TrackedValuePtr setupWeightChangePerWeek(UnitSystem unitSystem, double deficit);

struct SetupProjectedProgressState {
    double level = 0.25;
    double calorieDeficit = 500;
    int currentIndex = -1;
    bool operator==(const SetupProjectedProgressState &) const = default;
    SetupProjectedProgressState withIndex(int index) const {
        SetupProjectedProgressState s = *this;
        s.currentIndex = index;
        return s;
    }
};

class SetupProjectedProgressModel : public Cubit<SetupProjectedProgressState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup step renderer")
    KORVELLA_STATE_PROPERTY(double, level, s.level)
    KORVELLA_STATE_PROPERTY(double, calorieDeficit, s.calorieDeficit)
    KORVELLA_STATE_TEXT_PROPERTY(QString, weeklyText, weeklyTextOf(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, speedName, speedNameOf(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, speedDescription, speedDescriptionOf(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, dateLabel, dateLabelOf(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, questionNumberText, questionNumberTextOf(s))
    Q_PROPERTY(korvella::LineChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(QString todayLabel READ todayLabel CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString nextLabel READ nextLabel CONSTANT)
    // The points under which "Today" and the date stand (mirrored right to left).
    Q_PROPERTY(int todayIndex READ todayIndex CONSTANT)
    Q_PROPERTY(int dateIndex READ dateIndex CONSTANT)
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
    Q_PROPERTY(double gridStepY READ gridStepY CONSTANT)

public:
    struct Inputs {
        SetupCubit *cubit = nullptr;
        std::shared_ptr<const ProjectedProgressStep> stepDef = nullptr;
        const Clock *clock = nullptr;  // appClock() when null
        std::optional<UnitSystem> localeUnitSystem = std::nullopt;  // none: returnDefaultUnitSystem()
        bool rightToLeft = false;
    };
    // Starts at level 0.25 and hands the start deficit to the answers.
    explicit SetupProjectedProgressModel(Inputs inputs, QObject *parent = nullptr);

    LineChartModel *chart() const { return chart_; }
    QString todayLabel() const;
    QString title() const;
    QString nextLabel() const;
    int todayIndex() const { return in_.rightToLeft ? 2 : 0; }
    int dateIndex() const { return in_.rightToLeft ? 0 : 2; }
    bool rightToLeft() const { return in_.rightToLeft; }
    double gridStepY() const;
    UnitSystem unitSystem() const { return unit_; }
    double current() const { return w_; }
    double target() const { return t_; }
    bool gaining() const { return gaining_; }
    QDateTime projectedDate() const { return projectedDateIn(state()); }

    // The slider moved to `value` (snapped to 0, 0.25 … 1).
    Q_INVOKABLE void setLevel(double value);
    // Sets the deficit, commits the answers and advances.
    Q_INVOKABLE void next();

private:
    void reportDeficit();
    QString weeklyTextOf(const SetupProjectedProgressState &s) const;
    QString speedNameOf(const SetupProjectedProgressState &s) const;
    QString speedDescriptionOf(const SetupProjectedProgressState &s) const;
    QString dateLabelOf(const SetupProjectedProgressState &s) const;
    QString questionNumberTextOf(const SetupProjectedProgressState &s) const;
    QDateTime projectedDateIn(const SetupProjectedProgressState &s) const;
    QString weightText(double value) const;

    Inputs in_;
    QPointer<SetupCubit> cubit_;
    SetupAnswersPtr answers_;
    UnitSystem unit_ = UnitSystem::metric;
    bool gaining_ = false;
    double w_ = 70;
    double t_ = 70;
    LineChartModel *chart_;
};

}  // namespace korvella
