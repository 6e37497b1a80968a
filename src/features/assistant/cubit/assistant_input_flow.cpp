// The coach's question-flow engine and the entries of its input catalogue.

#include "features/assistant/cubit/assistant_cubit.h"

#include "domain/user/user_body_metrics.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/onboarding_flows.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/feedback/feedback_service_protocol.h"

#include <algorithm>
#include <stdexcept>

#include <QPointer>

namespace korvella {

namespace assistant_flow_detail {

const QString kAchievementsRoute = QStringLiteral("AchievementsRoute");

void flowLog(const QString &line, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose) {
    KorvellaLogger::log(QStringLiteral("[AssistantCubit] ") + line, level);
}

}  // namespace assistant_flow_detail

using namespace assistant_flow_detail;

// ---- input orders ------------------------------------------------------------------

std::vector<AssistantInput> AssistantCubit::getWorkoutInputOrder() {
    return {AssistantInput::muscleSelection, AssistantInput::workoutTime, AssistantInput::equipmentProfile};
}

std::vector<AssistantInput> AssistantCubit::getWorkoutPlanInputOrder(const OnboardingInformation *record) {
    std::vector<AssistantInput> order{AssistantInput::experienceLevel, AssistantInput::goal,
                                      AssistantInput::workoutPlanType, AssistantInput::workoutTime,
                                      AssistantInput::equipmentProfile, AssistantInput::workoutDays,
                                      AssistantInput::workoutTimeOfDay, AssistantInput::workoutReminders};
    if (record && record->workoutPlanType == WorkoutPlanType::dynamic) order.push_back(AssistantInput::injuries);
    return order;
}

std::vector<AssistantInput> AssistantCubit::getNutritionPlanInputOrder(const OnboardingInformation *record) {
    std::vector<AssistantInput> order{AssistantInput::nutritionGoal, AssistantInput::activityLevel,
                                      AssistantInput::dietaryPreferences, AssistantInput::currentWeight};
    if (!record || record->nutritionGoal != NutritionGoalType::maintain_weight) {
        order.push_back(AssistantInput::targetWeight);
        order.push_back(AssistantInput::projectedProgress);
    }
    return order;
}

std::vector<AssistantInput> AssistantCubit::getOnboardingInputOrder() const {
    return OnboardingFlow::build(state().onboardingInformation.get());
}

std::vector<AssistantInput> AssistantCubit::getInputOrder(AssistantMode mode) const {
    const OnboardingInformation *record = state().onboardingInformation.get();
    switch (mode) {
    case AssistantMode::guidedWorkoutPlan: return getWorkoutPlanInputOrder(record);
    case AssistantMode::guidedWorkout: return getWorkoutInputOrder();
    case AssistantMode::guidedNutritionPlan: return getNutritionPlanInputOrder(record);
    case AssistantMode::postOnboarding: return PostOnboardingFlow::build(record);
    case AssistantMode::onboarding: return getOnboardingInputOrder();
    default: return {};
    }
}

// ---- opening a guided flow -------------------------------------------------------------

QCoro::Task<void> AssistantCubit::openGuidedFlow(AssistantMode mode, SupplementaryDataPtr data) {
    OnboardingInformationPtr info = informationFromUser();
    if (mode == AssistantMode::guidedWorkout) {
        const WeekDay *day = supplementaryValue<WeekDay>(data, QStringLiteral("targetWorkoutDay"));
        info->targetWorkoutDay = day ? std::optional(*day) : std::nullopt;
    }
    if (info->bodyMetrics) info->bodyMetrics->targetWeight = nullptr;  // the record's own copy
    const AssistantState open = AssistantState::activeState(mode, info, data);
    safeEmit(open);
    const std::vector<AssistantInput> order = getInputOrder(mode);
    if (order.empty()) co_return;
    auto feed = addFirstInputFeed(order.front());
    const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
    co_await sleepFor(s_.timings.openWait, scheduler_);
    if (!alive || isClosed()) co_return;
    settleOpening(open, std::move(feed));
}

// ---- Next and back --------------------------------------------------------------------

void AssistantCubit::showNextButtonNow() { emitCopy({.showNextButton = true}); }
void AssistantCubit::showNextButtonForShownScreen() {
    if (!state().inputTransitioning) showNextButtonNow();
}
void AssistantCubit::hideNextButton() { emitCopy({.showNextButton = false}); }

void AssistantCubit::pressNext() {
    if (state().inputStream.empty()) return;
    const auto item = state().inputStream.back();
    if (item->onNextPressed) item->onNextPressed();
}

void AssistantCubit::updateHideFlagsForInput(AssistantInput) {
    auto data = state().supplementaryData ? std::make_shared<SupplementaryData>(*state().supplementaryData)
                                          : std::make_shared<SupplementaryData>();
    const bool hide = state().mode == AssistantMode::postOnboarding;
    (*data)[QStringLiteral("hide_close_button")] = hide;
    (*data)[QStringLiteral("hide_top_bar")] = hide;
    emitCopy({.supplementaryData = data});
}

void AssistantCubit::goToNextInput(bool backButtonPressed) {
    if (isClosed() || state().inputTransitioning) return;
    runGuarded(this, QStringLiteral("AssistantCubit.goToNextInput"), &AssistantCubit::nextInputTask, backButtonPressed);
}

GuardedTask AssistantCubit::nextInputTask(bool backButtonPressed) {
    // 1.
    if (state().inputTransitioning) co_return;
    // 2.
    Q_EMIT inputFeedScrollRequested(0, int(s_.timings.inputFeedScroll.count()));
    // 3.
    const int i = state().currentInputIndex;
    const bool onboardingFlow =
        state().mode == AssistantMode::onboarding || state().mode == AssistantMode::postOnboarding;
    if (onboardingFlow) logOnboardingStep(i);
    // 5.
    hideNextButton();
    haptics_.mediumImpact();
    // 6. The order is rebuilt from the answers so far. A step forward keeps
    // the place: when the answer removed the input being left, its
    // successor now stands at i.
    const AssistantMode mode = state().mode;
    const std::vector<AssistantInput> before = state().inputOrder;
    const std::vector<AssistantInput> order = getInputOrder(mode);
    const bool leftStillThere = i >= 0 && std::size_t(i) < before.size() && std::size_t(i) < order.size() &&
                                order[std::size_t(i)] == before[std::size_t(i)];
    const bool removed = i >= 0 && std::size_t(i) < before.size() && !leftStillThere;
    // 4.
    const int j = backButtonPressed ? i - 1 : (removed ? i : i + 1);
    emitCopy({.inputOrder = order, .currentInputIndex = j, .inputTransitioning = true});
    // 7.
    const QPointer<AssistantCubit> alive(this);  // the coach can go while this waits
    co_await sleepFor(s_.timings.stepOutWait, scheduler_);
    if (!alive || isClosed()) co_return;
    // 8.
    if (mode == AssistantMode::onboarding && !backButtonPressed)
        Q_EMIT confettiRequested(40, 1.0, {QStringLiteral("tealAccent"), QStringLiteral("greenAccent")});
    // 9.
    const double progress = order.empty() ? 0.0 : std::clamp(double(j) / double(order.size()), 0.0, 1.0);
    emitCopy({.progress = progress});
    // 10.
    co_await sleepFor(s_.timings.stepInWait, scheduler_);
    if (!alive || isClosed()) co_return;
    // 11.
    if (j >= 0 && j < int(order.size())) {
        const AssistantInput next = order[std::size_t(j)];
        updateHideFlagsForInput(next);
        if (onboardingFlow && !backButtonPressed && s_.notifications) {
            auto updated = s_.notifications->updateOnboardingLiveActivity(j, onboardingStepLabel(next),
                                                                          liveActivityFirstName(), int(order.size()));
            co_await std::move(updated);
            if (isClosed()) co_return;
        }
        if (mode == AssistantMode::postOnboarding && j == int(order.size()) - 1)
            s_.prefs->setBool(QStringLiteral("post_onboarding_completed"), true);
        AssistantStreamInputPtr item;
        try {
            item = returnInputFromType(next);
        } catch (const std::exception &e) {
            flowLog(QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
            deactivate();
            co_return;
        }
        emitCopy({.inputStream = replaceAllInStream<AssistantStreamInput>({item}), .inputTransitioning = false});
        haptics_.mediumImpact();
        co_return;
    }
    // 12. Past the last input.
    switch (mode) {
    case AssistantMode::chat: {
        const SupplementaryDataPtr data = state().supplementaryData;
        const bool *isAudio = supplementaryValue<bool>(data, QStringLiteral("chat_message_is_audio"));
        const QString *message = supplementaryValue<QString>(data, QStringLiteral("chat_message"));
        processChatAction(isAudio && *isAudio, message ? *message : QString());
        break;
    }
    case AssistantMode::nutritionCamera: {
        const SupplementaryDataPtr data = state().supplementaryData;
        const QString *note = supplementaryValue<QString>(data, QStringLiteral("additional_info"));
        const QString *image = supplementaryValue<QString>(data, QStringLiteral("image"));
        const bool *isAudio = supplementaryValue<bool>(data, QStringLiteral("additional_info_is_audio"));
        analyzeImageForNutrition(note ? std::optional<QString>(*note) : std::nullopt,
                                 image ? std::optional<QString>(*image) : std::nullopt, isAudio && *isAudio);
        break;
    }
    case AssistantMode::workoutCompleted:
        deactivate();
        s_.navigation->navigateTo(kAchievementsRoute);
        break;
    case AssistantMode::guidedWorkout:
        runGuarded(this, QStringLiteral("AssistantCubit.completeGuidedWorkout"), &AssistantCubit::completeGuidedWorkout,
                   state().onboardingInformation);
        break;
    case AssistantMode::guidedWorkoutPlan:
        runGuarded(this, QStringLiteral("AssistantCubit.completeWorkoutPlan"), &AssistantCubit::completeWorkoutPlan,
                   state().onboardingInformation);
        break;
    case AssistantMode::guidedNutritionPlan:
        runGuarded(this, QStringLiteral("AssistantCubit.completeNutritionPlan"), &AssistantCubit::completeNutritionPlan,
                   state().onboardingInformation);
        break;
    case AssistantMode::onboarding:
    case AssistantMode::postOnboarding:
        runGuarded(this, QStringLiteral("AssistantCubit.finishOnboardingFlow"), &AssistantCubit::finishOnboardingFlow,
                   mode, state().onboardingInformation);
        break;
    default: deactivate(); break;
    }
}

// ---- the catalogue -------------------------------------------------------------------

QString AssistantCubit::nameInRecord() const {
    return state().onboardingInformation ? state().onboardingInformation->firstName : QString();
}

AssistantStreamInputPtr AssistantCubit::returnInputFromType(AssistantInput input) {
    const AppLocalizations &l = Translations();
    switch (input) {
    case AssistantInput::chat: {
        auto item = std::make_shared<AssistantStreamChatInput>(
            QString(),
            QStringList{l.workout_creation_example(), l.workout_modification_example(),
                        l.nutrition_tracking_action_example(), l.general_chat_example(), l.general_chat_example_2(),
                        l.general_chat_example_3(), l.workout_creation_example_2(), l.workout_creation_example_3()},
            l.assistant_general_question(nameInRecord()));
        item->allowVoiceInput = true;
        item->answer = AnswerWrite{
            .shape = {.kind = AnswerValue::Kind::map},
            .write =
                [this](const AnswerValue &value) {
                    const AnswerValue *text = value.entry(QStringLiteral("text"));
                    const AnswerValue *audio = value.entry(QStringLiteral("isAudio"));
                    if (!text) throw WrongAnswerKind("a chat answer needs its \"text\"");
                    const QString message = text->asText();
                    const bool isAudio = audio ? audio->asFlag() : false;
                    // Written in place: the mode is always opened with a map.
                    if (SupplementaryDataPtr data = state().supplementaryData) {
                        (*data)[QStringLiteral("chat_message")] = message;
                        (*data)[QStringLiteral("chat_message_is_audio")] = isAudio;
                    }
                    goToNextInput();
                },
        };
        return item;
    }
    case AssistantInput::unauthenticated: {
        auto item = std::make_shared<AssistantStreamButtonsInput>(
            std::vector<AssistantButtonItem>{
                {l.contact_us(), std::nullopt, AnswerValue::enumeration(QStringLiteral("AssistantInput"),
                                                                        storedName(AssistantInput::unauthenticated))}},
            false, l.unauthenticated_chat_message(nameInRecord()), AssistantInput::unauthenticated);
        item->onNextPressed = [this] { deactivate(); };
        item->answer = AnswerWrite{
            .shape = {.kind = AnswerValue::Kind::enumeration, .enumType = QStringLiteral("AssistantInput")},
            .write =
                [this](const AnswerValue &) {
                    if (s_.feedback) s_.feedback->askQuestion();
                    deactivate();
                },
        };
        return item;
    }
    case AssistantInput::nutritionCamera: {
        // The food camera: its capture (the photo, an optional note and
        // whether the note is a recording) is written into the mode's map in
        // place, then the flow ends in the photo turn.
        auto item = std::make_shared<AssistantStreamCustomInput>(input, QStringLiteral("NutritionCamera"));
        item->viewParameters = {{QStringLiteral("demoMode"), false}};
        item->answer = AnswerWrite{
            .shape = {.kind = AnswerValue::Kind::map},
            .write =
                [this](const AnswerValue &value) {
                    const AnswerValue *image = value.entry(QStringLiteral("image"));
                    if (!image) throw WrongAnswerKind("a food camera capture needs its \"image\"");
                    const AnswerValue *note = value.entry(QStringLiteral("additional_info"));
                    const AnswerValue *isAudio = value.entry(QStringLiteral("additional_info_is_audio"));
                    if (SupplementaryDataPtr data = state().supplementaryData) {
                        (*data)[QStringLiteral("image")] = image->asText();
                        if (note) (*data)[QStringLiteral("additional_info")] = note->asText();
                        else data->erase(QStringLiteral("additional_info"));
                        (*data)[QStringLiteral("additional_info_is_audio")] = isAudio ? isAudio->asFlag() : false;
                    }
                    goToNextInput();
                },
        };
        return item;
    }
    case AssistantInput::workoutCompleted: {
        auto item = std::make_shared<AssistantStreamCustomInput>(input, QStringLiteral("workoutCompleted"));
        item->onNextPressed = [this] { goToNextInput(); };
        return item;
    }
    case AssistantInput::textInput:
        throw std::logic_error(("Unhandled AssistantInput: " + storedName(input)).toStdString());
    default: return catalogueInput(input);
    }
}

}  // namespace korvella
