#include "features/assistant/view/feed/answer/cards/body_card_presenters.h"

#include "core/real_text.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {
// The Material code points of these cards.
namespace glyph {
constexpr char32_t accessibility = 0xE92C;
constexpr char32_t trendingDown = 0xE8E3;
constexpr char32_t trendingUp = 0xE8E5;
constexpr char32_t trendingFlat = 0xE8E4;
constexpr char32_t chart = 0xE6E1;
constexpr char32_t pieChart = 0xE6C4;
constexpr char32_t speed = 0xE9E4;
constexpr char32_t swap = 0xE8D4;
constexpr char32_t arrowForward = 0xE5C8;
constexpr char32_t ruler = 0xE41C;
constexpr char32_t sparkles = 0xE65F;
constexpr char32_t note = 0xE26C;
constexpr char32_t flag = 0xE153;
constexpr char32_t scale = 0xF06F;
constexpr char32_t thumbUp = 0xE8DC;
constexpr char32_t horizontalRule = 0xF108;
}  // namespace glyph

const QColor kMuscleBlue{0x4A, 0x90, 0xD9};
const QColor kPurple{0x9B, 0x59, 0xB6};
const QColor kHalfWhite{0xFF, 0xFF, 0xFF, 0x80};

QVariant iconVariant(char32_t codePoint, int size) { return QVariant::fromValue(card_look::icon(codePoint, size)); }

// `value` with `decimals` fixed decimals and "+" in front when `plus`.
QString signedText(double value, int decimals, bool plus, const QString &unit) {
    return (plus ? QStringLiteral("+") : QString()) + card_look::numberText(value, decimals, unit);
}

// The shortest decimal with at least one decimal ("85.0"), then the unit after a blank.
QString measureText(double value, const QString &unit) {
    const QString number = realText(value);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QVariantMap badge(const QString &text, const QColor &color, char32_t codePoint) {
    return {{QStringLiteral("text"), text},
            {QStringLiteral("color"), color},
            {QStringLiteral("icon"), iconVariant(codePoint, 12)}};
}
}  // namespace

QString capitalisedName(const QString &name) {
    if (name.isEmpty()) return name;
    return name.left(1).toUpper() + name.mid(1);
}

// ---- body assessment ------------------------------------------------------------

QString BodyAssessmentCardPresenter::percentText(double fraction) {
    const double percent = fraction * 100.0;
    if (!std::isfinite(percent)) return {};
    // Above 2^53 a double holds no fraction to remove.
    const double cleaned = std::abs(percent) < 9007199254740992.0 ? std::round(percent * 1e9) / 1e9 : percent;
    return card_look::numberText(std::trunc(cleaned), 0) + QLatin1Char('%');
}

BodyAssessmentCardPresenter::BodyAssessmentCardPresenter(const BodyAssessmentCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("BodyAssessmentCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    hasData = d.hasData;
    title = l.cardBodyAssessment();
    emptyMessage = l.cardBodyAssessmentEmpty();
    headerIcon = card_look::icon(glyph::accessibility, 20);
    showPill = d.consistencyScore.has_value();
    if (showPill) {
        pillText = *d.consistencyScore;
        const QString score = pillText.toLower();
        pillColor = score == QLatin1String("excellent") ? card_look::mint
                    : score == QLatin1String("fair") || score == QLatin1String("needs work") ? card_look::orange
                                                                                           : card_look::blue;
    }

    const auto stat = [](char32_t codePoint, const QString &label, const QString &value) {
        return QVariantMap{{QStringLiteral("icon"), iconVariant(codePoint, 12)},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("value"), value}};
    };
    if (d.weightTrend) {
        const QString &trend = *d.weightTrend;
        if (trend == QLatin1String("losing")) {
            stats << stat(glyph::trendingDown, l.cardWeightLabel(), l.trendLosing());
        } else if (trend == QLatin1String("gaining")) {
            stats << stat(glyph::trendingUp, l.cardWeightLabel(), l.trendGaining());
        } else if (trend == QLatin1String("stable") || trend == QLatin1String("maintaining")) {
            stats << stat(glyph::trendingFlat, l.cardWeightLabel(), l.trendStable());
        } else {
            stats << stat(glyph::chart, l.cardWeightLabel(), trend);
        }
    }
    if (d.estimatedBodyFat) {
        stats << stat(glyph::pieChart, l.cardBodyFatLabel(), card_look::numberText(*d.estimatedBodyFat, 1) + QLatin1Char('%'));
    }
    if (d.weeklyRate) {
        stats << stat(glyph::speed, l.cardWeeklyLabel(), signedText(*d.weeklyRate, 1, *d.weeklyRate >= 0, d.unit));
    }

    showChanges = d.recompositionDetected || !d.muscleGrowthTypes.isEmpty() || !d.fatLossTypes.isEmpty();
    showRecomposition = d.recompositionDetected;
    recompositionText = l.cardBodyRecomposition();
    recompositionIcon = card_look::icon(glyph::swap, 14);
    for (const QString &type : d.muscleGrowthTypes) chips << badge(capitalisedName(type), card_look::mint, glyph::trendingUp);
    for (const QString &type : d.fatLossTypes) chips << badge(capitalisedName(type), card_look::blue, glyph::trendingDown);

    showAreas = !d.areasToImprove.isEmpty();
    areas = d.areasToImprove;
    areaIcon = card_look::icon(glyph::arrowForward, 14);

    showGoal = d.goalProgress.has_value();
    goalLabel = l.cardGoalProgress();
    if (showGoal) {
        goalPercentText = percentText(*d.goalProgress);
        goalFraction = std::clamp(*d.goalProgress, 0.0, 1.0);
    }
}

// ---- measurement analysis ---------------------------------------------------------

MeasurementAnalysisCardPresenter::MeasurementAnalysisCardPresenter(const MeasurementAnalysisCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("MeasurementAnalysisCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    title = d.focus == QLatin1String("recomposition")          ? l.cardBodyRecompositionTitle()
            : d.focus == QLatin1String("specific_measurement") ? l.cardMeasurementDetail()
                                                               : l.cardBodyMeasurements();
    headerIcon = card_look::icon(glyph::ruler, 20);
    hasData = d.hasData;
    showCount = d.hasData;
    countText = l.cardTrackedCount(qint64(d.measurements.size()));
    emptyText = d.message.value_or(l.cardNoMeasurementData());

    showBadge = d.hasData && d.recompositionStatus.has_value();
    if (showBadge) {
        const QString &status = *d.recompositionStatus;
        if (status == QLatin1String("recomposition_detected")) {
            badgeText = l.badgeRecompositionDetected();
            badgeColor = card_look::mint;
        } else if (status == QLatin1String("muscle_growth_only")) {
            badgeText = l.badgeMuscleGrowthPhase();
            badgeColor = kMuscleBlue;
        } else if (status == QLatin1String("fat_loss_only")) {
            badgeText = l.badgeFatLossPhase();
            badgeColor = card_look::amber;
        } else {
            badgeText = l.badgeNoSignificantChanges();
            badgeColor = card_look::grey;
        }
        badgeIcon = card_look::icon(status == QLatin1String("recomposition_detected") ? glyph::sparkles : glyph::trendingFlat, 14);
    }

    for (const MeasurementTypeData &m : d.measurements) {
        const QColor region = m.region == QLatin1String("upperBody")     ? kMuscleBlue
                              : m.region == QLatin1String("lowerBody")   ? kPurple
                              : m.region == QLatin1String("composition") ? card_look::orange
                                                                         : card_look::mint;
        const bool up = m.totalChange > 0;
        const bool down = m.totalChange < 0;
        const bool showGoalRow = m.goalValue.has_value() && m.distanceToGoal.has_value();
        QString goalText;
        if (showGoalRow) {
            const QString distance = (*m.distanceToGoal > 0 ? QStringLiteral("+") : QString()) + realText(*m.distanceToGoal);
            goalText = l.cardGoalLabel(realText(*m.goalValue), m.unit, distance);
        }
        tiles << QVariantMap{
            {QStringLiteral("name"),
             m.type == QLatin1String("bodyFatPercentage") ? l.cardBodyFatPercent() : capitalisedName(m.type)},
            {QStringLiteral("value"), measureText(m.currentValue, m.unit)},
            {QStringLiteral("regionColor"), region},
            {QStringLiteral("changeText"), (up ? QStringLiteral("+") : QString()) + measureText(m.totalChange, m.unit)},
            {QStringLiteral("changeColor"), up ? card_look::mint : down ? card_look::red : card_look::grey},
            {QStringLiteral("changeIcon"),
             iconVariant(up ? card_look::glyphs::arrowUp : down ? card_look::glyphs::arrowDown : card_look::glyphs::dash, 12)},
            {QStringLiteral("entriesText"), l.cardEntriesCount(m.entryCount)},
            {QStringLiteral("entriesIcon"), iconVariant(glyph::note, 12)},
            {QStringLiteral("showStreak"), m.weeklyStreak > 0},
            {QStringLiteral("streakText"), l.cardWeekStreak(m.weeklyStreak)},
            {QStringLiteral("streakIcon"), iconVariant(card_look::glyphs::flame, 12)},
            {QStringLiteral("showGoal"), showGoalRow},
            {QStringLiteral("goalText"), goalText},
            {QStringLiteral("goalIcon"), iconVariant(glyph::flag, 12)}};
    }
}

// ---- weight coaching ---------------------------------------------------------------

WeightCoachingCardPresenter::WeightCoachingCardPresenter(const WeightCoachingCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("WeightCoachingCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    hasData = d.hasData;
    emptyIcon = card_look::icon(glyph::scale, 20);
    emptyTitle = l.cardNoWeightData();
    emptyMessage = l.cardNoWeightDataMessage();
    headerIcon = card_look::icon(glyph::trendingUp, 20);
    title = l.cardWeightCoaching();
    showPill = d.trackingDays > 0;
    pillText = l.cardDaysTracked(d.trackingDays);

    const auto stat = [](const QString &label, const QString &value) {
        return QVariantMap{{QStringLiteral("icon"), QVariant::fromValue(IconGlyph{})},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("value"), value}};
    };
    if (d.trendWeight) stats << stat(l.cardTrend(), card_look::numberText(*d.trendWeight, 1, d.unit));
    if (d.currentWeight) stats << stat(l.cardScale(), card_look::numberText(*d.currentWeight, 1, d.unit));
    if (d.weeklyChange) stats << stat(l.cardWeekly(), signedText(*d.weeklyChange, 1, *d.weeklyChange > 0, d.unit));

    showGoal = d.goalWeight.has_value() && d.distanceToGoal.has_value();
    goalIcon = card_look::icon(glyph::flag, 14);
    if (showGoal) {
        goalText = l.cardGoalWeight(card_look::numberText(*d.goalWeight, 1), d.unit);
        distanceText = l.cardDistanceToGoal(card_look::numberText(*d.distanceToGoal, 1), d.unit);
    }

    if (d.consistencyScore) {
        const QString &score = *d.consistencyScore;
        const QString text = l.consistency_label(score);
        if (score == QLatin1String("excellent")) {
            badges << badge(text, card_look::mint, card_look::glyphs::star);
        } else if (score == QLatin1String("good")) {
            badges << badge(text, card_look::blue, glyph::thumbUp);
        } else if (score == QLatin1String("fair")) {
            badges << badge(text, card_look::amber, card_look::glyphs::schedule);
        } else {
            badges << badge(text, card_look::lightRed, card_look::glyphs::warning);
        }
    }
    if (d.rateStatus) {
        const QString &rate = *d.rateStatus;
        if (rate == QLatin1String("optimal")) {
            badges << badge(l.rate_optimal(), card_look::mint, glyph::speed);
        } else if (rate == QLatin1String("too_fast")) {
            badges << badge(l.rate_too_fast(), card_look::lightRed, glyph::speed);
        } else if (rate == QLatin1String("slow")) {
            badges << badge(l.rate_slow(), card_look::amber, glyph::speed);
        } else if (rate == QLatin1String("maintaining")) {
            badges << badge(l.maintaining(), card_look::blue, glyph::speed);
        } else if (rate == QLatin1String("gaining")) {
            badges << badge(l.gaining(), card_look::amber, glyph::speed);
        } else {
            badges << badge(l.rate_na(), kHalfWhite, glyph::speed);
        }
    }
    if (d.plateauStatus == QStringLiteral("on_plateau")) {
        badges << badge(l.plateau_days(d.plateauDays.value_or(0)), card_look::amber, glyph::horizontalRule);
    }
    showStatus = !badges.isEmpty();
}

}  // namespace korvella
