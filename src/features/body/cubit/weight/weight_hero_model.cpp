#include "features/body/cubit/weight/weight_hero_model.h"

#include "core/number_formatters.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "l10n/app_localizations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

// Material icons of the hero.
constexpr char32_t kHeroTrendingDown = 0xE8E3;
constexpr char32_t kHeroTrendingUp = 0xE8E5;
constexpr char32_t kHeroFlag = 0xE153;
constexpr char32_t kHeroEdit = 0xE3C9;

std::optional<double> finiteOrNone(std::optional<double> v) {
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

QString heroOneDecimal(double value) {
    QString text = QString::number(value, 'f', 1);
    if (text == QStringLiteral("-0.0")) text = QStringLiteral("0.0");
    return text;
}

struct GoalFigures {
    std::optional<double> remaining;
    std::optional<double> progress;
};

// The distance left to the goal and the share of the way covered, from the
// first entry to the goal; `current` is the hero's headline value.
GoalFigures goalFigures(const BodyWeightState &state, UnitSystem unitSystem, std::optional<double> current) {
    GoalFigures out;
    if (!state.goalEntry || !state.startEntry) return out;
    const std::optional<double> goal = weightEntryValue(state.goalEntry, unitSystem);
    const std::optional<double> start = weightEntryValue(state.startEntry, unitSystem);
    if (!current || !goal || !start) return out;
    out.remaining = finiteOrNone(std::abs(*current - *goal));
    const double total = std::abs(*start - *goal);
    if (total > 0 && std::isfinite(total)) {
        // The distance covered toward the goal: past the goal is all of it,
        // away from it none.
        const double direction = *goal < *start ? -1.0 : 1.0;
        const double covered = (*current - *start) * direction;
        const double progress = std::clamp(covered / total, 0.0, 1.0);
        if (std::isfinite(progress)) out.progress = progress;
    }
    return out;
}

bool heroTrendMode(const BodyWeightState &state) {
    return finiteOrNone(state.currentTrend) && state.trendData.size() >= 3;
}

}  // namespace

WeightHero WeightHeroModel::compute(const BodyWeightState &state, UnitSystem unitSystem,
                                    const AppLocalizations &texts) {
    WeightHero hero;
    hero.unitLabel = unitSystem == UnitSystem::metric ? QStringLiteral("kg") : QStringLiteral("lb");
    const std::optional<double> currentTrend = finiteOrNone(state.currentTrend);
    hero.trendMode = heroTrendMode(state);

    const std::optional<double> latest = weightEntryValue(state.latestEntry, unitSystem);
    if (hero.trendMode) hero.headline = heroOneDecimal(*currentTrend);
    else if (latest) hero.headline = formatted(*latest, weightNumberFormatter());
    else hero.headline = QStringLiteral("--");
    hero.label = (hero.trendMode ? texts.trendWeight() : texts.currentWeightShort()).toUpper();

    const std::optional<QString> scale =
        state.latestEntry && latest ? state.latestEntry->returnString(unitSystem) : std::nullopt;
    hero.showScaleReading = hero.trendMode && scale.has_value();
    if (hero.showScaleReading) hero.scaleReadingText = texts.scaleWeight() + QStringLiteral(": ") + *scale;

    const auto &history = state.history.entries();
    if (hero.trendMode) {
        const auto &points = state.trendData;
        hero.change = finiteOrNone(points[points.size() - 1].trend - points[points.size() - 2].trend);
    } else if (history.size() >= 2) {
        const auto last = weightEntryValue(history[history.size() - 1], unitSystem);
        const auto before = weightEntryValue(history[history.size() - 2], unitSystem);
        if (last && before) hero.change = finiteOrNone(*last - *before);
    }
    hero.showChange = hero.change && std::abs(*hero.change) > 0.05;
    if (hero.showChange) {
        hero.changeFalling = *hero.change < 0;
        hero.changeIcon = IconFonts::icon(IconStyle::material, hero.changeFalling ? kHeroTrendingDown : kHeroTrendingUp, 14);
        hero.changeText = heroOneDecimal(std::abs(*hero.change)) + QLatin1Char(' ') + hero.unitLabel;
    }

    const GoalFigures goal = goalFigures(state, unitSystem, hero.trendMode ? currentTrend : latest);
    hero.remaining = goal.remaining;
    hero.goalProgress = goal.progress;
    hero.showRing = state.goalEntry && hero.goalProgress && hero.remaining;
    if (hero.showRing) {
        hero.progress = *hero.goalProgress;
        hero.percentText = QString::number(std::lround(hero.progress * 100)) + QLatin1Char('%');
        hero.ringGoalText = texts.goal().toLower();
        hero.goalText = texts.goal() + QStringLiteral(": ") + state.goalEntry->returnString(unitSystem).value_or(QString());
        hero.remainingText = heroOneDecimal(*hero.remaining) + QLatin1Char(' ') + hero.unitLabel + QLatin1Char(' ') +
                             texts.remaining().toLower();
        hero.flagIcon = IconFonts::icon(IconStyle::material, kHeroFlag, 16);
        hero.editIcon = IconFonts::icon(IconStyle::material, kHeroEdit, 14);
    }
    hero.entryCount = int(history.size());
    hero.entryCountLabel = hero.entryCount == 1 ? texts.entry() : texts.entries();
    return hero;
}

bool WeightHeroModel::showsGoalStrip(const BodyWeightState &state, UnitSystem unitSystem) {
    const std::optional<double> current = heroTrendMode(state) ? finiteOrNone(state.currentTrend)
                                                               : weightEntryValue(state.latestEntry, unitSystem);
    const GoalFigures goal = goalFigures(state, unitSystem, current);
    return state.goalEntry && goal.progress && goal.remaining;
}

}  // namespace korvella
