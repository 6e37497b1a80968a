#include "platform/apple/haptics.h"
#include "core/korvella_logger.h"

#include <stdexcept>
#include <string>

namespace korvella {

QString hapticImpactName(HapticImpact impact)
{
    switch (impact) {
    case HapticImpact::Light:
        return QStringLiteral("light");
    case HapticImpact::Medium:
        return QStringLiteral("medium");
    case HapticImpact::Heavy:
        return QStringLiteral("heavy");
    }
    return QString();
}

void RecordingHaptics::impact(HapticImpact strength)
{
    m_impacts.append(strength);
}

void DesktopHaptics::impact(HapticImpact strength)
{
    KorvellaLogger::log(QStringLiteral("haptic impact: %1").arg(hapticImpactName(strength)));
}

void DesktopHaptics::selectionClick()
{
    KorvellaLogger::log(QStringLiteral("haptic selection click"));
}

Haptics &requiredHaptics(Haptics *haptics, const char *holder)
{
    if (!haptics) throw std::invalid_argument(std::string(holder) + " was made without haptics");
    return *haptics;
}

}  // namespace korvella
