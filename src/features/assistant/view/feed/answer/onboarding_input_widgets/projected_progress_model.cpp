#include "features/assistant/view/feed/answer/onboarding_input_widgets/projected_progress_model.h"

#include "domain/body/weight_pace.h"
#include "domain/helperfunctions.h"
#include "core/date_pattern_formatter.h"
#include "l10n/translations.h"
#include "ui/charts/line_chart_model.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

double snapLevel(double v) {
    if (!std::isfinite(v)) return 0.25;
    return std::round(std::clamp(v, 0.0, 1.0) * 4) / 4;
}

double inUnit(const TrackedValuePtr &weight, UnitSystem unit, double fallbackKg) {
    const auto v = weight ? weight->returnValue(unit) : std::nullopt;
    if (v && std::isfinite(*v)) return *v;
    return *TrackedValue(fallbackKg, defaultMassUnit(UnitSystem::metric)).returnValue(unit);
}

}  // namespace

ProjectedProgressModel::ProjectedProgressModel(ProjectedProgressInputs inputs, const Clock &clock,
                                               FrameScheduler &frames, std::function<void()> showNextButton,
                                               QObject *parent)
    : Cubit(ProjectedProgressState{}, parent),
      inputs_(std::move(inputs)),
      clock_(clock),
      frames_(frames),
      showNextButton_(std::move(showNextButton)),
      chart_(new LineChartModel(this)) {
    c_ = inUnit(inputs_.currentWeight, inputs_.unitSystem, 75);
    t_ = inUnit(inputs_.targetWeight, inputs_.unitSystem, 40);
    const double level = snapLevel(inputs_.initialLevel);
    emit({level, deficitFor(level)});

    // The line is made once: 70 % of the change by the middle of the period.
    const auto line = weight_pace::projectedPoints(c_, t_);
    const double middle = line[1].y();
    std::vector<QPointF> points(line.begin(), line.end());
    if (inputs_.rightToLeft) points = {{0, t_}, {1, middle}, {2, c_}};
    chart_->setLowestY(std::min(c_, t_) * 0.999);
    chart_->setData(points);
    chart_->setLabelIndexes({0, 2});
    chart_->setLabels({weightText(points[0].y()), QString(), weightText(points[2].y())});
}

QString ProjectedProgressModel::weightText(double value) const {
    const auto text = TrackedValue(value, defaultMassUnit(inputs_.unitSystem)).returnString(inputs_.unitSystem);
    return text ? *text : QString();
}

QString ProjectedProgressModel::todayLabel() const { return Translations().today(); }

double ProjectedProgressModel::deficitFor(double level) const {
    return weight_pace::calorieDeficit(level, inputs_.nutritionGoal == NutritionGoalType::gain_weight);
}

QString ProjectedProgressModel::weeklyTextOf(const ProjectedProgressState &s) const {
    const TrackedValuePtr weekly = calculateWeightChangePerWeek(std::abs(s.calorieDeficit));
    const auto text = weekly ? weekly->returnString(inputs_.unitSystem) : std::nullopt;
    return Translations().weight_change_per_week(text ? *text : QStringLiteral("\u2014"));
}

QString ProjectedProgressModel::paceNameOf(const ProjectedProgressState &s) const {
    if (s.level < 0.25) return Translations().slow();
    if (s.level < 0.75) return Translations().recommended();
    return Translations().aggressive();
}

QString ProjectedProgressModel::paceDescriptionOf(const ProjectedProgressState &s) const {
    if (s.level < 0.25) return Translations().slow_weight_change_description();
    if (s.level < 0.75) return Translations().recommended_weight_change_description();
    return Translations().aggressive_weight_change_description();
}

QDateTime ProjectedProgressModel::projectedDateIn(const ProjectedProgressState &s) const {
    const TrackedValuePtr weekly = calculateWeightChangePerWeek(std::abs(s.calorieDeficit));
    const auto value = weekly ? weekly->returnValue(inputs_.unitSystem) : std::nullopt;
    const qint64 weeks = weight_pace::weeksToTarget(c_, t_, value ? *value : 0);
    return clock_.now().addDays(weeks * 7);
}

QString ProjectedProgressModel::dateLabelOf(const ProjectedProgressState &s) const {
    return formatDateWithPattern(projectedDateIn(s), QStringLiteral("d MMM y"));
}

void ProjectedProgressModel::shown() {
    if (shown_) return;
    shown_ = true;
    if (inputs_.onChanged) inputs_.onChanged(state().calorieDeficit);
    const QPointer<ProjectedProgressModel> alive(this);
    frames_.addPostFrameCallback([alive] {
        if (alive && !alive->isClosed() && alive->showNextButton_) alive->showNextButton_();
    });
}

void ProjectedProgressModel::setLevel(double value) {
    const double level = snapLevel(value);
    if (level == state().level) return;
    emit({level, deficitFor(level)});
    if (inputs_.onChanged) inputs_.onChanged(state().calorieDeficit);
}

}  // namespace korvella
