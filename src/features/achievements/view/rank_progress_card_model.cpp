#include "features/achievements/view/rank_progress_card_model.h"

#include "domain/gamification/rank_thresholds.h"
#include "domain/gamification/rank_presentation.h"
#include "features/achievements/view/achievements_tokens.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

QColor colour(std::uint32_t argb) { return RankPresentation::colourOf(argb); }

}  // namespace

RankProgressCardModel::RankProgressCardModel(QObject *parent)
    : QObject(parent),
      journey_({"valueName", "picture", "circleSize", "pictureSize", "pictureOpacity", "fill", "border",
                "borderWidth", "glows", "glowColour", "isCurrent", "youLabel", "youColour", "hasConnector",
                "connector"},
               this) {
    journey_.setRows(journeyRows());
}

void RankProgressCardModel::setInputs(const RankProgressInputs &inputs) {
    if (inputs == inputs_) return;
    inputs_ = inputs;
    journey_.setRows(journeyRows());
    Q_EMIT changed();
}

QColor RankProgressCardModel::firstColour() const { return colour(RankPresentation::rankGradient(inputs_.rank).first); }
QColor RankProgressCardModel::secondColour() const {
    return colour(RankPresentation::rankGradient(inputs_.rank).second);
}
QUrl RankProgressCardModel::rankPicture() const { return RankPresentation::rankPictureUrl(inputs_.rank); }
QString RankProgressCardModel::rankName() const { return RankPresentation::rankDisplayNameUpper(inputs_.rank); }
QString RankProgressCardModel::currentRankLabel() { return Translations().currentRank(); }
bool RankProgressCardModel::hasNextRank() const { return RankThresholds::getNextRank(inputs_.rank).has_value(); }

QString RankProgressCardModel::percentText() const {
    const double p = std::isfinite(inputs_.progress) ? std::clamp(inputs_.progress, 0.0, 1.0) : 0.0;
    return QString::number(int(std::floor(p * 100 + 1e-9))) + QLatin1Char('%');
}

QString RankProgressCardModel::completeLabel() { return Translations().complete(); }

QUrl RankProgressCardModel::nextRankPicture() const {
    const auto next = RankThresholds::getNextRank(inputs_.rank);
    return next ? RankPresentation::rankPictureUrl(*next) : QUrl();
}

QString RankProgressCardModel::nextRankName() const {
    const auto next = RankThresholds::getNextRank(inputs_.rank);
    return next ? RankPresentation::rankDisplayNameUpper(*next) : QString();
}

QString RankProgressCardModel::nextRankLabel() { return Translations().nextRank(); }
QString RankProgressCardModel::maximumRankLabel() { return Translations().maximumRank(); }
QString RankProgressCardModel::totalXpText() const { return QString::number(inputs_.totalXp) + QStringLiteral(" XP"); }
QString RankProgressCardModel::xpTotalLabel() { return Translations().xpTotal(); }
QString RankProgressCardModel::xpToGoText() const { return Translations().xpToGo(inputs_.xpToNextRank); }

double RankProgressCardModel::barFraction() const {
    return std::isfinite(inputs_.progress) ? std::clamp(inputs_.progress, 0.0, 1.0) : 0.0;
}

QVariantList RankProgressCardModel::tickFractions() {
    QVariantList out;
    for (double f : kTicks) out << f;
    return out;
}

QVariantList RankProgressCardModel::tickColours() const {
    QVariantList out;
    for (double f : kTicks) {
        QColor c = Qt::white;
        if (inputs_.progress < f) c.setAlpha(kDimTickAlpha);
        out << c;
    }
    return out;
}

QStringList RankProgressCardModel::barLabels() {
    return {QStringLiteral("0%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
            QStringLiteral("100%")};
}

QString RankProgressCardModel::journeyTitle() { return Translations().yourJourney(); }

QString RankProgressCardModel::positionText() const {
    return QString::number(int(inputs_.rank) + 1) + QStringLiteral(" / ") +
           QString::number(int(EnumTraits<UserRank>::values.size()));
}

QUrl RankProgressCardModel::boltPicture() { return QUrl(QStringLiteral("qrc:/assets/achievements/xp_bolt.webp")); }

double RankProgressCardModel::tickLeft(double screenWidth, double widthFactor, double fraction) {
    return (screenWidth - 64 * widthFactor) * fraction - 4 * widthFactor;
}

QVariantList RankProgressCardModel::shimmerStops(double t) {
    const double v = t * 2 - 0.5;
    return {std::clamp(v - 0.2, 0.0, 1.0), std::clamp(v, 0.0, 1.0), std::clamp(v + 0.2, 0.0, 1.0)};
}

std::vector<AchievementRow> RankProgressCardModel::journeyRows() const {
    std::vector<AchievementRow> rows;
    const auto &ranks = EnumTraits<UserRank>::values;
    const int current = int(inputs_.rank);
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const UserRank rank = ranks[i];
        const int place = int(i);
        const RankColours c = RankPresentation::rankGradient(rank);
        const QColor first = colour(c.first);
        const bool isCurrent = place == current;
        const bool reached = place <= current;
        const std::string_view name = toString(rank);
        QVariantMap v;
        v[QStringLiteral("valueName")] = QString::fromLatin1(name.data(), qsizetype(name.size()));
        v[QStringLiteral("picture")] = RankPresentation::rankPictureUrl(rank);
        v[QStringLiteral("circleSize")] = isCurrent ? 52 : 44;
        v[QStringLiteral("pictureSize")] = isCurrent ? 34 : 28;
        v[QStringLiteral("pictureOpacity")] = reached ? 1.0 : 0.15;
        v[QStringLiteral("fill")] = reached ? withOpacity(first, 0.2) : withOpacity(Qt::white, 0.03);
        v[QStringLiteral("border")] =
            isCurrent ? first : (reached ? withOpacity(first, 0.4) : withOpacity(Qt::white, 0.08));
        v[QStringLiteral("borderWidth")] = isCurrent ? 2.5 : 1.0;
        v[QStringLiteral("glows")] = isCurrent;
        v[QStringLiteral("glowColour")] = withOpacity(first, 0.4);
        v[QStringLiteral("isCurrent")] = isCurrent;
        v[QStringLiteral("youLabel")] = isCurrent ? Translations().youLabel() : QString();
        v[QStringLiteral("youColour")] = first;
        v[QStringLiteral("hasConnector")] = i + 1 < ranks.size();
        v[QStringLiteral("connector")] = place < current ? withOpacity(first, 0.5) : withOpacity(Qt::white, 0.1);
        rows.push_back({v[QStringLiteral("valueName")].toString(), v});
    }
    return rows;
}

}  // namespace korvella
