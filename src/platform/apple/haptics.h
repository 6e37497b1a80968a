#pragma once

// Haptic feedback: the light, medium and heavy impacts the app plays to mark
// outcomes, and the selection click of a picked item. The phone builds put the system's impact generator behind this
// interface; the desktop has no motor, so DesktopHaptics writes each impact to
// the debug log, and tests hand in a RecordingHaptics and read its list.

#include <QList>
#include <QString>

namespace korvella {

enum class HapticImpact { Light, Medium, Heavy };

QString hapticImpactName(HapticImpact impact);

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void impact(HapticImpact strength) = 0;
    // The light tick of a changed selection (a tapped tile, a picker step).
    virtual void selectionClick() = 0;

    void lightImpact() { impact(HapticImpact::Light); }
    void mediumImpact() { impact(HapticImpact::Medium); }
    void heavyImpact() { impact(HapticImpact::Heavy); }
};

// Keeps every impact in order of arrival.
class RecordingHaptics : public Haptics {
public:
    void impact(HapticImpact strength) override;
    void selectionClick() override { ++m_selectionClicks; }

    const QList<HapticImpact> &impacts() const { return m_impacts; }
    int count(HapticImpact strength) const { return int(m_impacts.count(strength)); }
    int selectionClicks() const { return m_selectionClicks; }
    void clear() {
        m_impacts.clear();
        m_selectionClicks = 0;
    }

private:
    QList<HapticImpact> m_impacts;
    int m_selectionClicks = 0;
};

// Writes each impact and selection click to the developer log at debug level.
class DesktopHaptics : public Haptics {
public:
    void impact(HapticImpact strength) override;
    void selectionClick() override;
};

// The haptics a holder was handed, checked once where the holder is made:
// throws std::invalid_argument naming `holder` when it was handed none.
Haptics &requiredHaptics(Haptics *haptics, const char *holder);

}  // namespace korvella
