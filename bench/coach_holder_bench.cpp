// The coach's streaming path: a 20,000-character answer arriving in 2,000
// snapshots (10 characters more each) through the state holder into the
// answer feed's list model. Each snapshot is one emit (a new state compared
// with the old one, its properties checked) and one row's dataChanged.

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/alert/cubit/alert_protocol.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "quiet_bench_main.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace korvella {
struct AssistantCubitBenchProbe {
    static void delta(AssistantCubit &coach, const QString &key, const QString &text) {
        coach.showPartialAnswer(key, QStringLiteral("Write me a plan"), text);
    }
};
}  // namespace korvella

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

void BM_StreamedAnswerIntoTheFeed(benchmark::State &bench) {
    QTemporaryDir dir;
    SharedPrefs::resetForTests();
    SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
    SharedPrefs prefs;
    awaitTask(prefs.init());
    SystemClock clock;
    QtScheduler scheduler;
    ManualFrames frames;
    RecordingHaptics haptics;
    FakeUserService users;
    users.loggedIn = true;
    users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
    StillNavigation navigation;
    StillAppState appState;
    SilentAlert alert;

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
    AssistantCubit coach(std::move(s));
    coach.toggle(AssistantMode::chat);  // open at once; its input joins after a wait the benchmark skips

    const QString answer = QString(20000, QLatin1Char('x'));
    qint64 changes = 0;
    QObject::connect(coach.answerFeed(), &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    for (auto _ : bench) {
        auto bubble = coach.loadEmptyAnswer(QStringLiteral("Write me a plan"), false);
        for (int i = 1; i <= 2000; ++i) AssistantCubitBenchProbe::delta(coach, bubble->key, answer.left(i * 10));
        benchmark::DoNotOptimize(coach.answerFeed()->rowCount());
    }
    // Seconds per snapshot, and snapshots per second.
    bench.counters["per_delta"] =
        benchmark::Counter(2000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    bench.counters["deltas"] = benchmark::Counter(2000, benchmark::Counter::kIsIterationInvariantRate);
    bench.counters["row_changes"] = double(changes) / double(bench.iterations());
    coach.close();
    SharedPrefs::resetForTests();
}
BENCHMARK(BM_StreamedAnswerIntoTheFeed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    return bench::runQuietBenchmarks(argc, argv, [] {});
}
