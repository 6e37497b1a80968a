#include "features/body/view/weight/weight_prediction_model.h"

#include "core/date_pattern_formatter.h"
#include "l10n/app_localizations.h"
#include "navigation/route_actions.h"
#include "ui/value_pickers.h"

#include <cmath>

namespace korvella {

namespace {

constexpr char32_t kGraph = 0xE6E1;         // show_chart
constexpr char32_t kCalendarEdit = 0xE878;  // event

}  // namespace

double predictWeight(double trendWeight, double ratePerWeek, const QDateTime &now, const QDateTime &target) {
    const qint64 days = now.msecsTo(target) / 86'400'000;  // truncated toward zero
    return trendWeight + ratePerWeek * (double(days) / 7.0);
}

WeightPredictionModel::WeightPredictionModel(Clock &clock, const AppLocalizations &texts,
                                             std::shared_ptr<router::RouteActions> actions, QObject *parent)
    : QObject(parent), clock_(clock), texts_(texts), actions_(std::move(actions)),
      target_(clock.now().addSecs(2'592'000)) {}

void WeightPredictionModel::setInput(double trendWeight, double ratePerWeek, UnitSystem unitSystem) {
    trend_ = trendWeight;
    rate_ = ratePerWeek;
    unitSystem_ = unitSystem;
    Q_EMIT changed();
}

void WeightPredictionModel::setTargetDate(const QDateTime &target) {
    target_ = target;
    Q_EMIT changed();
}

std::optional<double> WeightPredictionModel::predictedWeight() const {
    if (!std::isfinite(trend_) || !std::isfinite(rate_)) return std::nullopt;
    const double w = predictWeight(trend_, rate_, clock_.now(), target_);
    if (!std::isfinite(w)) return std::nullopt;
    return w;
}

QString WeightPredictionModel::dateLine() const {
    return texts_.predictedOn(formatDateWithPattern(target_, QStringLiteral("MMM d")));
}

QString WeightPredictionModel::weightText() const {
    const auto w = predictedWeight();
    if (!w) return QStringLiteral("--");
    QString text = QString::number(*w, 'f', 1);
    if (text == QStringLiteral("-0.0")) text = QStringLiteral("0.0");
    return text + QLatin1Char(' ') + (unitSystem_ == UnitSystem::metric ? QStringLiteral("kg") : QStringLiteral("lb"));
}

IconGlyph WeightPredictionModel::graphIcon() const { return IconFonts::icon(IconStyle::material, kGraph, 22); }
IconGlyph WeightPredictionModel::calendarIcon() const {
    return IconFonts::icon(IconStyle::material, kCalendarEdit, 18);
}

void WeightPredictionModel::pickDate() { runGuarded(this, QStringLiteral("weight prediction date"), &WeightPredictionModel::pickDateTask); }

GuardedTask WeightPredictionModel::pickDateTask() {
    if (!actions_) co_return;
    const QDateTime now = clock_.now();
    ModalSheetPresenterPtr sheets = actions_->sheets();
    const QDate initial = target_.date();
    const QDate first = now.addSecs(86'400).date();
    const QDate last = now.addSecs(31'536'000).date();
    const QString title = texts_.date();
    const std::optional<QDate> picked = co_await showTheDatePicker(sheets, initial, title, first, last);
    if (!picked) co_return;
    setTargetDate(QDateTime(*picked, QTime(0, 0)));
}

}  // namespace korvella
