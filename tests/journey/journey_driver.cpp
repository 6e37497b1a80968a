#include "journey/journey_driver.h"
#include "core/random_source.h"

#include "shell/app_config.h"
#include "shell/startup/startup.h"
#include "core/blocking_wait.h"
#include "platform/cloud/cloud_app.h"
#include "platform/cloud/push_messaging.h"
#include "platform/device/desktop_host.h"
#include "platform/device/host_channel.h"
#include "platform/device/shared_prefs.h"
#include "support/screenshot_dir.h"

#include <QClipboard>
#include <QDebug>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLineF>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>

#ifndef KORVELLA_SEED_PROGRAM
#error "define KORVELLA_SEED_PROGRAM as the path of korvella-seed (tests/journey/CMakeLists.txt does)"
#endif

namespace korvella::test {

struct JourneyDriver::Running {
    explicit Running(const QString &dataDir)
        : messaging(QDir(dataDir).filePath(QStringLiteral("messaging.sqlite"))), host(channels, &messaging) {}
    HostChannels channels;
    EmbeddedPushMessaging messaging;
    DesktopHost host;
    // The generator's picks (the workout bank's workouts among them) are the
    // same on every run, so a journey walks the same workouts each time.
    SeededRandom generatorRandom{1};
    std::unique_ptr<Startup> startup;
};

namespace {

double effectiveOpacity(const QQuickItem *item) {
    double opacity = 1.0;
    for (; item; item = item->parentItem()) opacity *= item->opacity();
    return opacity;
}

bool shownIn(const QQuickItem *item, const QQuickWindow *window) {
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
    if (effectiveOpacity(item) < 0.01) return false;
    const QRectF onScreen = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return onScreen.intersects(QRectF(0, 0, window->width(), window->height()));
}

void collect(QQuickItem *from, const QString &name, const QQuickWindow *window, QList<QQuickItem *> &found) {
    if (!from || !from->isVisible()) return;
    if (from->objectName() == name && shownIn(from, window)) found.append(from);
    for (QQuickItem *child : from->childItems()) collect(child, name, window, found);
}

}  // namespace

JourneyDriver::JourneyDriver(QString dataDir, QString prefix) : dataDir_(std::move(dataDir)), prefix_(std::move(prefix)) {
    QDir().mkpath(dataDir_);
}

JourneyDriver::~JourneyDriver() { stop(); }

bool JourneyDriver::seed(const QStringList &arguments, QString *error) const {
    QProcess seeder;
    seeder.setProcessChannelMode(QProcess::MergedChannels);
    seeder.start(QStringLiteral(KORVELLA_SEED_PROGRAM), QStringList{QStringLiteral("--data-dir"), dataDir_} + arguments);
    const bool finished = seeder.waitForFinished(180000);
    const QString output = QString::fromUtf8(seeder.readAll());
    if (finished && seeder.exitStatus() == QProcess::NormalExit && seeder.exitCode() == 0) return true;
    if (error) *error = QStringLiteral("korvella-seed failed (exit %1):\n").arg(seeder.exitCode()) + output.right(4000);
    return false;
}

bool JourneyDriver::start() {
    stop();
    app_ = std::make_unique<Running>(dataDir_);
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVELLA_VERSION));
    StartupOptions options;
    options.dataDir = dataDir_;
    options.channels = &app_->channels;
    options.messaging = &app_->messaging;
    options.generatorRandom = &app_->generatorRandom;
    app_->startup = std::make_unique<Startup>(options);
    try {
        blockingWait(app_->startup->bootstrap(), std::chrono::seconds(60));
    } catch (const std::exception &) {
        return false;
    }
    QQuickWindow *shown = window();
    return shown && QTest::qWaitForWindowExposed(shown, 10000);
}

void JourneyDriver::stop() {
    other_ = nullptr;
    if (!app_) return;
    app_->startup.reset();
    app_.reset();
    // What the app set up for the whole process goes with it, as it would
    // with the process; the data folder stays for the next start.
    EmbeddedCloudApp::resetForTests();
    SharedPrefs::resetForTests();
    AppConfig::instance().reset();
    QCoreApplication::processEvents();
}

bool JourneyDriver::running() const { return app_ && app_->startup; }

QQuickWindow *JourneyDriver::window() const {
    if (!running()) return nullptr;
    return other_ ? other_.data() : app_->startup->window();
}

QQuickWindow *JourneyDriver::otherWindow() const {
    if (!running()) return nullptr;
    for (QWindow *shown : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(shown);
        if (quick && quick != app_->startup->window() && quick->isVisible()) return quick;
    }
    return nullptr;
}

void JourneyDriver::useWindow(QQuickWindow *other) { other_ = other; }

AppRoot *JourneyDriver::appRoot() const { return running() ? app_->startup->root() : nullptr; }

QQuickItem *JourneyDriver::visibleItem(const QString &name) const {
    QQuickWindow *w = window();
    if (!w) return nullptr;
    // "outer/inner": the first `inner` inside the first visible `outer`;
    // "name#2" in any place: the third of them.
    QQuickItem *from = w->contentItem();
    for (const QString &part : name.split(QLatin1Char('/'))) {
        QString wanted = part;
        qsizetype index = 0;
        if (const qsizetype hash = wanted.lastIndexOf(QLatin1Char('#')); hash > 0) {
            index = wanted.mid(hash + 1).toInt();
            wanted.truncate(hash);
        }
        QList<QQuickItem *> found;
        collect(from, wanted, w, found);
        if (index >= found.size()) return nullptr;
        from = found[index];
    }
    return from;
}

QString JourneyDriver::textOf(const QString &name) const {
    QQuickItem *item = visibleItem(name);
    return item ? item->property("text").toString() : QString();
}

double JourneyDriver::opacityOf(const QString &name) const {
    QQuickItem *item = visibleItem(name);
    return item ? effectiveOpacity(item) : 0.0;
}

int JourneyDriver::countShown(const QString &name) const {
    QQuickWindow *w = window();
    if (!w) return 0;
    QList<QQuickItem *> found;
    collect(w->contentItem(), name, w, found);
    return int(found.size());
}

bool JourneyDriver::waitUntil(const std::function<bool()> &condition, int ms) const {
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
    return true;
}

bool JourneyDriver::waitShown(const QString &name, int ms) const {
    return waitUntil([&] { return isShown(name); }, ms);
}

void JourneyDriver::clickAt(QPointF windowPos) {
    QQuickWindow *w = window();
    if (!w) return;
    if (qEnvironmentVariableIsSet("JOURNEY_DEBUG")) qWarning() << "JOURNEY click at" << windowPos;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, windowPos.toPoint());
    QCoreApplication::processEvents();
}

void JourneyDriver::pressAt(QPointF windowPos) {
    if (QQuickWindow *w = window()) QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, windowPos.toPoint());
}

void JourneyDriver::releaseAt(QPointF windowPos) {
    if (QQuickWindow *w = window()) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, windowPos.toPoint());
}

bool JourneyDriver::waitStill(const QString &name, QPointF *centre, int ms) {
    if (!waitShown(name, ms)) return false;
    // An item that is still sliding or fading in stands still once its
    // place and its opacity are the same over two looks 50 ms apart.
    QPointF at;
    double opacity = -1;
    const bool still = waitUntil(
        [&] {
            QQuickItem *item = visibleItem(name);
            if (!item) return false;
            const QPointF now = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            const double seen = effectiveOpacity(item);
            const bool same = now == at && seen == opacity;
            at = now;
            opacity = seen;
            if (!same) QTest::qWait(50);
            return same;
        },
        3000);
    if (centre) *centre = at;
    return still;
}

bool JourneyDriver::click(const QString &name, int ms) {
    QPointF centre;
    if (!waitShown(name, ms)) return false;
    waitStill(name, &centre, ms);
    clickAt(centre);
    return true;
}

void JourneyDriver::drag(QPointF from, QPointF to, int ms) {
    QQuickWindow *w = window();
    if (!w) return;
    constexpr int kSteps = 12;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= kSteps; ++i) {
        const QPointF at = from + (to - from) * (double(i) / kSteps);
        QTest::mouseMove(w, at.toPoint(), ms / kSteps);
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to.toPoint(), ms / kSteps);
    QCoreApplication::processEvents();
}

double JourneyDriver::dragLead() { return 2.0 * (QGuiApplication::styleHints()->startDragDistance() + 2); }

void JourneyDriver::dragAndHold(QPointF from, QPointF to) {
    QQuickWindow *w = window();
    if (!w) return;
    // A finger's pace: each move a frame after the last (in the events'
    // times, and on the clock, so that the app draws and lays out between
    // them however busy the machine is), a start past the drag threshold in
    // two short moves (a view takes up a drag only from the move after the
    // one that crossed it), and still for a while before it lifts.
    constexpr int kFrameMs = 16;
    constexpr double kStepPx = 32;
    const auto moveTo = [&](QPointF at, int delay) {
        QTest::mouseMove(w, at.toPoint(), delay);
        QTest::qWait(kFrameMs / 2);
    };
    const QLineF way(from, to);
    const double lead = dragLead() / 2;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    QTest::qWait(kFrameMs);
    QPointF at = from;
    if (way.length() > dragLead()) {
        const QPointF unit = (to - from) / way.length();
        for (int i = 1; i <= 2; ++i) moveTo(at = from + unit * lead * i, kFrameMs);
    }
    const QLineF rest(at, to);
    const int steps = std::max(1, int(std::ceil(rest.length() / kStepPx)));
    for (int i = 1; i <= steps; ++i) moveTo(rest.pointAt(double(i) / steps), kFrameMs);
    // Still before the release: no speed is left to fling with.
    QTest::mouseMove(w, to.toPoint(), 300);
    QTest::qWait(3 * kFrameMs);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to.toPoint(), 300);
    QCoreApplication::processEvents();
}

void JourneyDriver::typeText(const QString &text) {
    QQuickWindow *w = window();
    if (!w) return;
    // One press and release per character, as typing does (plain Latin-1
    // text: what the journeys type).
    for (const QChar c : text) QTest::keyClick(w, c.toLatin1());
    QCoreApplication::processEvents();
}

void JourneyDriver::paste(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    pressKey(Qt::Key_V, Qt::ControlModifier);
}

void JourneyDriver::pressKey(int key, Qt::KeyboardModifiers modifiers) {
    QQuickWindow *w = window();
    if (!w) return;
    QTest::keyClick(w, Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
}

bool JourneyDriver::typeOnWorkoutKeyboard(const QString &keys) {
    for (const QChar key : keys) {
        QString name;
        waitUntil(
            [&] {
                for (int i = 0; i < 12 && name.isEmpty(); ++i) {
                    const QString candidate = QStringLiteral("padKey%1").arg(i);
                    QQuickItem *item = visibleItem(candidate);
                    if (item && item->property("label").toString() == QString(key)) name = candidate;
                }
                return !name.isEmpty();
            },
            3000);
        if (name.isEmpty() || !click(name)) return false;
    }
    return true;
}

QString JourneyDriver::shot(const QString &what) {
    const QString name = QStringLiteral("%1%2-%3.png").arg(prefix_).arg(++pictures_, 2, 10, QLatin1Char('0')).arg(what);
    const QString path = QDir(screenshotDir()).filePath(name);
    QQuickWindow *w = window();
    if (!w) return path;
    // The picture of a screen at rest: two grabs 100 ms apart that are the
    // same (a transition still running changes them), or the last one after
    // two seconds of a screen that keeps moving.
    QImage picture = w->grabWindow();
    QDeadlineTimer deadline(2000);
    while (!deadline.hasExpired()) {
        QTest::qWait(100);
        QImage next = w->grabWindow();
        const bool same = next == picture;
        picture = std::move(next);
        if (same) break;
    }
    picture.save(path);
    return path;
}

QString JourneyDriver::failure(const QString &step) {
    const QString path = shot(QStringLiteral("FAILED-") + step);
    return QStringLiteral("the step \"%1\" did not come about; the screen it stopped on: %2").arg(step, path);
}

}  // namespace korvella::test
