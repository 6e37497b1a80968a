#include "features/body/view/weight/weight_stats_model.h"

#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"

#include <cmath>

namespace korvella {

using namespace weight_style;

namespace {

const QColor kFall(0x4A, 0xD9, 0xA0);
const QColor kRise(0xE7, 0x4C, 0x3C);
const QColor kOrange(0xFF, 0x95, 0x00);
const QColor kPlateau(0xE6, 0x7E, 0x22);
const QColor kTip(0x34, 0x98, 0xDB);
const QColor kGoal(0x4A, 0xD9, 0xA0);
const QColor kMuted(255, 255, 255, 102);

// Material icons of the tiles.
constexpr char32_t kFire = 0xEF55;        // local_fire_department
constexpr char32_t kBalance = 0xEAF6;     // balance
constexpr char32_t kCalendar = 0xE916;    // date_range
constexpr char32_t kBulb = 0xE0F0;        // lightbulb
constexpr char32_t kTarget = 0xE55C;      // my_location



QString dayName(int weekday, const AppLocalizations &t) {
    switch (weekday) {
    case 1: return t.monday();
    case 2: return t.tuesday();
    case 3: return t.wednesday();
    case 4: return t.thursday();
    case 5: return t.friday();
    case 6: return t.saturday();
    case 7: return t.sunday();
    default: return {};
    }
}

std::optional<double> finite(std::optional<double> v) {
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

}  // namespace

WeightStats WeightStatsModel::compute(const BodyWeightState &state, UnitSystem unitSystem,
                                      const AppLocalizations &texts) {
    WeightStats s;
    const QString unit = unitLabel(unitSystem);
    s.starting.label = texts.startingWeight();
    s.starting.value = state.startEntry ? state.startEntry->returnString(unitSystem).value_or(QStringLiteral("--"))
                                        : QStringLiteral("--");

    s.change.label = texts.change();
    const auto first = weightEntryValue(state.startEntry, unitSystem);
    const auto latest = weightEntryValue(state.latestEntry, unitSystem);
    s.change.value = QStringLiteral("--");
    if (first && latest) {
        const double diff = *latest - *first;
        if (diff != 0 && std::isfinite(diff)) {
            s.change.value = signedOneDecimal(diff) + QLatin1Char(' ') + unit;
            s.change.color = diff < 0 ? kFall : kRise;
        }
    }

    s.rate.label = texts.rateOfChange();
    const std::optional<double> rate = finite(state.trendWeeklyRate) ? finite(state.trendWeeklyRate) : finite(state.weeklyRate);
    s.rate.value = QStringLiteral("--");
    if (rate) {
        s.rate.value = signedOneDecimal(*rate) + QStringLiteral("/wk");
        s.rate.color = *rate < 0 ? kFall : *rate > 0 ? kRise : QColor(Qt::white);
    }

    s.showStreak = state.weighInStreak >= 2;
    if (s.showStreak) {
        s.streakText = texts.weighInStreakDays(state.weighInStreak);
        s.keepItUpText = texts.keepItUp();
        s.fireIcon = IconFonts::icon(IconStyle::material, kFire, 18);
    }
    return s;
}

WeightInsightTile WeightStatsModel::plateau(int days, const AppLocalizations &texts) {
    return {.text = texts.plateauDetected(days),
            .detail = texts.plateauExplanation(),
            .tint = kPlateau,
            .icon = IconFonts::icon(IconStyle::material, kBalance, 20)};
}

WeightInsightTile WeightStatsModel::dayOfWeek(int lightest, int heaviest, const AppLocalizations &texts) {
    return {.text = texts.lightestOn(dayName(lightest, texts)) + QStringLiteral(", ") +
                    texts.heaviestOn(dayName(heaviest, texts)).toLower(),
            .detail = {},
            .tint = kMuted,
            .icon = IconFonts::icon(IconStyle::material, kCalendar, 18)};
}

WeightInsightTile WeightStatsModel::fluctuation(double latestRawDelta, WeightTrendDirection direction,
                                                UnitSystem unitSystem, const AppLocalizations &texts) {
    const QString text =
        direction == WeightTrendDirection::towardGoal
            ? texts.fluctuationTrendOk(oneDecimal(latestRawDelta) + QLatin1Char(' ') + unitLabel(unitSystem))
            : texts.fluctuationGeneral(unitSystem == UnitSystem::metric ? QStringLiteral("1-2 kg")
                                                                         : QStringLiteral("2-4 lb"));
    return {.text = text, .detail = {}, .tint = kTip, .icon = IconFonts::icon(IconStyle::material, kBulb, 18)};
}

WeightInsightTile WeightStatsModel::goalProjection(const QString &goalDateText, const AppLocalizations &texts) {
    return {.text = texts.goalReachDate(goalDateText),
            .detail = {},
            .tint = kGoal,
            .icon = IconFonts::icon(IconStyle::material, kTarget, 18)};
}

}  // namespace korvella
