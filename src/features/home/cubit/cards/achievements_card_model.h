#pragma once

// The achievements home card's model: the user's rank, its progress towards
// the next one, the points still to go, the rank's colour pair and the two
// emblems, read from the gamification service's current record at each of
// its notifications. Without a service or a record it shows a new user's
// picture: rookie, an empty ring, 251 to go, grinder next.

#include "domain/domain_enums.h"
#include "ui/xp_ring_geometry.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class GamificationServiceProtocol;
class HomeCubit;

struct AchievementsCardValues {
    UserRank rank = UserRank::rookie;
    double progress = 0;
    int pointsToGo = 251;
    std::optional<UserRank> nextRank = UserRank::grinder;

    bool operator==(const AchievementsCardValues &) const = default;

    // The values of the service's current record; the defaults without one.
    static AchievementsCardValues read(const GamificationServiceProtocol *service);
};

class AchievementsCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    Q_PROPERTY(int rank READ rank NOTIFY valuesChanged)
    Q_PROPERTY(QString rankName READ rankName NOTIFY valuesChanged)
    Q_PROPERTY(double progress READ progress NOTIFY valuesChanged)
    Q_PROPERTY(bool hasEndDots READ hasEndDots NOTIFY valuesChanged)
    Q_PROPERTY(bool atTopRank READ atTopRank NOTIFY valuesChanged)
    Q_PROPERTY(QString xpText READ xpText NOTIFY valuesChanged)
    Q_PROPERTY(QColor primaryColour READ primaryColour NOTIFY valuesChanged)
    Q_PROPERTY(QColor secondaryColour READ secondaryColour NOTIFY valuesChanged)
    // Empty when the emblem's picture is missing: the disc stays empty.
    Q_PROPERTY(QUrl emblem READ emblem NOTIFY valuesChanged)
    Q_PROPERTY(QUrl nextEmblem READ nextEmblem NOTIFY valuesChanged)
    Q_PROPERTY(QUrl xpBolt READ xpBolt CONSTANT)
    Q_PROPERTY(QColor discColour READ discColour CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(korvella::IconGlyph chevron READ chevron CONSTANT)

public:
    // `service` may be null (the card keeps the defaults); it and `frame`
    // outlive the model or the model is closed first.
    explicit AchievementsCardModel(GamificationServiceProtocol *service, const HomeCubit *frame = nullptr,
                                   QObject *parent = nullptr);
    ~AchievementsCardModel() override;

    const AchievementsCardValues &values() const { return values_; }
    int rank() const { return static_cast<int>(values_.rank); }
    QString rankName() const;
    double progress() const { return values_.progress; }
    bool hasEndDots() const { return XpRingGeometry(1, 0, values_.progress).showsEndDots(); }
    bool atTopRank() const { return !values_.nextRank.has_value(); }
    // The formatted points to go and " XP" ("1.3K XP").
    QString xpText() const;
    QColor primaryColour() const;
    QColor secondaryColour() const;
    QUrl emblem() const;
    QUrl nextEmblem() const;
    static QUrl xpBolt();
    static QColor discColour() { return QColor::fromRgba(0xFF2D2D68); }
    static QColor amber() { return QColor::fromRgba(0xFFFFC107); }
    static QColor orange() { return QColor::fromRgba(0xFFFF9800); }
    static IconGlyph chevron() { return IconFonts::icon(IconStyle::material, icons::chevronRightMaterial, 18); }

    // The ring's painting for the view.
    Q_INVOKABLE static double ringRadius(double side, double strokeWidth) {
        return XpRingGeometry(side, strokeWidth, 0).radius();
    }
    Q_INVOKABLE static QPointF ringEndPoint(double side, double strokeWidth, double progress) {
        return XpRingGeometry(side, strokeWidth, progress).endPoint();
    }

    // Stops following the service.
    void close();

Q_SIGNALS:
    void valuesChanged();

private:
    void reload();

    GamificationServiceProtocol *service_;
    AchievementsCardValues values_;
    QMetaObject::Connection serviceListener_;
    QMetaObject::Connection frameListener_;
    QMetaObject::Connection languageListener_;
    bool closed_ = false;
};

}  // namespace korvella
