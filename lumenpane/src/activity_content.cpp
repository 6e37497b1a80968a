#include "activity_content.h"

#include "suite_keys.h"

#include <QJsonValue>

#include <cmath>

namespace lumenpane {

namespace {

QString textOr(SharedSuite::Snapshot &suite, const QString &key, const char *fallback) {
    return suite.text(key).value_or(QString::fromUtf8(fallback));
}

QJsonValue jsonNumber(double v) {
    if (!std::isfinite(v)) return QJsonValue(QJsonValue::Null);
    // Whole numbers (dates in ms) print as integers rather than in exponent form.
    if (std::trunc(v) == v && std::fabs(v) < 9.0e15) return QJsonValue(static_cast<qint64>(v));
    return QJsonValue(v);
}

QJsonValue jsonText(const std::optional<QString> &text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

}  // namespace

QString toString(ActivityKind kind) {
    return kind == ActivityKind::onboarding ? QStringLiteral("onboarding") : QStringLiteral("workout");
}

ActivityKind readKind(SharedSuite::Snapshot &suite, const LiveActivitiesAppAttributes &attributes) {
    return suite.contains(attributes.key(QString::fromLatin1(keys::onboardingFirstName))) ? ActivityKind::onboarding
                                                                                       : ActivityKind::workout;
}

WorkoutContent readWorkout(SharedSuite::Snapshot &suite, const LiveActivitiesAppAttributes &a) {
    auto key = [&](const char *name) { return a.key(QString::fromLatin1(name)); };
    WorkoutContent c;
    c.workoutStartDate = suite.number(key(keys::workoutStartDate));
    c.restEndDate = suite.number(key(keys::restEndDate));
    c.workoutProgress = suite.number(key(keys::workoutProgress));
    c.currentExerciseTitleString = suite.text(key(keys::currentExerciseTitleString));
    c.currentExercise = suite.text(key(keys::currentExercise));
    c.currentSet = suite.text(key(keys::currentSet));
    c.restString = suite.text(key(keys::restString));
    return c;
}

OnboardingContent readOnboarding(SharedSuite::Snapshot &suite, const LiveActivitiesAppAttributes &a) {
    auto key = [&](const char *name) { return a.key(QString::fromLatin1(name)); };
    OnboardingContent c;
    c.totalSteps = suite.integer(key(keys::onboardingTotalSteps));
    c.currentStep = suite.integer(key(keys::onboardingCurrentStep));
    c.progress = suite.number(key(keys::onboardingProgress));
    // An empty stored title stays empty: the fallback is only for no title at all.
    c.stepTitle = suite.text(key(keys::onboardingCurrentStepTitle))
                      .value_or(textOr(suite, key(keys::onboardingFallbackStepTitle), "Setup"));
    c.motivationalMessage = textOr(suite, key(keys::onboardingMotivationalMessage), "Just a few more steps!");
    c.isComplete = suite.flag(key(keys::onboardingIsComplete));
    c.ofText = textOr(suite, key(keys::onboardingOfText), "of");
    c.completeText = textOr(suite, key(keys::onboardingCompleteText), "Complete!");
    c.setupText = textOr(suite, key(keys::onboardingSetupText), "Setup");
    c.tapContinueText = textOr(suite, key(keys::onboardingTapContinueText), "Tap to continue \u2192");
    c.tapContinueShortText = textOr(suite, key(keys::onboardingTapContinueShortText), "Tap to continue");
    c.doneText = textOr(suite, key(keys::onboardingDoneText), "Done!");
    c.celebrationEmoji = textOr(suite, key(keys::onboardingCelebrationEmoji), "\U0001F389");
    return c;
}

ActivityContent readActivity(SharedSuite::Snapshot &suite, const LiveActivitiesAppAttributes &attributes) {
    ActivityContent content;
    content.attributes = attributes;
    content.kind = readKind(suite, attributes);
    if (content.kind == ActivityKind::onboarding) {
        content.onboarding = readOnboarding(suite, attributes);
    } else {
        content.workout = readWorkout(suite, attributes);
    }
    return content;
}

QJsonObject ActivityContent::toJson() const {
    QJsonObject values;
    if (kind == ActivityKind::workout) {
        const WorkoutContent &w = workout;
        values.insert(QLatin1String(keys::workoutStartDate), jsonNumber(w.workoutStartDate));
        values.insert(QLatin1String(keys::restEndDate), jsonNumber(w.restEndDate));
        values.insert(QLatin1String(keys::workoutProgress), jsonNumber(w.workoutProgress));
        values.insert(QLatin1String(keys::currentExerciseTitleString), jsonText(w.currentExerciseTitleString));
        values.insert(QLatin1String(keys::currentExercise), jsonText(w.currentExercise));
        values.insert(QLatin1String(keys::currentSet), jsonText(w.currentSet));
        values.insert(QLatin1String(keys::restString), jsonText(w.restString));
    } else {
        const OnboardingContent &o = onboarding;
        values.insert(QLatin1String(keys::onboardingTotalSteps), o.totalSteps);
        values.insert(QLatin1String(keys::onboardingCurrentStep), o.currentStep);
        values.insert(QLatin1String(keys::onboardingProgress), jsonNumber(o.progress));
        values.insert(QLatin1String(keys::onboardingCurrentStepTitle), o.stepTitle);
        values.insert(QLatin1String(keys::onboardingMotivationalMessage), o.motivationalMessage);
        values.insert(QLatin1String(keys::onboardingIsComplete), o.isComplete);
        values.insert(QLatin1String(keys::onboardingOfText), o.ofText);
        values.insert(QLatin1String(keys::onboardingCompleteText), o.completeText);
        values.insert(QLatin1String(keys::onboardingSetupText), o.setupText);
        values.insert(QLatin1String(keys::onboardingTapContinueText), o.tapContinueText);
        values.insert(QLatin1String(keys::onboardingTapContinueShortText), o.tapContinueShortText);
        values.insert(QLatin1String(keys::onboardingDoneText), o.doneText);
        values.insert(QLatin1String(keys::onboardingCelebrationEmoji), o.celebrationEmoji);
    }
    return QJsonObject{{QStringLiteral("id"), attributes.canonicalId()},
                       {QStringLiteral("kind"), toString(kind)},
                       {QStringLiteral("values"), values}};
}

}  // namespace lumenpane
