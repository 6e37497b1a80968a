#include "features/home/cubit/cards/achievements_card_model.h"

#include "core/korvella_logger.h"
#include "domain/gamification/rank_presentation.h"
#include "domain/gamification/rank_thresholds.h"
#include "domain/gamification/user_korvella.h"
#include "features/home/cubit/home_cubit.h"
#include "l10n/translations_changes.h"
#include "services/gamification/gamification_service_protocol.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvella {

namespace {

QUrl emblemOf(UserRank rank) {
    // A missing picture leaves the disc empty rather than a broken image.
    if (!QFile::exists(QStringLiteral(":/") + RankPresentation::rankPicture(rank))) return {};
    return RankPresentation::rankPictureUrl(rank);
}

}  // namespace

AchievementsCardValues AchievementsCardValues::read(const GamificationServiceProtocol *service) {
    if (!service) return {};
    std::shared_ptr<UserKorvella> record;
    try {
        record = service->currentKorvella();
    } catch (const std::exception &) {
        // No user loaded yet: a new user's picture.
        return {};
    }
    if (!record) return {};
    AchievementsCardValues v;
    v.rank = record->currentRank();
    v.progress = std::clamp(record->rankProgress(), 0.0, 1.0);
    if (std::isnan(v.progress)) v.progress = 0;
    v.pointsToGo = record->xpToNextRank();
    v.nextRank = RankThresholds::getNextRank(v.rank);
    return v;
}

AchievementsCardModel::AchievementsCardModel(GamificationServiceProtocol *service, const HomeCubit *frame,
                                             QObject *parent)
    : QObject(parent), service_(service) {
    values_ = AchievementsCardValues::read(service_);
    if (service_)
        serviceListener_ =
            connect(service_, &GamificationServiceProtocol::changed, this, &AchievementsCardModel::reload);
    // The rank's name follows the language.
    languageListener_ = connect(&translationsChanges(), &TranslationsChanges::changed, this, [this] {
        if (!closed_) Q_EMIT valuesChanged();
    });
    if (frame) {
        KorvellaLogger::log(QStringLiteral("AchievementsCard build"));
        frameListener_ = connect(frame, &HomeCubit::sectionOpenChanged, this,
                                 [] { KorvellaLogger::log(QStringLiteral("AchievementsCard build")); });
    }
}

AchievementsCardModel::~AchievementsCardModel() = default;

void AchievementsCardModel::close() {
    closed_ = true;
    disconnect(serviceListener_);
    disconnect(frameListener_);
    disconnect(languageListener_);
}

void AchievementsCardModel::reload() {
    if (closed_) return;
    const AchievementsCardValues next = AchievementsCardValues::read(service_);
    if (next == values_) return;
    values_ = next;
    Q_EMIT valuesChanged();
}

QString AchievementsCardModel::rankName() const { return RankPresentation::rankDisplayNameUpper(values_.rank); }

QString AchievementsCardModel::xpText() const {
    return IntFormatting::formatted(values_.pointsToGo) + QStringLiteral(" XP");
}

QColor AchievementsCardModel::primaryColour() const {
    return RankPresentation::colourOf(RankPresentation::rankGradient(values_.rank).first);
}

QColor AchievementsCardModel::secondaryColour() const {
    return RankPresentation::colourOf(RankPresentation::rankGradient(values_.rank).second);
}

QUrl AchievementsCardModel::emblem() const { return emblemOf(values_.rank); }

QUrl AchievementsCardModel::nextEmblem() const {
    return values_.nextRank ? emblemOf(*values_.nextRank) : QUrl();
}

QUrl AchievementsCardModel::xpBolt() {
    if (!QFile::exists(QStringLiteral(":/assets/achievements/xp_bolt.webp"))) return {};
    return QUrl(QStringLiteral("qrc:/assets/achievements/xp_bolt.webp"));
}

}  // namespace korvella
