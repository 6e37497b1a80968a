// The running app at rest draws nothing: a signed-in user on the home page,
// once the page has settled, gets no frame over a few seconds. A layer that
// ticks while nothing moves (a particle system left running, an endless
// animation on a hidden item) shows up here as frames swapped.

#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/seed_local_user.h"

#include <QDeadlineTimer>
#include <QQuickWindow>

namespace korvella::test {
namespace {

class IdleFramesInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    QString topName() const {
        auto *router = startup->root()->rootHost()->router();
        return router->top() ? router->top()->name() : QString();
    }
    // Frames swapped while the event loop runs for `ms`.
    int framesOver(int ms) {
        int frames = 0;
        const auto counter = QObject::connect(startup->window(), &QQuickWindow::frameSwapped, [&] { ++frames; });
        spin(ms);
        QObject::disconnect(counter);
        return frames;
    }
};

TEST_F(IdleFramesInTheApp, HomeAtRestDrawsNoFrame) {
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
    ASSERT_TRUE(startup->window()->isVisible());
    // The entrance animations and the first loads end; a window still
    // drawing after a generous settle is drawing for nothing.
    int frames = -1;
    for (int attempt = 0; attempt < 20 && frames != 0; ++attempt) frames = framesOver(1500);
    EXPECT_EQ(frames, 0) << "frames in the last 1.5 s at rest";
}

}  // namespace
}  // namespace korvella::test
