#pragma once

// What the badges gallery shows: the trophy-case header with its bar and
// count, the four category sections with their badges (unlocked, locked,
// selected), and the detail card of the selected badge. A tap selects a
// badge (locked ones too) or clears the selection when it is already the
// selected one. The selection keeps the entry as it was at the tap and is
// compared by id; `detailEntrance` counts the entrances the view animates:
// one for every selection that follows an empty one, none for a switch.

#include "features/achievements/domain/badge_catalogue.h"
#include "features/achievements/view/achievement_rows_model.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>

namespace korvella {

class BadgesGalleryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the achievements page")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(double unlockedFraction READ unlockedFraction NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(AchievementRowsModel *sections READ sections CONSTANT)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(int detailEntrance READ detailEntrance NOTIFY detailEntranceChanged)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    Q_PROPERTY(QString detailName READ detailName NOTIFY selectionChanged)
    Q_PROPERTY(QString detailDescription READ detailDescription NOTIFY selectionChanged)
    Q_PROPERTY(QUrl detailPicture READ detailPicture NOTIFY selectionChanged)
    Q_PROPERTY(double detailPictureOpacity READ detailPictureOpacity NOTIFY selectionChanged)
    Q_PROPERTY(bool detailUnlocked READ detailUnlocked NOTIFY selectionChanged)
    Q_PROPERTY(QColor detailColour READ detailColour NOTIFY selectionChanged)
    Q_PROPERTY(QString requirementText READ requirementText NOTIFY selectionChanged)
    Q_PROPERTY(korvella::IconGlyph requirementIcon READ requirementIcon NOTIFY selectionChanged)
    Q_PROPERTY(QColor requirementColour READ requirementColour NOTIFY selectionChanged)
    Q_PROPERTY(QColor requirementFill READ requirementFill NOTIFY selectionChanged)
    Q_PROPERTY(QString detailXpText READ detailXpText NOTIFY selectionChanged)
    Q_PROPERTY(korvella::IconGlyph trophyIcon READ trophyIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph lockIcon READ lockIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph verifiedIcon READ verifiedIcon CONSTANT)
    Q_PROPERTY(QUrl boltPicture READ boltPicture CONSTANT)
    Q_PROPERTY(int itemAnimationMs READ itemAnimationMs CONSTANT)
    Q_PROPERTY(int detailEntranceMs READ detailEntranceMs CONSTANT)

public:
    static constexpr int kBadgeCount = 12;

    explicit BadgesGalleryModel(QObject *parent = nullptr);

    void setInputs(const BadgeCatalogueInputs &inputs);

    static QString title();
    double unlockedFraction() const;
    // "5/12".
    QString countText() const;
    AchievementRowsModel *sections() { return &sections_; }
    AchievementRowsModel *section(int index) { return sectionBadges_[std::size_t(index)].get(); }

    // Selects the badge of `id`, or clears the selection when it is the
    // selected one; an unknown id does nothing.
    Q_INVOKABLE void tap(const QString &id);

    bool hasSelection() const { return selected_.has_value(); }
    int detailEntrance() const { return entrances_; }
    QString selectedId() const { return selected_ ? selected_->id : QString(); }
    QString detailName() const { return selected_ ? selected_->name : QString(); }
    QString detailDescription() const { return selected_ ? selected_->description : QString(); }
    QUrl detailPicture() const;
    double detailPictureOpacity() const { return detailUnlocked() ? 1.0 : 0.3; }
    bool detailUnlocked() const { return selected_ && selected_->isUnlocked; }
    QColor detailColour() const;
    QString requirementText() const { return selected_ ? selected_->requirement : QString(); }
    IconGlyph requirementIcon() const;
    QColor requirementColour() const;
    QColor requirementFill() const;
    QString detailXpText() const { return selected_ ? QLatin1Char('+') + QString::number(selected_->xpReward) : QString(); }
    static IconGlyph trophyIcon();
    static IconGlyph lockIcon();
    static IconGlyph verifiedIcon();
    static QUrl boltPicture();
    static int itemAnimationMs() { return 200; }
    static int detailEntranceMs() { return 300; }

    // An item's width: (available - 8 (n - 1)) / n.
    Q_INVOKABLE static double itemWidth(double available, int count, double gap);
    // The circle: 0.85 of the item's width, limited to 50..80 (design units).
    Q_INVOKABLE static double circleDiameter(double itemWidth, double unit);

Q_SIGNALS:
    void changed();
    void selectionChanged();
    void detailEntranceChanged();

private:
    void rebuild();

    BadgeCatalogueInputs inputs_;
    std::vector<AchievementBadge> badges_;
    std::optional<AchievementBadge> selected_;
    int entrances_ = 0;
    AchievementRowsModel sections_;
    std::array<std::unique_ptr<AchievementRowsModel>, 4> sectionBadges_;
};

}  // namespace korvella
