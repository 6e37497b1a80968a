#include "features/assistant/view/feed/input/custom/post_onboarding_earn_xp_model.h"

#include "l10n/translations.h"
#include "ui/icons/icon_fonts.h"

#include <QVariantMap>

#include <array>

namespace korvella {

namespace {

constexpr int kFadeMs = 600;
constexpr int kPulseMs = 1500;
constexpr int kFirstRowMs = 300;
constexpr int kRowGapMs = 150;

struct XpSource {
    IconStyle iconStyle;
    char32_t icon;
    const char *titleId;
    const char *amount;
    const char *descriptionId;
    QColor colour;
};

const std::array<XpSource, PostOnboardingEarnXpModel::kRows> &sourceList() {
    static const std::array<XpSource, PostOnboardingEarnXpModel::kRows> all{{
        {IconStyle::solid, icons::dumbbell, "completeWorkout", "+25", "baseXpPerWorkout", QColor(0x21, 0x96, 0xF3)},
        {IconStyle::solid, icons::trophy, "beatPersonalRecord", "+15", "prBonusXp", QColor(0xFF, 0x98, 0x00)},
        {IconStyle::material, 0xEF55, "weeklyStreak", "up to +50", "streakBonusXp", QColor(0xF4, 0x43, 0x36)},     // local_fire_department
        {IconStyle::material, 0xE425, "longerWorkouts", "+1-2/min", "durationBonusXp", QColor(0x9C, 0x27, 0xB0)},  // timer
        {IconStyle::material, 0xE043, "exerciseVariety", "+5-10", "varietyBonusXp", QColor(0x00, 0x96, 0x88)},     // shuffle
    }};
    return all;
}

ShowcaseCardColours cardColours() {
    const QColor amber(0xFF, 0xC1, 0x07), orange(0xFF, 0x98, 0x00);
    return {.firstAccent = showcase_card::withAlpha(amber, 0.8),
            .secondAccent = showcase_card::withAlpha(orange, 0.8),
            .firstGlow = showcase_card::withAlpha(amber, 0.3),
            .secondGlow = showcase_card::withAlpha(orange, 0.3)};
}

}  // namespace

namespace xp_sources {

QString textOf(const QString &id) {
    const std::optional<QString> text = Translations().plainText(id.toStdString());
    return text ? *text : id;
}

double rowOffset(double t) { return 0.3 * (1.0 - showcase_motion::easeOutCubic(t)); }
double rowOpacity(double t) { return showcase_motion::easeOut(t); }

}  // namespace xp_sources

PostOnboardingEarnXpModel::PostOnboardingEarnXpModel(ShowcaseServices services, QObject *parent)
    : QObject(parent),
      services_(std::move(services)),
      card_(cardColours()),
      ticker_(services_, "the XP sources showcase", [this] {
          card_.setValue(showcase_motion::forthAndBack(ticker_.elapsedMs(), kPulseMs));
          Q_EMIT frameChanged();
      }) {
    for (int i = 0; i < kRows; ++i)
        ticker_.delays().after(std::chrono::milliseconds(kFirstRowMs + kRowGapMs * i),
                               [this, i] { rows_[std::size_t(i)] = ticker_.nowMs(); });
    ticker_.delays().after(std::chrono::milliseconds(kNextDelayMs), [this] {
        if (services_.showNextButton) services_.showNextButton();
    });
}

PostOnboardingEarnXpModel::~PostOnboardingEarnXpModel() = default;

QString PostOnboardingEarnXpModel::title() const { return Translations().earnXpEveryWorkout(); }
QString PostOnboardingEarnXpModel::subtitle() const { return Translations().xpHelpsYouRankUp(); }

QVariantList PostOnboardingEarnXpModel::sources() const {
    QVariantList out;
    for (const XpSource &s : sourceList()) {
        out << QVariantMap{{QStringLiteral("title"), xp_sources::textOf(QString::fromLatin1(s.titleId))},
                           {QStringLiteral("description"), xp_sources::textOf(QString::fromLatin1(s.descriptionId))},
                           {QStringLiteral("amount"), showcase_card::leftToRight(QString::fromLatin1(s.amount))},
                           {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(s.iconStyle, s.icon, 22))},
                           {QStringLiteral("color"), s.colour},
                           {QStringLiteral("tile"), showcase_card::withAlpha(s.colour, 0.22)},
                           {QStringLiteral("pill"), showcase_card::withAlpha(s.colour, 0.18)}};
    }
    return out;
}

QStringList PostOnboardingEarnXpModel::titles() const {
    QStringList out;
    for (const XpSource &s : sourceList()) out << xp_sources::textOf(QString::fromLatin1(s.titleId));
    return out;
}

QStringList PostOnboardingEarnXpModel::amounts() const {
    QStringList out;
    for (const XpSource &s : sourceList()) out << QString::fromLatin1(s.amount);
    return out;
}

std::optional<qint64> PostOnboardingEarnXpModel::rowStart(int i) const {
    if (i < 0 || i >= kRows) return std::nullopt;
    return rows_[std::size_t(i)];
}

double PostOnboardingEarnXpModel::rowAt(int i) const {
    const auto &start = rows_[std::size_t(i)];
    return start ? showcase_motion::progress(ticker_.elapsedMs(), *start, kRowMs) : 0.0;
}

double PostOnboardingEarnXpModel::fade() const { return showcase_motion::progress(ticker_.elapsedMs(), 0, kFadeMs); }

QVariantList PostOnboardingEarnXpModel::rowOffsets() const {
    QVariantList out;
    for (int i = 0; i < kRows; ++i) out << xp_sources::rowOffset(rowAt(i));
    return out;
}

QVariantList PostOnboardingEarnXpModel::rowOpacities() const {
    QVariantList out;
    for (int i = 0; i < kRows; ++i) out << xp_sources::rowOpacity(rowAt(i));
    return out;
}

}  // namespace korvella
