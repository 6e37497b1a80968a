#include "features/achievements/view/xp_celebration_card_model.h"

#include "domain/gamification/rank_thresholds.h"
#include "domain/gamification/rank_presentation.h"
#include "l10n/translations.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace korvella {

XpCelebrationCardModel::XpCelebrationCardModel(GamificationResult result, Clock *clock, Scheduler *scheduler,
                                               QObject *parent)
    : QObject(parent),
      result_(std::move(result)),
      clock_(clock ? *clock : appClock()),
      scheduler_(scheduler ? *scheduler : appScheduler()),
      progress_(clock_, scheduler_, kCountDuration, [this](double t) { onTick(t); }) {}

XpCelebrationCardModel::~XpCelebrationCardModel() = default;

void XpCelebrationCardModel::shown() {
    if (shown_ || closed_) return;
    shown_ = true;
    delay_ = scheduler_.schedule(kCountDelay, [this] {
        if (closed_) return;
        progress_.start();
        Q_EMIT countStartedChanged();
    });
}

void XpCelebrationCardModel::close() {
    closed_ = true;
    delay_.reset();
    progress_.stop();
}

int XpCelebrationCardModel::countAt(int xpGained, double t) {
    const double curved = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp(t, 0.0, 1.0));
    return int(std::lround(xpGained * curved));
}

void XpCelebrationCardModel::onTick(double t) {
    const int next = countAt(result_.xpGained, t);
    if (next == count_) return;
    count_ = next;
    Q_EMIT countChanged();
}

QString XpCelebrationCardModel::heading() { return Translations().workoutComplete(); }

QString XpCelebrationCardModel::totalXpText() const { return QString::number(result_.totalXp) + QStringLiteral(" XP"); }

QString XpCelebrationCardModel::xpToNextRankText() const { return Translations().xpToNextRank(result_.xpToNextRank); }

QString XpCelebrationCardModel::currentRankLabel() { return Translations().currentRank(); }

QString XpCelebrationCardModel::currentRankName() const {
    return RankPresentation::rankDisplayNameUpper(result_.newRank);
}

QString XpCelebrationCardModel::nextRankLabel() { return Translations().nextRank(); }

QString XpCelebrationCardModel::nextRankName() const {
    const auto next = RankThresholds::getNextRank(result_.newRank);
    return next ? RankPresentation::rankDisplayNameUpper(*next) : Translations().maxRank();
}

QColor XpCelebrationCardModel::primaryColor() const {
    return RankPresentation::colourOf(RankPresentation::celebrationRankGradient(result_.newRank).first);
}

QColor XpCelebrationCardModel::secondaryColor() const {
    return RankPresentation::colourOf(RankPresentation::celebrationRankGradient(result_.newRank).second);
}

QUrl XpCelebrationCardModel::rankPicture() const { return RankPresentation::rankPictureUrl(result_.newRank); }

double XpCelebrationCardModel::barFraction() const {
    const double p = result_.rankProgress;
    return std::isfinite(p) ? std::clamp(p, 0.0, 1.0) : 0.0;
}

}  // namespace korvella
