#include "features/assistant/view/feed/input/custom/post_onboarding_badges_model.h"

#include "l10n/translations.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr int kFadeMs = 600;
constexpr int kGlowMs = 1500;
constexpr int kCardMs = 3000;
constexpr int kFirstEntranceMs = 400;
constexpr int kEntranceGapMs = 200;
constexpr int kPageEntranceGapMs = 150;
constexpr char32_t kMedal = 0xEA3F;  // material "military_tech"

struct Badge {
    const char *id;
    const char *picture;
    int xp;
};

struct BadgeCategory {
    const char *id;
    QColor colour;
    std::array<Badge, 3> badges;
};

const std::array<BadgeCategory, 3> &categories() {
    static const std::array<BadgeCategory, 3> all{{
        {"milestones",
         QColor(0x21, 0x96, 0xF3),
         {{{"firstStep", "assets/achievements/badges/first_step.webp", 50},
           {"gettingStarted", "assets/achievements/badges/getting_started.webp", 100},
           {"century", "assets/achievements/badges/century.webp", 500}}}},
        {"streaks",
         QColor(0xFF, 0x98, 0x00),
         {{{"consistency", "assets/achievements/badges/consistency.webp", 50},
           {"dedicated", "assets/achievements/badges/dedicated.webp", 250},
           {"yearStrong", "assets/achievements/badges/year_strong.webp", 1000}}}},
        {"special",
         QColor(0x9C, 0x27, 0xB0),
         {{{"earlyBird", "assets/achievements/badges/early_bird.webp", 75},
           {"nightOwl", "assets/achievements/badges/night_owl.webp", 75},
           {"champion", "assets/achievements/badges/champion.webp", 500}}}},
    }};
    return all;
}

ShowcaseCardColours cardColours() {
    const QColor purple(0x9C, 0x27, 0xB0), pink(0xE9, 0x1E, 0x63);
    return {.firstAccent = showcase_card::withAlpha(purple, 0.8),
            .secondAccent = showcase_card::withAlpha(pink, 0.8),
            .firstGlow = showcase_card::withAlpha(purple, 0.3),
            .secondGlow = showcase_card::withAlpha(pink, 0.3)};
}

}  // namespace

namespace badge_showcase {

QString categoryName(const QString &id) {
    const std::optional<QString> text = Translations().plainText(id.toStdString());
    return (text ? *text : id).toUpper();
}

QString badgeName(const QString &id) {
    const std::optional<QString> text = Translations().plainText(id.toStdString());
    return text ? *text : id;
}

QString xpText(int xp) { return QStringLiteral("+") + QString::number(xp) + QStringLiteral(" XP"); }

double entranceScale(double t) { return 0.5 + 0.5 * showcase_motion::elasticOut(t); }
double entranceOpacity(double t) { return showcase_motion::easeOut(t); }
double haloOpacity(double glow) { return 0.3 + 0.3 * glow; }

}  // namespace badge_showcase

PostOnboardingBadgesModel::PostOnboardingBadgesModel(ShowcaseServices services, QObject *parent)
    : QObject(parent),
      services_(std::move(services)),
      card_(cardColours()),
      ticker_(services_, "the badge showcase", [this] {
          card_.setValue(showcase_motion::repeating(ticker_.elapsedMs(), kCardMs));
          Q_EMIT frameChanged();
      }) {
    for (int i = 0; i < kBadgesPerPage; ++i)
        ticker_.delays().after(std::chrono::milliseconds(kFirstEntranceMs + kEntranceGapMs * i), [this, i] {
            if (pageChanges_ == 0) startEntrance(i);
        });
    ticker_.delays().after(std::chrono::milliseconds(kNextDelayMs), [this] {
        if (services_.showNextButton) services_.showNextButton();
    });
    scheduleTurn();
}

PostOnboardingBadgesModel::~PostOnboardingBadgesModel() = default;

void PostOnboardingBadgesModel::startEntrance(int i) { entrances_[std::size_t(i)] = ticker_.nowMs(); }

void PostOnboardingBadgesModel::scheduleTurn() {
    ticker_.delays().after(std::chrono::milliseconds(kTurnPeriodMs), [this] { turn(); });
}

void PostOnboardingBadgesModel::turn() {
    // Pages that are not laid out when a wait ends stop the turning for good.
    if (!laidOut_) {
        turning_ = false;
        return;
    }
    Q_EMIT scrollRequested((currentPage_ + 1) % kPages, kTurnMs);
    scheduleTurn();
}

void PostOnboardingBadgesModel::setPagesLaidOut(bool laidOut) { laidOut_ = laidOut; }

void PostOnboardingBadgesModel::reportPage(int page) {
    page = std::clamp(page, 0, kPages - 1);
    if (page == currentPage_) return;
    currentPage_ = page;
    // Every page plays the same entrance, one badge after another.
    entrances_.fill(std::nullopt);
    startEntrance(0);
    // A later change drops the starts this one still waits for.
    const int change = ++pageChanges_;
    for (int i = 1; i < kBadgesPerPage; ++i)
        ticker_.delays().after(std::chrono::milliseconds(kPageEntranceGapMs * i), [this, i, change] {
            if (change == pageChanges_) startEntrance(i);
        });
    Q_EMIT currentPageChanged();
    Q_EMIT frameChanged();
}

void PostOnboardingBadgesModel::reportScroll(double position) {
    if (!std::isfinite(position)) return;
    reportPage(int(std::lround(std::clamp(position, -1.0, double(kPages)))));
}

std::optional<qint64> PostOnboardingBadgesModel::entranceStart(int i) const {
    if (i < 0 || i >= kBadgesPerPage) return std::nullopt;
    return entrances_[std::size_t(i)];
}

double PostOnboardingBadgesModel::entranceAt(int i) const {
    const auto &start = entrances_[std::size_t(i)];
    return start ? showcase_motion::progress(ticker_.elapsedMs(), *start, kEntranceMs) : 0.0;
}

QString PostOnboardingBadgesModel::title() const { return Translations().unlockBadges(); }
QString PostOnboardingBadgesModel::subtitle() const { return Translations().collectAchievements(); }

QVariantList PostOnboardingBadgesModel::pages() const {
    QVariantList out;
    for (const BadgeCategory &c : categories()) {
        QVariantList badges;
        for (const Badge &b : c.badges) {
            const QString path = QString::fromLatin1(b.picture);
            badges << QVariantMap{{QStringLiteral("name"), badge_showcase::badgeName(QString::fromLatin1(b.id))},
                                  {QStringLiteral("xp"), showcase_card::leftToRight(badge_showcase::xpText(b.xp))},
                                  {QStringLiteral("picture"), QUrl(QStringLiteral("qrc:/") + path)},
                                  {QStringLiteral("hasPicture"), showcase_card::pictureReadable(QStringLiteral(":/") + path)},
                                  {QStringLiteral("disc"), showcase_card::withAlpha(c.colour, 0.85)},
                                  {QStringLiteral("glow"), c.colour},
                                  {QStringLiteral("glowEnd"), showcase_card::withAlpha(c.colour, 0)}};
        }
        out << QVariantMap{{QStringLiteral("name"), badge_showcase::categoryName(QString::fromLatin1(c.id))},
                           {QStringLiteral("color"), c.colour},
                           {QStringLiteral("pillColor"), showcase_card::withAlpha(c.colour, 0.25)},
                           {QStringLiteral("badges"), badges}};
    }
    return out;
}

QVariantList PostOnboardingBadgesModel::indicators() const {
    QVariantList out;
    for (int i = 0; i < kPages; ++i) {
        const bool current = i == currentPage_;
        out << QVariantMap{{QStringLiteral("width"), current ? 28.0 : 8.0},
                           {QStringLiteral("color"), current ? categories()[std::size_t(i)].colour
                                                             : QColor::fromRgbF(1, 1, 1, 0.3f)}};
    }
    return out;
}

double PostOnboardingBadgesModel::fade() const { return showcase_motion::progress(ticker_.elapsedMs(), 0, kFadeMs); }

double PostOnboardingBadgesModel::haloOpacity() const {
    return badge_showcase::haloOpacity(showcase_motion::forthAndBack(ticker_.elapsedMs(), kGlowMs));
}

QVariantList PostOnboardingBadgesModel::badgeScales() const {
    QVariantList out;
    for (int i = 0; i < kBadgesPerPage; ++i) out << badge_showcase::entranceScale(entranceAt(i));
    return out;
}

QVariantList PostOnboardingBadgesModel::badgeOpacities() const {
    QVariantList out;
    for (int i = 0; i < kBadgesPerPage; ++i) out << badge_showcase::entranceOpacity(entranceAt(i));
    return out;
}

IconGlyph PostOnboardingBadgesModel::medalIcon() const { return IconFonts::icon(IconStyle::material, kMedal, 36); }

}  // namespace korvella
