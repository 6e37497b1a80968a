#include "shell/registry/configure_dependencies.h"

#include "shell/app_config.h"
#include "shell/navigator_keys.h"
#include "services/authentication/authentication_service.h"
#include "services/authentication/provider_sign_in_dialog.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "platform/device/camera_checked_photo_picker.h"
#include "services/gamification/gamification_service.h"
#include "services/nutrition/nutrition_service.h"
#include "features/assistant/domain/tools/photo_visual_analysis_tool.h"
#include "features/body/domain/photo_analysis_service.h"
#include "platform/ai/not_configured_model_client.h"
#include "platform/ai/rest_model_client.h"
#include "platform/apple/app_group_suite.h"
#include "platform/apple/haptics.h"
#include "platform/apple/health_store.h"
#include "platform/apple/live_activities.h"
#include "platform/apple/local_notifications.h"
#include "platform/apple/store_review.h"
#include "platform/apple/tracking_permission.h"
#include "platform/apple/watch_session.h"
#include "platform/cloud/bug_reporter.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/cloud/embedded_auth_backend.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/cloud/file_storage.h"
#include "platform/cloud/embedded_remote_config.h"
#include "platform/cloud/json_lines_recorder.h"
#include "platform/cloud/local_analytics_sinks.h"
#include "platform/cloud/push_messaging.h"
#include "platform/cloud/rest/google_desktop_token_source.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_document_database.h"
#include "platform/cloud/rest/rest_file_storage.h"
#include "platform/cloud/rest/rest_realtime_database.h"
#include "platform/cloud/rest/rest_remote_config.h"
#include "platform/cloud/support_chat.h"
#include "platform/device/app_state_source.h"
#include "platform/device/connectivity.h"
#include "platform/device/desktop_audio_recorder.h"
#include "platform/device/desktop_camera.h"
#include "platform/device/desktop_photo_library.h"
#include "platform/device/desktop_photo_picker.h"
#include "platform/device/desktop_sound_player.h"
#include "platform/device/desktop_platform_info.h"
#include "platform/device/desktop_wake_lock.h"
#include "platform/device/documents_folder.h"
#include "platform/device/host_channel.h"
#include "platform/device/microphone_permission.h"
#include "platform/device/share_sheet.h"
#include "platform/device/shared_prefs.h"
#include "platform/device/video_caching_proxy.h"
#include "services/analytics/analytics_service.h"
#include "services/data_analysis/data_analysis_service.h"
#include "services/body/body_tracking_service.h"
#include "services/database/data_service.h"
#include "services/database/owed_upload_retrier.h"
#include "services/database/local_document_store.h"
#include "services/feedback/feedback_service.h"
#include "services/food_search/embedded_cloud_functions.h"
#include "services/health_kit/health_integration_service.h"
#include "services/health_kit/health_kit_service.h"
#include "services/notifications/notification_service.h"
#include "services/notifications/url_launcher.h"
#include "services/remote_values/remote_values_service.h"
#include "services/share/share_helper.h"
#include "services/user/user_service.h"
#include "services/video/video_cache_service.h"
#include "services/watch/watch_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/timer_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "services/workout_plan/workout_plan_service.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimeZone>
#include <QUrl>

#include "core/json_parse.h"
#include "core/json_write.h"

#include <stdexcept>
#include <vector>

namespace korvella::di {

namespace {

// Everything the registry makes, destroyed in the reverse order of making
// once the last service handed out is gone: a service never outlives what it
// was built on.
struct Keeper {
    std::vector<std::shared_ptr<void>> objects;
    ~Keeper() {
        while (!objects.empty()) objects.pop_back();
    }
};

// The cloud identity the stores scope their reads by: the authentication
// backend, looked up when first asked, so that the backend itself is made
// only when the user service needs it.
class RegisteredIdentity : public CloudIdentity {
public:
    explicit RegisteredIdentity(ServiceLocator &locator) : locator_(locator) {}
    std::optional<QString> currentUserId() const override { return backend().currentUserId(); }
    std::optional<QString> idToken() const override { return backend().idToken(); }
    std::optional<QString> verifiedUserId(const QString &token) const override {
        return backend().verifiedUserId(token);
    }
    std::optional<VerifiedToken> verifiedToken(const QString &token) const override {
        return backend().verifiedToken(token);
    }
    QCoro::Task<std::optional<QString>> freshIdToken(bool forceRefresh) const override {
        return backend().freshIdToken(forceRefresh);
    }

private:
    AuthBackend &backend() const {
        if (!backend_) backend_ = locator_.get<AuthBackend>();
        return *backend_;
    }
    ServiceLocator &locator_;
    mutable std::shared_ptr<AuthBackend> backend_;
};

struct PlatformLayers {
    std::shared_ptr<JsonLinesRecorder> recorder;
    std::unique_ptr<RegisteredIdentity> identity;
    std::unique_ptr<LocalDocumentStore> local;
    std::unique_ptr<DocumentDatabase> documents;
    std::unique_ptr<RealtimeDatabase> realtime;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<LocalBugReporter> bugReporter;
    std::unique_ptr<LocalSupportChat> supportChat;
    std::unique_ptr<DesktopStoreReview> storeReview;
    std::unique_ptr<LocalCloudAnalytics> cloudAnalytics;
    std::unique_ptr<LocalFirstProductAnalytics> firstProductAnalytics;
    std::unique_ptr<LocalSecondProductAnalytics> secondProductAnalytics;
    std::unique_ptr<LocalThirdProductAnalytics> thirdProductAnalytics;
    std::unique_ptr<LocalDeepLinkAttribution> deepLinkAttribution;
    std::unique_ptr<LocalAdvertisingEvents> advertisingEvents;
    std::unique_ptr<LocalInstallAttribution> installAttribution;
    std::unique_ptr<StoredTrackingPermission> trackingPermission;
    std::unique_ptr<SystemConnectivity> connectivity;
    std::unique_ptr<SqliteHealthStore> healthWorkoutQuery;
    std::unique_ptr<LocalWatchLink> watchLink;
    std::unique_ptr<DesktopLocalNotifications> localNotifications;
    // The answers of the microphone and camera questions.
    std::unique_ptr<DevicePermission> microphone;
    std::unique_ptr<DevicePermission> camera;
    // The answer of the photo library question.
    std::unique_ptr<DevicePermission> photoLibrary;
};

// Tells the context's listener the name of what was constructed. Copied into
// the makers: they call it long after the context is gone.
std::function<void(const char *)> constructionReport(const DependencyContext &context) {
    return [report = context.constructed](const char *name) {
        if (report) report(QString::fromLatin1(name));
    };
}

// The override of T where a test registered one; else `given` (what the
// host handed in) where there is one; otherwise what `make` returns, reported
// as `name`. Registered as T.
template <typename T, typename Make, typename Report>
std::shared_ptr<T> provide(ServiceLocator &locator, const char *name, Make make, const Report &constructed,
                           std::shared_ptr<T> given = nullptr) {
    if (locator.isOverridden<T>()) return locator.get<T>();
    if (given) {
        locator.registerSingleton<T>(given);
        return given;
    }
    std::shared_ptr<T> made = make();
    locator.registerSingleton<T>(made);
    constructed(name);
    return made;
}

}  // namespace

std::optional<RestCloudOptions> cloudProjectFor(const QString &environmentName) {
    const auto &projects = AppConfig::instance().settings().cloudProjects;
    const auto chosen = projects.find(environmentName);
    if (chosen == projects.end()) {
        for (const auto &[environment, project] : projects) {
            KorvellaLogger::log(QStringLiteral("Cloud: the configuration's \"cloud_projects.%1\" block is for another "
                                               "environment than %2; the embedded backends serve this start")
                                    .arg(environment, environmentName),
                                EKorvellaLoggerLevels::info);
        }
        return std::nullopt;
    }
    if (const QString problem = chosen->second.problem(environmentName); !problem.isEmpty())
        throw CloudBackendUnavailable(problem.toStdString());
    return chosen->second.options;
}

void checkDataFolderBackend(const QString &dataDir, const QString &backend) {
    const QDir data(dataDir);
    QFile record(data.filePath(QString::fromLatin1(kCloudBackendFileName)));
    QString first;
    if (record.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = record.read(64 * 1024);
        const std::optional<Json> json = parseJsonObject(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (json && json->contains("backend") && json->at("backend").is_string())
            first = QString::fromStdString(json->at("backend").get<std::string>());
        record.close();
    }
    if (first.isEmpty()) {
        // A folder from before the record holds the embedded stores.
        for (const char *store : {"auth.sqlite", "cloud_documents.sqlite", "cloud_realtime.sqlite"})
            if (data.exists(QLatin1String(store))) first = QStringLiteral("embedded");
    }
    if (!first.isEmpty() && first != backend) {
        throw CloudBackendUnavailable(QStringLiteral("the data folder %1 was first used with the backend \"%2\" and "
                                                     "cannot be opened with \"%3\": start with another --data-dir")
                                          .arg(dataDir, first, backend)
                                          .toStdString());
    }
}

void recordDataFolderBackend(const QString &dataDir, const QString &backend) {
    QFile record(QDir(dataDir).filePath(QString::fromLatin1(kCloudBackendFileName)));
    if (record.exists()) return;
    QDir().mkpath(dataDir);
    if (!record.open(QIODevice::WriteOnly)) return;
    record.write(QByteArray::fromStdString(jsonText(Json{{"backend", backend.toStdString()}})));
}

void registerStartupLayers(ServiceLocator &locator, const DependencyContext &context) {
    if (context.overrides) context.overrides(locator);
    const auto constructed = constructionReport(context);
    const QString dir = context.dataDir;
    // The crash reporter: the first layer start-up makes, so that what fails
    // after it is reported.
    locator.registerLazySingleton<LocalCrashReporter>([dir, constructed] {
        auto reporter = std::make_shared<LocalCrashReporter>(QDir(dir).filePath(QStringLiteral("crash_reports.jsonl")));
        constructed("CrashReporter");
        return reporter;
    });
    locator.registerAlias<CrashReporterProtocol, LocalCrashReporter>();
    locator.registerLazySingleton<EmbeddedAppCheck>([dir, options = context.appCheck, constructed] {
        auto appCheck = std::make_shared<EmbeddedAppCheck>(dir, options);
        constructed("AppCheck");
        return appCheck;
    });
    // The proxy serves the video host the configuration names.
    locator.registerLazySingleton<VideoCachingProxy>([dir, constructed] {
        VideoCachingProxyOptions options;
        options.videoOrigin = QUrl(AppConfig::instance().settings().videoHostUrl);
        options.cacheFolder = QDir(dir).filePath(QStringLiteral("video_cache"));
        options.limits = VideoCacheLimits{50'000'000, 512'000'000};
        auto proxy = std::make_shared<VideoCachingProxy>(std::move(options));
        constructed("VideoCachingProxy");
        return proxy;
    });
    locator.registerAlias<VideoCachingProxyProtocol, VideoCachingProxy>();
    // The documents folder, "<data dir>/documents" (0700), made at its first lookup.
    locator.registerLazySingleton<DocumentsFolder>([dir] { return DocumentsFolder::prepare(dir); });
    // What the app configuration reads of the system, for the bundle and
    // system version the configuration names.
    locator.registerLazySingleton<PlatformInfoProtocol>([constructed]() -> std::shared_ptr<PlatformInfoProtocol> {
        const AppSettings &settings = AppConfig::instance().settings();
        auto platform = std::make_shared<DesktopPlatformInfo>(settings.bundleId, settings.systemVersion);
        constructed("PlatformInfo");
        return platform;
    });
}

void configureDependencies(ServiceLocator &locator, const DependencyContext &context) {
    auto keeper = std::make_shared<Keeper>();
    // The start-up layers the services are built on go last.
    const auto crashReporter = locator.get<CrashReporterProtocol>();
    const auto videoProxy = locator.get<VideoCachingProxyProtocol>();
    keeper->objects.push_back(crashReporter);
    keeper->objects.push_back(videoProxy);
    NavigatorKeyProtocol &globalKey = context.globalNavigatorKey ? *context.globalNavigatorKey : globalNavigatorKey();
    OverlayNavigatorKeyProtocol &overlayKey =
        context.overlayNavigatorKey ? *context.overlayNavigatorKey : overlayNavigatorKey();
    // Hands `object` to the keeper and returns a pointer that keeps the
    // keeper (and so everything made before) alive.
    auto keep = [keeper]<typename T>(std::unique_ptr<T> object) {
        T *raw = object.get();
        keeper->objects.push_back(std::shared_ptr<T>(std::move(object)));
        return std::shared_ptr<T>(keeper, raw);
    };
    const auto constructed = constructionReport(context);
    const QDir data(context.dataDir);
    const AppConfig &config = AppConfig::instance();
    const AppSettings &settings = config.settings();

    auto layers = keep(std::make_unique<PlatformLayers>());
    layers->recorder = std::make_shared<JsonLinesRecorder>(data.filePath(QString::fromLatin1(kIntegrationsRecordFileName)));
    layers->identity = std::make_unique<RegisteredIdentity>(locator);

    // 0. The host's channels and push messaging: the host's own, or made
    // here where the host handed in none.
    const auto channels = provide<HostChannels>(
        locator, "HostChannels", [&] { return keep(std::make_unique<HostChannels>()); }, constructed,
        context.channels ? std::shared_ptr<HostChannels>(keeper, context.channels) : nullptr);
    const auto messaging = provide<PushMessagingProtocol>(
        locator, "PushMessaging",
        [&] { return keep(std::make_unique<EmbeddedPushMessaging>(data.filePath(QStringLiteral("messaging.sqlite")))); },
        constructed, context.messaging ? std::shared_ptr<PushMessagingProtocol>(keeper, context.messaging) : nullptr);

    // 1. WatchService: a new link object for every lookup, all on the one
    // link, which listens for the companion from here on.
    layers->watchLink = std::make_unique<LocalWatchLink>(LocalWatchLink::folderIn(context.dataDir), crashReporter.get());
    layers->watchLink->listen();
    locator.registerFactory<WatchService>([keeper, layers, channels] {
        return std::shared_ptr<WatchService>(new WatchService(*layers->watchLink, channels->functions),
                                             [keeper](WatchService *s) { delete s; });
    });

    // 2. TimerService: a new timer for every lookup, on the app's clock and
    // scheduler; each owner keeps its own for as long as it lives.
    locator.registerFactory<TimerService>([constructed] {
        auto timer = std::make_shared<TimerService>(appClock(), appScheduler());
        constructed("TimerService");
        return timer;
    });
    locator.registerAlias<TimerServiceProtocol, TimerService>();

    // 3. SharedPrefs: the store is open already; its init does nothing then.
    auto prefs = keep(std::make_unique<SharedPrefs>());
    runDetached(prefs->init());
    locator.registerSingleton<SharedPrefs>(prefs);
    constructed("SharedPrefs");

    // 4. DataService over the embedded stores.
    layers->local = std::make_unique<LocalDocumentStore>(data.filePath(QStringLiteral("local_documents.sqlite")));
    // With a cloud project for this environment, its REST clients take the
    // place of the embedded cloud stores.
    const std::optional<RestCloudOptions> cloudProject =
        config.environment() ? cloudProjectFor(environmentName(*config.environment())) : std::nullopt;
    RestDocumentDatabase *restDocuments = nullptr;
    if (cloudProject) {
        // The offline cache and the queue of unsent writes: one file per project.
        QString fileName = cloudProject->projectId;
        fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
        RestDocumentDatabaseOptions documentOptions;
        documentOptions.cacheFile = data.filePath(QStringLiteral("cloud_document_cache_%1.sqlite").arg(fileName));
        auto rest = std::make_unique<RestDocumentDatabase>(*cloudProject, *layers->identity, documentOptions);
        restDocuments = rest.get();
        layers->documents = std::move(rest);
        constructed("RestDocumentDatabase");
    } else {
        layers->documents = std::make_unique<EmbeddedDocumentDatabase>(
            data.filePath(QStringLiteral("cloud_documents.sqlite")), *layers->identity);
    }
    if (cloudProject) {
        layers->realtime = std::make_unique<RestRealtimeDatabase>(*cloudProject, *layers->identity);
        constructed("RestRealtimeDatabase");
    } else {
        layers->realtime = std::make_unique<EmbeddedRealtimeDatabase>(
            data.filePath(QStringLiteral("cloud_realtime.sqlite")), *layers->identity);
    }
    DataServiceOptions dataOptions;
    dataOptions.baseApiUrl = [] { return AppConfig::instance().korvellaBaseApiUrl(); };
    // Without a backend, an account's deletion deletes what it owns in the
    // embedded cloud stores (the file storage made at its first lookup).
    if (!cloudProject) {
        auto *realtime = static_cast<EmbeddedRealtimeDatabase *>(layers->realtime.get());
        dataOptions.embeddedAccountDeletions = {
            [documents = static_cast<EmbeddedDocumentDatabase *>(layers->documents.get())] {
                return documents->removeAllOfSignedInUser();
            },
            [realtime] { return realtime->removeAllOfSignedInUser(); },
            [&locator] {
                auto *files = dynamic_cast<EmbeddedFileStorage *>(locator.get<FileStorage>().get());
                if (!files) throw std::logic_error("the file storage is not the embedded one");
                return files->removeAllOfSignedInUser();
            },
        };
    }
    auto dataService = keep(std::make_unique<DataService>(*layers->documents, *layers->realtime, *layers->local,
                                                          *layers->identity, *prefs, std::move(dataOptions)));
    locator.registerSingleton<LocalDocumentStore>(std::shared_ptr<LocalDocumentStore>(layers, layers->local.get()));
    locator.registerSingleton<DataService>(dataService);
    locator.registerAlias<DataServiceProtocol, DataService>();
    constructed("DataService");

    // 5. FeedbackService: starts the bug reporter without invocation gestures.
    layers->bugReporter = std::make_unique<LocalBugReporter>(layers->recorder);
    layers->supportChat = std::make_unique<LocalSupportChat>(layers->recorder);
    layers->storeReview = std::make_unique<DesktopStoreReview>();
    locator.registerSingleton<BugReporter>(std::shared_ptr<BugReporter>(layers, layers->bugReporter.get()));
    auto feedback = keep(std::make_unique<FeedbackService>(
        *layers->bugReporter, *layers->supportChat, *layers->storeReview,
        FeedbackService::Tokens{config.feedbackReportToken(), config.supportChatToken()}));
    locator.registerSingleton<FeedbackService>(feedback);
    locator.registerAlias<FeedbackServiceProtocol, FeedbackService>();
    constructed("FeedbackService");

    // 6. RemoteValuesService.
    if (cloudProject) {
        RestRemoteConfigOptions remoteOptions;
        remoteOptions.appVersion = config.version().value_or(QString());
        remoteOptions.languageCode = QLocale().bcp47Name();
        remoteOptions.platformVersion = QSysInfo::prettyProductName();
        remoteOptions.timeZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
        layers->remoteConfig = std::make_unique<RestRemoteConfig>(*cloudProject, context.dataDir, remoteOptions);
        constructed("RestRemoteConfig");
    } else {
        layers->remoteConfig = std::make_unique<EmbeddedRemoteConfig>(data.filePath(QStringLiteral("remote_config.sqlite")));
    }
    auto remoteValues = keep(std::make_unique<RemoteValuesService>(
        *layers->remoteConfig, [] { return AppConfig::instance().environment(); }));
    locator.registerSingleton<RemoteValuesService>(remoteValues);
    constructed("RemoteValuesService");

    // 8. The authentication backend, made at its first lookup, with the
    // provider sign-in's account question.
    std::shared_ptr<ProviderSignInPrompt> providerPrompt;
    if (locator.isOverridden<ProviderSignInPrompt>() || context.providerPrompt || context.engine) {
        providerPrompt = provide<ProviderSignInPrompt>(
            locator, "ProviderSignInPrompt",
            [&] { return keep(std::make_unique<DialogProviderSignInPrompt>(*context.engine)); }, constructed,
            context.providerPrompt ? std::shared_ptr<ProviderSignInPrompt>(keeper, context.providerPrompt) : nullptr);
    }
    // With a cloud project for this environment, the project's REST
    // authentication; otherwise the embedded backend.
    if (cloudProject) {
        KorvellaLogger::log(QStringLiteral("Cloud: the project \"%1\" serves this start").arg(cloudProject->projectId),
                            EKorvellaLoggerLevels::info);
        locator.registerLazySingleton<AuthBackend>([&locator, keep, constructed, dir = context.dataDir,
                                                    project = *cloudProject] {
            // Google's desktop sign-in opens the consent page in the system
            // browser through the app's URL launcher, looked up when asked.
            GoogleDesktopTokenSourceOptions google;
            google.clientId = project.googleOAuthClientId;
            google.clientSecret = project.googleOAuthClientSecret;
            google.authorizeUrl = QUrl(project.endpoint(QStringLiteral("oauth_authorize")));
            google.tokenUrl = QUrl(project.endpoint(QStringLiteral("oauth_token")));
            google.openBrowser = [&locator](QUrl url) {
                return locator.get<UrlLauncherProtocol>()->launchUrl(std::move(url));
            };
            auto tokens = keep(std::make_unique<GoogleDesktopTokenSource>(std::move(google)));
            constructed("GoogleDesktopTokenSource");
            RestAuthBackendOptions options;
            options.tokens = tokens.get();
            auto backend = keep(std::make_unique<RestAuthBackend>(project, dir, options));
            constructed("RestAuthBackend");
            return std::shared_ptr<AuthBackend>(backend, backend.get());
        });
    } else {
        locator.registerLazySingleton<EmbeddedAuthBackend>([keep, constructed, dir = context.dataDir,
                                                            prompt = providerPrompt] {
            EmbeddedAuthBackendOptions options;
            options.prompt = prompt.get();
            auto backend = keep(std::make_unique<EmbeddedAuthBackend>(dir, options));
            constructed("AuthBackend");
            return backend;
        });
        locator.registerAlias<AuthBackend, EmbeddedAuthBackend>();
    }

    // 9. AuthenticationService: a new one over the one backend per lookup.
    locator.registerFactory<AuthenticationService>([&locator, keeper, prefs, constructed] {
        auto backend = locator.get<AuthBackend>();
        auto made = std::shared_ptr<AuthenticationService>(
            new AuthenticationService(*prefs, *backend), [keeper, backend](AuthenticationService *s) { delete s; });
        constructed("AuthenticationService");
        return made;
    });
    locator.registerAlias<AuthenticationServiceProtocol, AuthenticationService>();

    // 10. UserService, with its own AuthenticationService.
    UserServiceOptions userOptions;
    userOptions.videoCaching = [&locator]() -> VideoCachingSwitch * {
        return locator.isRegistered<VideoCacheService>() ? locator.get<VideoCacheService>().get() : nullptr;
    };
    userOptions.appVersion = [] { return AppConfig::instance().version(); };
    auto users = keep(std::make_unique<UserService>(locator.get<AuthenticationService>(), *dataService,
                                                    remoteValues.get(), *prefs, std::move(userOptions)));
    locator.registerSingleton<UserService>(users);
    locator.registerAlias<UserServiceProtocol, UserService>();
    constructed("UserService");

    // 11. ExerciseService: the catalogue from the app's resources.
    auto exercises = keep(std::make_unique<ExerciseService>(*dataService, *users));
    locator.registerSingleton<ExerciseService>(exercises);
    locator.registerAlias<ExerciseServiceProtocol, ExerciseService>();
    constructed("ExerciseService");

    // 12. NutritionService: follows the user service from here on. Apple
    // Health is registered later: its meal export looks it up; its export
    // records stay in the local store beyond sign-out.
    NutritionServiceOptions nutritionOptions;
    nutritionOptions.healthKit = [&locator]() -> HealthKitServiceProtocol * {
        return locator.isRegistered<HealthKitServiceProtocol>() ? locator.get<HealthKitServiceProtocol>().get() : nullptr;
    };
    nutritionOptions.exportRecords = layers->local.get();
    // The food search's callable functions are registered further down.
    nutritionOptions.cloudFunctions = [&locator]() -> CloudFunctions * {
        return locator.isRegistered<CloudFunctions>() ? locator.get<CloudFunctions>().get() : nullptr;
    };
    nutritionOptions.foodDatabase = FoodDatabaseOptions{settings.foodDatabase.host, settings.foodDatabase.appId,
                                                        settings.foodDatabase.appKey};
    auto nutrition = keep(std::make_unique<NutritionService>(*dataService, *users, std::move(nutritionOptions)));
    locator.registerSingleton<NutritionService>(nutrition);
    locator.registerAlias<NutritionServiceProtocol, NutritionService>();
    constructed("NutritionService");

    // 13. AnalyticsService.
    layers->cloudAnalytics = std::make_unique<LocalCloudAnalytics>(layers->recorder);
    layers->firstProductAnalytics = std::make_unique<LocalFirstProductAnalytics>(layers->recorder);
    layers->secondProductAnalytics = std::make_unique<LocalSecondProductAnalytics>(layers->recorder);
    layers->thirdProductAnalytics = std::make_unique<LocalThirdProductAnalytics>(layers->recorder);
    layers->deepLinkAttribution = std::make_unique<LocalDeepLinkAttribution>(layers->recorder);
    layers->advertisingEvents = std::make_unique<LocalAdvertisingEvents>(layers->recorder);
    layers->installAttribution = std::make_unique<LocalInstallAttribution>(layers->recorder);
    layers->trackingPermission = std::make_unique<StoredTrackingPermission>(
        data.filePath(QString::fromLatin1(kTrackingPermissionFileName)),
        context.askTracking ? context.askTracking : []() -> QCoro::Task<bool> { co_return false; });
    auto analytics = keep(std::make_unique<AnalyticsService>(
        AnalyticsSinks{*layers->cloudAnalytics, *layers->firstProductAnalytics, *layers->secondProductAnalytics,
                       *layers->thirdProductAnalytics, *layers->deepLinkAttribution, *layers->advertisingEvents,
                       *layers->installAttribution, *feedback, *crashReporter},
        *layers->trackingPermission, *users, [u = users.get()] { return u->isServerUserDataLoaded(); },
        AnalyticsSettings{config.environment(), config.analyticsToken(), config.analyticsApiKey(),
                          config.attributionApiKey(), config.version()}));
    locator.registerSingleton<AnalyticsService>(analytics);
    locator.registerAlias<AnalyticsServiceProtocol, AnalyticsService>();
    constructed("AnalyticsService");

    // 14. VideoCacheService over the caching proxy start-up has started.
    layers->connectivity = std::make_unique<SystemConnectivity>();
    VideoCacheServiceOptions videoOptions;
    videoOptions.videoOrigin = QUrl(config.settings().videoHostUrl);
    auto video = keep(std::make_unique<VideoCacheService>(*users, *videoProxy, *layers->connectivity,
                                                          std::move(videoOptions)));
    video->initialize();
    locator.registerSingleton<VideoCacheService>(video);
    constructed("VideoCacheService");

    // 15. UserEquipmentProfileService.
    auto equipmentProfiles = keep(std::make_unique<UserEquipmentProfileService>(*dataService, *exercises, *users));
    locator.registerSingleton<UserEquipmentProfileService>(equipmentProfiles);
    locator.registerAlias<UserEquipmentProfileServiceProtocol, UserEquipmentProfileService>();
    constructed("UserEquipmentProfileService");

    // 16. BodyTrackingService: the documents folder is looked up when a photo needs it.
    auto bodyTracking = keep(std::make_unique<BodyTrackingService>(
        *users, *layers->documents, [&locator] { return locator.get<DocumentsFolder>(); }, *dataService));
    locator.registerSingleton<BodyTrackingService>(bodyTracking);
    locator.registerAlias<BodyTrackingServiceProtocol, BodyTrackingService>();
    constructed("BodyTrackingService");

    // 17. GamificationService: XP, ranks, the weekly streak, badges and
    // quests of the user document, and the one-time award at launch.
    auto gamification = keep(std::make_unique<GamificationService>(*users, *analytics, *prefs));
    locator.registerSingleton<GamificationService>(gamification);
    locator.registerAlias<GamificationServiceProtocol, GamificationService>();
    locator.registerAlias<GamificationMigrationProtocol, GamificationService>();
    constructed("GamificationService");

    // 18. HealthIntegrationService: its store is made at the first initialise.
    const QString healthFile = data.filePath(QStringLiteral("health/health_store.sqlite"));
    QDir().mkpath(data.filePath(QStringLiteral("health")));
    const QString bundleId = settings.bundleId;
    auto healthIntegration = keep(std::make_unique<HealthIntegrationService>(
        *analytics, [healthFile, bundleId]() -> std::unique_ptr<HealthStore> {
            return std::make_unique<SqliteHealthStore>(SqliteHealthStore::Options{healthFile, bundleId, {}, nullptr});
        }));
    locator.registerSingleton<HealthIntegrationService>(healthIntegration);
    constructed("HealthIntegrationService");

    // 19. HealthKitService.
    layers->healthWorkoutQuery =
        std::make_unique<SqliteHealthStore>(SqliteHealthStore::Options{healthFile, bundleId, {}, nullptr});
    auto healthKit = keep(std::make_unique<HealthKitService>(*users, *analytics, *healthIntegration,
                                                             *layers->healthWorkoutQuery, *prefs,
                                                             [] { return AppConfig::instance().packageName(); }));
    locator.registerSingleton<HealthKitService>(healthKit);
    locator.registerAlias<HealthKitServiceProtocol, HealthKitService>();
    constructed("HealthKitService");

    // 20. ExerciseLogService: follows the user service from here on.
    auto exerciseLogs = keep(std::make_unique<ExerciseLogService>(*dataService, *exercises, *healthKit, *users));
    locator.registerSingleton<ExerciseLogService>(exerciseLogs);
    locator.registerAlias<ExerciseLogServiceProtocol, ExerciseLogService>();
    constructed("ExerciseLogService");

    // 21. WorkoutPlanGeneratorService: follows the user service from here on.
    WorkoutPlanGeneratorServiceOptions generatorOptions;
    generatorOptions.appVersion = config.version();
    generatorOptions.random = context.generatorRandom;
    auto generator = keep(std::make_unique<WorkoutPlanGeneratorService>(*exerciseLogs, *exercises, *equipmentProfiles,
                                                                        *users, std::move(generatorOptions)));
    locator.registerSingleton<WorkoutPlanGeneratorService>(generator);
    locator.registerAlias<WorkoutPlanGeneratorServiceProtocol, WorkoutPlanGeneratorService>();
    constructed("WorkoutPlanGeneratorService");

    // 22. WorkoutPlanService: reaches the video cache through the registry
    // when it needs it.
    WorkoutPlanServiceOptions planOptions;
    planOptions.videoCache = [&locator]() -> ExerciseVideoQueue * {
        return locator.isRegistered<VideoCacheService>() ? locator.get<VideoCacheService>().get() : nullptr;
    };
    auto workoutPlans = keep(std::make_unique<WorkoutPlanService>(
        *dataService, *exerciseLogs, *exercises, *equipmentProfiles, *users,
        *generator, std::move(planOptions)));
    locator.registerSingleton<WorkoutPlanService>(workoutPlans);
    locator.registerAlias<WorkoutPlanServiceProtocol, WorkoutPlanService>();
    constructed("WorkoutPlanService");

    // 23. DataAnalysisService: the chart order drawn from the context's
    // random source (fresh entropy for each pick when none). It follows the
    // nutrition service's day logs through a copy it may reorder, so the
    // nutrition service keeps its own order.
    auto dayLogsSeen = std::make_shared<NutritionServiceProtocol::DayLogList>();
    NutritionService *const followed = nutrition.get();  // outlives the data analysis, made before it
    NutritionDayLogFeed nutritionFeed{
        .listen = [followed](QObject *context, std::function<void()> listener) {
            return QObject::connect(followed, &NutritionServiceProtocol::changed, context,
                                    [listener = std::move(listener)](const QString &) { listener(); },
                                    Qt::DirectConnection);
        },
        .dayLogs = [followed, dayLogsSeen]() -> NutritionServiceProtocol::DayLogList & {
            *dayLogsSeen = followed->nutritionDayLogs();
            return *dayLogsSeen;
        },
    };
    RandomSource *chartRandom = context.chartRandom;
    if (!chartRandom) chartRandom = keep(std::make_unique<EntropyRandomSource>()).get();
    auto dataAnalysis = keep(std::make_unique<DataAnalysisService>(*exerciseLogs, *nutrition, *users, *workoutPlans,
                                                                   appClock(), *chartRandom, std::move(nutritionFeed)));
    locator.registerSingleton<DataAnalysisService>(dataAnalysis);
    locator.registerAlias<DataAnalysisServiceProtocol, DataAnalysisService>();
    constructed("DataAnalysisService");

    // 24. NotificationService.
    DesktopLocalNotifications::Options notificationOptions;
    notificationOptions.databaseFile = data.filePath(QStringLiteral("notifications.sqlite"));
    layers->localNotifications = std::make_unique<DesktopLocalNotifications>(std::move(notificationOptions));
    // The app's one URL launcher: the notifications' links, the pages' and
    // the coach's.
    const auto urlLauncher = provide<UrlLauncherProtocol>(
        locator, "UrlLauncher", [&] { return keep(std::make_unique<DesktopUrlLauncher>()); }, constructed);
    auto notifications = keep(std::make_unique<NotificationService>(NotificationServiceDependencies{
        .analyticsService = *analytics,
        .userService = *users,
        .workoutPlanService = *workoutPlans,
        .localNotifications = *layers->localNotifications,
        .messaging = *messaging,
        .notificationChannel = channels->notification,
        .deepLinkChannel = channels->deepLink,
        .globalNavigatorKey = globalKey,
        .overlayNavigatorKey = overlayKey,
        .supportChat = *layers->supportChat,
        .prefs = *prefs,
        .urlLauncher = *urlLauncher,
        .systemHasLiveActivities = config.isVersionGreaterOrEqual(),
        .makeLiveActivities = [groups = context.appGroupsDir.isEmpty() ? appGroupsDirectory() : context.appGroupsDir]()
            -> std::unique_ptr<LiveActivitiesProtocol> { return std::make_unique<LiveActivities>(groups); },
        // The group the Live Activity program reads.
        .appGroupId = appGroupIdentifier(),
        .webSite = QUrl(settings.webSiteUrl),
    }));
    locator.registerSingleton<NotificationService>(notifications);
    locator.registerAlias<NotificationServiceProtocol, NotificationService>();
    constructed("NotificationService");
    // The app's one Live Activities layer, made and initialised by the
    // notification service; none where the system has no Live Activities.
    if (LiveActivitiesProtocol *liveActivities = notifications->liveActivities()) {
        locator.registerSingleton<LiveActivitiesProtocol>(
            std::shared_ptr<LiveActivitiesProtocol>(notifications, liveActivities));
    }

    // 25. The running workout's device layers: the screen's wake lock, the
    // app's foreground state and a sound player per owner.
    provide<WakeLock>(locator, "WakeLock", [&] { return keep(std::make_unique<DesktopWakeLock>()); }, constructed);
    provide<AppStateSource>(locator, "AppStateSource", [&] { return keep(std::make_unique<DesktopAppStateSource>()); },
                            constructed);
    provide<SoundPlayerMaker>(locator, "SoundPlayerMaker", [] {
        return std::make_shared<SoundPlayerMaker>(
            []() -> std::unique_ptr<SoundPlayer> { return std::make_unique<DesktopSoundPlayer>(appScheduler()); });
    }, constructed);

    // 26. The device layers the root hands its views: the haptics, the share
    // sheet and its helper, the voice recorder (asking once for the microphone), the
    // cameras (asking once for the camera, the same kind of record) and the
    // photo picker over them, which offers its camera only while one is
    // listed.
    provide<Haptics>(locator, "Haptics", [&] { return keep(std::make_unique<DesktopHaptics>()); }, constructed);
    const auto shareSheet = provide<ShareSheet>(
        locator, "ShareSheet", [&] { return keep(std::make_unique<DesktopShareSheet>()); }, constructed);
    provide<ShareHelper>(locator, "ShareHelper", [&] {
        // The helper holds the sheet by reference: the sheet lives as long.
        return std::shared_ptr<ShareHelper>(new ShareHelper(*shareSheet),
                                            [keeper, shareSheet](ShareHelper *helper) { delete helper; });
    }, constructed);
    provide<AudioRecorder>(locator, "AudioRecorder", [&] {
        layers->microphone = std::make_unique<DevicePermission>(
            data.filePath(QLatin1String(kMicrophonePermissionFileName)), [] { return askMicrophonePermissionWithDialog(); });
        return keep(std::make_unique<DesktopAudioRecorder>(*layers->microphone));
    }, constructed);
    const auto cameras = provide<CameraProvider>(locator, "CameraProvider", [&] {
        layers->camera = std::make_unique<DevicePermission>(data.filePath(QLatin1String(kCameraPermissionFileName)),
                                                            [] { return askCameraPermissionWithDialog(); });
        return keep(std::make_unique<DesktopCameraProvider>(layers->camera.get()));
    }, constructed);
    provide<PhotoPicker>(locator, "PhotoPicker", [&]() -> std::shared_ptr<PhotoPicker> {
        auto desktop = std::make_shared<DesktopPhotoPicker>(cameras.get());
        // Both pickers hold the cameras by reference: the cameras live as long.
        auto picker = new CameraCheckedPhotoPicker(desktop, *cameras);
        return std::shared_ptr<PhotoPicker>(picker, [keeper, cameras](PhotoPicker *p) { delete p; });
    }, constructed);
    // The photo library: the configured folder (the user's Pictures folder
    // by default), its access asked once.
    provide<PhotoLibrary>(locator, "PhotoLibrary", [&] {
        layers->photoLibrary = std::make_unique<DevicePermission>(
            data.filePath(QLatin1String(kPhotoLibraryPermissionFileName)), [] { return askPhotoLibraryPermissionWithDialog(); });
        QString folder = settings.photoLibraryDir;
        if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        return keep(std::make_unique<DesktopPhotoLibrary>(folder, *layers->photoLibrary));
    }, constructed);


    // The coach's platform layers. The model client talks to the configured
    // model service; without an endpoint and a key, every call fails as "not
    // configured" and nothing reaches the network.
    provide<GenerativeModelClient>(locator, "GenerativeModelClient", [&]() -> std::shared_ptr<GenerativeModelClient> {
        const AppSettings::Ai &ai = settings.ai;
        if (ai.endpoint.isEmpty() || ai.apiKey.isEmpty()) {
            KorvellaLogger::log(QStringLiteral("AI model client: not configured (no model endpoint and key set)"),
                                EKorvellaLoggerLevels::info);
            return std::make_shared<NotConfiguredModelClient>();
        }
        ModelClientOptions options;
        options.endpoint = ai.endpoint;
        options.apiVersion = ai.apiVersion;
        options.apiKey = ai.apiKey;
        options.model = ai.model;
        KorvellaLogger::log(QStringLiteral("AI model client: configured"), EKorvellaLoggerLevels::info);
        return keep(std::make_unique<RestModelClient>(std::move(options)));
    }, constructed);
    // The progress photo analysis through the model client: the model is the
    // remote settings' choice, asked anew at every call. Made at its first lookup.
    locator.registerLazySingleton<PhotoAnalysisServiceProtocol>([&locator] {
        auto client = locator.get<GenerativeModelClient>();
        auto remoteValues = locator.get<RemoteValuesService>();
        auto service = std::make_shared<PhotoAnalysisService>(
            *client, [remoteValues] { return AnalyzePhotoVisuallyTool::analysisModelName(remoteValues); },
            appScheduler());
        // The service holds the client by reference: the client lives as long.
        return std::shared_ptr<PhotoAnalysisServiceProtocol>(
            service.get(), [service, client](PhotoAnalysisServiceProtocol *) mutable { service.reset(); });
    });
    provide<CloudFunctions>(locator, "CloudFunctions", [&]() -> std::shared_ptr<CloudFunctions> {
        // Without a functions host, the functions of the device itself: the
        // food search over the shipped table; every other name is unavailable.
        if (settings.functionsUrl.isEmpty()) return std::make_shared<EmbeddedCloudFunctions>();
        // The embedded installation's check token means nothing to a
        // project's functions: none is sent there.
        if (cloudProject) return keep(std::make_unique<RestCloudFunctions>(settings.functionsUrl, *layers->identity, nullptr));
        auto appCheckToken = [&locator]() -> QCoro::Task<std::optional<QString>> {
            auto appCheck = locator.get<EmbeddedAppCheck>();
            co_return co_await appCheck->getToken(false);
        };
        return keep(std::make_unique<RestCloudFunctions>(settings.functionsUrl, *layers->identity, appCheckToken));
    }, constructed);
    locator.registerSingleton<DocumentDatabase>(std::shared_ptr<DocumentDatabase>(layers, layers->documents.get()));
    // The file storage: made at its first lookup.
    locator.registerLazySingleton<FileStorage>([keep, layers, constructed, dir = context.dataDir, cloudProject] {
        if (cloudProject) {
            auto rest = keep(std::make_unique<RestFileStorage>(*cloudProject, *layers->identity));
            constructed("RestFileStorage");
            return std::shared_ptr<FileStorage>(rest, rest.get());
        }
        auto storage = keep(std::make_unique<EmbeddedFileStorage>(dir, *layers->identity));
        constructed("FileStorage");
        return std::shared_ptr<FileStorage>(storage, storage.get());
    });
    // With a cloud project, the uploads the cloud still owes are sent again
    // after a signed-in restore, when the network comes back and on a return
    // to the foreground. The embedded stores never owe any for the network.
    if (cloudProject) {
        auto retrier = keep(std::make_unique<OwedUploadRetrier>(
            [dataService] { return dataService->retryPendingUploads(); }, *layers->identity));
        constructed("OwedUploadRetrier");
        // The document client's queued writes go at the same moments, and its
        // listeners poll only in the foreground.
        QObject::connect(layers->connectivity.get(), &Connectivity::connectivityChanged,
                         [retrier, restDocuments](const ConnectivityResults &results) {
                             if (results.isEmpty() || results.contains(ConnectivityResult::none)) return;
                             retrier->trigger();
                             restDocuments->retryPendingWrites();
                         });
        QObject::connect(locator.get<AppStateSource>().get(), &AppStateSource::foregroundChanged,
                         [retrier, restDocuments](bool foreground) {
                             restDocuments->setForeground(foreground);
                             if (foreground) retrier->trigger();
                         });
        keep(locator.get<AuthBackend>()->listenAuthState(
            [retrier, restDocuments](const std::optional<AuthAccount> &account) {
                if (!account) return;
                retrier->trigger();
                restDocuments->retryPendingWrites();
            }));
    }
}

}  // namespace korvella::di
