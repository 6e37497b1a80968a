#include "features/assistant/view/feed/input/custom/post_onboarding_gym_rank_model.h"

#include "domain/domain_enums.h"
#include "domain/gamification/rank_presentation.h"
#include "domain/gamification/rank_thresholds.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>

namespace korvella {

namespace {

constexpr int kFadeMs = 800;
constexpr int kShineMs = 2500;
constexpr char32_t kMedal = 0xEA3F;  // material "military_tech"

struct RankLook {
    const char *name;
    QColor colour;
};

const std::array<RankLook, rank_carousel::kPages> &rankLooks() {
    static const std::array<RankLook, rank_carousel::kPages> all{{
        {"Rookie", QColor(0x9E, 0x9E, 0x9E)},
        {"Grinder", QColor(0x79, 0x55, 0x48)},
        {"Warrior", QColor(0x4C, 0xAF, 0x50)},
        {"Elite", QColor(0x21, 0x96, 0xF3)},
        {"Veteran", QColor(0x3F, 0x51, 0xB5)},
        {"Pro", QColor(0x9C, 0x27, 0xB0)},
        {"Cracked", QColor(0xE9, 0x1E, 0x63)},
        {"Goated", QColor(0xFF, 0x98, 0x00)},
        {"Legend", QColor(0xF4, 0x43, 0x36)},
        {"Mythic", QColor(0x00, 0xBC, 0xD4)},
        {"Immortal", QColor(0x67, 0x3A, 0xB7)},
        {"G.O.A.T.", QColor(0xFF, 0xC1, 0x07)},
    }};
    return all;
}

int heldPage(int page) { return std::clamp(page, 0, rank_carousel::kPages - 1); }

UserRank rankOf(int page) { return EnumTraits<UserRank>::values[std::size_t(heldPage(page))]; }

ShowcaseCardColours cardColours() {
    const QColor blueAccent(0x44, 0x8A, 0xFF), purpleAccent(0xE0, 0x40, 0xFB);
    return {.firstAccent = showcase_card::withAlpha(blueAccent, 0.8),
            .secondAccent = showcase_card::withAlpha(purpleAccent, 0.8),
            .firstGlow = showcase_card::withAlpha(blueAccent, 0.3),
            .secondGlow = showcase_card::withAlpha(purpleAccent, 0.3)};
}

}  // namespace

namespace rank_carousel {

QString rankName(int page) { return QString::fromUtf8(rankLooks()[std::size_t(heldPage(page))].name); }

QColor rankColour(int page) { return rankLooks()[std::size_t(heldPage(page))].colour; }

QString rangeText(int page) {
    const UserRank rank = rankOf(page);
    const QString min = QString::number(RankThresholds::getMinXp(rank));
    if (heldPage(page) == kPages - 1) return min + QStringLiteral("+ XP");
    return min + QStringLiteral(" - ") + QString::number(RankThresholds::getMaxXp(rank)) + QStringLiteral(" XP");
}

Look lookAt(int page, double position) {
    const double d = std::abs(page - position);
    return {.scale = std::max(0.6, 1 - 0.25 * d), .opacity = std::max(0.3, 1 - 0.4 * d), .centred = d < 0.5};
}

}  // namespace rank_carousel

PostOnboardingGymRankModel::PostOnboardingGymRankModel(ShowcaseServices services, QObject *parent)
    : QObject(parent),
      services_(std::move(services)),
      card_(cardColours()),
      ticker_(services_, "the rank carousel", [this] {
          card_.setValue(showcase_motion::repeating(ticker_.elapsedMs(), kShineMs));
          Q_EMIT frameChanged();
      }) {
    ticker_.delays().after(std::chrono::milliseconds(kNextDelayMs), [this] {
        if (services_.showNextButton) services_.showNextButton();
    });
    ticker_.delays().after(std::chrono::milliseconds(kScrollDelayMs), [this] {
        // Once, and only over a carousel that is there and not dragged.
        if (!laidOut_ || dragged_) return;
        autoScrolling_ = true;
        Q_EMIT scrollRequested(rank_carousel::kPages - 1, kScrollMs);
    });
}

PostOnboardingGymRankModel::~PostOnboardingGymRankModel() = default;

void PostOnboardingGymRankModel::setLaidOut(bool laidOut) { laidOut_ = laidOut; }

void PostOnboardingGymRankModel::reportPosition(double position) {
    if (!std::isfinite(position)) return;
    position = std::clamp(position, 0.0, double(rank_carousel::kPages - 1));
    const int page = int(std::lround(position));
    if (page != lastPage_) {
        lastPage_ = page;
        if (services_.haptics) services_.haptics->selectionClick();
    }
    if (position == position_) return;
    position_ = position;
    Q_EMIT positionChanged();
}

void PostOnboardingGymRankModel::dragStarted() {
    dragged_ = true;
    if (!autoScrolling_) return;
    autoScrolling_ = false;
    Q_EMIT scrollStopped();
}

QString PostOnboardingGymRankModel::title() const { return Translations().yourGymRank(); }
QString PostOnboardingGymRankModel::subtitle() const { return Translations().climbTheRanks(); }

QVariantList PostOnboardingGymRankModel::ranks() const {
    QVariantList out;
    for (int page = 0; page < rank_carousel::kPages; ++page) {
        const QString path = RankPresentation::rankPicture(rankOf(page));
        const QColor colour = rank_carousel::rankColour(page);
        out << QVariantMap{{QStringLiteral("name"), rank_carousel::rankName(page)},
                           {QStringLiteral("range"), showcase_card::leftToRight(rank_carousel::rangeText(page))},
                           {QStringLiteral("color"), colour},
                           {QStringLiteral("ring"), showcase_card::withAlpha(colour, 0.6)},
                           {QStringLiteral("faintRing"), showcase_card::withAlpha(colour, 0.2)},
                           {QStringLiteral("picture"), QUrl(QStringLiteral("qrc:/") + path)},
                           {QStringLiteral("hasPicture"), showcase_card::pictureReadable(QStringLiteral(":/") + path)}};
    }
    return out;
}

QVariantList PostOnboardingGymRankModel::looks() const {
    QVariantList out;
    for (int page = 0; page < rank_carousel::kPages; ++page) {
        const rank_carousel::Look l = rank_carousel::lookAt(page, position_);
        out << QVariantMap{{QStringLiteral("scale"), l.scale},
                           {QStringLiteral("opacity"), l.opacity},
                           {QStringLiteral("centred"), l.centred}};
    }
    return out;
}

double PostOnboardingGymRankModel::fade() const {
    return showcase_motion::easeOut(showcase_motion::progress(ticker_.elapsedMs(), 0, kFadeMs));
}

double PostOnboardingGymRankModel::shine() const { return showcase_motion::repeating(ticker_.elapsedMs(), kShineMs); }

IconGlyph PostOnboardingGymRankModel::medalIcon() const { return IconFonts::icon(IconStyle::material, kMedal, 56); }

}  // namespace korvella
