#pragma once

// The measurements share page: the card (the header with today's date, one
// row per card with a latest entry, its change with the unit label, the
// footer), the share icon and button, and the share through the body share
// step ("korvella_measurements.png", after a 100 ms wait for the frame).

#include "domain/body/measurement_card_data.h"
#include "features/body/cubit/body_share_controller.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class AppLocalizations;

class MeasurementShareJourneyModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the measurement share's route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor gradientStart READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor gradientEnd READ gradientEnd CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon READ headerIcon CONSTANT)
    Q_PROPERTY(QString headerTitle READ headerTitle CONSTANT)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    // {"key", "name", "value", "barColor", "showChange", "changeText", "changeColor"} per shown card.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(QString footerText READ footerText CONSTANT)
    Q_PROPERTY(QString shareText READ shareText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph shareIcon READ shareIcon CONSTANT)
    Q_PROPERTY(korvella::BodyShareController *controller READ controller CONSTANT)
public:
    static constexpr std::chrono::milliseconds kShareWait{100};

    MeasurementShareJourneyModel(std::vector<MeasurementCardData> cards, UnitSystem unitSystem,
                                 const AppLocalizations &texts, QDateTime now, BodyShareController::Services share,
                                 QObject *parent = nullptr);

    QString title() const;
    QColor backgroundColor() const;
    QColor gradientEnd() const;
    IconGlyph headerIcon() const;
    QString headerTitle() const;
    QColor accentColor() const;
    QString dateText() const;
    QVariantList rows() const;
    QString footerText() const;
    QString shareText() const;
    IconGlyph shareIcon() const;
    BodyShareController *controller() { return &controller_; }

private:
    std::vector<MeasurementCardData> cards_;
    UnitSystem unitSystem_;
    const AppLocalizations &texts_;
    QDateTime now_;
    BodyShareController controller_;
};

// The unit label of a change: "%" for body fat, else "cm" or "in".
QString measurementChangeUnit(BodyMeasurementType type, UnitSystem unitSystem);

}  // namespace korvella
