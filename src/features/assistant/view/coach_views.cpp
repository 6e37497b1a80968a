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
    // The answer feed's views that need no model: the typing dots and the
    // waiting bubble (its mode and photo come with the item's parameters).
    registry.registerView(QStringLiteral("TypingIndicator"), moduleFile("features/assistant/view/TypingIndicator.qml"));
    registry.registerView(QStringLiteral("EmptyAssistantStreamAnswerView"),
                          moduleFile("features/assistant/view/EmptyAssistantStreamAnswerView.qml"));
}

}  // namespace korvella
