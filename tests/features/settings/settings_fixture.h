#pragma once

// The settings pages' tests: the real user service and stores of the app's
// registry on a temporary data folder with a local user, and fakes of the
// notification service, the coach, the feedback service, the URL launcher,
// the haptics, the navigation and the sheets it shows.

#include "core/blocking_wait.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/settings/cubit/settings_cubit.h"
#include "features/settings/cubit/settings_navigation_protocol.h"
#include "features/settings/cubit/settings_page_model.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/notifications/fake_notification_service.h"
#include "services/notifications/url_launcher.h"
#include "services/user/user_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "support/app_registry.h"
#include "support/counting_feedback.h"
#include "support/null_analytics.h"
#include "support/virtual_time.h"
#include "ui/modal_sheet_presenter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <stdexcept>

namespace korvella::test::settings_fixture {

using namespace std::chrono_literals;

// Each reminder call, with the value its preference held when it was made.
class RecordingNotifications : public FakeNotificationService {
public:
    SharedPrefs *prefs = nullptr;
    bool failing = false;
    QCoro::Task<void> scheduleDailyBriefingNotification() override { return step(QStringLiteral("scheduleDailyBriefing"), "daily_briefing_enabled"); }
    QCoro::Task<void> cancelDailyBriefingNotification() override { return step(QStringLiteral("cancelDailyBriefing"), "daily_briefing_enabled"); }
    QCoro::Task<void> schedulePhotoReminderNotification() override { return step(QStringLiteral("schedulePhotoReminder"), "photo_reminder_enabled"); }
    QCoro::Task<void> cancelPhotoReminderNotification() override { return step(QStringLiteral("cancelPhotoReminder"), "photo_reminder_enabled"); }
    QCoro::Task<void> scheduleWeeklyReportReminderNotification() override { return step(QStringLiteral("scheduleWeeklyReport"), "weekly_report_reminder_enabled"); }
    QCoro::Task<void> cancelWeeklyReportReminderNotification() override { return step(QStringLiteral("cancelWeeklyReport"), "weekly_report_reminder_enabled"); }

private:
    QCoro::Task<void> step(QString name, const char *key) {
        const std::optional<bool> stored = prefs ? prefs->getBool(QLatin1String(key)) : std::nullopt;
        calls << name + (stored ? (*stored ? QStringLiteral(" [on]") : QStringLiteral(" [off]")) : QStringLiteral(" [absent]"));
        if (failing) throw std::runtime_error("the schedule failed");
        co_return;
    }
};

class RecordingFeedback : public CountingFeedback {
public:
    void sendBugReport() override { calls << QStringLiteral("bug"); }
    void showFeatureRequests() override { calls << QStringLiteral("features"); }
    void askQuestion() override { calls << QStringLiteral("question"); }
    QStringList calls;
};

class RecordingAnalytics : public NullAnalytics {
public:
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters, const std::optional<QString> &) override {
        events.emplace_back(event, parameters);
    }
    std::vector<std::pair<KVAnalyticsEvent, Json>> events;
};

class RecordingLauncher : public UrlLauncherProtocol {
public:
    bool canLaunchUrl(const QUrl &) override { return true; }
    QCoro::Task<bool> launchUrl(QUrl url) override {
        opened << url.toString();
        co_return true;
    }
    QStringList opened;
};

class FakeCoach : public CoachPresenceProtocol {
public:
    AssistantStatus status() const override { return AssistantStatus::inactive; }
    void showHiddenAssistant() override {}
    void hideAssistant() override {}
    void onTapAssistant() override {}
    bool canOpen(AssistantMode) const override { return false; }
    void invalidateGeminiService() override {
        ++invalidations;
        if (failing) throw std::runtime_error("no chat service");
    }
    int invalidations = 0;
    bool failing = false;
};

// The sheets: each is recorded with its page and properties; `respond` acts
// on the sheet's model (the object under `key`), then the sheet closes.
class FakeSheets : public ModalSheetPresenterProtocol {
public:
    QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override {
        shown << source.fileName();
        if (respond) {
            QObject *model = properties.value(QStringLiteral("sheet")).value<QObject *>();
            if (!model) model = properties.value(QStringLiteral("picker")).value<QObject *>();
            auto act = std::exchange(respond, nullptr);
            act(model);
        }
        co_return;
    }
    QStringList shown;
    std::function<void(QObject *)> respond;
};

class FakeNavigation : public SettingsNavigationProtocol {
public:
    bool hasPage(const QString &routeName) const override { return pages.contains(routeName); }
    void push(const QString &routeName) override { pushes << routeName; }
    void pushSignUp() override { pushes << QStringLiteral("AuthenticationRoute signup"); }
    void pop() override { pushes << QStringLiteral("pop"); }
    std::shared_ptr<ModalSheetPresenterProtocol> sheets() const override { return sheetsShown; }
    std::function<void()> returnToStartAction() const override {
        return [pushes = &const_cast<FakeNavigation *>(this)->pushes] { *pushes << QStringLiteral("start"); };
    }
    QStringList pages{QStringLiteral("CoachPersonalityPickerRoute")};
    QStringList pushes;
    std::shared_ptr<FakeSheets> sheetsShown = std::make_shared<FakeSheets>();
};

class FakeAlert : public AlertProtocol {
public:
    void showAlert(const QString &, const std::optional<QString> &) override {}
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &,
                                                const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton> buttons,
                                                               const std::optional<QString> &initialText,
                                                               const QString &title, AlertTextFieldOptions) override {
        asked << title + QStringLiteral(" | ") + initialText.value_or(QStringLiteral("<none>"));
        buttonCount = int(buttons.size());
        co_return answer;
    }
    std::optional<QString> answer;
    QStringList asked;
    int buttonCount = 0;
};

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        registry = std::make_unique<AppRegistry>(dir.path());
        users = registry->get<UserService>();
        blockingWait(users->createLocalUser(QStringLiteral("Ada")), 60s);
        ASSERT_TRUE(users->currentUser());
        prefs = registry->get<SharedPrefs>();
        notifications.prefs = prefs.get();
    }
    void TearDown() override {
        model.reset();
        if (cubit) cubit->close();
        cubit.reset();
        users.reset();
        prefs.reset();
        registry.reset();
    }

    SettingsCubit &makeCubit() {
        cubit = std::make_unique<SettingsCubit>(SettingsCubit::Services{
            .users = *users,
            .logs = nullptr,
            .analytics = analytics,
            .authentication = nullptr,
            .feedback = feedback,
            .plans = *registry->get<WorkoutPlanServiceProtocol>(),
            .nutrition = *registry->get<NutritionServiceProtocol>(),
            .notifications = notifications,
            .navigation = navigation,
            .coach = &coach,
            .calculateKorvellaCount = [this](std::optional<QDateTime> from) -> QCoro::Task<void> {
                counts << (from ? from->toString(Qt::ISODate) : QStringLiteral("all"));
                co_return;
            },
        });
        return *cubit;
    }
    SettingsPageModel &makeModel(QString webSite = {}) {
        if (!cubit) makeCubit();
        model = std::make_unique<SettingsPageModel>(*cubit, SettingsPageModel::Services{
                                                                .prefs = *prefs,
                                                                .haptics = haptics,
                                                                .alert = alert,
                                                                .urlLauncher = &launcher,
                                                                .webSiteUrl = std::move(webSite),
                                                                .cacheSize = nullptr,
                                                                .shownLanguage = [this] { return shownLanguage; },
                                                                .clock = &time,
                                                                .scheduler = &time,
                                                            });
        return *model;
    }
    const SettingsRow &row(const char *id) {
        const SettingsRow *found = model->rows()->find(QString::fromLatin1(id));
        if (!found) throw std::runtime_error(std::string("no row ") + id);
        return *found;
    }
    bool waitUntil(const std::function<bool()> &condition, int ms = 5000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }
    std::shared_ptr<KorvellaUser> user() const { return users->currentUser(); }

    QTemporaryDir dir;
    std::unique_ptr<AppRegistry> registry;
    std::shared_ptr<UserService> users;
    std::shared_ptr<SharedPrefs> prefs;
    VirtualTime time{QDateTime(QDate(2026, 6, 15), QTime(10, 0), Qt::UTC)};
    RecordingNotifications notifications;
    RecordingFeedback feedback;
    RecordingAnalytics analytics;
    RecordingLauncher launcher;
    RecordingHaptics haptics;
    FakeCoach coach;
    FakeNavigation navigation;
    FakeAlert alert;
    QString shownLanguage = QStringLiteral("en_US");
    QStringList counts;
    std::unique_ptr<SettingsCubit> cubit;
    std::unique_ptr<SettingsPageModel> model;
};

}  // namespace korvella::test::settings_fixture
