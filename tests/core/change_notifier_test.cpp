#include "core/change_notifier.h"

#include <gtest/gtest.h>

namespace change_notifier_test {

using korvella::ChangeNotifier;

TEST(ChangeNotifier, OrderAndRemovalDuringNotification) {
    ChangeNotifier n;
    std::vector<int> calls;
    ChangeNotifier::ListenerId second = 0;
    n.addListener([&](const auto &) {
        calls.push_back(1);
        n.removeListener(second);  // removed before it runs
    });
    second = n.addListener([&](const auto &) { calls.push_back(2); });
    n.addListener([&](const std::optional<QString> &p) { calls.push_back(p ? 30 : 3); });
    n.notifyListeners();
    n.notifyListeners(QStringLiteral("name"));
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 1, 30}));
}

TEST(ChangeNotifier, CopyStartsWithoutListeners) {
    ChangeNotifier a;
    a.addListener([](const auto &) {});
    ChangeNotifier b = a;
    EXPECT_TRUE(a.hasListeners());
    EXPECT_FALSE(b.hasListeners());
}

}  // namespace change_notifier_test
