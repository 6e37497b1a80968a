// The events still queued when a program ends are delivered before its
// application object goes, so that a queued event holding an object with
// events of its own cannot hang the program at its exit.

#include "core/posted_events_drain.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <memory>

namespace korvella::posted_events_drain_test {
namespace {

// Run as a child by the case below: it leaves a queued call to an object
// that lives to the end, and the call holds the last reference to an
// object with an event of its own. When the call's event is deleted
// during the application's teardown, that object's destruction asks for
// the queue's lock the teardown holds.
TEST(PostedEventsDrain, DISABLED_ChildLeavesAQueuedCallHoldingAnObjectWithItsOwnEvent) {
    auto *lastsToTheEnd = new QObject;  // never deleted: the process ends
    auto held = std::make_shared<QObject>();
    QObject *heldObject = held.get();
    // The call first: the teardown deletes the queue's events in order.
    QMetaObject::invokeMethod(lastsToTheEnd, [keep = std::move(held)] {}, Qt::QueuedConnection);
    QCoreApplication::postEvent(heldObject, new QEvent(QEvent::User));
}

TEST(PostedEventsDrain, AProgramWithSuchAnEventLeftEndsCleanly) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVELLA_TEST_SOURCES"), QStringLiteral("tests/core/posted_events_drain_test.cpp"));
    env.insert(QStringLiteral("KORVELLA_DRAIN_AT_EXIT"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PostedEventsDrain.DISABLED_ChildLeavesAQueuedCallHoldingAnObjectWithItsOwnEvent"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted());
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the child hung at its exit";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

}  // namespace
}  // namespace korvella::posted_events_drain_test
