#include "features/assistant/view/feed/answer/cards/daily_briefing_card_presenter.h"

#include "core/real_text.h"
#include "features/assistant/domain/tools/rich_card_data/card_value_text.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "features/assistant/view/feed/answer/cards/training_card_glyphs.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {


const QColor kBriefingDim{0xFF, 0xFF, 0xFF, 0x8A};  // white at 54 %

// A key of a nested section map; null when missing.
const Json &briefingNested(const std::optional<Json> &map, const char *key) {
    static const Json null;
    if (!map || !map->is_object() || !map->contains(key)) return null;
    return (*map)[key];
}
qint64 briefingWhole(const std::optional<Json> &map, const char *key, qint64 fallback) {
    return truncatedNumber(briefingNested(map, key)).value_or(fallback);
}
std::optional<qint64> briefingWhole(const std::optional<Json> &map, const char *key) {
    return truncatedNumber(briefingNested(map, key));
}
// A value of any kind by its text form.
QString briefingShown(const std::optional<Json> &map, const char *key, const QString &fallback) {
    const Json &v = briefingNested(map, key);
    return v.is_null() ? fallback : valueText(v);
}
std::optional<QString> briefingText(const std::optional<Json> &map, const char *key) {
    const Json &v = briefingNested(map, key);
    if (!v.is_string()) return std::nullopt;
    return QString::fromStdString(v.get_ref<const std::string &>());
}
std::optional<QStringList> briefingTextList(const std::optional<Json> &map, const char *key) {
    const Json &v = briefingNested(map, key);
    if (!v.is_array()) return std::nullopt;
    QStringList out;
    for (const Json &element : v) out << valueText(element);
    return out;
}

QVariantMap briefingTile(char32_t icon, const QString &label, const QString &value, const QString &unit, const QColor &accent,
                 const QString &subtitle = {}) {
    return {{QStringLiteral("icon"), QVariant::fromValue(card_look::icon(icon, 14))},
            {QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("accent"), accent},
            {QStringLiteral("subtitle"), subtitle}};
}
QVariantMap briefingLine(char32_t icon, const QString &text, const QColor &color) {
    return {{QStringLiteral("icon"), QVariant::fromValue(card_look::icon(icon, 14))},
            {QStringLiteral("text"), text},
            {QStringLiteral("color"), color}};
}

}  // namespace

DailyBriefingCardPresenter::DailyBriefingCardPresenter(const DailyBriefingCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("DailyBriefingCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    const QString dash = QStringLiteral("\u2014");

    // Header band.
    showHeader = d.todaysWorkout.has_value();
    headerText = d.todaysWorkout.value_or(QString());
    restDay = showHeader && headerText.toLower().contains(QStringLiteral("rest"));
    headerLabel = l.cardTodaysWorkout();
    headerIcon = card_look::icon(restDay ? training_glyphs::couch : training_glyphs::dumbbell, 20);
    headerTint = restDay ? card_look::white : card_look::blue;
    headerIconColor = restDay ? kBriefingDim : card_look::blue;

    // The two rows of tiles.
    firstRow = {briefingTile(training_glyphs::calendarCheck, l.this_week(), card_look::wholeText(d.workoutsThisWeek),
                     QStringLiteral("workouts"), card_look::blue),
                briefingTile(training_glyphs::flame, l.streak(), card_look::wholeText(d.consecutiveTrainingDays), QStringLiteral("days"),
                     card_look::bannerOrange)};
    if (d.yesterdayNutrition) {
        secondRow << briefingTile(training_glyphs::cutlery, l.yesterday(), briefingShown(d.yesterdayNutrition, "calories", dash),
                          QStringLiteral("kcal"), card_look::green,
                          briefingShown(d.yesterdayNutrition, "protein", dash) + QStringLiteral("g protein"));
    }
    if (d.currentWeight) {
        secondRow << briefingTile(training_glyphs::scales, l.weight(), card_look::numberText(*d.currentWeight, 1), QStringLiteral("kg"),
                          card_look::purple, d.weightTrend.value_or(QString()));
    }

    // Nutrition adherence.
    showAdherence = d.nutritionAdherence.has_value();
    const qint64 met = briefingWhole(d.nutritionAdherence, "days_met_target", 0);
    const qint64 logged = briefingWhole(d.nutritionAdherence, "total_days_logged", 7);
    const qint64 percent = briefingWhole(d.nutritionAdherence, "avg_adherence_pct", 0);
    adherenceColor = percent >= 70 ? card_look::green : percent >= 40 ? card_look::amber : card_look::red;
    adherenceIcon = card_look::icon(training_glyphs::bullseye, 16);
    adherenceText = QString::number(met) + QLatin1Char('/') + QString::number(logged) + QStringLiteral(" days on target");
    adherencePercent = QString::number(percent) + QLatin1Char('%');
    adherenceFraction = logged < 1 ? 0.0 : std::clamp(double(met) / double(logged), 0.0, 1.0);

    // Training volume.
    showVolume = d.trainingVolume.has_value();
    volumeIcon = card_look::icon(training_glyphs::chartLine, 16);
    volumeText = QStringLiteral("Volume: ") + QString::number(briefingWhole(d.trainingVolume, "this_week", 0)) +
                 QStringLiteral(" vs ") + QString::number(briefingWhole(d.trainingVolume, "last_week", 0)) +
                 QStringLiteral(" last week");
    const qint64 change = briefingWhole(d.trainingVolume, "change_pct", 0);
    showVolumeChange = change != 0;
    volumeChangeIcon = card_look::icon(change > 0 ? training_glyphs::arrowUp : training_glyphs::arrowDown, 14);
    volumeChangeColor = change > 0 ? card_look::green : card_look::red;
    // The magnitude as a real: the most negative whole number has no positive twin.
    volumeChangeText = (change < 0 ? QString::number(-double(change), 'f', 0) : QString::number(change)) + QLatin1Char('%');

    // Active injuries.
    const auto injuries = briefingTextList(d.memoryHighlights, "active_injuries");
    showInjuries = injuries.has_value();
    injuryIcon = card_look::icon(training_glyphs::warning, 16);
    injuryText = QStringLiteral("Active: ") + injuries.value_or(QStringList()).join(QStringLiteral(", "));

    // The body section: shown for a streak or photo days, even with every line out.
    showBody = d.measurementStreakWeeks.has_value() || d.daysSinceLastPhoto.has_value();
    if (d.measurementStreakWeeks.value_or(0) > 0) {
        bodyLines << briefingLine(training_glyphs::ruler, QString::number(*d.measurementStreakWeeks) + QStringLiteral(" week measurement streak"),
                          card_look::mint);
    }
    if (d.daysSinceLastPhoto && *d.daysSinceLastPhoto > 14) {
        bodyLines << briefingLine(training_glyphs::camera,
                          QStringLiteral("Photo due (") + QString::number(*d.daysSinceLastPhoto) + QStringLiteral(" days since last)"),
                          card_look::bannerOrange);
    }
    if (d.measurementsDue && !d.measurementsDue->isEmpty()) {
        bodyLines << briefingLine(training_glyphs::note, QStringLiteral("Due: ") + d.measurementsDue->join(QStringLiteral(", ")), kBriefingDim);
    }

    // Streak and XP strip.
    showStripStreak = d.streakInfo.has_value();
    showStripXp = d.xpProgress.has_value();
    showStrip = showStripStreak || showStripXp;
    stripStreakIcon = card_look::icon(training_glyphs::flame, 16);
    stripStreakText = briefingShown(d.streakInfo, "current", QStringLiteral("0")) + QStringLiteral(" week streak");
    stripXpIcon = card_look::icon(training_glyphs::bolt, 16);
    stripXpText = briefingShown(d.xpProgress, "weekly_xp", QStringLiteral("0")) + QStringLiteral(" XP");

    // Upcoming.
    const auto preview = briefingText(d.upcoming, "next_workout_preview");
    const auto distance = briefingWhole(d.upcoming, "streak_milestone_distance");
    const auto target = briefingWhole(d.upcoming, "streak_milestone_target");
    showUpcoming = d.upcoming.has_value() && (preview || distance);
    if (showUpcoming && preview) upcomingLines << briefingLine(training_glyphs::forward, QStringLiteral("Next: ") + *preview, kBriefingDim);
    if (showUpcoming && distance && target) {
        upcomingLines << briefingLine(training_glyphs::trophy,
                              QString::number(*distance) + QStringLiteral(" weeks to ") + QString::number(*target) +
                                  QStringLiteral("-week milestone!"),
                              card_look::amber);
    }
}

}  // namespace korvella
