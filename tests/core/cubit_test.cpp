#include "core/async.h"
#include "core/cubit.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace korvella;

namespace {
struct Counter {
    int value = 0;
    bool operator==(const Counter &) const = default;
};
class CounterCubit : public Cubit<Counter> {
public:
    CounterCubit() : Cubit(Counter{}) {}
    int changes = 0;

protected:
    void stateChanged(const Counter &, const Counter &) override { ++changes; }
};
}  // namespace

TEST(Cubit, EqualStatesAreDropped) {
    CounterCubit c;
    QSignalSpy spy(&c, &CubitBase::stateUpdated);
    c.emit({1});
    c.emit({1});
    c.emit({2});
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(c.changes, 2);
    EXPECT_EQ(c.state().value, 2);
}

TEST(Cubit, EmitAfterCloseIsReportedAndIgnored) {
    CounterCubit c;
    QStringList reports;
    setFrameworkErrorHandler([&](const QString &error, const QString &, const QStringList &) { reports << error; });
    c.close();
    c.emit({5});
    c.safeEmit({6});  // silent
    setFrameworkErrorHandler(nullptr);
    EXPECT_EQ(c.state().value, 0);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("Cannot emit new states after calling close")));
}

TEST(Cubit, ListenersSeeNewStatesOnly) {
    CounterCubit c;
    c.emit({1});
    QObject context;
    std::vector<int> seen;
    c.listen(&context, [&](const Counter &s) { seen.push_back(s.value); });
    c.emit({2});
    c.emit({3});
    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}
