#pragma once

// The measurement settings sheet's content beside its reminder box (the
// reminder settings model of the measurement kind): one section per body
// region (upper body, core, lower body, composition), each with a row per
// type in the types' declared order: the picture, tinted in the region's
// colour while tracked and white at 30 % otherwise, the name, and a switch
// on the measurements page's own state holder, so the page follows at once.

#include "domain/body/body_tracking_records.h"
#include "domain/domain_enums.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class AppLocalizations;
class BodyMeasurementsCubit;

namespace measurement_settings {
// The regions in their order, each with its types in declaration order.
std::vector<std::pair<BodyRegion, std::vector<BodyMeasurementType>>> sections();
}  // namespace measurement_settings

class MeasurementSettingsContentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the measurement settings route")
    // {"name", "color", "types": [{"key", "name", "picture", "hasPicture",
    // "tracked", "pictureColor", "pictureBackground", "pictureOpacity",
    // "switchColor"}]} per region, in order. A tracked type's picture sits on
    // its region's colour; an untracked one is dimmed to 30 %.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // The reminder's day row: a calendar.
    Q_PROPERTY(korvella::IconGlyph dayIcon READ dayIcon CONSTANT)
public:
    MeasurementSettingsContentModel(BodyMeasurementsCubit *cubit, const AppLocalizations &texts, QObject *parent = nullptr);

    QVariantList sections() const;
    IconGlyph dayIcon() const;
    // Tracks or untracks the type through the measurements state holder.
    Q_INVOKABLE void toggleTracking(const QString &typeKey);

Q_SIGNALS:
    void sectionsChanged();

private:
    QPointer<BodyMeasurementsCubit> cubit_;
    const AppLocalizations &texts_;
};

}  // namespace korvella
