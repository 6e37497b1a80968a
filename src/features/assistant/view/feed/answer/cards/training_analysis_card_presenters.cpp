#include "features/assistant/view/feed/answer/cards/training_analysis_card_presenters.h"

#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "features/assistant/view/feed/answer/cards/training_card_glyphs.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <algorithm>
#include <numeric>

namespace korvella {

namespace {
const QColor kAlmostRecoveredColour{0x8B, 0xC3, 0x4A};
const QColor kRecoveryOtherColour{0xFF, 0xFF, 0xFF, 0x8A};  // white at 54 %
}  // namespace

MuscleBalanceCardPresenter::MuscleBalanceCardPresenter(const MuscleBalanceCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("MuscleBalanceCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    showCard = !d.rawFrequency.empty();
    title = l.cardMuscleBalance();
    headerIcon = card_look::icon(training_glyphs::balance, 20);
    qint64 largest = 0;
    for (const auto &entry : d.rawFrequency) largest = std::max(largest, entry.second);
    // Highest count first; equal counts keep the tool's order.
    std::vector<size_t> order(d.rawFrequency.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return d.rawFrequency[a].second > d.rawFrequency[b].second; });
    order.resize(std::min(order.size(), size_t(kMaxBars)));
    for (size_t i : order) {
        const auto &[muscle, count] = d.rawFrequency[i];
        const double fraction = largest < 1 ? 0.0 : std::clamp(double(count) / double(largest), 0.0, 1.0);
        const QColor color = muscle == d.mostTrained    ? card_look::green
                             : muscle == d.leastTrained ? card_look::red
                                                        : card_look::blue;
        bars << QVariantMap{{QStringLiteral("muscle"), muscle},
                            {QStringLiteral("count"), card_look::wholeText(count)},
                            {QStringLiteral("fraction"), fraction},
                            {QStringLiteral("color"), color}};
    }
    mostText = l.cardMostTrained(d.mostTrained);
    leastText = l.cardLeastTrained(d.leastTrained);
}

PlateauAlertCardPresenter::PlateauAlertCardPresenter(const PlateauAlertCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("PlateauAlertCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    statusColor = d.isPlateaued ? card_look::amber : card_look::green;
    statusIcon = card_look::icon(d.isPlateaued ? training_glyphs::warning : training_glyphs::checkCircle, 32);
    exerciseName = d.exerciseName;
    statusText = d.isPlateaued ? l.cardStalledWeeks(d.weeksSinceProgress) : l.cardMakingProgress();
    showTrend = d.trend.has_value();
    if (showTrend) {
        QString trend = *d.trend;
        if (d.trendChange) {
            trend += QStringLiteral(" (") + (*d.trendChange > 0 ? QStringLiteral("+") : QString()) +
                     card_look::numberText(*d.trendChange, 1) + QStringLiteral("%)");
        }
        trendText = l.cardTrendPrefix(trend);
    }
}

ProgressiveOverloadCardPresenter::ProgressiveOverloadCardPresenter(const ProgressiveOverloadCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("ProgressiveOverloadCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    title = l.cardLevelUp();
    headerIcon = card_look::icon(training_glyphs::trendingUp, 20);
    arrowIcon = card_look::icon(training_glyphs::arrowForward, 20);
    exerciseName = d.exerciseName;
    const auto box = [](const QString &label, double weight, qint64 reps, bool highlighted) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("value"), card_look::numberText(weight, 1, QStringLiteral("kg"))},
                           {QStringLiteral("reps"), card_look::wholeText(reps, QStringLiteral("reps"))},
                           {QStringLiteral("highlighted"), highlighted}};
    };
    boxes = {box(l.current(), d.currentWeight, d.currentReps, false),
             box(l.target(), d.suggestedWeight, d.suggestedReps, true)};
}

RecoveryCardPresenter::RecoveryCardPresenter(const RecoveryCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("RecoveryCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    showCard = !d.muscleRecovery.empty();
    title = l.recovery_status();
    headerIcon = card_look::icon(training_glyphs::healing, 20);
    for (const MuscleRecoveryItem &item : d.muscleRecovery) {
        const QString &s = item.status;
        const QColor color = s == QLatin1String("fatigued")           ? card_look::deepRed
                             : s == QLatin1String("recovering")       ? card_look::amber
                             : s == QLatin1String("almost_recovered") ? kAlmostRecoveredColour
                             : s == QLatin1String("recovered")        ? card_look::green
                                                                      : kRecoveryOtherColour;
        pills << QVariantMap{{QStringLiteral("text"), item.muscleGroup}, {QStringLiteral("color"), color}};
    }
}

}  // namespace korvella
