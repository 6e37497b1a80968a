#pragma once

// What the unit selector shows and does: the look of the metric and imperial
// buttons for the unit system its owner holds, and a tap that calls back
// first and then plays a medium haptic, also on the unit already selected.
// It keeps no state of its own: the owner stores the choice and sets
// `unitSystem` again.

#include "platform/apple/haptics.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class UnitSelectorController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A UnitSystem value: 0 metric, 1 imperial.
    Q_PROPERTY(int unitSystem READ unitSystem WRITE setUnitSystem NOTIFY unitSystemChanged)
    Q_PROPERTY(bool metricSelected READ metricSelected NOTIFY unitSystemChanged)
    Q_PROPERTY(bool imperialSelected READ imperialSelected NOTIFY unitSystemChanged)
    Q_PROPERTY(QColor metricBackground READ metricBackground NOTIFY unitSystemChanged)
    Q_PROPERTY(QColor imperialBackground READ imperialBackground NOTIFY unitSystemChanged)
    Q_PROPERTY(qreal metricScale READ metricScale NOTIFY unitSystemChanged)
    Q_PROPERTY(qreal imperialScale READ imperialScale NOTIFY unitSystemChanged)
    Q_PROPERTY(korvella::IconGlyph metricIcon READ metricIcon NOTIFY unitSystemChanged)
    Q_PROPERTY(korvella::IconGlyph imperialIcon READ imperialIcon NOTIFY unitSystemChanged)
    Q_PROPERTY(korvella::IconGlyph syncIcon READ syncIcon CONSTANT)

public:
    static inline const QColor kSelected = QColor(0x00, 0x7A, 0xFF);
    static inline const QColor kUnselected = QColor::fromRgbF(1, 1, 1, 0.12f);

    explicit UnitSelectorController(QObject *parent = nullptr);

    int unitSystem() const { return unitSystem_; }
    void setUnitSystem(int unitSystem);
    bool metricSelected() const { return unitSystem_ == 0; }
    bool imperialSelected() const { return unitSystem_ == 1; }
    QColor metricBackground() const { return metricSelected() ? kSelected : kUnselected; }
    QColor imperialBackground() const { return imperialSelected() ? kSelected : kUnselected; }
    qreal metricScale() const { return metricSelected() ? 1.03 : 1.0; }
    qreal imperialScale() const { return imperialSelected() ? 1.03 : 1.0; }
    IconGlyph metricIcon() const { return metricSelected() ? checkIcon() : IconGlyph{}; }
    IconGlyph imperialIcon() const { return imperialSelected() ? checkIcon() : IconGlyph{}; }
    IconGlyph syncIcon() const;
    // The haptics of a controller made in C++; one made by QML takes its
    // engine's (EngineDevices) at its first tap.
    void setHaptics(Haptics *haptics) { haptics_ = haptics; }

    // A unit button was tapped: unitChosen, then a medium haptic.
    Q_INVOKABLE void choose(int unitSystem);

Q_SIGNALS:
    void unitSystemChanged();
    void unitChosen(int unitSystem);

private:
    static IconGlyph checkIcon();

    int unitSystem_ = 0;
    Haptics *haptics_ = nullptr;
};

}  // namespace korvella
