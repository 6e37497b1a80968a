#include "shell/navigator_keys.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace korvella::navigator_keys_test {
namespace {

TEST(NavigatorKeys, MountSignalsOnlyChangesOfTheMountedState) {
    NavigatorKey key;
    QSignalSpy spy(&key, &NavigatorKey::mountedChanged);
    EXPECT_FALSE(key.isMounted());

    QObject first;
    QObject second;
    key.mount(&first);
    key.mount(&first);   // same navigator: nothing
    key.mount(&second);  // replaced while mounted: still mounted, no signal
    EXPECT_TRUE(key.isMounted());
    EXPECT_EQ(key.navigator(), &second);
    key.unmount();
    key.unmount();

    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
}

TEST(NavigatorKeys, ADestroyedNavigatorUnmounts) {
    NavigatorKey key;
    QSignalSpy spy(&key, &NavigatorKey::mountedChanged);
    auto navigator = std::make_unique<QObject>();
    key.mount(navigator.get());
    navigator.reset();
    EXPECT_FALSE(key.isMounted());
    EXPECT_EQ(key.navigator(), nullptr);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(1).at(0).toBool());

    // A navigator that was replaced no longer unmounts the key when it goes.
    auto old = std::make_unique<QObject>();
    QObject current;
    key.mount(old.get());
    key.mount(&current);
    old.reset();
    EXPECT_TRUE(key.isMounted());
}

TEST(NavigatorKeys, OverlayGivesTheBriefingEntryOnlyWhileMounted) {
    OverlayNavigatorKey key;
    int calls = 0;
    key.setDailyBriefingEntry([&] { ++calls; });
    EXPECT_FALSE(key.dailyBriefingEntry()) << "no overlay, no coach below it";

    QObject overlay;
    key.mount(&overlay);
    ASSERT_TRUE(key.dailyBriefingEntry());
    key.dailyBriefingEntry()();
    EXPECT_EQ(calls, 1);

    key.setDailyBriefingEntry(nullptr);
    EXPECT_FALSE(key.dailyBriefingEntry()) << "the coach withdrew its entry";
}

TEST(NavigatorKeys, TheProcessKeysAreSingleAndStartUnmounted) {
    EXPECT_EQ(&globalNavigatorKey(), &globalNavigatorKey());
    EXPECT_FALSE(globalNavigatorKey().isMounted());
    EXPECT_FALSE(overlayNavigatorKey().isMounted());
    // Services see them through their protocols.
    NavigatorKeyProtocol &root = globalNavigatorKey();
    QObject navigator;
    globalNavigatorKey().mount(&navigator);
    EXPECT_TRUE(root.isMounted());
    globalNavigatorKey().unmount();
}

}  // namespace
}  // namespace korvella::navigator_keys_test
