// The steps a user repeats most, timed in the desktop app as a person meets
// them: the app started in this process as korvella-desktop starts it, in a
// real 390 x 844 window drawn with the OpenGL scene graph, and driven with
// the mouse through the journeys' driver (tests/journey/journey_driver.h).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/ci/bench/journey_bench [--repetitions N] [--sessions N]
//       [--marks] [--onboarding | --languages]
//
// Each step is timed from the input event that makes it happen (the release
// of the tap: a tap acts on its release) to the swap of the first frame that
// shows its result. A frame's contents are fixed when the scene graph takes
// them from the items (its synchronisation); the result is looked for in the
// items just before that, every frame, and the frame counts once its buffers
// are swapped.
//
//  - log a set: on the set entry page with the workout keyboard open (a
//    weight and repetitions typed on it), the set card's log button, to the
//    set shown as logged (its check mark turns white) with the rest timer's
//    card on screen. Goal: one frame at 60 Hz, 16.7 ms.
//  - open the workout page: in the train hub, on the History tab, the
//    "Workout" tab, to the first frame with the Workout tab's page on screen
//    holding its workout (the first exercise with its name). Goal: 100 ms.
//  - open the History tab: in the train hub, on the Workout tab, the
//    "History" tab, to the first frame with the History tab's page on
//    screen holding the first session's card with its name, with 5,000
//    sessions in the store (--sessions 20000 for the larger history). Goal:
//    100 ms, and no wait for a frame over 16.7 ms on the UI thread until the
//    tab stands in place. The first opening builds the page; the later ones
//    show it again.
//
//  - change the language: on the settings page (home's gear; home stays
//    under it), the language sheet, the row of the next language of
//    en -> de -> ar (right to left) -> zh-Hant (a CJK face), and back to en;
//    from the tap on that row to the first frame with the settings page's
//    language row titled in the new language, each change on its own line.
//    Goal: 100 ms.
//
//  - answer an onboarding step: a new user on an empty data folder, the
//    coach's onboarding from the landing page, the name typed, then every
//    step answered with the journeys' fixed answers (journey_onboarding.h);
//    from the tap that sends an answer to the first frame that acknowledges
//    it (the coach typing, or the answer's bubble). Goal: one frame, 16.7 ms.
//    Beside it, from the same tap to the first frame of the next step's
//    message, and that less the typing pause the coach keeps before the
//    message (400 ms and 8 ms a character, at most 1,200 ms in all), whose
//    goal is one frame again.
//  - build the plan: from the tap on the last answer to the first frame of
//    the plan's reveal card; it includes the plan generator and the
//    nutrition plan. Goal: within the plan-building animation's own length.
//
// With --onboarding only the new user's onboarding runs (no seeded folder,
// no workout steps): the quick way to time, or profile, its answers. With
// --languages only the language changes run, on the seeded folder.
//
// The data folder: korvella-seed makes a signed-in user whose plan has today
// as a training day and two past sessions of it; then, before the app
// starts, 5,000 sessions with 4 exercise logs of 4 sets each (bench/
// history_seed.h, cycling through the plan's exercises) are written through
// the stores.
//
// Printed per step: min, median and max over the repetitions, the first
// repetition, and the goal. "in place" is the frame where the page has ended
// its slide (the tab view moves 300 ms); below, the medians of the parts: the
// tap's own handling (wall and UI-thread CPU time), the moment and frame at
// which the items held the result, and that frame's synchronisation, drawing
// and swap.

#include "history_seed.h"
#include "journey/journey_driver.h"
#include "journey/journey_onboarding.h"

#include "shell/app_config.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "shell/registry/service_locator.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_scene.h"
#include "platform/apple/tracking_permission.h"
#include "platform/cloud/cloud_app.h"
#include "platform/device/shared_prefs.h"
#include "support/app_registry.h"
#include "support/await_task.h"
#include "support/screenshot_dir.h"
#include "services/database/data_service.h"
#include "services/workout_plan/exercise_service.h"
#include "l10n/supported_locales.h"
#include "l10n/translations.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace korvella;
using korvella::test::JourneyDriver;

namespace {

using SteadyClock = std::chrono::steady_clock;

// The seeded history's size: 5,000 sessions, or --sessions N.
int sessionCount = 5000;

// The calling thread's own CPU time, which other programs on a busy machine
// do not inflate.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

double msSince(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string loadLine() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) return "unknown";
    const QList<QByteArray> parts = file.readAll().split(' ');
    return parts.size() >= 3 ? (parts[0] + ' ' + parts[1] + ' ' + parts[2]).toStdString() : "unknown";
}

// --- The data folder ---------------------------------------------------------

// The exercises of the seeded sessions' logs that count weight and
// repetitions (the shape of history_seed.h's sets).
std::vector<std::string> weightedExercisesOf(const std::vector<std::shared_ptr<AdvancedExerciseLogItem>> &logs) {
    std::vector<std::string> ids;
    for (const auto &log : logs) {
        const Json map = log->dictionaryObject();
        if (!map.contains("workout_item")) continue;
        const Json &item = map["workout_item"];
        if (!item.is_object() || !item.contains("exercise_id") || !item["exercise_id"].is_string()) continue;
        if (item.value("exercise_counter_type", std::string()) != "reps_and_weight") continue;
        const std::string id = item["exercise_id"].get<std::string>();
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// Writes sessionCount sessions with their logs into the local store of the
// seeded folder, through the app's own stores, as history_seed.h builds
// them; their exercises are the plan's. False, with a reason, on failure.
bool seedHistory(const QString &dataDir, QString *error) {
    test::AppRegistry registry(dataDir);
    DataService &data = *registry.get<DataService>();
    const auto seededLogs =
        test::awaitTask(data.loadAdvancedExerciseLogsLocally(registry.get<ExerciseService>().get()));
    const std::vector<std::string> exercises = weightedExercisesOf(seededLogs);
    if (exercises.empty()) {
        *error = QStringLiteral("the seeded sessions have no weighted exercise");
        return false;
    }
    const bench::HistoryShape shape{.sessions = sessionCount, .logsPerSession = 4, .setsPerLog = 4,
                                    .exercises = int(exercises.size()), .daysApart = 1};
    std::vector<std::shared_ptr<WorkoutSessionItem>> sessions;
    std::vector<std::shared_ptr<AdvancedExerciseLogItem>> logs;
    for (int i = 0; i < shape.sessions; ++i) {
        const QString sid = QStringLiteral("bench-session-%1").arg(i, 5, 10, QLatin1Char('0'));
        const Json session{{"start_time", bench::seededDate(i, shape, 0)},
                           {"workout_name", "Push"},
                           {"workout_duration", 3600},
                           {"target_muscles", "Chest, Triceps"}};
        sessions.push_back(std::make_shared<WorkoutSessionItem>(session, sid));
        for (int l = 0; l < shape.logsPerSession; ++l) {
            Json map = bench::seededLogMap(sid, i, l, shape);
            const std::size_t exercise = std::size_t(i * shape.logsPerSession + l) % exercises.size();
            map["workout_item"]["exercise_id"] = exercises[exercise];
            logs.push_back(std::make_shared<AdvancedExerciseLogItem>(nullptr, map, sid + QStringLiteral("-%1").arg(l)));
        }
    }
    if (!test::awaitTask(data.saveWorkoutSessionsLocally(sessions)).ok() ||
        !test::awaitTask(data.saveAdvancedExerciseLogsLocally(logs)).ok()) {
        *error = QStringLiteral("the local store refused the sessions");
        return false;
    }
    return true;
}

// --- The first frame that shows a result ------------------------------------

// Follows the window's frames once armed: before each frame's
// synchronisation (afterAnimating, on the UI thread, after polishing) it asks
// `shows` whether the items hold the result; the frame synchronised after
// the first yes is the first that shows it, and its swap is the moment
// recorded. The synchronisation and the swap come on the render thread when
// the scene graph draws on one, in order, so a swap of an earlier frame
// still being drawn is never taken for it.
class FirstFrameWatch {
public:
    FirstFrameWatch(QQuickWindow *window, std::function<bool()> shows) : shows_(std::move(shows)) {
        connections_ << QObject::connect(
            window, &QQuickWindow::afterAnimating, window,
            [this] {
                if (!armed_ || frame_->seen) return;
                const auto before = SteadyClock::now();
                const bool now = shows_();
                const auto after = SteadyClock::now();
                lookMs_ += msSince(before, after);
                ++frames_;
                if (now) {
                    seenAt_ = after;
                    frame_->seen = true;
                }
            },
            Qt::DirectConnection);
        // The render thread's side holds its own reference to what it
        // writes: a call under way there may end after this watch is gone.
        connections_ << QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window,
            [frame = frame_] {
                if (frame->seen && !frame->synced) frame->synced = true;
            },
            Qt::DirectConnection);
        connections_ << QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [frame = frame_] {
                if (!frame->synced || frame->swapped) return;
                frame->swappedAt = SteadyClock::now();
                frame->renderThread = QThread::currentThread() != qApp->thread();
                frame->swapped = true;
            },
            Qt::DirectConnection);
    }
    ~FirstFrameWatch() {
        for (const auto &c : connections_) QObject::disconnect(c);
    }
    FirstFrameWatch(const FirstFrameWatch &) = delete;
    FirstFrameWatch &operator=(const FirstFrameWatch &) = delete;

    void arm() { armed_ = true; }
    bool swapped() const { return frame_->swapped; }
    SteadyClock::time_point seenAt() const { return seenAt_; }
    // Read once swapped() holds.
    SteadyClock::time_point swappedAt() const { return frame_->swappedAt; }
    bool onRenderThread() const { return frame_->renderThread; }
    int frames() const { return frames_; }
    double lookMs() const { return lookMs_; }

private:
    struct Frame {
        std::atomic<bool> seen{false};
        std::atomic<bool> synced{false};
        std::atomic<bool> swapped{false};
        SteadyClock::time_point swappedAt;  // written before `swapped`
        bool renderThread = false;          // likewise
    };
    std::function<bool()> shows_;
    std::shared_ptr<Frame> frame_ = std::make_shared<Frame>();
    QList<QMetaObject::Connection> connections_;
    bool armed_ = false;
    SteadyClock::time_point seenAt_;
    int frames_ = 0;
    double lookMs_ = 0;
};

// Runs the event loop as the app's own loop runs it (no sleeping between
// turns) until `done` holds or `ms` pass; `done` is asked on every swap and
// every 2 ms.
bool runUntil(QQuickWindow *window, const std::function<bool()> &done, int ms) {
    if (done()) return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (done()) loop.quit();
    }, Qt::QueuedConnection);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start(2);
    loop.exec();
    return done();
}

// With --marks, each tap's release and its frame's swap are printed on
// the monotonic clock (seconds), to pick out a profile's stretch of it
// (perf record -k CLOCK_MONOTONIC, then perf report --time FROM,TO).
bool printMarks = false;
bool onboardingOnly = false;
bool languagesOnly = false;

struct Sample {
    double handledMs = 0;     // the release's own handling, until it returned
    double handledCpuMs = 0;  // the same, as the UI thread's CPU time
    double seenMs = 0;        // until the items held the result, before a frame
    double shownMs = 0;       // until that frame was swapped: the figure
    double inPlaceMs = -1;    // until the frame where it stands in place
    int frames = 0;           // frames looked at until the result was there
    double lookMs = 0;        // time spent looking, inside the figure
    // The longest wait of the UI thread for its next frame, from the tap
    // until the result stands in place (or is shown): over 16.7 ms, a frame
    // was missed while the step ran.
    double worstGapMs = 0;
};

struct Step {
    const char *name;
    double goalMs;
    std::vector<Sample> samples;
    int missed = 0;
    bool renderThread = false;
};

// Releases a tap at `at` (pressed just before) and times it. `shows` tells
// that the result is on screen, `inPlace` (optional) that it stands in
// place. Null when the result did not come within 5 s, or was there before
// the tap.
std::optional<Sample> timeTap(JourneyDriver &driver, QPointF at, const std::function<bool()> &shows,
                              const std::function<bool()> &inPlace, Step &step) {
    QQuickWindow *window = driver.window();
    if (shows()) {
        std::fprintf(stderr, "journey_bench: %s: the result is on screen before the tap\n", step.name);
        return std::nullopt;
    }
    FirstFrameWatch shown(window, shows);
    std::optional<FirstFrameWatch> placed;
    if (inPlace) placed.emplace(window, inPlace);
    driver.pressAt(at);
    shown.arm();
    if (placed) placed->arm();
    // The UI thread's frames (after their animations, on that thread) while
    // the step runs.
    SteadyClock::time_point lastFrame;
    double worstGapMs = 0;
    bool gapsDone = false;
    const QMetaObject::Connection gaps = QObject::connect(
        window, &QQuickWindow::afterAnimating, window,
        [&] {
            if (gapsDone) return;
            const auto now = SteadyClock::now();
            worstGapMs = std::max(worstGapMs, msSince(lastFrame, now));
            lastFrame = now;
            gapsDone = placed ? placed->swapped() : shown.swapped();
        },
        Qt::DirectConnection);
    const double cpuBefore = threadCpuMs();
    const auto tapped = SteadyClock::now();
    lastFrame = tapped;
    driver.releaseAt(at);
    const auto handled = SteadyClock::now();
    const double cpuHandled = threadCpuMs() - cpuBefore;
    const bool came = runUntil(window, [&] { return shown.swapped() && (!placed || placed->swapped()); }, 5000);
    QObject::disconnect(gaps);
    if (!shown.swapped()) return std::nullopt;
    Sample sample;
    sample.handledMs = msSince(tapped, handled);
    sample.handledCpuMs = cpuHandled;
    sample.seenMs = msSince(tapped, shown.seenAt());
    sample.shownMs = msSince(tapped, shown.swappedAt());
    sample.inPlaceMs = came && placed ? msSince(tapped, placed->swappedAt()) : -1;
    sample.frames = shown.frames();
    sample.lookMs = shown.lookMs();
    sample.worstGapMs = worstGapMs;
    step.renderThread = shown.onRenderThread();
    if (printMarks) {
        const auto seconds = [](SteadyClock::time_point t) {
            return std::chrono::duration<double>(t.time_since_epoch()).count();
        };
        std::printf("mark %s: %.6f,%.6f\n", step.name, seconds(tapped), seconds(shown.swappedAt()));
    }
    return sample;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printStep(const Step &step) {
    if (step.samples.empty()) {
        std::printf("%-22s no sample (%d taps without the result in 5 s)\n", step.name, step.missed);
        return;
    }
    std::vector<double> shown, handled, handledCpu, seen, inPlace, look, frames, gaps;
    for (const Sample &s : step.samples) {
        gaps.push_back(s.worstGapMs);
        frames.push_back(s.frames);
        shown.push_back(s.shownMs);
        handled.push_back(s.handledMs);
        handledCpu.push_back(s.handledCpuMs);
        seen.push_back(s.seenMs);
        look.push_back(s.lookMs);
        if (s.inPlaceMs >= 0) inPlace.push_back(s.inPlaceMs);
    }
    const double med = median(shown);
    std::printf("%-22s %3zu %8.1f %8.1f %8.1f %8.1f %8.1f   %s", step.name, shown.size(),
                *std::min_element(shown.begin(), shown.end()), med, *std::max_element(shown.begin(), shown.end()),
                shown.front(), step.goalMs, med <= step.goalMs ? "within" : "over");
    if (!inPlace.empty()) std::printf("   in place: median %.1f", median(inPlace));
    if (step.missed) std::printf("   (%d taps without the result)", step.missed);
    std::printf("\n");
    std::printf("%-22s     medians, ms: tap handled %.1f (UI thread CPU %.1f); the items held the result at "
                "%.1f, in frame %.0f (looking took %.2f); that frame synchronised, drawn and swapped %.1f later\n",
                "", median(handled), median(handledCpu), median(seen), median(frames), median(look),
                med - median(seen));
    std::printf("%-22s     the first repetition: tap handled %.1f (UI thread CPU %.1f), shown %.1f\n", "",
                step.samples.front().handledMs, step.samples.front().handledCpuMs, step.samples.front().shownMs);
    std::printf("%-22s     the longest wait for a frame on the UI thread until in place: median %.1f, first %.1f, "
                "max %.1f (goal 16.7)\n",
                "", median(gaps), gaps.front(), *std::max_element(gaps.begin(), gaps.end()));
}

// --- The steps ---------------------------------------------------------------

bool fail(JourneyDriver &driver, const char *what) {
    std::fprintf(stderr, "journey_bench: %s\n", qPrintable(driver.failure(QString::fromLatin1(what))));
    return false;
}

// The same for a step of the set-up, as the program's exit status.
int stopped(JourneyDriver &driver, const char *what) {
    fail(driver, what);
    return 1;
}

// The tracking question, when asked, answered "Ask App Not to Track".
void answerTrackingQuestion(JourneyDriver &driver) {
    const QString deny = QStringLiteral("permissionPromptDenyButton");
    const QString answer = QDir(driver.dataDir()).filePath(QString::fromLatin1(kTrackingPermissionFileName));
    driver.waitUntil([&] { return driver.isShown(deny) || QFile::exists(answer); }, 30000);
    if (driver.isShown(deny) && driver.click(deny)) {
        driver.waitUntil([&] { return !driver.isShown(QStringLiteral("permissionPromptCard")); });
    }
}

// The first visible item named `name` under `root` (on screen or not yet)
// whose text is not empty.
QQuickItem *withText(QQuickItem *root, const QString &name) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->objectName() == name && !root->property("text").toString().isEmpty()) return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = withText(child, name)) return found;
    }
    return nullptr;
}

// An item is in place when it stands at the window's start edge.
bool atStartEdge(QQuickItem *item) {
    return item && std::abs(item->mapToScene(QPointF(0, 0)).x()) < 0.5;
}

// The train hub's tabs, back and forth: History, then Workout, `count` times.
bool timeTabs(JourneyDriver &driver, int count, Step &workoutStep, Step &historyStep) {
    // A tab's page is shown once part of it is on screen with its content
    // built (the first session's card with its name; the workout's first
    // exercise with its name), and in place once it has slid to the start
    // edge with that content on screen.
    const QString historyCard = QStringLiteral("recentWorkoutCard/cardWorkoutName");
    const QString workoutFirst = QStringLiteral("exerciseName");
    const QString historyPage = QStringLiteral("tab_WorkoutHistoryRoute");
    const QString workoutPage = QStringLiteral("tab_WorkoutRoute");
    const auto historyShown = [&] {
        return withText(driver.visibleItem(historyPage), QStringLiteral("cardWorkoutName")) != nullptr;
    };
    const auto workoutShown = [&] { return withText(driver.visibleItem(workoutPage), workoutFirst) != nullptr; };
    const auto historyInPlace = [&] {
        return atStartEdge(driver.visibleItem(historyPage)) && !driver.textOf(historyCard).isEmpty();
    };
    const auto workoutInPlace = [&] {
        return atStartEdge(driver.visibleItem(workoutPage)) && !driver.textOf(workoutFirst).isEmpty();
    };
    for (int i = 0; i < count; ++i) {
        for (Step *step : {&historyStep, &workoutStep}) {
            const bool history = step == &historyStep;
            QPointF tab;
            const QString tabName = QString::fromLatin1(history ? "sectionTab_0" : "sectionTab_1");
            if (!driver.waitStill(tabName, &tab)) return fail(driver, "the tab bar");
            // Nothing moving before the tap.
            driver.waitStill(history ? workoutFirst : historyCard);
            const auto sample = history ? timeTap(driver, tab, historyShown, historyInPlace, *step)
                                        : timeTap(driver, tab, workoutShown, workoutInPlace, *step);
            if (sample) step->samples.push_back(*sample);
            else ++step->missed;
            const std::function<bool()> inPlace = history ? std::function<bool()>(historyInPlace) : workoutInPlace;
            if (!driver.waitUntil(inPlace))
                return fail(driver, history ? "the History tab in place" : "the Workout tab in place");
            if (history && i == 0) driver.shot(QStringLiteral("history-tab"));
        }
    }
    return true;
}

// The settings list scrolled until the row `rowId` stands well inside the
// window, then tapped.
bool tapSettingsRow(JourneyDriver &driver, const QString &rowId) {
    const QString area = QStringLiteral("settingsRowArea_") + rowId;
    const QPointF middle(driver.window()->width() / 2.0, driver.window()->height() * 0.6);
    int strokes = 0;
    const bool inView = driver.waitUntil([&] {
        if (QQuickItem *item = driver.visibleItem(area)) {
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (at.top() > 100 && at.bottom() < driver.window()->height() - 100) return true;
        }
        driver.drag(middle, middle + QPointF(0, (strokes++ % 10) < 5 ? -200 : 200));
        driver.waitStill(QStringLiteral("settingsList"), nullptr, 2000);
        return false;
    }, 30000);
    return inView && driver.click(area);
}

// On the open language sheet: the row of `code` scrolled into the list's
// view; its centre goes to `centre`.
bool languageRowInView(JourneyDriver &driver, const QString &code, QPointF *centre) {
    int index = -1;
    for (int i = 0; i < int(supportedLanguages().size()); ++i)
        if (supportedLanguages()[std::size_t(i)].code == code) index = i;
    QQuickItem *list = driver.visibleItem(QStringLiteral("languageList"));
    if (index < 0 || !list) return false;
    const QString row = QStringLiteral("languageRow_%1").arg(index);
    // The sheet slides up and scrolls to the current language first.
    const auto settle = [&] {
        double y = -1, top = -1;
        driver.waitUntil([&] {
            const double nowY = list->property("contentY").toDouble();
            const double nowTop = list->mapToScene(QPointF(0, 0)).y();
            const bool same = nowY == y && nowTop == top && !list->property("moving").toBool();
            y = nowY;
            top = nowTop;
            if (!same) runUntil(driver.window(), [] { return false; }, 100);
            return same;
        }, 5000);
    };
    return driver.waitUntil([&] {
        settle();
        const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        if (QQuickItem *item = driver.visibleItem(row)) {
            const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (at.top() >= area.top() - 1 && at.bottom() <= area.bottom() + 1) {
                *centre = at.center();
                return true;
            }
        }
        int low = 1 << 20;
        for (int i = 0; i < int(supportedLanguages().size()); ++i)
            if (driver.isShown(QStringLiteral("languageRow_%1").arg(i))) low = std::min(low, i);
        const double stroke = area.height() * 0.3;
        const double by = index <= low + 1 ? stroke : -stroke;
        driver.dragAndHold(area.center() - QPointF(0, by / 2), area.center() + QPointF(0, by / 2));
        return false;
    }, 60000);
}

// The welcome overlays a seeded history brings over home (its award, then
// home's own welcome), closed as a person closes them.
void closeWelcomes(JourneyDriver &driver) {
    const QString award = QStringLiteral("gamificationWelcomeCelebration");
    const QString welcome = QStringLiteral("welcomeOverlay");
    for (int round = 0; round < 6; ++round) {
        if (!driver.waitUntil([&] { return driver.isShown(award) || driver.isShown(welcome); }, 4000)) return;
        if (driver.isShown(award)) {
            // A long award scrolls: its continue button may lie below the window.
            const QSizeF size = driver.window()->size();
            driver.drag(QPointF(size.width() / 2, size.height() * 0.75), QPointF(size.width() / 2, size.height() * 0.2));
            driver.waitStill(QStringLiteral("welcomeContinueArea"), nullptr, 3000);
            driver.click(QStringLiteral("welcomeContinueArea"));
            driver.waitUntil([&] { return !driver.isShown(award); });
        } else {
            driver.click(QStringLiteral("welcomeSkipArea"));
            driver.waitUntil([&] { return !driver.isShown(welcome); });
        }
    }
}

// From home: the settings page, then the languages in turn, `count` rounds
// of en -> de -> ar -> zh-Hant -> en; each change timed from the tap on the
// language's row to the first frame with the page's language row in it,
// into `steps` (en -> de, de -> ar, ar -> zh-Hant).
bool timeLanguages(JourneyDriver &driver, int count, std::array<Step, 3> &steps) {
    closeWelcomes(driver);
    if (!driver.click(QStringLiteral("settingsButton")) || !driver.waitShown(QStringLiteral("settingsPage"), 30000))
        return fail(driver, "the settings page");
    const QString title = QStringLiteral("settingsRowTitle_language");
    const std::vector<std::pair<QString, QString>> order{{QStringLiteral("de"), QStringLiteral("de")},
                                                         {QStringLiteral("ar"), QStringLiteral("ar")},
                                                         {QStringLiteral("zh-Hant"), QStringLiteral("zh_Hant")},
                                                         {QStringLiteral("en-US"), QStringLiteral("en_US")}};
    for (int round = 0; round < count; ++round) {
        for (std::size_t at = 0; at < order.size(); ++at) {
            const auto &[code, locale] = order[at];
            if (!tapSettingsRow(driver, QStringLiteral("language")) ||
                !driver.waitShown(QStringLiteral("languageList")))
                return fail(driver, "the language sheet");
            QPointF centre;
            if (!languageRowInView(driver, code, &centre)) return fail(driver, "the language's row in the sheet");
            const QString before = driver.textOf(title);
            const auto shows = [&, locale = locale] {
                const QString now = driver.textOf(title);
                return Translations().localeName() == locale && !now.isEmpty() && now != before &&
                       now == Translations().language();
            };
            // The English round trip back is not counted: it only restores.
            Step back{"", 0, {}};
            Step &counted = code == QLatin1String("en-US") ? back : steps[at];
            const auto sample = timeTap(driver, centre, shows, {}, counted);
            if (sample) counted.samples.push_back(*sample);
            else ++counted.missed;
            if (!driver.waitUntil([&] { return !driver.isShown(QStringLiteral("languageList")) && shows(); }))
                return fail(driver, "the language changed");
            if (round == 0) driver.shot(QStringLiteral("settings-") + code);
        }
    }
    const QString leave = driver.isShown(QStringLiteral("homeButton")) ? QStringLiteral("homeButton")
                                                                       : QStringLiteral("defaultLeftButton");
    return driver.click(leave) && driver.waitUntil([&] { return !driver.isShown(QStringLiteral("settingsPage")); }) &&
                   driver.waitShown(QStringLiteral("homePage"), 30000)
               ? true
               : fail(driver, "home again after the settings page");
}

// On the set entry page of a running workout: `count` sets, each with a
// weight and repetitions typed on the workout keyboard, then logged with the
// card's log button while the keyboard is open; the rest that follows is
// skipped. A set followed by no rest (a superset's first exercise) counts as
// missed; the sets run on into the workout's next exercises.
bool timeSets(JourneyDriver &driver, int count, Step &step) {
    const QString check = QStringLiteral("topCard/logSetCheck");
    const auto unlogged = [&] {
        QQuickItem *mark = driver.visibleItem(check);
        return mark && mark->property("fillColor").value<QColor>() != QColor(Qt::white) &&
               !driver.textOf(QStringLiteral("topCard/setCardTitle")).isEmpty();
    };
    for (int i = 0; i < count; ++i) {
        if (!driver.waitUntil(unlogged)) return fail(driver, "a set to log on the top card");
        // The card's fields: a number typed into each that takes one on the
        // number pad (a weight, repetitions); a time or a band field opens
        // its own panel of the keyboard and is left as it is.
        if (!driver.click(QStringLiteral("topCard/setFieldTapArea"))) return fail(driver, "the set's first field");
        if (!driver.waitShown(QStringLiteral("keyboardBlock"))) return fail(driver, "the workout keyboard");
        if (driver.waitShown(QStringLiteral("numberKeys"), 1000) &&
            !driver.typeOnWorkoutKeyboard(QStringLiteral("4%1").arg(i % 10)))
            return fail(driver, "a number typed into the first field");
        if (driver.isShown(QStringLiteral("topCard/setFieldTapArea#1"))) {
            if (!driver.click(QStringLiteral("topCard/setFieldTapArea#1"))) return fail(driver, "the second field");
            if (driver.waitShown(QStringLiteral("numberKeys"), 1000) &&
                !driver.typeOnWorkoutKeyboard(QStringLiteral("10")))
                return fail(driver, "a number typed into the second field");
        }
        QPointF button;
        if (!driver.waitStill(QStringLiteral("topCard/logSetTapArea"), &button)) return fail(driver, "the log button");
        const QPointer<QQuickItem> mark = driver.visibleItem(check);
        const auto logged = [&] {
            return mark && mark->isVisible() && mark->property("fillColor").value<QColor>() == QColor(Qt::white) &&
                   driver.isShown(QStringLiteral("restCard"));
        };
        if (const auto sample = timeTap(driver, button, logged, {}, step)) step.samples.push_back(*sample);
        else ++step.missed;
        // A record's bar, when one slides in, is swiped away; the rest is
        // skipped.
        QPointF bar;
        if (driver.waitShown(QStringLiteral("personalRecordCard"), 1000) &&
            driver.waitStill(QStringLiteral("personalRecordCard"), &bar)) {
            driver.drag(bar, bar - QPointF(0, 250));
            driver.waitUntil([&] { return !driver.isShown(QStringLiteral("personalRecordCard")); });
        }
        if (driver.isShown(QStringLiteral("restCard"))) {
            if (!driver.click(QStringLiteral("restSkipButton"))) return fail(driver, "the rest's skip button");
            if (!driver.waitUntil([&] { return !driver.isShown(QStringLiteral("restCard")); }))
                return fail(driver, "the rest skipped");
        }
    }
    return true;
}


// --- The onboarding ----------------------------------------------------------

struct OnboardingSteps {
    Step acknowledged{"answer acknowledged", 1000.0 / 60, {}};
    Step nextMessage{"next step's message", 1200.0 + 1000.0 / 60, {}};
    Step beyondPause{"  less its typing pause", 1000.0 / 60, {}};
    Step planBuilt{"plan built, revealed", loading_scene::kRunMs, {}};
};

// The coach's typing pause before a message of `text`.
double typingPauseMs(const QString &text) { return 400.0 + std::clamp(8.0 * double(text.size()), 0.0, 800.0); }

// A new user on an empty folder: the landing page, the coach, the name, and
// every step of the onboarding answered, each answer's tap timed; the last
// to the plan's reveal.
bool timeOnboarding(JourneyDriver &driver, OnboardingSteps &steps) {
    using namespace test::journey;
    answerTrackingQuestion(driver);
    if (!driver.waitShown(QStringLiteral("landingTapHere"), 30000) ||
        !driver.waitStill(QStringLiteral("assistantCharacterCanvas")))
        return fail(driver, "the landing page with the coach");
    if (!driver.click(QStringLiteral("assistantCharacterCanvas"))) return fail(driver, "the coach");
    if (!driver.waitShown(QStringLiteral("aiTextBoxField"), 20000) || !driver.click(QStringLiteral("aiTextBoxField")))
        return fail(driver, "the name field");
    driver.typeText(QStringLiteral("Ada"));
    driver.pressKey(Qt::Key_Return);
    if (!driver.waitUntil([&] { return coachSays(driver).contains(QStringLiteral("meet you, Ada!")); }))
        return fail(driver, "the name answered");
    for (int step = 0; step < 30; ++step) {
        // The step's row, named afresh at each look: rows are numbered as
        // they are on screen, and earlier ones scroll away.
        QString row;
        QString view;
        if (!driver.waitUntil([&] {
                row = activeInput(driver);
                return !row.isEmpty() && !(view = answerViewOf(driver, row)).isEmpty();
            }, 20000))
            return fail(driver, "the next onboarding step with a known answer view");
        if (view == QLatin1String("reveal")) return true;
        QPointF tap;
        QString failure;
        // The view at rest first, as a person waits for it to settle.
        driver.waitStill(row + QStringLiteral("/onboardingInputHost"));
        if (!prepareAnswer(driver, activeInput(driver), view, &tap, &failure))
            return fail(driver, qPrintable(failure.replace(QLatin1Char('/'), QLatin1Char(' '))));
        const QPointer<QQuickItem> answering = driver.visibleItem(row + QStringLiteral("/onboardingInputHost"));
        const bool build = view == QLatin1String("buttons") &&
                           driver.textOf(row + QStringLiteral("/option0Text")).contains(QStringLiteral("Build My Plan"));
        if (build) {
            // The plan's reveal may take longer than a tap's 5 s.
            const auto revealed = [&] { return driver.isShown(QStringLiteral("revealDynamic")); };
            FirstFrameWatch shown(driver.window(), revealed);
            driver.pressAt(tap);
            shown.arm();
            const auto tapped = SteadyClock::now();
            driver.releaseAt(tap);
            if (!runUntil(driver.window(), [&] { return shown.swapped(); }, 60000)) return fail(driver, "the plan's reveal");
            Sample sample;
            sample.seenMs = msSince(tapped, shown.seenAt());
            sample.shownMs = msSince(tapped, shown.swappedAt());
            sample.frames = shown.frames();
            steps.planBuilt.samples.push_back(sample);
            driver.shot(QStringLiteral("plan-revealed"));
            return true;
        }
        const QString before = coachSays(driver);
        const int bubbles = driver.countShown(QStringLiteral("userBubble"));
        const auto acknowledged = [&] {
            return driver.isShown(QStringLiteral("typingIndicator")) ||
                   driver.countShown(QStringLiteral("userBubble")) > bubbles;
        };
        const auto nextMessage = [&] {
            const QString now = coachSays(driver);
            return !now.isEmpty() && now != before && !driver.isShown(QStringLiteral("typingIndicator"));
        };
        if (const auto sample = timeTap(driver, tap, acknowledged, nextMessage, steps.acknowledged)) {
            steps.acknowledged.samples.push_back(*sample);
            if (sample->inPlaceMs >= 0) {
                Sample next = *sample;
                next.shownMs = sample->inPlaceMs;
                steps.nextMessage.samples.push_back(next);
                Sample beyond = next;
                beyond.shownMs = next.shownMs - typingPauseMs(coachSays(driver));
                steps.beyondPause.samples.push_back(beyond);
            } else {
                ++steps.nextMessage.missed;
            }
        } else {
            ++steps.acknowledged.missed;
        }
        if (view == QLatin1String("personality") && driver.waitShown(QStringLiteral("ageDialogConfirm"), 1500))
            tapShownPart(driver, QStringLiteral("ageDialogConfirm"));
        if (!driver.waitUntil([&] { return !answering || !answering->isEnabled(); }))
            return fail(driver, "the step answered");
        if (step == 0) driver.shot(QStringLiteral("onboarding-answered"));
    }
    return fail(driver, "the onboarding's end");
}

// The onboarding alone (--onboarding): the new user's steps without the
// seeded history's.
int runOnboarding();

int run(int repetitions) {
    if (onboardingOnly) return runOnboarding();
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    // The pictures of an earlier run go: the folder shows this one's.
    QDir pictures(test::screenshotDir());
    for (const QString &old : pictures.entryList({QStringLiteral("J*.png")}, QDir::Files)) pictures.remove(old);
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("J"));
    std::printf("journey_bench: seeding (the seed program, then %d sessions through the stores)\n", sessionCount);
    std::fflush(stdout);
    QElapsedTimer seeding;
    seeding.start();
    QString error;
    if (!driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--sessions"),
                      QStringLiteral("2"), QStringLiteral("--random-seed"), QStringLiteral("1")},
                     &error) ||
        !seedHistory(driver.dataDir(), &error)) {
        std::fprintf(stderr, "journey_bench: seeding failed: %s\n", qPrintable(error));
        return 1;
    }
    // What the stores set up for the process goes with them before the app
    // starts on the folder.
    EmbeddedCloudApp::resetForTests();
    SharedPrefs::resetForTests();
    AppConfig::instance().reset();
    std::printf("journey_bench: seeded in %.1f s; load average %s\n", seeding.elapsed() / 1000.0, loadLine().c_str());
    std::fflush(stdout);

    if (!driver.start()) return stopped(driver, "the app's start");
    answerTrackingQuestion(driver);
    if (!driver.waitShown(QStringLiteral("homePage"), 30000)) return stopped(driver, "home");
    // The history is loaded before anything is timed.
    auto history = di::ServiceLocator::instance().get<ExerciseLogServiceProtocol>();
    const auto loaded = [&] {
        return history->workoutSessionsLoadedLocally() && history->advancedExerciseLogsLoadedLocally();
    };
    if (!driver.waitUntil(loaded, 120000))
        return stopped(driver, "the loaded history");
    const std::size_t stored = history->workoutSessions()->size();
    // The language changes first, from home's gear and back to home.
    std::array<Step, 3> languages{Step{"language en -> de", 100.0, {}}, Step{"language de -> ar", 100.0, {}},
                                  Step{"language ar -> zh-Hant", 100.0, {}}};
    const bool languagesTimed = timeLanguages(driver, std::max(1, repetitions / 3), languages);
    if (!languagesTimed) return stopped(driver, "the language changes");
    if (languagesOnly) {
        std::printf("\njourney_bench: %zu sessions in the store; load average %s\n", stored, loadLine().c_str());
        std::printf("from the tap's release to the swap of the first frame showing the result, in ms:\n");
        std::printf("%-22s %3s %8s %8s %8s %8s %8s\n", "step", "n", "min", "median", "max", "first", "goal");
        for (const Step &step : languages) printStep(step);
        driver.stop();
        std::fflush(stdout);
        return 0;
    }
    if (!driver.click(QStringLiteral("homeCard_0")) || !driver.waitShown(QStringLiteral("trainPage")) ||
        !driver.waitShown(QStringLiteral("startWorkoutButton")))
        return stopped(driver, "the train hub");
    driver.shot(QStringLiteral("train-hub"));

    Step workoutPage{"open the workout page", 100.0, {}};
    Step historyTab{"open the History tab", 100.0, {}};
    Step logSet{"log a set", 1000.0 / 60, {}};
    // A step that stops early still prints what it measured.
    bool complete = timeTabs(driver, repetitions, workoutPage, historyTab);
    if (complete) {
        driver.shot(QStringLiteral("workout-tab"));
        complete = driver.click(QStringLiteral("startWorkoutButton")) &&
                   driver.waitShown(QStringLiteral("stopWorkoutSessionButton")) &&
                   driver.click(QStringLiteral("workoutItemTapArea")) &&
                   driver.waitShown(QStringLiteral("setEntryPage"));
        if (!complete) fail(driver, "the set entry page of a started workout");
    }
    if (complete) {
        complete = timeSets(driver, repetitions, logSet);
        driver.shot(QStringLiteral("sets-logged"));
    }

    std::printf("\njourney_bench: %zu sessions in the store; the scene graph %s; frames drawn on %s; load average %s\n",
                stored, driver.window()->graphicsApi() == QSGRendererInterface::OpenGL ? "on OpenGL" : "NOT on OpenGL",
                historyTab.renderThread ? "a render thread" : "the UI thread", loadLine().c_str());
    std::printf("from the tap's release to the swap of the first frame showing the result, in ms:\n");
    std::printf("%-22s %3s %8s %8s %8s %8s %8s\n", "step", "n", "min", "median", "max", "first", "goal");
    for (const Step *step : {&logSet, &workoutPage, &historyTab, &languages[0], &languages[1], &languages[2]})
        printStep(*step);
    driver.stop();
    std::fflush(stdout);
    return runOnboarding() == 0 && complete ? 0 : 1;
}

int runOnboarding() {
    // A new user's onboarding, on a folder of its own.
    QTemporaryDir fresh;
    if (!fresh.isValid()) return 1;
    JourneyDriver newUser(fresh.filePath(QStringLiteral("data")), QStringLiteral("K"));
    OnboardingSteps onboarding;
    bool walked = newUser.start();
    if (!walked) fail(newUser, "the app's start on an empty folder");
    walked = walked && timeOnboarding(newUser, onboarding);
    std::printf("\njourney_bench: the onboarding of a new user; load average %s\n", loadLine().c_str());
    std::printf("from the tap's release that sends an answer to the swap of the first frame showing it, in ms:\n");
    std::printf("%-22s %3s %8s %8s %8s %8s %8s\n", "step", "n", "min", "median", "max", "first", "goal");
    for (const Step *step : {&onboarding.acknowledged, &onboarding.nextMessage, &onboarding.beyondPause,
                             &onboarding.planBuilt})
        printStep(*step);
    newUser.stop();
    return walked ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
    int repetitions = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc) {
            repetitions = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--marks") == 0) {
            printMarks = true;
        } else if (std::strcmp(argv[i], "--onboarding") == 0) {
            onboardingOnly = true;
        } else if (std::strcmp(argv[i], "--languages") == 0) {
            languagesOnly = true;
        } else if (std::strcmp(argv[i], "--sessions") == 0 && i + 1 < argc) {
            sessionCount = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr,
                         "usage: %s [--repetitions N] [--sessions N] [--marks] [--onboarding | --languages]   (under xvfb-run, or on a display)\n",
                         argv[0]);
            return 2;
        }
    }
    // A real window with the OpenGL scene graph: an X display (xvfb-run).
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "journey_bench: no display; run it under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "UTC");
    // The driver's pictures of the screens timed: screenshots/journey-bench/.
    if (qEnvironmentVariableIsEmpty("KORVELLA_TEST_LABEL")) qputenv("KORVELLA_TEST_LABEL", "journey-bench");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Korvella"));
    QGuiApplication::setOrganizationName(QStringLiteral("Korvella"));
    // The app's console lines are silenced, as in the other benchmarks;
    // warnings stay.
    QLoggingCategory::setFilterRules(QStringLiteral(
        "korvella.debug=false\nkorvella.*.debug=false\nkorvella.info=false\nkorvella.*.info=false"));
    return run(repetitions);
}
