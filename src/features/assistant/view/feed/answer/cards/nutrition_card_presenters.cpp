#include "features/assistant/view/feed/answer/cards/nutrition_card_presenters.h"

#include "domain/domain_enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {
double unitFraction(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }
}  // namespace

FastingStatusCardPresenter::FastingStatusCardPresenter(const FastingStatusCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("FastingStatusCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    title = l.eating_window_status_title();
    fasting = d.currentlyFasting;
    stateColor = fasting ? card_look::purple : card_look::green;
    stateIcon = card_look::icon(fasting ? card_look::glyphs::moon : card_look::glyphs::sun, 20);
    stateLabel = fasting ? l.fasting_label() : l.eating_window_label();
    styleName = EatingStyleExtension::translatedString(
        fromString(std::string_view(d.eatingStyle.toStdString()), EatingStyle::standard));
    showWindow = d.eatingWindowStart.has_value() && d.eatingWindowEnd.has_value();
    windowOpensLabel = l.window_opens_label() + QStringLiteral(": ");
    windowClosesLabel = l.window_closes_label() + QStringLiteral(": ");
    windowStart = d.eatingWindowStart.value_or(QString());
    windowEnd = d.eatingWindowEnd.value_or(QString());
    showFastingDayBanner = d.isFastingDay;
    fastingDayText = l.today_is_fasting_day();
    showFastingDays = d.fastingDays && !d.fastingDays->isEmpty();
    fastingDaysLabel = l.fasting_days_label() + QStringLiteral(": ");
    fastingDaysText = d.fastingDays ? d.fastingDays->join(QStringLiteral(", ")) : QString();
    showTarget = d.effectiveCalorieTarget.has_value();
    targetLabel = l.todays_target_label();
    const bool differs = d.effectiveCalorieTarget && d.baseCalorieTarget &&
                         std::abs(*d.effectiveCalorieTarget - *d.baseCalorieTarget) > 1.0;
    targetText = showTarget ? card_look::numberText(*d.effectiveCalorieTarget, 0, QStringLiteral("kcal")) : QString();
    targetColor = differs ? card_look::amber : card_look::white;
    showBase = differs;
    baseText = differs ? QStringLiteral("(base: ") + card_look::numberText(*d.baseCalorieTarget, 0) + QLatin1Char(')')
                       : QString();
    headerIcon = card_look::icon(card_look::glyphs::schedule, 16);
    opensIcon = card_look::icon(card_look::glyphs::login, 14);
    closesIcon = card_look::icon(card_look::glyphs::logout, 14);
    bannerIcon = card_look::icon(card_look::glyphs::warning, 14);
    daysIcon = card_look::icon(card_look::glyphs::calendar, 14);
    targetIcon = card_look::icon(card_look::glyphs::flame, 14);
}

DietComplianceCardPresenter::DietComplianceCardPresenter(const DietComplianceCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("DietComplianceCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    title = l.diet_compliance_title();
    const double score = d.complianceScore;
    scoreColor = score > 80 ? card_look::green : score > 50 ? card_look::amber : card_look::red;
    scoreText = card_look::numberText(score, 0) + QLatin1Char('%');
    scoreFraction = unitFraction(score / 100.0);
    showDietType = !d.dietType.isEmpty();
    dietType = d.dietType;
    const auto stat = [](const QColor &color, qint64 count, const QString &label) {
        return QVariantMap{{QStringLiteral("color"), color},
                           {QStringLiteral("text"), card_look::wholeText(count, label)}};
    };
    stats = {stat(card_look::green, d.compatibleCount, l.diet_compliance_compatible()),
             stat(card_look::amber, d.cautionCount, l.diet_compliance_caution()),
             stat(card_look::red, d.incompatibleCount, l.diet_compliance_incompatible())};
    showNetCarbs = d.netCarbs.has_value() && d.netCarbLimit.has_value();
    netCarbsLabel = l.net_carbs_label();
    if (showNetCarbs) {
        const double carbs = *d.netCarbs;
        const double limit = *d.netCarbLimit;
        netCarbsText = card_look::numberText(carbs, 1) + QStringLiteral("g / ") + card_look::numberText(limit, 0) +
                       QLatin1Char('g');
        netCarbsColor = carbs > limit ? card_look::red : card_look::lightBlue;
        netCarbsFraction = limit > 0 ? unitFraction(carbs / limit) : 0.0;
    }
    showViolations = !d.violations.isEmpty();
    violationsTitle = l.diet_compliance_violations();
    violations = d.violations;
    headerIcon = card_look::icon(card_look::glyphs::verified, 20);
}

DietInsightCardPresenter::DietInsightCardPresenter(const DietInsightCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("DietInsightCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    title = l.cardDietInsightsTitle(d.periodDays);
    daysLoggedText = l.cardDaysLogged(d.totalDaysLogged);
    showEmpty = d.insights.empty();
    emptyText = l.cardNoInsightsYet();
    for (const DietInsightItem &item : d.insights) {
        const bool critical = item.severity == QLatin1String("critical");
        const bool warning = item.severity == QLatin1String("warning");
        const QColor color = critical ? card_look::red : warning ? card_look::amber : card_look::lightBlue;
        insights << QVariantMap{
            {QStringLiteral("color"), color},
            {QStringLiteral("icon"), QVariant::fromValue(card_look::icon(critical ? card_look::glyphs::error : warning ? card_look::glyphs::warning : card_look::glyphs::info, 18))},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("description"), item.description},
            {QStringLiteral("recommendation"), item.recommendation}};
    }
    headerIcon = card_look::icon(card_look::glyphs::menu, 20);
}

CalorieSummaryCardPresenter::CalorieSummaryCardPresenter(const CalorieSummaryCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("CalorieSummaryCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    ringFraction = d.calorieTarget >= 1 ? unitFraction(double(d.caloriesConsumed) / double(d.calorieTarget)) : 0.0;
    consumedText = card_look::wholeText(d.caloriesConsumed);
    kcalText = QStringLiteral("kcal");
    const auto macro = [](const QString &label, double grams, const QColor &color) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("grams"), card_look::numberText(std::trunc(grams), 0) + QLatin1Char('g')},
                           {QStringLiteral("color"), color}};
    };
    macros = {macro(l.protein(), d.proteinGrams, card_look::green),
              macro(l.carbs(), d.carbsGrams, card_look::bannerOrange),
              macro(l.fat(), d.fatGrams, card_look::deepRed)};
    targetText = QStringLiteral("Target: ") + card_look::wholeText(d.calorieTarget, QStringLiteral("kcal"));
    remainingText = card_look::wholeText(d.caloriesRemaining) + QStringLiteral(" remaining");
    remainingColor = d.caloriesRemaining <= 0 ? card_look::deepRed : card_look::quietWhite;
}

}  // namespace korvella
