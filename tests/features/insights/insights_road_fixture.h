#pragma once

// The insights' roads in the running app: the real services with a recording
// health store, and the steps a person takes (waiting for an item to be still
// on screen, then tapping it), pushing a route, shooting an item alone, and
// mirroring a view for right to left.

#include "core/async.h"
#include "navigation/route.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/recording_health_kit.h"
#include "support/screenshot_dir.h"
#include "support/view_harness.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test {

class InsightsRoadTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        options.overrides = [this](di::ServiceLocator &locator) {
            locator.registerOverride<HealthKitServiceProtocol>(health);
        };
    }
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QQuickItem *find(const QString &name) const { return ViewHarness::findIn(startup->window()->contentItem(), name); }
    QQuickItem *findWithin(const QString &within, const QString &name) const {
        QQuickItem *page = find(within);
        return page ? ViewHarness::findIn(page, name) : nullptr;
    }
    // Waits until the item is on screen and still, then taps its centre.
    void tap(const std::function<QQuickItem *()> &lookUp, int line) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = lookUp();
            if (!it || !it->isVisible()) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 10) spin(10);
            return stillFor >= 10 && at.x() >= 0 && at.y() >= 0 && at.x() < startup->window()->width() &&
                   at.y() < startup->window()->height();
        })) << "tap at line " << line;
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, last.toPoint());
        QCoreApplication::processEvents();
    }
    // The item alone (no sheet over it), for a person to look at.
    void shootItem(QQuickItem *item, const QString &name) {
        ASSERT_NE(item, nullptr);
        spin(500);
        const auto grab = item->grabToImage();
        ASSERT_TRUE(grab);
        bool ready = false;
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
        ASSERT_TRUE(waitFor([&] { return ready; }, 5000));
        grab->image().save(QDir(screenshotDir()).filePath(name));
    }
    void setMirrored(QQuickItem *item, bool on) {
        QQmlProperty(item, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(item)).write(on);
        ASSERT_TRUE(QQmlProperty(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item)).write(on));
    }
    void push(const QString &route) {
        runDetached(
            [router = QPointer<router::StackRouter>(rootRouter()), route]() -> QCoro::Task<void> {
                if (!router) co_return;
                router::RouteValue value{route, nullptr, {}};
                co_await router->push(std::move(value));
            },
            QStringLiteral("test push ") + route);
    }

    std::shared_ptr<RecordingHealthKit> health = std::make_shared<RecordingHealthKit>();
};

}  // namespace korvella::test
