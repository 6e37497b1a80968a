#include "lumenpane_live_activity.h"

namespace lumenpane {

namespace {
QUrl moduleFile(const char *name) { return QUrl(QStringLiteral("qrc:/qt/qml/Lumenpane/") + QLatin1String(name)); }
}  // namespace

QString toString(Presentation presentation) {
    switch (presentation) {
    case Presentation::lockScreen: return QStringLiteral("lock_screen");
    case Presentation::expanded: return QStringLiteral("expanded");
    case Presentation::compactLeading: return QStringLiteral("compact_leading");
    case Presentation::compactTrailing: return QStringLiteral("compact_trailing");
    case Presentation::minimal: return QStringLiteral("minimal");
    }
    return {};
}

LumenpaneLiveActivity::LumenpaneLiveActivity(QString suitePath) : suitePath_(std::move(suitePath)) {}

SharedSuite &LumenpaneLiveActivity::suite() {
    std::call_once(suiteOnce_, [this] { suite_ = std::make_unique<SharedSuite>(suitePath_); });
    return *suite_;
}

std::vector<ActivityContent> LumenpaneLiveActivity::readActivities(QStringList *warnings) {
    return suite().read([&](SharedSuite::Snapshot &snapshot) {
        std::vector<ActivityContent> result;
        for (const LiveActivitiesAppAttributes &attributes : snapshot.activities(warnings)) {
            result.push_back(readActivity(snapshot, attributes));
        }
        return result;
    });
}

QUrl LumenpaneLiveActivity::lockScreen(ActivityKind kind) {
    return kind == ActivityKind::onboarding ? moduleFile("OnboardingLockScreen.qml") : moduleFile("WorkoutLockScreen.qml");
}

DynamicIsland LumenpaneLiveActivity::dynamicIsland(ActivityKind kind) {
    if (kind == ActivityKind::onboarding) {
        return {moduleFile("OnboardingExpanded.qml"), moduleFile("OnboardingCompactLeading.qml"),
                moduleFile("OnboardingCompactTrailing.qml"), moduleFile("OnboardingMinimal.qml")};
    }
    return {moduleFile("WorkoutExpanded.qml"), moduleFile("WorkoutCompactLeading.qml"),
            moduleFile("WorkoutCompactTrailing.qml"), moduleFile("WorkoutMinimal.qml")};
}

QUrl LumenpaneLiveActivity::view(ActivityKind kind, Presentation presentation) {
    const DynamicIsland island = dynamicIsland(kind);
    switch (presentation) {
    case Presentation::lockScreen: return lockScreen(kind);
    case Presentation::expanded: return island.expanded;
    case Presentation::compactLeading: return island.compactLeading;
    case Presentation::compactTrailing: return island.compactTrailing;
    case Presentation::minimal: return island.minimal;
    }
    return {};
}

}  // namespace lumenpane
