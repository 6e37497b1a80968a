#include "features/assistant/view/guided_view_makers.h"

#include "platform/apple/haptics.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_catalogue_helpers.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/muscle_selection_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/projected_progress_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/weight_ruler_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/workout_reminder_selector_model.h"
#include "features/assistant/view/onboarding_view_makers.h"

#include "ui/progress_overlay_protocol.h"

#include <QDateTime>

#include <cmath>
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

// A weight parameter: a finite number in `unit`'s mass unit; none otherwise.
TrackedValuePtr weightParameter(const QVariantMap &p, const char *key, UnitSystem unit) {
    const QVariant v = p.value(QLatin1String(key));
    bool ok = false;
    const double number = v.toDouble(&ok);
    if (!v.isValid() || v.isNull() || v.typeId() == QMetaType::QString || !ok || !std::isfinite(number)) return nullptr;
    return TrackedValue::fromValueAndUnit(number, defaultMassUnit(unit));
}

template <DomainEnum E>
E enumParameter(const QVariantMap &p, const char *key, E fallback) {
    return fromString(p.value(QLatin1String(key)).toString().toStdString(), fallback);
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

QObject *makeWeightRuler(const CoachViewContext &c, const GuidedViewServices &s) {
    const UnitSystem unit = enumParameter(c.parameters, "unitSystem", UnitSystem::metric);
    WeightRulerInputs inputs;
    inputs.unitSystem = unit;
    inputs.initialWeight = weightParameter(c.parameters, "initialWeight", unit);
    inputs.upperBound = weightParameter(c.parameters, "upperLimit", unit);
    inputs.lowerBound = weightParameter(c.parameters, "lowerLimit", unit);
    inputs.targetMode = c.parameters.value(QStringLiteral("isTargetPicker")).toBool();
    const QString goal = c.parameters.value(QStringLiteral("nutritionGoal")).toString();
    if (!goal.isEmpty()) {
        if (const auto g = tryFromString<NutritionGoalType>(goal.toStdString())) inputs.nutritionGoal = *g;
    }
    inputs.onChanged = [answer = c.answer](TrackedValuePtr weight) {
        if (answer && weight) (void)answer(AnswerValue::map({{QStringLiteral("weight"), AnswerValue::tracked(weight)}}));
    };
    inputs.onUnitChanged = [answer = c.answer](UnitSystem system) {
        if (answer)
            (void)answer(AnswerValue::map({{QStringLiteral("unitSystem"), assistant_catalogue::valueOf(system)}}));
    };
    WeightRulerHost host;
    host.showNextButton = s.showNextButton;
    host.hideNextButton = s.hideNextButton;
    if (ProgressOverlayProtocol *progress = s.progress) {
        host.showLoading = [progress](const QString &text) { progress->show(ProgressOverlayStyle::loading, text); };
        host.dismissLoading = [progress] { progress->dismiss(); };
    }
    return new WeightRulerModel(std::move(inputs), std::move(host), s.health, *s.frames, c.parent);
}

QObject *makeProjectedProgress(const CoachViewContext &c, const GuidedViewServices &s) {
    const UnitSystem unit = enumParameter(c.parameters, "unitSystem", UnitSystem::metric);
    ProjectedProgressInputs inputs;
    bool ok = false;
    const double level = c.parameters.value(QStringLiteral("paceLevel")).toDouble(&ok);
    if (ok && std::isfinite(level)) inputs.initialLevel = level;
    inputs.nutritionGoal = enumParameter(c.parameters, "nutritionGoal", NutritionGoalType::lose_weight);
    inputs.currentWeight = weightParameter(c.parameters, "currentWeight", unit);
    inputs.targetWeight = weightParameter(c.parameters, "targetWeight", unit);
    inputs.unitSystem = unit;
    inputs.rightToLeft = s.rightToLeft && s.rightToLeft();
    inputs.onChanged = [answer = c.answer](double deficit) {
        if (answer) (void)answer(AnswerValue::real(deficit));
    };
    return new ProjectedProgressModel(std::move(inputs), *s.clock, *s.frames, s.showNextButton, c.parent);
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
    registry.registerView(QStringLiteral("WeightRuler"),
                          CoachViewEntry{widgetFile("WeightRuler"), [shared](const CoachViewContext &c) {
                                             return guided_views::makeWeightRuler(c, *shared);
                                         }});
    registry.registerView(QStringLiteral("ProjectedProgressView"),
                          CoachViewEntry{widgetFile("ProjectedProgressView"), [shared](const CoachViewContext &c) {
                                             return guided_views::makeProjectedProgress(c, *shared);
                                         }});
    // The workout length is chosen as the onboarding's duration step chooses
    // it: the same minutes, answered as a whole number.
    registry.registerView(QStringLiteral("WorkoutLengthView"),
                          CoachViewEntry{widgetFile("WorkoutLengthView"), [h = &haptics](const CoachViewContext &c) {
                                             return onboarding_views::makeDurationPicker(c, *h);
                                         }});
}

}  // namespace korvella
