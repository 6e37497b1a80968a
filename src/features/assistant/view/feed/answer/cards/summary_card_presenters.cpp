#include "features/assistant/view/feed/answer/cards/summary_card_presenters.h"

#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {
QVariantMap iconValueLabel(char32_t icon, int size, qint64 value, const QString &label) {
    return {{QStringLiteral("icon"), QVariant::fromValue(card_look::icon(icon, size))},
            {QStringLiteral("value"), card_look::wholeText(value)},
            {QStringLiteral("label"), label}};
}
}  // namespace

WeeklyStatsCardPresenter::WeeklyStatsCardPresenter(const WeeklyStatsCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("WeeklyStatsCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    const struct {
        char32_t icon;
        qint64 value;
        QString label;
    } items[] = {{card_look::glyphs::fitness, d.workoutCount, l.cardWorkouts()},     {card_look::glyphs::timer, d.totalWorkoutMinutes, l.cardMinutes()},
                 {card_look::glyphs::repeat, d.totalSets, l.cardSets()},            {card_look::glyphs::fire, d.avgDailyCalories, l.cardAvgCal()},
                 {card_look::glyphs::flame, d.currentStreak, l.cardStreak()},        {card_look::glyphs::star, d.weeklyXp, l.cardXp()}};
    int i = 0;
    for (const auto &item : items) {
        QVariantMap tile = iconValueLabel(item.icon, 20, item.value, item.label);
        tile.insert(QStringLiteral("delay"), i++ * kTileStep);
        tiles << tile;
    }
}

ComparisonCardPresenter::ComparisonCardPresenter(const ComparisonCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("ComparisonCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    lastWeekCaption = l.cardLastWeek();
    thisWeekCaption = l.cardThisWeek();
    const QString labels[4] = {l.cardWorkouts(), l.cardMinutes(), l.cardSets(), l.cardAvgCal()};
    // The record checked the row values when it was built.
    const CardReader thisWeek("ComparisonCardData.this_week", d.thisWeek);
    const CardReader lastWeek("ComparisonCardData.last_week", d.lastWeek);
    const CardReader changes("ComparisonCardData.changes", d.changes);
    for (int i = 0; i < 4; ++i) {
        const double change = changes.decimal(ComparisonCardData::kChangeKeys[i], 0);
        const QColor color = change > 0 ? card_look::green : change < 0 ? card_look::deepRed : QColor(255, 255, 255, 97);
        rows << QVariantMap{
            {QStringLiteral("label"), labels[i]},
            {QStringLiteral("lastWeek"), card_look::wholeText(lastWeek.whole(ComparisonCardData::kRowKeys[i], 0))},
            {QStringLiteral("thisWeek"), card_look::wholeText(thisWeek.whole(ComparisonCardData::kRowKeys[i], 0))},
            {QStringLiteral("changeIcon"),
             QVariant::fromValue(card_look::icon(change > 0 ? card_look::glyphs::arrowUp : change < 0 ? card_look::glyphs::arrowDown : card_look::glyphs::dash, 16))},
            {QStringLiteral("changeColor"), color},
            {QStringLiteral("divider"), i < 3}};
    }
}

AchievementCardPresenter::AchievementCardPresenter(const AchievementCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("AchievementCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    rankText = d.rank.toUpper();
    xpSummary = l.cardXpSummary(d.totalXp, d.weeklyXp);
    progress = std::isfinite(d.rankProgress) ? std::clamp(d.rankProgress, 0.0, 1.0) : 0.0;
    xpToNextRank = l.cardXpToNextRank(d.xpToNextRank);
    miniStats = {iconValueLabel(card_look::glyphs::flame, 18, d.currentStreak, l.cardStreak()),
                 iconValueLabel(card_look::glyphs::fitness, 18, d.totalWorkouts, l.cardWorkouts()),
                 iconValueLabel(card_look::glyphs::trophy, 18, d.badgeCount, l.cardBadges())};
    medalIcon = card_look::icon(card_look::glyphs::medal, 24);
}

}  // namespace korvella
