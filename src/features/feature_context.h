#pragma once

// What every feature's page registration may use: the app-wide services and
// the app-wide holders, as protocols where a feature other than the holder's
// own uses them. The shell fills one FeatureContext once its holders exist
// (the services from the registry, once) and hands it to each feature's
// registration (features/<feature>/pages/); all of it outlives the pages.

#include "features/set_entry/cubit/exercise_video_player_cubit.h"

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class QObject;

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class AlertProtocol;
class AnalyticsService;
class AppStateSource;
class CameraProvider;
class CrashReporterProtocol;
class PhotoLibrary;
class PhotoPicker;
class AuthenticationServiceProtocol;
class DataServiceProtocol;
class DocumentsFolder;
class ModalSheetPresenterProtocol;
class AppNavigationProtocol;
class AppSettingsProtocol;
class AudioRecorder;
class BodyTrackingServiceProtocol;
class CoachBusyProtocol;
class CoachPresenceProtocol;
class ChartCardSourceProtocol;
class CubitBase;
class DataAnalysisServiceProtocol;
class ExerciseLogService;
class ExerciseService;
class ExerciseVideoQueue;
class FeedbackService;
class GamificationServiceProtocol;
class Haptics;
class HealthKitServiceProtocol;
class NotificationService;
class NutritionCoachProtocol;
class NutritionServiceProtocol;
class PersonalRecordCelebrationProtocol;
class ProgressOverlayProtocol;
class RestTimerSessionProtocol;
class SharedPrefs;
class ShareHelper;
class UrlLauncherProtocol;
class UserEquipmentProfileService;
class UserService;
class VideoCachingSwitch;
class WelcomeOverlayProtocol;
class WorkoutEditCoachProtocol;
class WorkoutKeyboardCubit;
class WorkoutPlanGeneratorServiceProtocol;
class WorkoutPlanServiceProtocol;
class WorkoutSessionCubit;
class WorkoutSessionRunningProtocol;

struct FeatureContext {
    // --- The app-wide services ---
    UserService &users;
    WorkoutPlanServiceProtocol &plans;
    ExerciseLogService &logs;
    WorkoutPlanGeneratorServiceProtocol &generator;
    SharedPrefs &prefs;
    HealthKitServiceProtocol &healthKit;
    AnalyticsService &analytics;
    FeedbackService &feedback;
    NotificationService &notifications;
    NutritionServiceProtocol &nutrition;
    UrlLauncherProtocol &urlLauncher;
    // The app's one haptics, for every page's holders.
    Haptics &haptics;
    // Those the registry may lack (null: the pages that need one cannot be
    // built, or do without, as each says).
    AudioRecorder *recorder = nullptr;
    ShareHelper *share = nullptr;
    ExerciseService *exercises = nullptr;
    UserEquipmentProfileService *equipmentProfiles = nullptr;
    BodyTrackingServiceProtocol *bodyTracking = nullptr;
    ExerciseVideoQueue *videoCache = nullptr;
    // The insights service: the calorie estimates of the session summaries,
    // the insights page and the home insights card.
    DataAnalysisServiceProtocol *dataAnalysis = nullptr;
    // Finds the video cache's switch when asked; null while there is none.
    std::function<VideoCachingSwitch *()> videoCaching = nullptr;
    // The frame's progress overlay.
    ProgressOverlayProtocol &progress;
    // The presenter of dialogs over the whole window, once it exists.
    std::function<AdaptiveDialogPresenterProtocol *()> dialogs = nullptr;
    QString webSiteUrl = {};
    // What the exercise video players are made with, and the same as a
    // maker of players (deleted with their owner) with the players' view.
    ExerciseVideoPlayerCubit::Services videoPlayer = {};
    std::function<QObject *(const QString &exerciseId, QObject *owner)> makeVideoPlayer = nullptr;
    QUrl videoPlayerView = {};
    // The settings page's extras: a new authentication service per page,
    // the document store, the video cache's size as text, and the modal
    // sheets of the overlay navigator.
    std::function<std::shared_ptr<AuthenticationServiceProtocol>()> makeAuthentication = nullptr;
    DataServiceProtocol *data = nullptr;
    std::function<QString()> videoCacheSize = nullptr;
    std::shared_ptr<ModalSheetPresenterProtocol> overlaySheets = nullptr;

    // --- The app-wide holders ---
    AlertProtocol &alert;
    AppNavigationProtocol &navigation;
    AppSettingsProtocol &app;
    // The navigation holder as views bind to it, and the app state holder
    // whose every state reloads what shows localized text.
    QObject *navigationHolder = nullptr;
    CubitBase *appStateHolder = nullptr;
    WorkoutSessionCubit &session;
    WorkoutSessionRunningProtocol &running;
    RestTimerSessionProtocol &restTimer;
    WorkoutKeyboardCubit &keyboard;
    // The coach as workout editing, the AI text box and the account pages
    // reach it.
    WorkoutEditCoachProtocol *coach = nullptr;
    // The coach as the nutrition screens reach it (null: their coach
    // controls are shown disabled).
    NutritionCoachProtocol *nutritionCoach = nullptr;
    CoachBusyProtocol *coachBusy = nullptr;
    std::shared_ptr<CoachPresenceProtocol> coachPresence = nullptr;
    PersonalRecordCelebrationProtocol *celebration = nullptr;
    // The welcome overlay the home page offers once.
    WelcomeOverlayProtocol *welcome = nullptr;
    // The insights chart cards, for the insights page and the home card.
    ChartCardSourceProtocol *chartCards = nullptr;

    // --- The progress photos' device layers (null: the capture page shows
    // its fallback, a pick fails and is reported) ---
    CameraProvider *cameras = nullptr;
    PhotoLibrary *photoLibrary = nullptr;
    PhotoPicker *photoPicker = nullptr;
    AppStateSource *appState = nullptr;
    CrashReporterProtocol *crashReporter = nullptr;
    GamificationServiceProtocol *gamification = nullptr;
    // Where the progress photos' files lie.
    std::shared_ptr<DocumentsFolder> documents = nullptr;

    // The app's sign-out and reset (the settings page's log out), agreeing
    // or not to lose the records that exist only on this device; none: the
    // account actions are disabled.
    std::function<QCoro::Task<void>(bool discardLocalOnly)> signOutAndReset = nullptr;
};

}  // namespace korvella
