#include "features/assistant/view/guided_view_makers.h"

#include "platform/apple/haptics.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/muscle_selection_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/workout_reminder_selector_model.h"
#include "features/assistant/view/onboarding_view_makers.h"

#include <QDateTime>

#include <memory>

namespace korvella {

namespace guided_view_makers_detail {

QUrl widgetFile(const char *name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/answer/onboarding_input_widgets/") +
                QString::fromLatin1(name) + QStringLiteral(".qml"));
}

void guidedLog(const QString &line) {
    KorvellaLogger::log(QStringLiteral("[GuidedViews] ") + line, EKorvellaLoggerLevels::warning);
}

}  // namespace guided_view_makers_detail

using namespace guided_view_makers_detail;

namespace guided_views {

QObject *makeMuscleSelection(const CoachViewContext &c, const GuidedViewServices &s) {
    MuscleSelectionInputs inputs;
    for (const QString &name : c.parameters.value(QStringLiteral("selection")).toStringList()) {
        if (const auto category = tryFromString<SplitCategory>(name.toStdString())) {
            inputs.initialMuscles.push_back(*category);
        } else {
            guidedLog(QStringLiteral("the muscle group \"") + name + QStringLiteral("\" was left out"));
        }
    }
    inputs.onChanged = [answer = c.answer](const std::vector<SplitCategory> &selection) {
        if (!answer) return;
        std::vector<AnswerValue> items;
        for (const SplitCategory category : selection)
            items.push_back(AnswerValue::of(category, QStringLiteral("SplitCategory")));
        (void)answer(AnswerValue::list(std::move(items)));
    };
    inputs.showNextButton = s.showNextButton;
    inputs.hideNextButton = s.hideNextButton;
    inputs.pickMuscles = s.pickMuscles;
    return new MuscleSelectionModel(std::move(inputs), c.parent);
}

QObject *makeReminderSelector(const CoachViewContext &c, const GuidedViewServices &s) {
    WorkoutReminderSelectorInputs inputs;
    const QDateTime initial = c.parameters.value(QStringLiteral("initialTime")).toDateTime();
    inputs.initialTime = initial.isValid() ? initial : s.clock->now();
    // The reminder's time is the time of day already answered: a newly
    // picked one changes only what the button shows.
    inputs.onChanged = [](const QDateTime &) {};
    inputs.showNextButton = s.showNextButton;
    inputs.pickTime = s.pickTime;
    return new WorkoutReminderSelectorModel(std::move(inputs), *s.clock, *s.frames, c.parent);
}

}  // namespace guided_views

void registerGuidedInputViews(CoachViewRegistry &registry, GuidedViewServices services) {
    Haptics &haptics = requiredHaptics(services.haptics, "the guided input views");
    auto shared = std::make_shared<const GuidedViewServices>(std::move(services));
    registry.registerView(QStringLiteral("MuscleSelectionView"),
                          CoachViewEntry{widgetFile("MuscleSelectionView"), [shared](const CoachViewContext &c) {
                                             return guided_views::makeMuscleSelection(c, *shared);
                                         }});
    registry.registerView(QStringLiteral("WorkoutReminderSelector"),
                          CoachViewEntry{widgetFile("WorkoutReminderSelector"), [shared](const CoachViewContext &c) {
                                             return guided_views::makeReminderSelector(c, *shared);
                                         }});
    // The workout length is chosen as the onboarding's duration step chooses
    // it: the same minutes, answered as a whole number.
    registry.registerView(QStringLiteral("WorkoutLengthView"),
                          CoachViewEntry{widgetFile("WorkoutLengthView"), [h = &haptics](const CoachViewContext &c) {
                                             return onboarding_views::makeDurationPicker(c, *h);
                                         }});
}

}  // namespace korvella
