#pragma once

// The body home card's state holder: the weight (the trend once there are
// three weigh-ins, else the latest weighing), its latest change, the way to
// the target weight or the number of weigh-ins, the newest value of each
// tracked measurement and the newest progress photos. It follows the user
// service (every notification) and the body tracking service, waits for the
// latter's shared load when it has not loaded yet, and recomputes the whole
// state from both services at each notification.

#include "core/async.h"
#include "core/cubit.h"
#include "domain/body/body_tracking_records.h"
#include "domain/domain_enums.h"
#include "l10n/translations.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class BodyTrackingServiceProtocol;
class DocumentsFolder;
class HomeCubit;
class TrackedValue;
class UserServiceProtocol;

struct BodyHomeCardState {
    using LatestMeasurements = std::vector<std::pair<BodyMeasurementType, std::optional<MeasurementEntry>>>;

    std::shared_ptr<TrackedValue> latestWeight;
    std::shared_ptr<TrackedValue> previousWeight;
    std::shared_ptr<TrackedValue> goalWeight;
    std::optional<double> trendValue;
    std::optional<double> weightChange;
    std::optional<double> goalProgress;
    std::optional<double> remainingToGoal;
    int weightEntryCount = 0;
    LatestMeasurements latestMeasurements;
    std::optional<QString> latestPhotoPath;
    QStringList recentPhotoPaths;
    int photoCount = 0;
    bool hasData = false;
    bool isLoaded = false;

    // The fourteen fields by value (the weights by their values, not their objects).
    bool operator==(const BodyHomeCardState &other) const;
};

class BodyHomeCardCubit : public Cubit<BodyHomeCardState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    KORVELLA_STATE_PROPERTY(bool, isLoaded, s.isLoaded)
    KORVELLA_STATE_PROPERTY(bool, hasData, s.hasData)
    KORVELLA_STATE_PROPERTY(bool, showBanner, s.latestWeight != nullptr)
    KORVELLA_STATE_TEXT_PROPERTY(QString, bannerLabel, bannerLabelFor(s))
    KORVELLA_STATE_PROPERTY(QString, weightText, weightTextFor(s))
    KORVELLA_STATE_PROPERTY(QString, unitLabel, unitText())
    KORVELLA_STATE_PROPERTY(bool, showChangePill, showChangePillFor(s))
    KORVELLA_STATE_PROPERTY(korvella::IconGlyph, changeIcon, changeIconFor(s))
    KORVELLA_STATE_PROPERTY(QString, changeText, changeTextFor(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, scaleText, scaleTextFor(s))
    KORVELLA_STATE_PROPERTY(bool, showGoalRing, showGoalRingFor(s))
    KORVELLA_STATE_PROPERTY(double, goalProgress, s.goalProgress.value_or(0))
    KORVELLA_STATE_PROPERTY(QString, goalPercentText, goalPercentTextFor(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, goalText, goalTextFor(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, remainingText, remainingTextFor(s))
    KORVELLA_STATE_PROPERTY(QString, entryCountText, QString::number(s.weightEntryCount))
    KORVELLA_STATE_TEXT_PROPERTY(QString, entryLabel, entryLabelFor(s))
    // The first three tracked measurements with a value: name, value, colour.
    KORVELLA_STATE_TEXT_PROPERTY(QVariantList, measurementChips, measurementChipsFor(s))
    KORVELLA_STATE_TEXT_PROPERTY(QString, photoCountText, photoCountTextFor(s))
    // The section headers and the ring's word, in the case they are shown.
    KORVELLA_STATE_TEXT_PROPERTY(QString, measurementsHeader, Translations().measurements().toUpper())
    KORVELLA_STATE_TEXT_PROPERTY(QString, photosHeader, Translations().photos().toUpper())
    KORVELLA_STATE_TEXT_PROPERTY(QString, goalRingLabel, Translations().goal().toLower())
    // The recent photos whose files pass the photo check (file URLs).
    Q_PROPERTY(QVariantList photoTiles READ photoTiles NOTIFY photoTilesChanged)
    Q_PROPERTY(korvella::IconGlyph emptyIcon READ emptyIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph flagIcon READ flagIcon CONSTANT)
    Q_PROPERTY(QVariantList placeholderChips READ placeholderChips CONSTANT)
    Q_PROPERTY(QVariantList placeholderPhotos READ placeholderPhotos CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)

public:
    struct Services {
        BodyTrackingServiceProtocol &bodyTracking;
        UserServiceProtocol &users;
        // Where photo files may lie; none: no photo is shown.
        std::shared_ptr<DocumentsFolder> documents;
        const HomeCubit *frame = nullptr;
    };

    explicit BodyHomeCardCubit(Services services, QObject *parent = nullptr);
    ~BodyHomeCardCubit() override;

    // "kg" for the metric unit system, else "lb".
    QString unitText() const;
    QVariantList photoTiles() const { return photoTiles_; }
    static IconGlyph emptyIcon() { return IconFonts::icon(IconStyle::solid, icons::bodyTracking, 28); }
    static IconGlyph flagIcon() { return IconFonts::icon(IconStyle::material, icons::flag, 14); }
    // The placeholder tiles' catalogue keys (and the photo tiles' icons).
    static QVariantList placeholderChips();
    static QVariantList placeholderPhotos();
    static QColor accent() { return QColor::fromRgba(0xFF007AFF); }

    // Checks the photo files again (the card has come on screen).
    Q_INVOKABLE void recheckPhotos();

Q_SIGNALS:
    void photoTilesChanged();

protected:
    void onClose() override;
    void stateChanged(const BodyHomeCardState &before, const BodyHomeCardState &after) override;

private:
    GuardedTask initAndLoad();
    void updateData();
    UnitSystem unitSystem() const;

    QString bannerLabelFor(const BodyHomeCardState &s) const;
    QString weightTextFor(const BodyHomeCardState &s) const;
    static bool showChangePillFor(const BodyHomeCardState &s);
    static IconGlyph changeIconFor(const BodyHomeCardState &s);
    QString changeTextFor(const BodyHomeCardState &s) const;
    QString scaleTextFor(const BodyHomeCardState &s) const;
    static bool showGoalRingFor(const BodyHomeCardState &s);
    static QString goalPercentTextFor(const BodyHomeCardState &s);
    QString goalTextFor(const BodyHomeCardState &s) const;
    QString remainingTextFor(const BodyHomeCardState &s) const;
    static QString entryLabelFor(const BodyHomeCardState &s);
    QVariantList measurementChipsFor(const BodyHomeCardState &s) const;
    static QString photoCountTextFor(const BodyHomeCardState &s);

    Services services_;
    QMetaObject::Connection userListener_;
    QMetaObject::Connection bodyListener_;
    QMetaObject::Connection frameListener_;
    QVariantList photoTiles_;
};

}  // namespace korvella
