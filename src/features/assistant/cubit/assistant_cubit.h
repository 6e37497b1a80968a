#pragma once

// The coach's one app-wide state holder: opening it in a mode (toggle),
// closing it, sizing and placing the closed character for each page, the feed
// operations every flow uses, the chat turn with its chips and the daily
// briefing, and the question-flow engine with its inputs. Every wait goes
// through the injected scheduler and frame scheduler and is followed by the
// closed check.

#include "core/change_notifier.h"
#include "core/cubit.h"
#include "core/json.h"
#include "core/single_flight.h"
#include "features/assistant/cubit/assistant_feed_model.h"
#include "features/assistant/cubit/assistant_state.h"
#include "features/assistant/cubit/coach_navigation_protocol.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/assistant/cubit/coach_timings.h"
#include "features/assistant/cubit/coach_user_writes_protocol.h"
#include "features/assistant/cubit/daily_briefing_coach_protocol.h"
#include "features/assistant/cubit/nutrition_coach_protocol.h"
#include "features/assistant/cubit/workout_completed_coach_protocol.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "features/assistant/domain/gemini/gemini_failure_classification.h"
#include "features/assistant/domain/persistence/assistant_conversation.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_controller_protocol.h"
#include "services/analytics/kv_analytics_event.h"
#include "ui/ai_text_box/coach_busy_protocol.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AlertProtocol;
class CloudIdentity;
class FileStorage;
class CloudFunctions;
class ConversationPersistence;
class RandomSource;
class AnalyticsServiceProtocol;
class Clock;
class CrashReporterProtocol;
class FeedbackServiceProtocol;
class FrameScheduler;
class GeminiChatService;
class GeminiChatStream;
class GeminiResponse;
class GenerativeModelClient;
class Haptics;
class IdGenerator;
class NotificationServiceProtocol;
class RemoteValuesServiceProtocol;
class RichCardFactoryProtocol;
class Scheduler;
class SharedPrefs;
class UserEquipmentProfileServiceProtocol;
class WorkoutPlanServiceProtocol;
class AssistantCubit;

// The coach's answer to the account pages (status, show, hide, tap) and to
// the AI text boxes (busy), as objects the holder owns.
class AssistantPresence : public CoachPresenceProtocol {
    Q_OBJECT
public:
    explicit AssistantPresence(AssistantCubit &coach);
    AssistantStatus status() const override;
    void showHiddenAssistant() override;
    void hideAssistant() override;
    void onTapAssistant() override;
    bool canOpen(AssistantMode mode) const override;
    void invalidateGeminiService() override;

private:
    AssistantCubit &coach_;
};

class AssistantBusy : public CoachBusyProtocol {
    Q_OBJECT
public:
    explicit AssistantBusy(AssistantCubit &coach);
    bool isWorking() const override;

private:
    AssistantCubit &coach_;
};

class AssistantCubit : public Cubit<AssistantState>,
                       public DailyBriefingCoachProtocol,
                       public WorkoutCompletedCoachProtocol,
                       public WorkoutEditCoachProtocol,
                       public NutritionCoachProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created once by the app root")
    KORVELLA_STATE_PROPERTY(bool, isActive, s.isActive())
    KORVELLA_STATE_PROPERTY(QString, status, storedName(s.status))
    KORVELLA_STATE_PROPERTY(QString, mode, storedName(s.mode))
    KORVELLA_STATE_PROPERTY(bool, isHidden, s.isHidden())
    KORVELLA_STATE_PROPERTY(bool, isLoading, s.isLoading())
    KORVELLA_STATE_PROPERTY(bool, isWorking, s.isWorking)
    KORVELLA_STATE_PROPERTY(bool, floatRight, s.floatRight)
    KORVELLA_STATE_PROPERTY(double, characterSize, s.assistantCharacterSize)
    KORVELLA_STATE_PROPERTY(double, bottomMargin, s.bottomMargin)
    KORVELLA_STATE_PROPERTY(double, progress, s.progress)
    KORVELLA_STATE_PROPERTY(double, loadingProgress, s.loadingProgress)
    KORVELLA_STATE_PROPERTY(bool, inputTransitioning, s.inputTransitioning)
    KORVELLA_STATE_PROPERTY(bool, showNextButton, s.showNextButton && s.isActive() && !s.inputStream.empty())
    KORVELLA_STATE_PROPERTY(bool, showBackButton, s.currentInputIndex > 0 && !s.inputOrder.empty())
    KORVELLA_STATE_PROPERTY(int, currentInputIndex, s.currentInputIndex)
    KORVELLA_STATE_PROPERTY(bool, hideCloseButton, flagIn(s, QStringLiteral("hide_close_button")))
    KORVELLA_STATE_PROPERTY(bool, hideTopBar, flagIn(s, QStringLiteral("hide_top_bar")))
    Q_PROPERTY(QStringList suggestedChips READ suggestedChips NOTIFY suggestedChipsChanged)
    Q_PROPERTY(bool modelConfigured READ modelConfigured CONSTANT)
    Q_PROPERTY(bool hasPendingPhoto READ hasPendingPhoto NOTIFY hasPendingPhotoChanged)
    Q_PROPERTY(korvella::AssistantFeedModel *answerFeed READ answerFeed CONSTANT)
    Q_PROPERTY(korvella::AssistantFeedModel *inputFeed READ inputFeed CONSTANT)

public:
    static constexpr qint64 kMaxVoiceBytes = 25LL * 1024 * 1024;
    static constexpr qint64 kMaxPhotoBytes = 10LL * 1024 * 1024;

    struct Services {
        AlertProtocol *alert = nullptr;                 // required
        CoachNavigationProtocol *navigation = nullptr;  // required
        CoachAppStateProtocol *appState = nullptr;      // required
        CoachSessionProtocol *session = nullptr;        // none: no session ever runs
        AnalyticsServiceProtocol *analytics = nullptr;
        NotificationServiceProtocol *notifications = nullptr;
        FeedbackServiceProtocol *feedback = nullptr;
        CrashReporterProtocol *crashReporter = nullptr;
        RemoteValuesServiceProtocol *remoteValues = nullptr;
        SharedPrefs *prefs = nullptr;  // required
        // The chat service's services (users is required).
        GeminiToolHandler::Services tools;
        GenerativeModelClient *modelClient = nullptr;  // none: not configured
        RichCardFactoryProtocol *cardFactory = nullptr;
        Haptics *haptics = nullptr;          // required
        Scheduler *scheduler = nullptr;      // appScheduler() when null
        FrameScheduler *frames = nullptr;    // required
        Clock *clock = nullptr;              // appClock() when null
        IdGenerator *ids = nullptr;          // appIdGenerator() when null
        // The folder a voice recording must lie in (the app-private temporary folder).
        QString recordingsDir;
        // Whether a local user without an account is sent to sign up from every page.
        std::function<bool()> signUpRedirect;
        // Whether the user agreed to be identified in the analytics (none: not).
        std::function<bool()> trackingConsent;
        CoachTimings timings;
        // The backend's callable functions (the cloud fallbacks); none: every
        // call fails as "unavailable".
        CloudFunctions *functions = nullptr;
        // Picks the stored conversations' document ids (an entropy source when null).
        RandomSource *random = nullptr;
        // The food-photo turn: the backend's file storage and who is signed
        // in to the backend (none: no upload), and whether a nutrition
        // service that stores day logs is registered (none: it is not, so
        // the food camera does not open: its answer could not be logged).
        std::function<FileStorage *()> storage;  // looked up at the first upload
        const CloudIdentity *cloudIdentity = nullptr;
        std::function<bool()> nutritionLogging;
        // How a turn (the chat turn, the food-photo turn) sends its message
        // through the chat service; none: the service's own
        // sendStreamingWithTracking. A replacement hands back a stream that
        // keeps GeminiChatStream's contract, not started.
        std::function<std::shared_ptr<GeminiChatStream>(GeminiChatService &service, QString message,
                                                        std::optional<QByteArray> image,
                                                        std::optional<QByteArray> audio)>
            chatSend;
        // The onboarding completions' user writes; none: they fail.
        CoachUserWritesProtocol *userWrites = nullptr;
        // The conversational onboarding's controllers and draft; none: the mode cannot open.
        ConversationalOnboardingControllerFactory *onboardingControllers = nullptr;
        ConversationalOnboardingDraftStorage *onboardingDraft = nullptr;
    };

    explicit AssistantCubit(Services services, QObject *parent = nullptr);
    ~AssistantCubit() override;

    static AssistantState initialState(const UserServiceProtocol &users, const SharedPrefs &prefs);

    // ---- modes and visibility ----
    // Opens the coach in `mode` with the opening data. `none` and
    // `workoutCreation` throw std::logic_error; the modes still to come log
    // that they are not available and change nothing.
    void toggle(AssistantMode mode, SupplementaryDataPtr data = nullptr);
    // Whether opening `mode` does what it says in this build.
    bool canOpen(AssistantMode mode) const override;
    Q_INVOKABLE bool canOpenMode(const QString &mode) const;
    Q_INVOKABLE void onTapAssistant();
    Q_INVOKABLE void deactivate();
    Q_INVOKABLE void showHiddenAssistant();
    Q_INVOKABLE void hideAssistant();
    void showLoading();
    void showWorkoutCompleted(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) override;
    void alignAssistant(const CoachPlace &place);
    Q_INVOKABLE void refreshInputFeed();

    // ---- feeds ----
    void addToAnswerStream(std::vector<AssistantStreamAnswerPtr> items);
    void addBotMessage(const QString &text);
    void loadAnswer(AssistantStreamAnswerPtr answer, const AssistantStreamAnswerPtr &bubble);
    std::shared_ptr<EmptyAssistantStreamAnswer> loadEmptyAnswer(const QString &question, bool isAudio,
                                                                std::optional<QString> inputImage = std::nullopt);
    void scrollToAnswer();
    void scrollToTopOfAnswer(AssistantStreamAnswerPtr answer);
    // What the answer feed's view reports for the scroll computations.
    Q_INVOKABLE void reportAnswerFeedGeometry(bool onScreen, double viewportHeight, double maxScrollExtent);
    Q_INVOKABLE void reportItemHeight(const QString &key, double height);

    // ---- typed answers ----
    // Runs the answer write of the feed item with `key`. Refused (false, and
    // logged) when no item of either feed has the key, the item takes no
    // answer, or the value is of the wrong kind; a refused answer changes nothing.
    bool answer(const QString &key, const AnswerValue &value);
    Q_INVOKABLE bool answerText(const QString &key, const QString &text, bool isAudio);
    Q_INVOKABLE bool chooseButton(const QString &key, int buttonIndex);

    // ---- the chat turn ----
    // One turn: `text` is the message, or with `isAudio` the recording's path.
    Q_INVOKABLE void processChatAction(bool isAudio, const QString &text);
    void invalidateGeminiService();
    QCoro::Task<void> triggerDailyBriefing() override;
    QStringList suggestedChips() const;
    Q_INVOKABLE void tapChip(const QString &chip);
    static MealType detectMealType(const QDateTime &localNow);
    Q_INVOKABLE void notifyMealLogged();
    // The photo for the next turn; a file over 10 MB or unreadable is refused.
    Q_INVOKABLE bool setPendingChatPhoto(const QString &path);
    Q_INVOKABLE void clearPendingChatPhoto();
    bool hasPendingPhoto() const { return pendingImageBytes_.has_value(); }
    bool modelConfigured() const;
    GeminiChatService *geminiService() const { return geminiService_.get(); }

    // ---- the food-photo turn (assistant_food_photo.cpp) ----
    // One photo turn over the photo's file; `additionalText` is the user's
    // note, or with `isAudio` the recording's path. Closing the coach does
    // not stop it.
    void analyzeImageForNutrition(std::optional<QString> additionalText, std::optional<QString> photo, bool isAudio);
    // The answer feed's text bar in nutritionCamera mode: a photo turn over
    // the supplementary "image" with the text as its note.
    Q_INVOKABLE void sendFoodPhotoNote(const QString &text, bool isAudio);
    // Opens the food camera for the meal of the hour of today's day log.
    Q_INVOKABLE void snapMealFromChat();
    // The photo in the backend's storage under "food_images/"; its download
    // address. Fails when signed out, on a step past 12 s, or on any error.
    QCoro::Task<QString> uploadTemporaryFile(QString photo);
    QCoro::Task<QString> uploadTemporaryImage(QString photo);
    // What the model is asked about a food photo.
    static QString foodPhotoPrompt(const std::optional<QString> &additionalText, bool voiceNote);

    // ---- the question flows ----
    std::vector<AssistantInput> getInputOrder(AssistantMode mode) const;
    static std::vector<AssistantInput> getWorkoutInputOrder();
    static std::vector<AssistantInput> getWorkoutPlanInputOrder(const OnboardingInformation *record);
    static std::vector<AssistantInput> getNutritionPlanInputOrder(const OnboardingInformation *record);
    std::vector<AssistantInput> getOnboardingInputOrder() const;
    Q_INVOKABLE void goToNextInput(bool backButtonPressed = false);
    Q_INVOKABLE void showNextButtonNow();
    // A shown screen's own Next (its timers, its drawing): taken only while
    // no step change runs, for the screen asking then is the one on its way
    // out, and its Next would stand on the step that comes in.
    void showNextButtonForShownScreen();
    Q_INVOKABLE void hideNextButton();
    Q_INVOKABLE void pressNext();
    // The item of one input value; throws std::logic_error "Unhandled
    // AssistantInput: <value>" for a value without an entry.
    AssistantStreamInputPtr returnInputFromType(AssistantInput input);
    // The diet styles offered for a training goal (none: the general list).
    static std::vector<NutritionNutrientRatio> filteredDietOptions(std::optional<GoalType> goal);
    // The equipment kinds ticked as a profile: bodyweight alone gives the
    // built-in "no_equipment"; otherwise a copy of the all-equipment profile
    // without the kinds left unticked, as "My Equipment Profile" under a new
    // id. Null without an equipment profile service.
    std::shared_ptr<UserEquipmentProfile> buildEquipmentProfile(const std::vector<OnboardingEquipment> &selection);
    // The tour's food camera gives way to the demo result.
    void showDemoNutritionResults();
    // The ends of the guided workout and workout-plan flows.
    GuardedTask completeGuidedWorkout(OnboardingInformationPtr record);
    GuardedTask completeWorkoutPlan(OnboardingInformationPtr record);

    // ---- the onboarding modes and their completions (assistant_onboarding_modes.cpp) ----
    GuardedTask completeNutritionPlan(OnboardingInformationPtr record);
    GuardedTask completeOnboarding(OnboardingInformationPtr record);
    GuardedTask completePostOnboarding(OnboardingInformationPtr record);
    // Opens the post-onboarding tour with `data` over the hide flags.
    void startPostOnboarding(SupplementaryDataPtr data);

    // ---- the conversational onboarding host (assistant_onboarding_host.cpp) ----
    // One answer of an onboarding step (its inline controls or the text bar).
    void onConversationalOnboardingStepAnswered(const QString &stepId, const AnswerValue &value);
    // The text bar's submitted text, for the step it answers; false when no step takes it.
    Q_INVOKABLE bool answerOnboardingTextBar(const QString &text);
    // Cuts the feed back to the step's question and asks the step again.
    Q_INVOKABLE void rewindOnboardingToStep(const QString &stepId);
    // The plan reveal card's reasons: goal, split, equipment, injuries.
    static QStringList onboardingPlanReasons(const OnboardingInformation &record);
    const ConversationalOnboardingExperiment &onboardingExperiment() const { return onboardingExperiment_; }
    bool hasOnboardingController() const { return onboardingController_ != nullptr; }

    // ---- the workout editor's interface ----
    QCoro::Task<void> adjustWorkoutDuration(int minutes, std::shared_ptr<Workout> workout) override;
    QCoro::Task<void> adjustTargetEquipmentProfile(bool forWholePlan, std::shared_ptr<UserEquipmentProfile> profile,
                                                   std::shared_ptr<Workout> workout) override;
    QCoro::Task<void> adjustTargetMusclesInWorkout(std::vector<SplitCategory> muscles,
                                                   std::shared_ptr<Workout> workout) override;
    // The plan settings' regenerations (assistant_plan_adjustments.cpp).
    QCoro::Task<void> adjustWorkoutPlanGoal(GoalType goal, std::shared_ptr<WorkoutPlan> plan) override;
    QCoro::Task<void> adjustWorkoutPlanDifficulty(ExperienceLevel level, std::shared_ptr<WorkoutPlan> plan) override;
    QCoro::Task<void> adjustDynamicWorkoutPlanTargetMuscles(std::vector<SplitCategory> muscles,
                                                            std::shared_ptr<WorkoutPlan> plan) override;
    void toggle(AssistantMode mode, WorkoutModificationRequest request) override;
    void toggleFoodLogging(AssistantMode mode, QString description, bool isAudio, std::shared_ptr<MealLogItem> meal,
                           std::shared_ptr<NutritionDayLogItem> dayLog) override;
    void openGuidedWorkout(WeekDay day) override;

    // ---- the nutrition screens' interface ----
    void openGuidedNutritionPlan() override;
    // In the open chat the question is the next turn; otherwise the chat
    // opens first and sends it once it has settled. An empty text changes
    // nothing; a question the coach cannot take is logged and dropped (a
    // recording's file deleted).
    void askInChat(QString question, bool isAudio) override;
    void openNutritionCamera(std::shared_ptr<MealLogItem> meal, std::shared_ptr<NutritionDayLogItem> dayLog) override;
    void describeFood(QString description, bool isAudio, std::shared_ptr<MealLogItem> meal,
                      std::shared_ptr<NutritionDayLogItem> dayLog) override;
    // From QML: the opening data as a map of texts and flags.
    Q_INVOKABLE void toggleMode(const QString &mode, const QVariantMap &data = {});

    // ---- stored conversations (assistant_conversations.cpp) ----
    // Makes a stored conversation the current chat: its answers in the feed,
    // its messages the model's history; later turns append to it.
    QCoro::Task<void> resumeConversation(AssistantConversation conversation);
    // Cuts the chat back to the answer at `index` and sends `text` as a new
    // turn of the same stored conversation.
    QCoro::Task<void> editMessage(int index, QString text);
    // A fresh chat service and session; the next stored turn starts a new conversation.
    QCoro::Task<void> startNewConversation();
    // The store of the signed-in user; null without a user id.
    QCoro::Task<std::shared_ptr<ConversationPersistence>> getConversationPersistence();
    std::optional<QString> currentConversationId() const { return currentConversationId_; }

    AssistantFeedModel *answerFeed() { return &answerFeed_; }
    AssistantFeedModel *inputFeed() { return &inputFeed_; }
    CoachPresenceProtocol &presence() { return presence_; }
    CoachBusyProtocol &busy() { return busy_; }
    const CoachTimings &timings() const { return s_.timings; }

Q_SIGNALS:
    void suggestedChipsChanged();
    void hasPendingPhotoChanged();
    // Asks the answer feed (drawn reversed: offset 0 is the newest item) or
    // the input feed to scroll.
    void answerFeedScrollRequested(double offset, int durationMs, const QString &curve);
    void inputFeedScrollRequested(double offset, int durationMs);
    // Asks the frame to take the focus from the overlay's focus scope.
    void overlayFocusDropRequested();
    // A confetti burst over the app: `particles` circles at `scale`, in `colours`.
    void confettiRequested(int particles, double scale, const QStringList &colours);

protected:
    void stateChanged(const AssistantState &before, const AssistantState &after) override;
    void onClose() override;

private:
    friend struct AssistantCubitBenchProbe;  // the streaming benchmark
    // One streamed snapshot of the answer: it takes the loading bubble's
    // place (its key and question) in an open coach's feed.
    void showPartialAnswer(const QString &bubbleKey, const std::optional<QString> &question, const QString &text);
    // The stream of one turn's message, not started (Services::chatSend).
    std::shared_ptr<GeminiChatStream> sendThroughChat(GeminiChatService &service, QString message,
                                                      std::optional<QByteArray> image,
                                                      std::optional<QByteArray> audio) const;
    static bool flagIn(const AssistantState &s, const QString &key);
    bool signedInOrLocal() const;
    void emitCopy(const AssistantState::Changes &changes);
    void onPlaceChanged(const CoachPlace &place);
    void onSessionChanged();
    bool sessionRunning() const;
    OnboardingInformationPtr informationFromUser() const;
    std::vector<AssistantStreamInputPtr> addFirstInputFeed(AssistantInput input);
    // After the opening's wait: the opened state with its first input, the
    // opener's flags and data back. While the coach still shows that mode,
    // what came during the wait (an answer already asked for, the Next button
    // of a view already drawn) stays.
    void settleOpening(const AssistantState &open, std::vector<AssistantStreamInputPtr> feed);
    void updateHideFlagsForInput(AssistantInput input);
    QString nameInRecord() const;
    void logNotAvailable(AssistantMode mode, const char *what) const;
    bool requestActive(const QString &id) const { return activeRequestIds_.contains(id); }
    void afterNextFrame(std::function<void()> work);
    // The input catalogue's entries beyond the single-input modes.
    AssistantStreamInputPtr catalogueInput(AssistantInput input);
    AssistantStreamInputPtr questionnaireInput(AssistantInput input);
    // Runs `write` on the answers record when there is one.
    void writeToRecord(const std::function<void(OnboardingInformation &)> &write);
    // An onboarding answer event under its own name, with "user_name" unless told not to.
    void logOnboardingAnswer(const QString &name, Json parameters, bool withName = true);
    QCoro::Task<void> openGuidedFlow(AssistantMode mode, SupplementaryDataPtr data);
    GuardedTask demoNutritionTask();
    // The loading display of a completion, and its failure: the coach
    // closes and the app-wide alert tells.
    void showCompletionLoading();
    void failCompletion(const char *step, const QString &reason);
    GuardedTask remindersNextTask();
    GuardedTask reviewRequestNextTask();
    // ---- the onboarding modes (assistant_onboarding_modes.cpp) ----
    QCoro::Task<void> openOnboardingFlow(AssistantMode mode, SupplementaryDataPtr data);
    QCoro::Task<void> openConversationalOnboarding(SupplementaryDataPtr data);
    // The first name the onboarding Live Activity shows.
    QString liveActivityFirstName() const;
    // goToNextInput's parts of the questionnaire and the tour.
    void logOnboardingStep(int index);
    // Past the last input of the questionnaire or the tour: the sign-up check, then the completion.
    GuardedTask finishOnboardingFlow(AssistantMode mode, OnboardingInformationPtr record);
    void revertToLastStepAndStopTransition();
    // The record's weight (70 kg male, 55 kg otherwise when it has none) and target weight.
    void writeWeightsFromRecord(const OnboardingInformation &record, const char *caller);
    // The nutrition plan of the current user from the record's answers.
    QCoro::Task<void> generateNutritionPlanFrom(const OnboardingInformation &record);
    void checkAndTriggerPostOnboardingIfNeeded();
    GuardedTask tourCheckTask();
    // ---- the conversational onboarding host (assistant_onboarding_host.cpp) ----
    ConversationalOnboardingCallbacks onboardingCallbacks();
    void onConversationalOnboardingItems(std::vector<AssistantStreamAnswerPtr> items);
    void onRemoveConversationalOnboardingItems(const std::function<bool(const AssistantStreamAnswer &)> &predicate);
    void onConversationalOnboardingTextInput(std::optional<QString> stepId, std::optional<QString> placeholder,
                                             std::optional<QStringList> autofillHints);
    void onConversationalOnboardingComplete(OnboardingInformationPtr record);
    void logConversationalOnboardingEvent(KVAnalyticsEvent event, const QString &stepId, int stepIndex, int totalSteps);
    void disposeOnboardingController();
    void deactivateStreamInput(const QString &stepId);
    GuardedTask runPostBuildFlow(OnboardingInformationPtr record);
    GuardedTask planContinueTask();
    void emitGetStartedStep();
    static QString ctaMessage(TrainerPersonality personality);
    GuardedTask finalizeAndNavigateHome(OnboardingInformationPtr record);
    std::unique_ptr<ConversationalOnboardingControllerProtocol> onboardingController_;
    ConversationalOnboardingExperiment onboardingExperiment_;
    QMetaObject::Connection tourCheckListener_;

    GuardedTask toggleTask(AssistantMode mode, SupplementaryDataPtr data);
    GuardedTask chatTurn(bool isAudio, QString text);
    GuardedTask nextInputTask(bool backButtonPressed);
    GuardedTask briefingTurn();

    // What a failed chat turn knew of itself, for its cloud fallbacks.
    struct TurnFacts {
        QString text;
        bool image = false;
        bool mealContext = false;
        bool workout = false;
        bool voice = false;
        bool foodLogged = false;  // log_food ran and succeeded in the failed send
    };
    // The turn's failure path: logs and records the failure and drops the
    // chat service. The classification when the failure may still be
    // answered (the cloud fallbacks, then showTurnFailure), none when it was
    // shown already.
    std::optional<GeminiFailureClassification> handleTurnFailure(std::exception_ptr error, bool isTimeout,
                                                                 const AssistantStreamAnswerPtr &bubble);
    void showTurnFailure(const GeminiFailureClassification &c, std::exception_ptr error,
                         const QString &surface = QStringLiteral("assistant_chat"));
    // ---- the food-photo turn ----
    struct PendingUpload;
    GuardedTask foodPhotoTurn(std::optional<QString> additionalText, std::optional<QString> photo, bool isAudio);
    GuardedTask uploadTask(QString photo, std::shared_ptr<PendingUpload> pending);
    // The address, or none (logged and reported); never fails.
    QCoro::Task<std::optional<QString>> uploadTemporaryImageBestEffort(QString photo);
    QCoro::Task<bool> tryCloudFoodPhotoFallback(std::optional<QString> additionalText, GeminiFailureClassification c,
                                                AssistantStreamAnswerPtr bubble, std::shared_ptr<PendingUpload> pending,
                                                std::exception_ptr error);
    // ---- the cloud fallbacks (assistant_cloud_fallbacks.cpp) ----
    // Each fallback is its request (none: it does not apply), the call,
    // awaited by the turn itself, and its end (true: it answered the turn).
    struct FunctionOutcome {
        Json result;
        std::exception_ptr error;
    };
    // Never fails: a failed call is its outcome's error.
    static QCoro::Task<FunctionOutcome> callFunction(CloudFunctions *functions, QString name, Json data,
                                                     std::chrono::milliseconds limit);
    std::optional<Json> foodDescriptionFallbackRequest(const GeminiFailureClassification &c,
                                                       const AssistantStreamAnswerPtr &bubble, const TurnFacts &facts);
    bool finishFoodDescriptionFallback(const GeminiFailureClassification &c, const AssistantStreamAnswerPtr &bubble,
                                       const QString &userText, std::exception_ptr error,
                                       const FunctionOutcome &outcome);
    std::optional<Json> generalChatFallbackRequest(const GeminiFailureClassification &c,
                                                   const AssistantStreamAnswerPtr &bubble, const TurnFacts &facts);
    bool finishGeneralChatFallback(const GeminiFailureClassification &c, const AssistantStreamAnswerPtr &bubble,
                                   const QString &userText, std::exception_ptr error, const FunctionOutcome &outcome);
    void logRecovered(const GeminiFailureClassification &c, std::exception_ptr error, const char *surface,
                      const char *recovered);
    void recordFallbackFailure(const QString &line, const QString &reason, std::exception_ptr error);
    // ---- the plan adjustments ----
    WorkoutPlanServiceProtocol &planService() const;
    std::shared_ptr<UserEquipmentProfile> profileFor(const QString &profileId) const;
    void finishAdjustment(const QString &route);
    // A failed adjustment: reported, the coach closed, the alert shown.
    void failAdjustment(std::exception_ptr error);
    // ---- stored conversations ----
    // Stores a shown turn (not awaited; a failure is logged and dropped).
    void persistConversationMessage(const QString &userText, const GeminiResponse &response);
    GuardedTask persistTask(std::shared_ptr<ConversationPersistence> store, QString userText,
                            ConversationMessage answer, QDateTime time);
    static ConversationMessage buildPersistedAssistantMessage(const GeminiResponse &response, const QDateTime &time);
    AssistantStreamAnswerPtr rebuildAnswerFromMessage(std::optional<QString> question,
                                                      const ConversationMessage *message);
    std::shared_ptr<ConversationPersistence> storeFor(const std::optional<QString> &userId) const;
    std::shared_ptr<ConversationPersistence> conversationPersistence_;
    std::optional<QString> currentConversationId_;
public:
    // The user's profile as the backend's chat function reads it.
    Json currentUserInformationDictionary() const;
    // A string-keyed copy of a function's result when it is a map, else an empty map.
    static Json callableDataAsMap(const Json &data);
private:
    void showAiErrorDialog(const QString &message, const QString &code, std::exception_ptr error,
                           const QString &surface);
    void replaceLoadingBubbleWithAiError(const AssistantStreamAnswerPtr &bubble, const QString &message);
    QByteArray readRecording(const QString &path) const;
    // Deletes a recording nobody takes, when it is one of ours (in the
    // app-private temporary folder); any other path is left alone.
    void dropRecording(const QString &path) const;
    AssistantStreamAnswerPtr answerFromResponse(const GeminiResponse &response,
                                                const AssistantStreamAnswerPtr &bubble);
    QStringList dietChips() const;
    QStringList bodyChips() const;
    QStringList chipsFor(const AssistantState &s, int hour) const;

    Services s_;
    Haptics &haptics_;
    Scheduler &scheduler_;
    Clock &clock_;
    IdGenerator &ids_;
    AssistantPresence presence_;
    AssistantBusy busy_;
    AssistantFeedModel answerFeed_;
    AssistantFeedModel inputFeed_;
    QMetaObject::Connection navigationSubscription_;
    QMetaObject::Connection workoutSessionSubscription_;
    QMetaObject::Connection appCubitSubscription_;
    QSet<QString> activeRequestIds_;

    struct ChatServiceInit {
        std::shared_ptr<GeminiChatService> service;
        std::exception_ptr error;
        std::optional<QString> userId;  // the user the service was built for
    };
    // The chat service's build, run once for all who wait (its captures by value).
    SingleFlight<ChatServiceInit>::Operation chatServiceBuild() const;
    // Keeps a finished build (unless dropped meanwhile); rethrows its failure.
    void adoptChatService(const ChatServiceInit &result, int generation);
    std::shared_ptr<GeminiChatService> geminiService_;
    SingleFlight<ChatServiceInit> geminiInit_;
    int geminiGeneration_ = 0;
    std::optional<QByteArray> pendingImageBytes_;
    bool mealLoggedFromChat_ = false;
    // The review request's Continue is running (its request and its wait).
    bool reviewRequestRunning_ = false;
    // What the answer feed's view last reported.
    bool answerFeedOnScreen_ = false;
    double answerViewport_ = 0;
    double answerMaxScroll_ = 0;
    QHash<QString, double> itemHeights_;
    // The chips as last signalled, and the hour they were computed for.
    QStringList lastChips_;
    std::unique_ptr<ScheduledTask> hourTimer_;
    QMetaObject::Connection userListener_;  // the plan's chips follow the user record
    void scheduleHourBoundary();
    void refreshChips();
};

}  // namespace korvella
