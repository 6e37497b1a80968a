#include "features/assistant/view/coach_view_registry.h"

#include "core/clock.h"
#include "features/assistant/view/onboarding_view_makers.h"

#include <string>

namespace korvella {

namespace coach_views_detail {

QUrl moduleFile(const char *path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/") + QString::fromLatin1(path));
}

}  // namespace coach_views_detail

using namespace coach_views_detail;

// One line per hosted view, grouped by the feature that adds it.
void registerCoachViews(CoachViewRegistry &registry, Haptics &haptics) {
    // The clock face behind the workout-length question needs nothing.
    registry.registerView(QStringLiteral("AnimatedClockFaceWidget"),
                          moduleFile("features/assistant/view/feed/answer/onboarding_input_widgets/AnimatedClockFaceWidget.qml"));
    // The answer feed's views that need no model: the typing dots and the
    // waiting bubble (its mode and photo come with the item's parameters).
    registry.registerView(QStringLiteral("TypingIndicator"), moduleFile("features/assistant/view/TypingIndicator.qml"));
    registry.registerView(QStringLiteral("EmptyAssistantStreamAnswerView"),
                          moduleFile("features/assistant/view/EmptyAssistantStreamAnswerView.qml"));

    // The conversational onboarding's answer views and cards, each over the
    // model its maker builds from the step's parameters (the plan reveal card
    // comes with the root's plans: registerPlanRevealView).
    {
        namespace ov = onboarding_views;
        using Maker = std::function<QObject *(const CoachViewContext &)>;
        const auto add = [&registry](const char *folder, const char *name, Maker make) {
            const std::string path = std::string("features/assistant/view/feed/answer/") + folder + "/" + name + ".qml";
            registry.registerView(QString::fromLatin1(name), CoachViewEntry{moduleFile(path.c_str()), std::move(make)});
        };
        const auto input = [&add](const char *name, Maker make) { add("onboarding_input_widgets", name, std::move(make)); };
        // An input that plays the app's haptics.
        using Playing = QObject *(*)(const CoachViewContext &, Haptics &);
        const auto playing = [&input, &haptics](const char *name, Playing make) {
            input(name, [make, h = &haptics](const CoachViewContext &c) { return make(c, *h); });
        };
        const auto card = [&add](const char *name, Maker make) { add("onboarding_preview_cards", name, std::move(make)); };
        playing("InlineButtonSelector", ov::makeButtonSelector);
        playing("InlinePersonalitySelector", ov::makePersonalitySelector);
        playing("InlineEquipmentSelector", ov::makeEquipmentSelector);
        playing("InlineInjurySelector", ov::makeInjurySelector);
        playing("InlineDayPicker", ov::makeDayPicker);
        playing("InlineDurationPicker", ov::makeDurationPicker);
        input("InlineDobPicker", [h = &haptics](const CoachViewContext &c) { return ov::makeDobPicker(c, appClock(), *h); });
        playing("InlineHeightPicker", ov::makeHeightPicker);
        playing("InlineWeightPicker", ov::makeWeightPicker);
        input("InlineWeightPacePicker",
              [h = &haptics](const CoachViewContext &c) { return ov::makeWeightPacePicker(c, appClock(), *h); });
        playing("InlineGetStartedButton", ov::makeGetStartedButton);
        card("OnboardingPlanProgressCard", ov::makePlanProgressCard);
        card("PlanPreviewCard", ov::makePlanPreviewCard);
    }
}

}  // namespace korvella
