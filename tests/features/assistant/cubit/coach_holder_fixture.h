#pragma once

// The coach's state holder over the chat fixture (the REST model client
// against the scripted model server, the coach's fakes), with fake
// navigation, app state and alert, recording haptics, analytics, feedback
// and crash reports, preferences in a temporary folder, manual frames and the
// fixture's virtual time in Berlin.

#include "features/alert/cubit/alert_protocol.h"
#include "core/completer.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/cloud_functions.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "support/coach_chat_fixture.h"
#include "support/counting_feedback.h"
#include "support/recording_crash_reporter.h"
#include "services/analytics/analytics_service_protocol.h"
#include "l10n/translations.h"

#include <QTemporaryDir>

#include <variant>

namespace korvella {
// Builds chat streams as the chat service does.
struct GeminiChatStreamProbe {
    // Relays `source` (started with the relay) without its final response:
    // its text events, its failure and its end pass, its GeminiStreamDone
    // does not. Cancelling the relay cancels the source.
    static std::shared_ptr<GeminiChatStream> withoutFinalResponse(std::shared_ptr<GeminiChatStream> source) {
        std::shared_ptr<GeminiChatStream> relay(new GeminiChatStream([source](std::shared_ptr<GeminiChatStream> out) {
            const std::weak_ptr<GeminiChatStream> weak = out;
            QObject::connect(source.get(), &GeminiChatStream::event, out.get(), [weak](const GeminiStreamEvent &e) {
                if (auto o = weak.lock(); o && std::holds_alternative<GeminiStreamTextDelta>(e)) o->emitEvent(e);
            });
            QObject::connect(source.get(), &GeminiChatStream::finished, out.get(), [weak] {
                if (auto o = weak.lock()) o->finish();
            });
            QObject::connect(source.get(), &GeminiChatStream::failed, out.get(), [weak](std::exception_ptr e) {
                if (auto o = weak.lock()) o->fail(e);
            });
            out->onCancel_ = [source] { source->cancel(); };
            source->start();
        }));
        relay->self_ = relay;
        return relay;
    }
};
}  // namespace korvella

namespace korvella::test {

class CoachNavigationFake : public CoachNavigationProtocol {
public:
    CoachPlace currentPlace() const override { return place; }
    QMetaObject::Connection listen(QObject *, std::function<void(const CoachPlace &)> listener) override {
        listeners.push_back(std::move(listener));
        return {};
    }
    void navigateTo(const QString &routeName) override { pushed << routeName; }
    void replaceWithSignUp() override { ++signUps; }
    void replaceWithHome(int initialPage) override { homePages.push_back(initialPage); }
    // Completes with `sheetAnswer` at once, or, with `holdSheet`, when the test calls closeSheet.
    QCoro::Task<std::optional<bool>> presentSignUpSheet(std::optional<QString> title, bool preventDismiss) override {
        sheets.push_back({title, preventDismiss});
        if (holdSheet) {
            sheetClosed = std::make_shared<Completer<std::optional<bool>>>();
            auto waiting = sheetClosed;
            co_return co_await waiting->future();
        }
        if (onSheet) onSheet();
        co_return sheetAnswer;
    }
    void closeSheet(std::optional<bool> answer) {
        if (sheetClosed) std::exchange(sheetClosed, nullptr)->complete(answer);
    }
    struct Sheet {
        std::optional<QString> title;
        bool preventDismiss = false;
    };
    std::vector<Sheet> sheets;
    std::optional<bool> sheetAnswer = false;
    std::function<void()> onSheet;  // runs as the sheet is answered (a sign-up, say)
    bool holdSheet = false;
    std::shared_ptr<Completer<std::optional<bool>>> sheetClosed;
    std::vector<int> homePages;
    void go(const QString &route, const QString &path = {}) {
        place = {route, path};
        for (const auto &l : listeners) l(place);
    }
    CoachPlace place{QStringLiteral("HomeRoute"), QStringLiteral("/home-route")};
    std::vector<std::function<void(const CoachPlace &)>> listeners;
    QStringList pushed;
    int signUps = 0;
};

class CoachAppStateFake : public CoachAppStateProtocol {
public:
    QLocale locale() const override { return QLocale(QStringLiteral("en_US")); }
    QMetaObject::Connection listen(QObject *, std::function<void()> listener) override {
        listeners.push_back(std::move(listener));
        return {};
    }
    void change() {
        for (const auto &l : listeners) l();
    }
    std::vector<std::function<void()>> listeners;
};

class CoachSessionFake : public CoachSessionProtocol {
public:
    bool isSessionRunning() const override { return running; }
    QMetaObject::Connection listen(QObject *, std::function<void()> listener) override {
        listeners.push_back(std::move(listener));
        return {};
    }
    void set(bool on) {
        running = on;
        for (const auto &l : listeners) l();
    }
    bool running = false;
    std::vector<std::function<void()>> listeners;
};

class RecordingAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &message) override {
        titles << title;
        messages << message.value_or(QString());
    }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &title,
                                                const std::optional<QString> &) override {
        titles << title;
        co_return confirms;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &title, AlertTextFieldOptions) override {
        titles << title;
        co_return std::nullopt;
    }
    QStringList titles;
    QStringList messages;
    bool confirms = false;  // the answer to every confirmation
};

// Keeps every event with its parameters.
class RecordingAnalytics : public AnalyticsServiceProtocol {
public:
    void logCustomEvent(KVAnalyticsEvent event) override { events.push_back({event, Json::object()}); }
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters,
                                      const std::optional<QString> &name) override {
        events.push_back({event, parameters});
        names.push_back(name.value_or(QString()));
    }
    void logSignupEvent() override {}
    void logLoginEvent() override {}
    void logKeyEvent() override {}
    void identify(const KorvellaUser &) override {}
    void setCrashCustomKey(const QString &, const QString &) override {}
    void setCrashUserIdentifier(const QString &) override {}
    void log(const QString &) override {}
    void logOut() override {}
    QCoro::Task<void> deleteAllUserData() override { co_return; }
    QCoro::Task<void> requestAppTrackingTransparency() override { co_return; }
    void dispose() override {}
    std::vector<std::pair<KVAnalyticsEvent, Json>> events;
    std::vector<QString> names;  // each parameterised event's own name, or empty
    int count(KVAnalyticsEvent e) const {
        return int(std::count_if(events.begin(), events.end(), [e](const auto &p) { return p.first == e; }));
    }
};

class CoachHolderTest : public CoachChatTest {
protected:
    void SetUp() override {
        CoachChatTest::SetUp();
        ASSERT_TRUE(prefsDir.isValid());
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(prefsDir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        users.loggedIn = true;
        users.userId = QStringLiteral("u1");
        recordings = prefsDir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(recordings);
    }
    void TearDown() override {
        if (coach) coach->close();
        coach.reset();
        SharedPrefs::resetForTests();
        CoachChatTest::TearDown();
    }

    AssistantCubit &make() {
        AssistantCubit::Services s;
        s.alert = &alert;
        s.navigation = &navigation;
        s.appState = &appState;
        s.session = &session;
        s.analytics = &analytics;
        s.feedback = &feedback;
        s.crashReporter = &crashes;
        s.prefs = &prefs;
        s.tools = services();
        s.modelClient = client.get();
        s.cardFactory = &cards;
        s.haptics = &haptics;
        s.scheduler = &time;
        s.clock = &time;
        s.frames = &frames;
        s.recordingsDir = recordings;
        s.signUpRedirect = [this] { return redirect; };
        s.functions = functionsHost;
        s.nutritionLogging = [this] { return nutritionLogs; };
        if (withoutFinalResponse) {
            s.chatSend = [](GeminiChatService &service, QString message, std::optional<QByteArray> image,
                            std::optional<QByteArray> audio) {
                return GeminiChatStreamProbe::withoutFinalResponse(
                    service.sendStreamingWithTracking(std::move(message), std::move(image), std::move(audio)));
            };
        }
        if (adjust) adjust(s);
        coach = std::make_unique<AssistantCubit>(std::move(s));
        return *coach;
    }

    // Lets `ms` of virtual time pass, with the event loop turning in between.
    void pass(int ms) {
        for (int step = 0; step < ms; step += 50) {
            time.advance(std::chrono::milliseconds(std::min(50, ms - step)));
            settleEventLoop([] { return false; }, 5);
        }
    }
    // Turns the event loop (and the clock, by small steps) until `done`.
    bool until(const std::function<bool()> &done, int limitMs = 10000) {
        for (int waited = 0; waited < limitMs; waited += 10) {
            if (done()) return true;
            settleEventLoop([&] { return done(); }, 10);
            if (done()) return true;
            time.advance(std::chrono::milliseconds(10));
        }
        return done();
    }
    const AssistantState &st() const { return coach->state(); }
    AssistantStreamTextAnswer *lastText() const {
        return st().answerStream.empty() ? nullptr
                                         : dynamic_cast<AssistantStreamTextAnswer *>(st().answerStream.back().get());
    }
    bool flagOf(const char *key) const {
        const bool *b = supplementaryValue<bool>(st().supplementaryData, QString::fromUtf8(key));
        return b && *b;
    }
    // Opens the chat and lets it settle.
    void openChat() {
        coach->toggle(AssistantMode::chat);
        pass(400);
    }

    QTemporaryDir prefsDir;
    QString recordings;
    SharedPrefs prefs;
    CoachNavigationFake navigation;
    CoachAppStateFake appState;
    CoachSessionFake session;
    RecordingAlert alert;
    RecordingAnalytics analytics;
    CountingFeedback feedback;
    RecordingCrashReporter crashes;
    RecordingHaptics haptics;
    ManualFrames frames;
    bool redirect = true;
    CloudFunctions *functionsHost = nullptr;  // the backend's functions; none: every call fails
    bool nutritionLogs = true;  // the fake nutrition service stores day logs
    // Every turn's stream ends without its final response (the model's
    // answer streams as usual).
    bool withoutFinalResponse = false;
    // Changes the services before the holder is made.
    std::function<void(AssistantCubit::Services &)> adjust;
    std::unique_ptr<AssistantCubit> coach;
};

}  // namespace korvella::test
