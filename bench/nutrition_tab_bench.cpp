// The nutrition tab opened from home, timed in the desktop app as a person
// meets it: the app started in this process as korvella-desktop starts it,
// in a real 390 x 844 window drawn with the OpenGL scene graph, driven with
// the mouse through the journeys' driver and steps (tests/journey/):
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/ci/bench/nutrition_tab_bench [--repetitions N] [--days N]
//
// The data folder: korvella-seed makes a signed-in user with a nutrition
// plan and N days of logged food (default 1,100, three years), one a day
// back from yesterday.
//
// Each repetition shows home's nutrition card, taps it, and times from the
// tap's release (a tap acts on its release) to the swap of the first frame
// that shows the day journal with its meal sections as the journeys' driver
// sees an item (visible, in the window, at 1 % opacity or more); then it goes
// back home. Goal: 100 ms. Printed: min, median and max over the
// repetitions, and the first (the tab's page built for the first time in the
// process); the median time until the items held the journal, before the
// drawing of that frame; and where the time goes: home's section delay
// before the route is pushed (HomeCubit::kSectionDelay), then, from the push,
// the first frame that holds the journal (the section's fade and the page
// view's own fade-in start it at opacity 0) and the first a person sees.

#include "journey/journey_driver.h"
#include "journey/journey_steps.h"

#include "features/home/cubit/home_cubit.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace korvella::test;
using namespace korvella::test::journey;

namespace {

using SteadyClock = std::chrono::steady_clock;

double msSince(SteadyClock::time_point from, SteadyClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Once armed, asks `shows` before each frame's synchronisation whether the
// items hold the result; the frame synchronised after the first yes is the
// first that shows it, and its swap is the moment recorded. The render
// thread's side keeps its own reference to what it writes.
class FirstFrameWatch {
public:
    FirstFrameWatch(QQuickWindow *window, std::function<bool()> shows) : shows_(std::move(shows)) {
        connections_ << QObject::connect(
            window, &QQuickWindow::afterAnimating, window,
            [this] {
                if (!armed_ || frame_->seen || !shows_()) return;
                seenAt_ = SteadyClock::now();
                frame_->seen = true;
            },
            Qt::DirectConnection);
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
                frame->swapped = true;
            },
            Qt::DirectConnection);
    }
    ~FirstFrameWatch() {
        for (const auto &c : connections_) QObject::disconnect(c);
    }
    void arm() { armed_ = true; }
    bool swapped() const { return frame_->swapped; }
    SteadyClock::time_point swappedAt() const { return frame_->swappedAt; }
    // When the items held the result, before that frame.
    SteadyClock::time_point seenAt() const { return seenAt_; }

private:
    struct Frame {
        std::atomic<bool> seen{false};
        std::atomic<bool> synced{false};
        std::atomic<bool> swapped{false};
        SteadyClock::time_point swappedAt;  // written before `swapped`
    };
    std::function<bool()> shows_;
    std::shared_ptr<Frame> frame_ = std::make_shared<Frame>();
    QList<QMetaObject::Connection> connections_;
    bool armed_ = false;
    SteadyClock::time_point seenAt_;
};

// Whether an item named `name` is in the window's scene and visible, at
// whatever opacity.
bool held(QQuickWindow *window, const QString &name) {
    const std::function<bool(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible()) return false;
        if (item->objectName() == name && item->width() > 0 && item->height() > 0 &&
            item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                .intersects(QRectF(0, 0, window->width(), window->height())))
            return true;
        for (QQuickItem *child : item->childItems())
            if (walk(child)) return true;
        return false;
    };
    return walk(window->contentItem());
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the event loop as the app's own loop runs it until `done` holds or
// `ms` pass.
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

// A journey step that failed (recorded by GoogleTest outside any test).
bool failed() { return ::testing::Test::HasFatalFailure(); }

int run(int repetitions, int days) {
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("N"));
    QString error;
    if (!driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--nutrition-days"),
                      QString::number(days), QStringLiteral("--random-seed"), QStringLiteral("1")},
                     &error)) {
        std::fprintf(stderr, "nutrition_tab_bench: the seed failed: %s\n", qPrintable(error));
        return 1;
    }
    if (!driver.start()) {
        std::fprintf(stderr, "nutrition_tab_bench: the app did not start\n");
        return 1;
    }
    answerTrackingQuestion(driver);
    if (!failed()) dismissWelcomeIfShown(driver);
    std::vector<double> samples, seen, delays, pushToHeld, pushToSeen;
    for (int i = 0; i < repetitions && !failed(); ++i) {
        showHomeCard(driver, 1);
        if (failed()) break;
        const QString card = QStringLiteral("homeCard_1");
        QPointF centre;
        driver.waitStill(card, &centre);
        FirstFrameWatch watch(driver.window(), [&] {
            return driver.isShown(QStringLiteral("dayJournalContentPage")) && driver.isShown(QStringLiteral("mealInputSection"));
        });
        QQuickWindow *window = driver.window();
        FirstFrameWatch holds(window, [&] {
            return held(window, QStringLiteral("dayJournalContentPage")) && held(window, QStringLiteral("mealInputSection"));
        });
        std::optional<SteadyClock::time_point> pushed;
        const QMetaObject::Connection push = QObject::connect(
            driver.appRoot()->rootHost(), &QAbstractItemModel::rowsAboutToBeInserted, window,
            [&] {
                if (!pushed) pushed = SteadyClock::now();
            },
            Qt::DirectConnection);
        driver.pressAt(centre);
        watch.arm();
        holds.arm();
        const auto released = SteadyClock::now();
        driver.releaseAt(centre);
        const bool shown = runUntil(driver.window(), [&] { return watch.swapped() && holds.swapped(); }, 10000);
        QObject::disconnect(push);
        if (!shown || !pushed) {
            std::fprintf(stderr, "nutrition_tab_bench: the journal did not show\n");
            break;
        }
        samples.push_back(msSince(released, watch.swappedAt()));
        seen.push_back(msSince(released, watch.seenAt()));
        delays.push_back(msSince(released, *pushed));
        pushToHeld.push_back(msSince(*pushed, holds.swappedAt()));
        pushToSeen.push_back(msSince(*pushed, watch.swappedAt()));
        if (i == 0) driver.shot(QStringLiteral("journal"));
        leaveToHome(driver);
    }
    driver.stop();
    if (samples.empty() || failed()) return 1;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    std::printf("nutrition tab from home, %d days logged, %zu repetitions\n", days, samples.size());
    std::printf("  to its first frame: min %.1f ms, median %.1f ms, max %.1f ms, first %.1f ms (goal 100 ms)\n",
                sorted.front(), sorted[sorted.size() / 2], sorted.back(), samples.front());
    std::printf("  of which until the items held it (before that frame's drawing): median %.1f ms\n", median(seen));
    std::printf("  home's section delay, from the release to the push: median %.1f ms (set to %lld ms)\n", median(delays),
                static_cast<long long>(korvella::HomeCubit::kSectionDelay.count()));
    std::printf("  from the push: to the first frame holding the journal (faded out) median %.1f ms, "
                "to the first a person sees median %.1f ms\n",
                median(pushToHeld), median(pushToSeen));
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    int repetitions = 5;
    int days = 1100;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc) {
            repetitions = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--days") == 0 && i + 1 < argc) {
            days = std::max(0, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--repetitions N] [--days N]   (under xvfb-run, or on a display)\n", argv[0]);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "nutrition_tab_bench: no display; run it under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "UTC");
    if (qEnvironmentVariableIsEmpty("KORVELLA_TEST_LABEL")) qputenv("KORVELLA_TEST_LABEL", "nutrition-bench");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Korvella"));
    QGuiApplication::setOrganizationName(QStringLiteral("Korvella"));
    QLoggingCategory::setFilterRules(QStringLiteral(
        "korvella.debug=false\nkorvella.*.debug=false\nkorvella.info=false\nkorvella.*.info=false"));
    return run(repetitions, days);
}
