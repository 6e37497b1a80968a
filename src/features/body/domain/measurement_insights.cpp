#include "features/body/domain/measurement_insights.h"

#include "features/body/cubit/measurements/body_measurements_state.h"
#include "l10n/translations.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvella {

namespace {

constexpr unsigned insightGreen = 0xFF2ECC71;
constexpr unsigned insightOrange = 0xFFE67E22;
constexpr unsigned insightRed = 0xFFE74C3C;
constexpr unsigned insightBlue = 0xFF3498DB;

QString typeName(BodyMeasurementType type) { return MeasurementInsightsEngine::typeName(type); }

const MeasurementCardData *firstOfType(const std::vector<MeasurementCardData> &cards, BodyMeasurementType type) {
    for (const MeasurementCardData &card : cards) {
        if (card.type == type) return &card;
    }
    return nullptr;
}

bool grows(const MeasurementCardData *card) { return card && card->change && *card->change > 0; }

std::optional<MeasurementInsight> checkRecomposition(const std::vector<MeasurementCardData> &cards) {
    const MeasurementCardData *waist = firstOfType(cards, BodyMeasurementType::waist);
    if (!waist || !waist->change || !(*waist->change < 0)) return std::nullopt;
    QStringList parts;
    if (grows(firstOfType(cards, BodyMeasurementType::chest))) parts << typeName(BodyMeasurementType::chest).toLower();
    if (grows(firstOfType(cards, BodyMeasurementType::biceps))) parts << typeName(BodyMeasurementType::biceps).toLower();
    if (parts.isEmpty()) return std::nullopt;
    const AppLocalizations &t = Translations();
    const QString verb = parts.size() == 1 ? t.isVerb() : t.areVerb();
    return MeasurementInsight{t.insightBodyRecomposition(),
                              t.insightBodyRecompositionDesc(parts.join(QStringLiteral(" & ")), verb),
                              measurement_insight_icons::recomposition, insightGreen};
}

std::optional<MeasurementInsight> checkPlateau(const std::vector<MeasurementCardData> &cards, UnitSystem units) {
    for (const MeasurementCardData &card : cards) {
        if (card.history.size() < 3) continue;
        const MeasurementEntry &newest = card.history[0];
        const MeasurementEntry &third = card.history[2];
        const qint64 days = (newest.dateAdded.toMSecsSinceEpoch() - third.dateAdded.toMSecsSinceEpoch()) / 86'400'000;
        if (days < 21) continue;
        const double before = third.displayValue(units);
        if (before == 0) continue;
        const double relative = (newest.displayValue(units) - before) / before;
        if (!(std::abs(relative) * 100 < 0.5)) continue;
        const AppLocalizations &t = Translations();
        const qint64 weeks = std::lround(double(days) / 7.0);
        return MeasurementInsight{t.insightPlateauDetected(), t.insightPlateauDetectedDesc(typeName(card.type), weeks),
                                  measurement_insight_icons::plateau, insightOrange};
    }
    return std::nullopt;
}

std::optional<MeasurementInsight> checkRapidChange(const std::vector<MeasurementCardData> &cards) {
    for (const MeasurementCardData &card : cards) {
        if (!card.change || card.history.size() < 2) continue;
        const double amount = std::abs(*card.change);
        if (!(amount > 2.0)) continue;
        const AppLocalizations &t = Translations();
        return MeasurementInsight{t.insightUnusualChange(),
                                  t.insightUnusualChangeDesc(typeName(card.type), QString::number(amount, 'f', 1)),
                                  measurement_insight_icons::unusualChange, insightRed};
    }
    return std::nullopt;
}

std::optional<MeasurementInsight> checkConsistency(const std::vector<MeasurementCardData> &cards, const QDateTime &now) {
    if (cards.size() < 2) return std::nullopt;
    const QDateTime start = MeasurementInsightsEngine::weekStart(now);
    const QDateTime end = QDateTime(start.date().addDays(7), QTime(0, 0));
    for (const MeasurementCardData &card : cards) {
        bool logged = false;
        for (const MeasurementEntry &entry : card.history) {
            if (entry.dateAdded >= start && entry.dateAdded < end) {
                logged = true;
                break;
            }
        }
        if (!logged) return std::nullopt;
    }
    const AppLocalizations &t = Translations();
    return MeasurementInsight{t.insightGreatConsistency(), t.insightGreatConsistencyDesc(qint64(cards.size())),
                              measurement_insight_icons::consistency, insightBlue};
}

std::optional<MeasurementInsight> checkNewRecord(const std::vector<MeasurementCardData> &cards, UnitSystem units) {
    for (const MeasurementCardData &card : cards) {
        if (card.history.size() < 2) continue;
        const bool lower = MeasurementInsightsEngine::lowerIsBetter(card.type);
        const double newest = card.history[0].displayValue(units);
        bool record = true;
        for (std::size_t i = 1; i < card.history.size() && record; ++i) {
            const double other = card.history[i].displayValue(units);
            record = lower ? !(other < newest) : !(other > newest);
        }
        if (!record) continue;
        const AppLocalizations &t = Translations();
        return MeasurementInsight{lower ? t.insightNewPersonalLow() : t.insightNewPersonalHigh(),
                                  t.insightNewRecordDesc(typeName(card.type), lower ? t.directionLow() : t.directionHigh()),
                                  measurement_insight_icons::record, insightGreen};
    }
    return std::nullopt;
}

std::optional<MeasurementInsight> checkSteadyProgress(const std::vector<MeasurementCardData> &cards, UnitSystem units) {
    for (const MeasurementCardData &card : cards) {
        if (card.history.size() < 3) continue;
        const bool lower = MeasurementInsightsEngine::lowerIsBetter(card.type);
        const double a = card.history[0].displayValue(units);
        const double b = card.history[1].displayValue(units);
        const double c = card.history[2].displayValue(units);
        const bool steady = lower ? (a < b && b < c) : (a > b && b > c);
        if (!steady) continue;
        const AppLocalizations &t = Translations();
        return MeasurementInsight{
            t.insightSteadyProgress(),
            t.insightSteadyProgressDesc(typeName(card.type), lower ? t.directionDecreasing() : t.directionIncreasing(),
                                        qint64(std::min<std::size_t>(card.history.size(), 3))),
            lower ? measurement_insight_icons::trendingDown : measurement_insight_icons::trendingUp, insightGreen};
    }
    return std::nullopt;
}

}  // namespace

QString MeasurementInsightsEngine::typeName(BodyMeasurementType type) {
    const AppLocalizations &t = Translations();
    switch (type) {
    case BodyMeasurementType::waist: return t.waist();
    case BodyMeasurementType::chest: return t.chest();
    case BodyMeasurementType::biceps: return t.biceps();
    case BodyMeasurementType::thighs: return t.thighs();
    case BodyMeasurementType::hips: return t.hips();
    case BodyMeasurementType::neck: return t.neck();
    case BodyMeasurementType::forearms: return t.forearms();
    case BodyMeasurementType::calves: return t.calves();
    case BodyMeasurementType::shoulders: return t.shoulders();
    case BodyMeasurementType::bodyFatPercentage: return t.bodyFat();
    }
    return QString();
}

bool MeasurementInsightsEngine::lowerIsBetter(BodyMeasurementType type) {
    return type == BodyMeasurementType::waist || type == BodyMeasurementType::hips ||
           type == BodyMeasurementType::bodyFatPercentage;
}

QDateTime MeasurementInsightsEngine::weekStart(const QDateTime &now) {
    const QDate today = now.toLocalTime().date();
    return QDateTime(today.addDays(-(today.dayOfWeek() - 1)), QTime(0, 0));
}

std::vector<MeasurementInsight> MeasurementInsightsEngine::generate(const std::vector<MeasurementCardData> &cards,
                                                                    UnitSystem unitSystem, const QDateTime &now) {
    std::vector<MeasurementInsight> out;
    const auto keep = [&out](std::optional<MeasurementInsight> insight) {
        if (insight && out.size() < 3) out.push_back(std::move(*insight));
    };
    keep(checkRecomposition(cards));
    keep(checkPlateau(cards, unitSystem));
    keep(checkRapidChange(cards));
    keep(checkConsistency(cards, now));
    keep(checkNewRecord(cards, unitSystem));
    keep(checkSteadyProgress(cards, unitSystem));
    return out;
}

}  // namespace korvella
