#include "features/achievements/view/badges_gallery_model.h"

#include "features/achievements/view/achievements_tokens.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

namespace {

constexpr char32_t kFlame = 0xF06D;
constexpr char32_t kDumbbell = 0xF44B;
constexpr char32_t kStar = 0xF005;
constexpr char32_t kSparkles = 0xE2CA;  // wand with sparkles
constexpr char32_t kTrophy = 0xF091;
constexpr char32_t kLock = 0xF023;
constexpr char32_t kCheckCircle = 0xF058;
constexpr char32_t kCertificate = 0xF0A3;

struct Section {
    BadgeCategory category;
    char32_t icon;
    QRgb colour;
    QString (AppLocalizations::*title)() const;
};

const std::array<Section, 4> kSections{{
    {BadgeCategory::streak, kFlame, AchievementsPalette::orange, &AppLocalizations::categoryStreak},
    {BadgeCategory::workout, kDumbbell, AchievementsPalette::blue, &AppLocalizations::categoryWorkouts},
    {BadgeCategory::milestone, kStar, AchievementsPalette::amber, &AppLocalizations::categoryMilestones},
    {BadgeCategory::special, kSparkles, AchievementsPalette::purple, &AppLocalizations::categorySpecial},
}};

QUrl pictureOf(const QString &path) { return QUrl(QStringLiteral("qrc:/") + path); }

const QByteArrayList kBadgeRoles{"badgeId",     "name",   "picture",     "pictureOpacity", "fill",
                                 "border",      "borderWidth", "glows",  "glowColour",     "locked",
                                 "nameColour",  "selected"};

}  // namespace

BadgesGalleryModel::BadgesGalleryModel(QObject *parent)
    : QObject(parent), sections_({"icon", "colour", "title", "countText", "countColour", "badges"}, this) {
    for (auto &m : sectionBadges_) m = std::make_unique<AchievementRowsModel>(kBadgeRoles, this);
    rebuild();
}

void BadgesGalleryModel::setInputs(const BadgeCatalogueInputs &inputs) {
    inputs_ = inputs;
    rebuild();
}

QString BadgesGalleryModel::title() { return Translations().trophyCase(); }

double BadgesGalleryModel::unlockedFraction() const {
    const auto n = std::count_if(badges_.begin(), badges_.end(), [](const auto &b) { return b.isUnlocked; });
    return std::clamp(double(n) / kBadgeCount, 0.0, 1.0);
}

QString BadgesGalleryModel::countText() const {
    const auto n = std::count_if(badges_.begin(), badges_.end(), [](const auto &b) { return b.isUnlocked; });
    return QString::number(n) + QLatin1Char('/') + QString::number(kBadgeCount);
}

void BadgesGalleryModel::tap(const QString &id) {
    if (selected_ && selected_->id == id) {
        selected_.reset();
        rebuild();
        Q_EMIT selectionChanged();
        return;
    }
    const auto it = std::find_if(badges_.begin(), badges_.end(), [&](const auto &b) { return b.id == id; });
    if (it == badges_.end()) return;
    const bool wasEmpty = !selected_;
    selected_ = *it;
    rebuild();
    Q_EMIT selectionChanged();
    if (wasEmpty) {
        ++entrances_;
        Q_EMIT detailEntranceChanged();
    }
}

QUrl BadgesGalleryModel::detailPicture() const { return selected_ ? pictureOf(selected_->imagePath) : QUrl(); }
QColor BadgesGalleryModel::detailColour() const {
    return selected_ ? QColor::fromRgba(selected_->color) : QColor(Qt::white);
}
IconGlyph BadgesGalleryModel::requirementIcon() const {
    return IconFonts::icon(IconStyle::solid, detailUnlocked() ? kCheckCircle : kLock, 12);
}
QColor BadgesGalleryModel::requirementColour() const {
    return detailUnlocked() ? AchievementsTokens::green() : withOpacity(Qt::white, 0.38);
}
QColor BadgesGalleryModel::requirementFill() const {
    return detailUnlocked() ? withOpacity(AchievementsTokens::green(), 0.2) : withOpacity(Qt::white, 0.08);
}
IconGlyph BadgesGalleryModel::trophyIcon() { return IconFonts::icon(IconStyle::solid, kTrophy, 22); }
IconGlyph BadgesGalleryModel::lockIcon() { return IconFonts::icon(IconStyle::solid, kLock, 10); }
IconGlyph BadgesGalleryModel::verifiedIcon() { return IconFonts::icon(IconStyle::solid, kCertificate, 14); }
QUrl BadgesGalleryModel::boltPicture() { return QUrl(QStringLiteral("qrc:/assets/achievements/xp_bolt.webp")); }

double BadgesGalleryModel::itemWidth(double available, int count, double gap) {
    if (count < 1) return 0;
    return std::max(0.0, (available - gap * (count - 1)) / count);
}

double BadgesGalleryModel::circleDiameter(double itemWidth, double unit) {
    return std::clamp(itemWidth * 0.85, 50 * unit, 80 * unit);
}

void BadgesGalleryModel::rebuild() {
    badges_ = BadgeCatalogue(inputs_).allBadges();
    std::vector<AchievementRow> sections;
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        const Section &section = kSections[s];
        std::vector<AchievementRow> rows;
        int unlocked = 0;
        for (const AchievementBadge &b : badges_) {
            if (b.category != section.category) continue;
            unlocked += b.isUnlocked;
            const QColor c = QColor::fromRgba(b.color);
            const bool selected = selected_ && selected_->id == b.id;
            QVariantMap v;
            v[QStringLiteral("badgeId")] = b.id;
            v[QStringLiteral("name")] = b.name;
            v[QStringLiteral("picture")] = pictureOf(b.imagePath);
            v[QStringLiteral("pictureOpacity")] = b.isUnlocked ? 1.0 : 0.15;
            v[QStringLiteral("fill")] = b.isUnlocked ? withOpacity(Qt::white, 0.05) : withOpacity(Qt::black, 0.2);
            v[QStringLiteral("border")] = selected      ? c
                                          : b.isUnlocked ? withOpacity(c, 0.3)
                                                         : withOpacity(Qt::white, 0.05);
            v[QStringLiteral("borderWidth")] = selected ? 2.0 : 1.0;
            v[QStringLiteral("glows")] = b.isUnlocked;
            v[QStringLiteral("glowColour")] = withOpacity(c, 0.25);
            v[QStringLiteral("locked")] = !b.isUnlocked;
            v[QStringLiteral("nameColour")] = b.isUnlocked ? QColor(Qt::white) : withOpacity(Qt::white, 0.3);
            v[QStringLiteral("selected")] = selected;
            rows.push_back({b.id, v});
        }
        const int total = int(rows.size());
        sectionBadges_[s]->setRows(std::move(rows));
        const QColor c = QColor::fromRgba(section.colour);
        QColor count = c;
        count.setAlpha(179);
        QVariantMap v;
        v[QStringLiteral("icon")] = QVariant::fromValue(IconFonts::icon(IconStyle::solid, section.icon, 14));
        v[QStringLiteral("colour")] = c;
        v[QStringLiteral("title")] = (Translations().*section.title)().toUpper();
        v[QStringLiteral("countText")] = QString::number(unlocked) + QLatin1Char('/') + QString::number(total);
        v[QStringLiteral("countColour")] = count;
        v[QStringLiteral("badges")] = QVariant::fromValue<QObject *>(sectionBadges_[s].get());
        sections.push_back({QString::number(s), v});
    }
    sections_.setRows(std::move(sections));
    Q_EMIT changed();
}

}  // namespace korvella
