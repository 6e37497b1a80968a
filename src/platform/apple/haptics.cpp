#include "platform/apple/haptics.h"

#include "core/korvella_logger.h"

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

namespace {
Haptics *g_override = nullptr;
}

Haptics &appHaptics()
{
    static DesktopHaptics desktopDefault;
    return g_override ? *g_override : desktopDefault;
}

void setAppHaptics(Haptics *haptics)
{
    g_override = haptics;
}

}  // namespace korvella
