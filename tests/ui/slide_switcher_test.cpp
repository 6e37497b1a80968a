#include "support/view_harness.h"
#include "ui/slide_switch_state.h"

#include <QPointer>
#include <QQmlComponent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace slide_switcher_test {

using namespace Qt::StringLiterals;

namespace {

// A switcher of `type` at (100, 100), 100 × 100, showing a 40 × 20 child,
// with `settings` (QML property lines) of its own.
QByteArray switcher(const char *type, const QByteArray &settings) {
    return QByteArray(R"(
        import QtQuick
        import Korvella
        Item {
            property alias key: sw.key
            property alias kind: sw.kind
            property alias component: sw.sourceComponent
            property Component red: Rectangle { width: 40; height: 20; color: "red" }
            property Component blue: Rectangle { width: 40; height: 20; color: "blue" }
            )") + type + R"( {
                id: sw
                objectName: "switcher"
                x: 100; y: 100; width: 100; height: 100
                )" + settings + R"(
                kind: "button"
                key: "home"
                sourceComponent: red
            }
        })";
}

class SlideSwitcher : public ::testing::Test {
protected:
    bool load(const QByteArray &settings, const char *type = "AnimatedSlideSwitcher") {
        if (!view.loadSource(switcher(type, settings))) return false;
        sw = view.item(u"switcher"_s);
        return sw && view.waitUntil([&] { return current() != nullptr; });
    }
    QQuickItem *current() const { return sw->property("currentItem").value<QQuickItem *>(); }
    bool animating() const { return sw->property("animating").toBool(); }
    // Lets a switch scheduled by the changes just made happen.
    void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    korvella::test::ViewHarness view;
    QQuickItem *sw = nullptr;
};

}  // namespace

TEST_F(SlideSwitcher, SameKindAndKeyNeverAnimates) {
    ASSERT_TRUE(load("duration: 50"));
    QPointer<QQuickItem> first = current();
    EXPECT_EQ(first->mapToScene({0, 0}), QPointF(130, 140));  // centred
    EXPECT_EQ(sw->implicitWidth(), 40);

    // Rebuilt with the same identity (and the same component): nothing moves.
    view.root()->setProperty("key", u"home"_s);
    view.root()->setProperty("kind", u"button"_s);
    view.root()->setProperty("component", view.root()->property("red"));
    settle();
    EXPECT_FALSE(animating());
    EXPECT_EQ(current(), first);

    // Another component under the same identity replaces the child at once.
    view.root()->setProperty("component", view.root()->property("blue"));
    settle();
    EXPECT_FALSE(animating());
    EXPECT_NE(current(), first);
    EXPECT_TRUE(view.waitUntil([&] { return first.isNull(); }));
    EXPECT_EQ(current()->property("color").value<QColor>(), QColor(u"blue"_s));
}

TEST_F(SlideSwitcher, ANewKeyOrKindSlidesTheNewChildInAndTheOldOneOut) {
    ASSERT_TRUE(load("duration: 300"));
    for (const auto &[property, value] : {std::pair{"key", u"back"_s}, std::pair{"kind", u"label"_s}}) {
        QPointer<QQuickItem> old = current();
        view.root()->setProperty(property, value);
        settle();
        EXPECT_TRUE(animating()) << property;
        EXPECT_NE(current(), old) << property;
        ASSERT_TRUE(view.waitUntil([&] { return !animating(); })) << property;
        EXPECT_TRUE(view.waitUntil([&] { return old.isNull(); })) << property;  // the old child is gone
        EXPECT_EQ(current()->mapToScene({0, 0}), QPointF(130, 140)) << property;
    }
}

TEST_F(SlideSwitcher, TheNewChildStartsTwoOfItsHeightsBelowItsPlace) {
    ASSERT_TRUE(load("duration: 60000"));
    QQuickItem *old = current();
    view.root()->setProperty("key", u"stop"_s);
    settle();
    ASSERT_TRUE(animating());
    // A minute-long switch has barely begun: the new child is still about
    // 40 below its place, the old one still about in it.
    EXPECT_NEAR(current()->mapToScene({0, 0}).y(), 140 + 40, 2);
    EXPECT_NEAR(old->mapToScene({0, 0}).y(), 140, 2);
    EXPECT_DOUBLE_EQ(current()->mapToScene({0, 0}).x(), 130);
}

TEST_F(SlideSwitcher, AScalingSwitchGrowsTheNewChildFromNothing) {
    ASSERT_TRUE(load("duration: 60000; scales: true"));
    QQuickItem *old = current();
    view.root()->setProperty("key", u"stop"_s);
    settle();
    ASSERT_TRUE(animating());
    EXPECT_LT(current()->mapRectToScene(QRectF(0, 0, 40, 20)).width(), 4);  // scale near 0 as it starts
    EXPECT_NEAR(old->mapRectToScene(QRectF(0, 0, 40, 20)).width(), 40, 4);
}

TEST_F(SlideSwitcher, TheScaleSwitcherSwitchesIn400MsWithoutClipping) {
    ASSERT_TRUE(load("", "AnimatedSlideScaleSwitcher"));
    EXPECT_EQ(sw->property("duration").toInt(), 400);
    EXPECT_TRUE(sw->property("scales").toBool());
    EXPECT_EQ(sw->property("startOffset").toPointF(), QPointF(0, 2));
    EXPECT_FALSE(sw->clip());
    view.root()->setProperty("key", u"stop"_s);
    settle();
    EXPECT_TRUE(animating());
    ASSERT_TRUE(view.waitUntil([&] { return !animating(); }));
    EXPECT_EQ(current()->mapRectToScene(QRectF(0, 0, 40, 20)), QRectF(130, 140, 40, 20));
}

TEST(SlideSwitchState, SlidesOnlyForANewIdentityAndSettlesChangesTogether) {
    QQmlEngine engine;
    QQmlComponent red(&engine), blue(&engine);
    korvella::SlideSwitchState state;
    QSignalSpy replaced(&state, &korvella::SlideSwitchState::replace);
    auto settled = [&] {
        QCoreApplication::processEvents();
        QList<QVariant> animated;
        for (const auto &call : replaced) animated << call.at(0);
        replaced.clear();
        return animated;
    };
    state.setKind(u"button"_s);
    state.setKey(u"home"_s);
    state.setSourceComponent(&red);
    EXPECT_EQ(settled(), QList<QVariant>{false});  // the first child appears

    state.setKey(u"home"_s);
    state.setSourceComponent(&red);
    EXPECT_TRUE(settled().isEmpty());  // same identity, same component

    state.setKey(QVariant(u"back"_s));
    state.setSourceComponent(&blue);
    EXPECT_EQ(settled(), QList<QVariant>{true});  // a new key and component: one slide

    state.setSourceComponent(&red);
    EXPECT_EQ(settled(), QList<QVariant>{false});  // same identity, other component: at once

    state.setKind(u"label"_s);
    state.setKind(u"button"_s);
    EXPECT_TRUE(settled().isEmpty());  // changed and back before it settled
}

}  // namespace slide_switcher_test
