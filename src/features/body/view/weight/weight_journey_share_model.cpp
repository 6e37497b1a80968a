#include "features/body/view/weight/weight_journey_share_model.h"

#include "core/date_pattern_formatter.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"

#include <cmath>

namespace korvella {

namespace {
constexpr char32_t kJourneyShareGlyph = 0xE80D;  // Material "share"
const QColor kJourneyPageBackground(0x0D, 0x0F, 0x1E);
const QColor kJourneyCardTop(0x1A, 0x1D, 0x3A);

QString journeyWeightText(double value, UnitSystem unitSystem) {
    return weight_style::oneDecimal(value) + QLatin1Char(' ') + weight_style::unitLabel(unitSystem);
}
}  // namespace

JourneyShareCard computeJourneyShareCard(const BodyWeightState &state, UnitSystem unitSystem) {
    JourneyShareCard c;
    const std::vector<TrackedValuePtr> &history = state.history.entries();
    c.entries = int(history.size());
    if (!history.empty()) c.start = weightEntryValue(history.front(), unitSystem).value_or(0.0);
    if (state.currentTrend && std::isfinite(*state.currentTrend)) c.current = *state.currentTrend;
    else if (!history.empty()) c.current = weightEntryValue(history.back(), unitSystem).value_or(0.0);
    c.change = c.current - c.start;
    const QDateTime first = !history.empty() && history.front() ? history.front()->dateAdded.dateTime() : QDateTime();
    const QDateTime last = !history.empty() && history.back() ? history.back()->dateAdded.dateTime() : QDateTime();
    if (first.isValid() && last.isValid()) c.days = int(first.msecsTo(last) / 86'400'000);
    c.changeText = (c.change >= 0 ? QStringLiteral("+") : QString()) + weight_style::oneDecimal(c.change) +
                   QLatin1Char(' ') + weight_style::unitLabel(unitSystem);
    c.changeColor = c.change <= 0 ? weight_style::green : weight_style::red;
    if (first.isValid()) c.sinceText = QStringLiteral("since ") + formatDateWithPattern(first, QStringLiteral("MMM d, y"));
    c.startText = journeyWeightText(c.start, unitSystem);
    c.currentText = journeyWeightText(c.current, unitSystem);
    if (state.trendWeeklyRate && std::isfinite(*state.trendWeeklyRate)) {
        const double rate = *state.trendWeeklyRate;
        QString text = QString::number(rate, 'f', 2);
        if (text == QStringLiteral("-0.00")) text = QStringLiteral("0.00");
        c.showRate = true;
        c.rateText = (rate >= 0 || text == QStringLiteral("0.00") ? QStringLiteral("+") : QString()) + text +
                     QLatin1Char(' ') + weight_style::unitLabel(unitSystem) + QStringLiteral("/week");
    }
    return c;
}

WeightJourneyShareModel::WeightJourneyShareModel(const BodyWeightState &state, UnitSystem unitSystem,
                                                 const AppLocalizations &texts, BodyShareController::Services share,
                                                 QObject *parent)
    : QObject(parent), texts_(texts), card_(computeJourneyShareCard(state, unitSystem)),
      controller_(BodyShareController::Options{.fileName = QStringLiteral("journey_share"),
                                               .subject = texts.myWeightJourney(),
                                               .wait = std::chrono::milliseconds(0),
                                               .logName = QStringLiteral("body/journey share")},
                  std::move(share)) {}

QString WeightJourneyShareModel::title() const { return texts_.shareJourney(); }
QColor WeightJourneyShareModel::backgroundColor() const { return kJourneyPageBackground; }
QColor WeightJourneyShareModel::gradientStart() const { return kJourneyCardTop; }
IconGlyph WeightJourneyShareModel::shareIcon() const { return IconFonts::icon(IconStyle::material, kJourneyShareGlyph, 22); }
QString WeightJourneyShareModel::label() const { return texts_.weightJourney(); }
QColor WeightJourneyShareModel::rateFill() const { return weight_style::withAlpha(Qt::white, 0.06); }
QString WeightJourneyShareModel::appName() const { return texts_.korvella(); }

QVariantList WeightJourneyShareModel::stats() const {
    const auto stat = [](const QString &label, const QString &value) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
    };
    return {stat(texts_.start(), card_.startText), stat(texts_.current(), card_.currentText),
            stat(texts_.days(), QString::number(card_.days)), stat(texts_.entries(), QString::number(card_.entries))};
}

}  // namespace korvella
