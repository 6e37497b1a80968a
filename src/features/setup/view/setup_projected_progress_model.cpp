#include "features/setup/view/setup_projected_progress_model.h"

#include "core/date_pattern_formatter.h"
#include "domain/body/weight_pace.h"
#include "domain/helperfunctions.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/setup/cubit/setup_cubit.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr double kSetupDefaultKg = 70;
constexpr double kSetupLowestKg = 30;
constexpr double kSetupHighestKg = 200;

double snapSetupLevel(double v) {
    if (!std::isfinite(v)) return 0.25;
    return std::round(std::clamp(v, 0.0, 1.0) * 4) / 4;
}

// A weight in kilograms held to 30..200; none or not a number: `fallback`.
double saneSetupKg(const TrackedValuePtr &value, double fallback) {
    const auto kg = value ? value->returnValue(UnitSystem::metric) : std::nullopt;
    if (!kg || !std::isfinite(*kg)) return fallback;
    return std::clamp(*kg, kSetupLowestKg, kSetupHighestKg);
}

double setupKgInUnit(double kg, UnitSystem unit) {
    return *TrackedValue(kg, UnitKilograms::instance()).returnValue(unit);
}

}  // namespace

TrackedValuePtr setupWeightChangePerWeek(UnitSystem unitSystem, double deficit) {
    if (unitSystem == UnitSystem::metric)
        return TrackedValue::fromValueAndUnit(std::abs(deficit * 7 / 7700), UnitKilograms::instance());
    return TrackedValue::fromValueAndUnit(std::abs(deficit * 7 / 3500), UnitPounds::instance());
}

SetupProjectedProgressModel::SetupProjectedProgressModel(Inputs inputs, QObject *parent)
    : Cubit(SetupProjectedProgressState{}, parent), in_(std::move(inputs)), cubit_(in_.cubit), chart_(new LineChartModel(this)) {
    answers_ = cubit_ ? cubit_->state().answers : std::make_shared<SetupAnswers>();
    const SetupAnswers &a = *answers_;
    unit_ = a.unitSystem.value_or(in_.localeUnitSystem.value_or(returnDefaultUnitSystem()));
    gaining_ = effectiveNutritionGoal(a) == NutritionGoalType::gain_weight;
    const double wKg = saneSetupKg(a.weight, kSetupDefaultKg);
    const double tKg = saneSetupKg(a.targetWeight, wKg);
    w_ = setupKgInUnit(wKg, unit_);
    t_ = setupKgInUnit(tKg, unit_);

    const double level = 0.25;
    emit({level, weight_pace::calorieDeficit(level, gaining_), cubit_ ? cubit_->state().currentIndex() : -1});

    const auto line = weight_pace::projectedPoints(w_, t_);
    std::vector<QPointF> points(line.begin(), line.end());
    if (in_.rightToLeft) points = {{0, t_}, {1, line[1].y()}, {2, w_}};
    chart_->setLowestY(std::min(w_, t_) * 0.999);
    chart_->setData(points);
    chart_->setLabelIndexes({0, 2});
    chart_->setLabels({weightText(points[0].y()), QString(), weightText(points[2].y())});

    if (cubit_) {
        cubit_->listen(this, [this](const SetupState &s) { safeEmit(state().withIndex(s.currentIndex())); });
    }
    reportDeficit();
}

void SetupProjectedProgressModel::reportDeficit() {
    if (in_.stepDef && in_.stepDef->onDeficitChanged) in_.stepDef->onDeficitChanged(*answers_, state().calorieDeficit);
}

double SetupProjectedProgressModel::gridStepY() const {
    const double span = std::abs(w_ - t_);
    return span > 0 ? span / 4 : 1;
}

QString SetupProjectedProgressModel::weightText(double value) const {
    const auto text = TrackedValue(value, defaultMassUnit(unit_)).returnString(unit_);
    return text ? *text : QString();
}

QString SetupProjectedProgressModel::todayLabel() const { return Translations().setupToday(); }
QString SetupProjectedProgressModel::title() const { return Translations().goalSpeedQuestion(); }
QString SetupProjectedProgressModel::nextLabel() const { return Translations().next(); }

QString SetupProjectedProgressModel::weeklyTextOf(const SetupProjectedProgressState &s) const {
    const auto text = setupWeightChangePerWeek(unit_, s.calorieDeficit)->returnString(unit_);
    return Translations().weight_change_per_week(text.value_or(QString()));
}

QString SetupProjectedProgressModel::speedNameOf(const SetupProjectedProgressState &s) const {
    if (s.level < 0.25) return Translations().setupSpeedSlow();
    if (s.level < 0.75) return Translations().setupSpeedRecommended();
    return Translations().setupSpeedAggressive();
}

QString SetupProjectedProgressModel::speedDescriptionOf(const SetupProjectedProgressState &s) const {
    if (s.level < 0.25) return Translations().slow_weight_change_description();
    if (s.level < 0.75) return Translations().recommended_weight_change_description();
    return Translations().aggressive_weight_change_description();
}

QDateTime SetupProjectedProgressModel::projectedDateIn(const SetupProjectedProgressState &s) const {
    const auto weekly = setupWeightChangePerWeek(unit_, s.calorieDeficit)->returnValue(unit_);
    const long long weeks = weight_pace::weeksToTarget(w_, t_, weekly.value_or(0));
    const Clock &clock = in_.clock ? *in_.clock : appClock();
    return clock.now().addSecs(weeks * 7 * 24 * 3600);
}

QString SetupProjectedProgressModel::dateLabelOf(const SetupProjectedProgressState &s) const {
    return formatDateWithPattern(projectedDateIn(s), QStringLiteral("d MMM y"));
}

QString SetupProjectedProgressModel::questionNumberTextOf(const SetupProjectedProgressState &s) const {
    return Translations().onboarding_question_number(1 + s.currentIndex);
}

void SetupProjectedProgressModel::setLevel(double value) {
    const double level = snapSetupLevel(value);
    if (level == state().level) return;
    emit({level, weight_pace::calorieDeficit(level, gaining_), state().currentIndex});
    reportDeficit();
}

void SetupProjectedProgressModel::next() {
    reportDeficit();
    if (!cubit_) return;
    cubit_->updateAnswers(answers_);
    cubit_->next();
}

}  // namespace korvella
