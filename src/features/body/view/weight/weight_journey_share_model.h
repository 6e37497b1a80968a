#pragma once

// The weight journey share page: the card (the change from the first entry
// to the trend, else the last entry, else 0, green at 0 or below and red
// above; "since " and the first day; the start, current, days and entries
// figures; the weekly rate box while there is a trend rate; the app's name)
// and the share through the body share step ("journey_share.png").

#include "domain/body/body_weight_state.h"
#include "domain/domain_enums.h"
#include "features/body/cubit/body_share_controller.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AppLocalizations;

struct JourneyShareCard {
    double start = 0;
    double current = 0;
    double change = 0;
    int days = 0;
    int entries = 0;
    QString changeText;
    QColor changeColor;
    QString sinceText;  // empty without a first entry date
    QString startText;
    QString currentText;
    bool showRate = false;
    QString rateText;
};
JourneyShareCard computeJourneyShareCard(const BodyWeightState &state, UnitSystem unitSystem);

class WeightJourneyShareModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the journey share route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor gradientStart READ gradientStart CONSTANT)
    Q_PROPERTY(korvella::IconGlyph shareIcon READ shareIcon CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString changeText READ changeText CONSTANT)
    Q_PROPERTY(QColor changeColor READ changeColor CONSTANT)
    Q_PROPERTY(QString sinceText READ sinceText CONSTANT)
    // {"label", "value"} for start, current, days and entries.
    Q_PROPERTY(QVariantList stats READ stats CONSTANT)
    Q_PROPERTY(bool showRate READ showRate CONSTANT)
    Q_PROPERTY(QString rateText READ rateText CONSTANT)
    Q_PROPERTY(QColor rateFill READ rateFill CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(korvella::BodyShareController *controller READ controller CONSTANT)
public:
    WeightJourneyShareModel(const BodyWeightState &state, UnitSystem unitSystem, const AppLocalizations &texts,
                            BodyShareController::Services share, QObject *parent = nullptr);

    QString title() const;
    QColor backgroundColor() const;
    QColor gradientStart() const;
    IconGlyph shareIcon() const;
    QString label() const;
    QString changeText() const { return card_.changeText; }
    QColor changeColor() const { return card_.changeColor; }
    QString sinceText() const { return card_.sinceText; }
    QVariantList stats() const;
    bool showRate() const { return card_.showRate; }
    QString rateText() const { return card_.rateText; }
    QColor rateFill() const;
    QString appName() const;
    BodyShareController *controller() { return &controller_; }
    const JourneyShareCard &card() const { return card_; }

private:
    const AppLocalizations &texts_;
    JourneyShareCard card_;
    BodyShareController controller_;
};

}  // namespace korvella
