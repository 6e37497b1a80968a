// The coach's transcript drawn offscreen over the real state holder: the
// first frame of the answer feed holding 100 and 300 mixed answers (short
// texts, Markdown plans with a question each), and the time from appending
// one answer to the transcript settled at its newest end (the coach's scroll
// waits for the next frame, then eases over 300 ms). Per run.

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "shell/startup/korvella_app.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/view/feed/answer_feed_presenter.h"
#include "features/assistant/view/feed/coach_feed_actions.h"
#include "platform/apple/haptics.h"
#include "platform/device/scripted_photo_picker.h"
#include "platform/device/shared_prefs.h"
#include "support/await_task.h"
#include "ui/icons/icon_fonts.h"
#include "ui/engine_devices.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace korvella;
using namespace korvella::test;

namespace {

class StillNavigation : public CoachNavigationProtocol {
public:
    CoachPlace currentPlace() const override { return {QStringLiteral("HomeRoute"), QStringLiteral("/home-route")}; }
    QMetaObject::Connection listen(QObject *, std::function<void(const CoachPlace &)>) override { return {}; }
    void navigateTo(const QString &) override {}
    void replaceWithSignUp() override {}
    void replaceWithHome(int) override {}
    QCoro::Task<std::optional<bool>> presentSignUpSheet(std::optional<QString>, bool) override { co_return std::nullopt; }
};
class StillAppState : public CoachAppStateProtocol {
public:
    QLocale locale() const override { return QLocale(QStringLiteral("en_US")); }
    QMetaObject::Connection listen(QObject *, std::function<void()>) override { return {}; }
};
class SilentAlert : public AlertProtocol {
public:
    void showAlert(const QString &, const std::optional<QString> &) override {}
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &,
                                                const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
};
// The coach's "after the next frame", on the window's frames.
class WindowFrames : public FrameScheduler {
public:
    QQuickWindow *window = nullptr;
    void addPostFrameCallback(std::function<void()> callback) override {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, std::move(callback), Qt::SingleShotConnection);
        window->requestUpdate();
    }
};

const char *kPage = R"(
import QtQuick
import Korvella
Item {
    id: page
    width: 390; height: 844
    required property AnswerFeedPresenter presenter
    required property AssistantCubit coach
    AssistantAnswerFeed { anchors.fill: parent; presenter: page.presenter; coach: page.coach }
})";

std::vector<AssistantStreamAnswerPtr> mixed(int count) {
    std::vector<AssistantStreamAnswerPtr> items;
    for (int i = 0; i < count; ++i) {
        auto text = std::make_shared<AssistantStreamTextAnswer>(
            i % 3 == 0 ? QStringLiteral("## Plan %1\n\n- **Squat** 3 x 5\n- *Rest* 90 s\n\nKeep `RPE 8`.").arg(i)
                       : QStringLiteral("Answer %1: eat a little more protein after training.").arg(i));
        if (i % 2 == 0) text->question = QStringLiteral("Question %1").arg(i);
        items.push_back(text);
    }
    return items;
}

// One coach with its feed page in an offscreen window.
struct World {
    World() {
        SharedPrefs::resetForTests();
        SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
        awaitTask(prefs.init());
        users.loggedIn = true;
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        frames.window = &window;
        AssistantCubit::Services s;
        s.alert = &alert;
        s.navigation = &navigation;
        s.appState = &appState;
        s.prefs = &prefs;
        s.tools.users = &users;
        s.haptics = &haptics;
        s.scheduler = &scheduler;
        s.clock = &clock;
        s.frames = &frames;
        coach = std::make_unique<AssistantCubit>(std::move(s));
        actions = std::make_unique<CoachFeedActions>(*coach);
        presenter = std::make_unique<AnswerFeedPresenter>(*actions);
        presenter->follow(*coach);
        coach->toggle(AssistantMode::chat);
        prepareEngine(engine);
        EngineDevices::install(engine, haptics, photos);
        window.resize(390, 844);
        window.show();
    }
    ~World() {
        delete page;
        coach->close();
        SharedPrefs::resetForTests();
    }
    // Loads the page and waits for its first frame; the milliseconds it took.
    double firstFrame() {
        delete page;
        page = nullptr;
        QElapsedTimer timer;
        timer.start();
        QQmlComponent component(&engine);
        component.setData(kPage, QUrl(QStringLiteral("file:///bench/FeedPage.qml")));
        QObject *made = component.createWithInitialProperties(
            {{QStringLiteral("presenter"), QVariant::fromValue(presenter.get())},
             {QStringLiteral("coach"), QVariant::fromValue(coach.get())}});
        page = qobject_cast<QQuickItem *>(made);
        if (!page) qFatal("%s", qPrintable(component.errorString()));
        page->setParentItem(window.contentItem());
        bool drawn = false;
        QObject::connect(&window, &QQuickWindow::frameSwapped, page, [&drawn] { drawn = true; },
                         Qt::SingleShotConnection);
        window.requestUpdate();
        while (!drawn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return double(timer.nsecsElapsed()) / 1e6;
    }
    QQuickItem *transcript() const { return page->findChild<QQuickItem *>(QStringLiteral("answerTranscript")); }

    QTemporaryDir dir;
    SharedPrefs prefs;
    SystemClock clock;
    QtScheduler scheduler;
    WindowFrames frames;
    RecordingHaptics haptics;
    ScriptedPhotoPicker photos;
    FakeUserService users;
    StillNavigation navigation;
    StillAppState appState;
    SilentAlert alert;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<AssistantCubit> coach;
    std::unique_ptr<CoachFeedActions> actions;
    std::unique_ptr<AnswerFeedPresenter> presenter;
    QQuickItem *page = nullptr;
};

void BM_TranscriptFirstFrame(benchmark::State &bench) {
    World world;
    world.coach->addToAnswerStream(mixed(int(bench.range(0))));
    double total = 0;
    for (auto _ : bench) {
        const double ms = world.firstFrame();
        total += ms;
        bench.SetIterationTime(ms / 1000);
    }
    bench.counters["first_frame_ms"] = total / double(bench.iterations());
    bench.counters["items"] = double(bench.range(0));
}

void BM_AppendToSettledScroll(benchmark::State &bench) {
    World world;
    world.coach->addToAnswerStream(mixed(100));
    world.firstFrame();
    QQuickItem *list = world.transcript();
    const auto settledAtNewest = [&] {
        const double newest = list->property("newestY").toDouble();
        return std::abs(list->property("contentY").toDouble() - newest) < 0.5;
    };
    double total = 0;
    for (auto _ : bench) {
        list->setProperty("contentY", 0.0);  // scrolled away to the top
        QElapsedTimer timer;
        timer.start();
        world.coach->addBotMessage(QStringLiteral("One more **answer**."));
        while (!settledAtNewest() && timer.elapsed() < 5000) {
            world.window.requestUpdate();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        total += ms;
        bench.SetIterationTime(ms / 1000);
    }
    bench.counters["settled_ms"] = total / double(bench.iterations());
}

}  // namespace

BENCHMARK(BM_TranscriptFirstFrame)->Arg(100)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AppendToSettledScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("korvella.*.debug=false"));
    IconFonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
