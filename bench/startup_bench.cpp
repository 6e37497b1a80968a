// Start-up as a user meets it, each run one fresh process.
//
//  - ColdStartEmptyDataDir: `korvella-desktop --screenshot` on an empty data
//    folder (made afresh for each run), from its start until it has written
//    the frame of the first route's page once the window has settled (no
//    new frame for 250 ms, which each run includes) and exited; wall-clock
//    time is the figure.
//  - ColdStartHomePage: the same on a folder holding a local user with a
//    plan of the registered generator, whose first page is the home page.
//  - ReturningUser/N: a returning user with N stored sessions of 4 exercise
//    logs each (the storage benchmark's records, written once through the
//    storage gateway) and the user id stored, so that start-up loads the
//    history. Each run starts this program again as a probe that starts the
//    app as the desktop host's screenshot mode does (offscreen, software
//    scene graph; the tracking question after the first frame answered "no"
//    at once) and reports, from the moment the process was launched:
//      time (the row's figure) and first_frame_ms: the first frame swapped
//        (goal: under 300 ms at 5,000 sessions, first_frame_goal_ms);
//      first_frame_cpu_ms: the CPU time the UI thread (the process's first
//        thread, the dynamic linker's work included) spent until then:
//        steadier than the wall time on a busy machine;
//      history_ms: both local histories (sessions and exercise logs) loaded
//        (goal: under 1 s at 5,000 sessions, history_goal_ms);
//      peak_rss_MiB: the process's peak resident memory;
//      idle_rss_MiB: its resident memory once the history is loaded, the
//        post-frame work done and the app has idled a second.
//    A history that loads before the first frame shows as history_ms below
//    first_frame_ms.
//  - IdleOnHome: the app at rest on the home page of a local user with a
//    plan: once the first frame, the post-frame work and three seconds of
//    settling are behind it, a probe process counts the frames its window
//    swaps and the CPU time of all its threads over five seconds. The
//    platform is the environment's (offscreen unless QT_QPA_PLATFORM says
//    otherwise; under xvfb-run with QT_QPA_PLATFORM=xcb it draws with GL).
//    Goal: 0 frames a second and under 1 % of a core.

#include "history_seed.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "shell/startup/startup.h"
#include "core/blocking_wait.h"
#include "shell/registry/service_locator.h"
#include "platform/cloud/push_messaging.h"
#include "platform/device/desktop_host.h"
#include "platform/device/host_channel.h"
#include "platform/device/shared_prefs.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/seed_local_user.h"
#include "services/database/data_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace korvella;

namespace {

const QString kProgram = QStringLiteral(KORVELLA_DESKTOP_PROGRAM);
const char *const kProbeFlag = "--startup-probe";
const char *const kIdleProbeFlag = "--idle-probe";

// Monotonic milliseconds, the same clock in every process of the machine.
double monotonicMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// --- The probe: one start-up, observed from inside the process --------------

// The CPU time of the calling thread so far, in ms.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// A "VmHWM"/"VmRSS" line of /proc/self/status, in KiB.
long statusKiB(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// What a probe starts the app with, as the desktop host has it: its
// channels, messaging and host plug-ins over `dataDir`, the tracking
// question after the first frame answered at once, so that the post-frame
// work ends without a person.
struct ProbeHost {
    explicit ProbeHost(const QString &dataDir)
        : messaging(QDir(dataDir).filePath(QStringLiteral("messaging.sqlite"))), host(channels, &messaging) {
        options.dataDir = dataDir;
        options.channels = &channels;
        options.messaging = &messaging;
        options.askTracking = []() -> QCoro::Task<bool> { co_return false; };
    }
    HostChannels channels;
    EmbeddedPushMessaging messaging;
    DesktopHost host;
    StartupOptions options;
};

// Starts the app on `dataDir` as the desktop host does for a screenshot and
// prints one line of milestones (monotonic ms) and memory; exit code 0 when
// it saw both the first frame and the loaded history.
int runProbe(int argc, char **argv, const QString &dataDir, const QString &groupsDir) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KORVELLA_APP_GROUPS_DIR", groupsDir.toLocal8Bit());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Korvella"));
    QGuiApplication::setOrganizationName(QStringLiteral("Korvella"));

    std::optional<double> firstFrame, historyLoaded;
    double firstFrameCpu = -1;
    long idleRssKiB = -1;
    try {
        QDir().mkpath(dataDir);
        ProbeHost probe(dataDir);
        StartupOptions &options = probe.options;
        std::unique_ptr<Startup> startup;
        std::shared_ptr<ExerciseLogService> logs;
        const auto checkHistory = [&] {
            if (!historyLoaded && logs && logs->workoutSessionsLoadedLocally() &&
                logs->advancedExerciseLogsLoadedLocally()) {
                historyLoaded = monotonicMs();
            }
        };
        // The history service is followed from its construction on, so that
        // a history loaded while start-up runs is timed too.
        options.constructed = [&](const QString &service) {
            if (service != QStringLiteral("ExerciseLogService")) return;
            logs = startup->locator().get<ExerciseLogService>();
            QObject::connect(logs.get(), &ExerciseLogService::changed, logs.get(), [&](const QString &) { checkHistory(); });
            checkHistory();
        };
        startup = std::make_unique<Startup>(options);
        blockingWait(startup->bootstrap());
        QQuickWindow *window = startup->window();
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                firstFrame = monotonicMs();
                firstFrameCpu = threadCpuMs();
            },
            Qt::SingleShotConnection);

        // Until the first frame, the loaded history and the post-frame work,
        // then a second of idling; a minute at most.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &app, [] { QGuiApplication::exit(1); });
        deadline.start(60000);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            checkHistory();
            if (!firstFrame || !historyLoaded || !startup->postFrameFinished()) return;
            poll.stop();
            QTimer::singleShot(1000, &app, [&] {
                idleRssKiB = statusKiB("VmRSS");
                QGuiApplication::exit(0);
            });
        });
        poll.start(5);
        QGuiApplication::exec();
        logs.reset();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "startup probe: %s\n", e.what());
        return 1;
    }
    // The kernel brings its memory counters up to date lazily: the peak is
    // never reported below the idle figure read before it.
    const long peakKiB = std::max(statusKiB("VmHWM"), idleRssKiB);
    std::printf("first_frame=%.3f first_frame_cpu=%.3f history=%.3f peak_kib=%ld idle_kib=%ld\n",
                firstFrame.value_or(-1), firstFrameCpu, historyLoaded.value_or(-1), peakKiB, idleRssKiB);
    std::fflush(stdout);
    return firstFrame && historyLoaded && idleRssKiB > 0 ? 0 : 1;
}

// The CPU time of every thread of this process so far, in ms.
double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Starts the app on `dataDir` on the environment's platform, lets it settle
// and prints the frames swapped and the CPU time spent over five seconds at
// rest; exit code 0 when the window came up.
int runIdleProbe(int argc, char **argv, const QString &dataDir, const QString &groupsDir) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KORVELLA_APP_GROUPS_DIR", groupsDir.toLocal8Bit());
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Korvella"));
    QGuiApplication::setOrganizationName(QStringLiteral("Korvella"));
    constexpr int kSettleMs = 3000, kWindowMs = 5000;
    bool framed = false;
    int frames = 0;
    double cpuMs = 0, wallMs = 0;
    try {
        ProbeHost probe(dataDir);
        Startup startup(probe.options);
        blockingWait(startup.bootstrap());
        QQuickWindow *window = startup.window();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
            framed = true;
            ++frames;
        });
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &app, [] { QGuiApplication::exit(1); });
        deadline.start(60000);
        double cpuStart = 0, wallStart = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            if (!framed || !startup.postFrameFinished()) return;
            poll.stop();
            QTimer::singleShot(kSettleMs, &app, [&] {
                frames = 0;
                cpuStart = processCpuMs();
                wallStart = monotonicMs();
                QTimer::singleShot(kWindowMs, &app, [&] {
                    cpuMs = processCpuMs() - cpuStart;
                    wallMs = monotonicMs() - wallStart;
                    QGuiApplication::exit(0);
                });
            });
        });
        poll.start(5);
        if (QGuiApplication::exec() != 0) throw std::runtime_error("the app did not settle within a minute");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "idle probe: %s\n", e.what());
        return 1;
    }
    std::printf("frames=%d cpu_ms=%.3f wall_ms=%.3f\n", frames, cpuMs, wallMs);
    std::fflush(stdout);
    return 0;
}

// --- The benchmark ----------------------------------------------------------

// Writes the sessions and their logs into the local store of `dataDir`, and
// the unsigned-in user id that makes start-up load them.
void seed(const QString &dataDir, int sessions) {
    QDir().mkpath(dataDir);
    korvella::test::AppRegistry registry(dataDir);  // the app's own stores over the data folder
    SharedPrefs prefs;
    test::awaitTask(prefs.init());
    prefs.setString(UserService::unauthenticatedUserIdKey, QStringLiteral("returning-user"));
    {
        const bench::SeededHistory history =
            bench::seedHistory({.sessions = sessions, .logsPerSession = 4, .setsPerLog = 4});
        DataService &data = *registry.get<DataService>();
        if (!test::awaitTask(data.saveWorkoutSessionsLocally(history.sessions)).ok() ||
            !test::awaitTask(data.saveAdvancedExerciseLogsLocally(history.logs)).ok()) {
            throw std::runtime_error("seeding failed");
        }
    }
}

// A local user and a saved plan of the registered generator in `dataDir`:
// the guard lets the user through to the home page.
void seedLocalUserWithPlan(const QString &dataDir) {
    QDir().mkpath(dataDir);
    korvella::test::AppRegistry registry(dataDir);
    if (!test::seedLocalUserWithGeneratedPlan(registry.locator)) throw std::runtime_error("seeding the local user failed");
}

// One cold start to the first page; false when the program failed.
bool startOnce(const QString &dataDir, const QString &shot, const QString &groups) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVELLA_APP_GROUPS_DIR"), groups);
    process.setProcessEnvironment(env);
    process.start(kProgram, {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--screenshot"), shot});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_ColdStartEmptyDataDir(benchmark::State &state) {
    QTemporaryDir dir;
    int run = 0;
    for (auto _ : state) {
        const QString dataDir = dir.filePath(QStringLiteral("data%1").arg(run++));
        if (!startOnce(dataDir, dir.filePath(QStringLiteral("shot.png")), dir.filePath(QStringLiteral("groups")))) {
            state.SkipWithError("korvella-desktop failed");
            break;
        }
    }
}

struct ProbeResult {
    double firstFrameMs;
    double firstFrameCpuMs;
    double historyMs;
    double peakMiB;
    double idleMiB;
};

bool copyFolder(const QString &from, const QString &to) {
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target)) return false;
    }
    return true;
}

// One probe run on a copy of the seeded folder (a start writes to its data
// folder, so every run starts from the same files).
std::optional<ProbeResult> probeOnce(const QString &seeded, const QString &work, QString *error) {
    QDir(work).removeRecursively();
    QDir(work + QStringLiteral("_groups")).removeRecursively();
    if (!copyFolder(seeded, work)) {
        *error = QStringLiteral("cannot copy the seeded data folder");
        return std::nullopt;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const double launched = monotonicMs();
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kProbeFlag), work, work + QStringLiteral("_groups")});
    if (!process.waitForFinished(90000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAllStandardError().right(400));
        return std::nullopt;
    }
    double firstFrame = 0, firstFrameCpu = 0, history = 0;
    long peak = 0, idle = 0;
    const QByteArray line = process.readAllStandardOutput().trimmed().split('\n').constLast();
    if (std::sscanf(line.constData(), "first_frame=%lf first_frame_cpu=%lf history=%lf peak_kib=%ld idle_kib=%ld",
                    &firstFrame, &firstFrameCpu, &history, &peak, &idle) != 5) {
        *error = QStringLiteral("unreadable probe line: ") + QString::fromLocal8Bit(line);
        return std::nullopt;
    }
    return ProbeResult{firstFrame - launched, firstFrameCpu, history - launched, peak / 1024.0, idle / 1024.0};
}

void BM_ReturningUser(benchmark::State &state) {
    QTemporaryDir dir;
    const QString seeded = dir.filePath(QStringLiteral("seeded"));
    seed(seeded, int(state.range(0)));
    ProbeResult sum{0, 0, 0, 0, 0};
    for (auto _ : state) {
        QString error;
        const auto r = probeOnce(seeded, dir.filePath(QStringLiteral("run")), &error);
        if (!r) {
            const std::string message = error.toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
        state.SetIterationTime(r->firstFrameMs / 1000);
        sum.firstFrameMs += r->firstFrameMs;
        sum.firstFrameCpuMs += r->firstFrameCpuMs;
        sum.historyMs += r->historyMs;
        sum.peakMiB += r->peakMiB;
        sum.idleMiB += r->idleMiB;
    }
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["sessions"] = double(state.range(0));
    state.counters["first_frame_ms"] = sum.firstFrameMs / runs;
    state.counters["first_frame_goal_ms"] = 300;
    state.counters["first_frame_cpu_ms"] = sum.firstFrameCpuMs / runs;
    state.counters["history_ms"] = sum.historyMs / runs;
    state.counters["history_goal_ms"] = 1000;
    state.counters["peak_rss_MiB"] = sum.peakMiB / runs;
    state.counters["idle_rss_MiB"] = sum.idleMiB / runs;
}

void BM_ColdStartHomePage(benchmark::State &state) {
    QTemporaryDir dir;
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    seedLocalUserWithPlan(dataDir);
    for (auto _ : state) {
        if (!startOnce(dataDir, dir.filePath(QStringLiteral("shot.png")), dir.filePath(QStringLiteral("groups")))) {
            state.SkipWithError("korvella-desktop failed");
            break;
        }
    }
}

void BM_IdleOnHome(benchmark::State &state) {
    QTemporaryDir dir;
    const QString seeded = dir.filePath(QStringLiteral("seeded"));
    seedLocalUserWithPlan(seeded);
    double fps = 0, cpuPercent = 0;
    int run = 0;
    for (auto _ : state) {
        const QString work = dir.filePath(QStringLiteral("run%1").arg(run++));
        if (!copyFolder(seeded, work)) {
            state.SkipWithError("cannot copy the seeded data folder");
            break;
        }
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(kIdleProbeFlag), work, work + QStringLiteral("_groups")});
        int frames = 0;
        double cpuMs = 0, wallMs = 0;
        const bool ran = process.waitForFinished(90000) && process.exitStatus() == QProcess::NormalExit &&
                         process.exitCode() == 0;
        const QByteArray line = process.readAllStandardOutput().trimmed().split('\n').constLast();
        if (!ran || std::sscanf(line.constData(), "frames=%d cpu_ms=%lf wall_ms=%lf", &frames, &cpuMs, &wallMs) != 3 ||
            wallMs <= 0) {
            const std::string message = "idle probe failed: " + process.readAllStandardError().right(400).toStdString();
            state.SkipWithError(message.c_str());
            break;
        }
        state.SetIterationTime(wallMs / 1000);
        fps += frames * 1000 / wallMs;
        cpuPercent += cpuMs * 100 / wallMs;
    }
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["fps"] = fps / runs;
    state.counters["fps_goal"] = 0;
    state.counters["cpu_pct"] = cpuPercent / runs;
    state.counters["cpu_pct_goal"] = 1;
}

}  // namespace

BENCHMARK(BM_ColdStartEmptyDataDir)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_ReturningUser)->Arg(0)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ColdStartHomePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_IdleOnHome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

int main(int argc, char **argv) {
    if (argc == 4 && std::strcmp(argv[1], kProbeFlag) == 0) {
        int probeArgc = 1;
        return runProbe(probeArgc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], kIdleProbeFlag) == 0) {
        int probeArgc = 1;
        return runIdleProbe(probeArgc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
