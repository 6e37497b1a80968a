#include "core/heap_release.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace korvella {
namespace {

std::atomic<int> started{0};
std::atomic<bool> walking{false};

void walkHeaps() {
    started.fetch_add(1);
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    bool idle = false;
    if (!walking.compare_exchange_strong(idle, true)) return;  // one walk at a time
    QThreadPool::globalInstance()->start([] {
        malloc_trim(0);
        walking.store(false);
    });
#endif
}

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TabletMove:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

// Lives on the application's thread, parented to the application. The
// event filter only restarts the wait while a release is pending.
class QuietRelease : public QObject {
public:
    explicit QuietRelease(QCoreApplication *app) : QObject(app) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!pending_) return;
            const qint64 quietFor = sinceInput_.elapsed();
            if (quietFor < kHeapReleaseQuietMs.count()) {
                timer_.start(int(kHeapReleaseQuietMs.count() - quietFor));
                return;
            }
            pending_ = false;
            walkHeaps();
        });
        app->installEventFilter(this);
    }
    void request() {
        if (pending_) return;
        pending_ = true;
        // The quiet wait counts from the request: input before it says
        // nothing of the moment to come.
        sinceInput_.start();
        timer_.start(int(kHeapReleaseQuietMs.count()));
    }
    bool pending() const { return pending_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Cheap: a restart of the clock, no timer call per event.
        if (pending_ && isInput(event->type())) sinceInput_.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer timer_;
    QElapsedTimer sinceInput_;
    bool pending_ = false;
};

QPointer<QuietRelease> &quietRelease() {
    static QPointer<QuietRelease> instance;
    return instance;
}

}  // namespace

void releaseFreedHeapInBackground() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        walkHeaps();
        return;
    }
    if (QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(app, [] { releaseFreedHeapInBackground(); }, Qt::QueuedConnection);
        return;
    }
    QPointer<QuietRelease> &release = quietRelease();
    if (!release) release = new QuietRelease(app);
    release->request();
}

bool heapReleasePending() {
    const QPointer<QuietRelease> &release = quietRelease();
    return release && release->pending();
}

int heapReleasesStarted() { return started.load(); }

}  // namespace korvella
