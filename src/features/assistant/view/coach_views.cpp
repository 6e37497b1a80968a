#include "features/assistant/view/coach_view_registry.h"

namespace korvella {

namespace coach_views_detail {

QUrl moduleFile(const char *path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/") + QString::fromLatin1(path));
}

}  // namespace coach_views_detail

using namespace coach_views_detail;

// One line per hosted view, grouped by the feature that adds it.
void registerCoachViews(CoachViewRegistry &registry) {
    // The clock face behind the workout-length question needs nothing.
    registry.registerView(QStringLiteral("AnimatedClockFaceWidget"),
                          moduleFile("features/assistant/view/feed/answer/onboarding_input_widgets/AnimatedClockFaceWidget.qml"));
}

}  // namespace korvella
