#include "core/async.h"
#include "core/cubit.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"

#include <QSignalSpy>

#include "support/notify_checker.h"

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
    using Cubit::emit;
    using Cubit::safeEmit;
    int changes = 0;
    std::vector<std::pair<int, int>> seenChanges;
    // When set, a change to this value emits value + 1 from within stateChanged.
    int chainFrom = -1;

protected:
    void stateChanged(const Counter &before, const Counter &after) override {
        ++changes;
        seenChanges.emplace_back(before.value, after.value);
        if (after.value == chainFrom) emit({after.value + 1});
    }
};

// A holder whose hand-written property forgets to signal one of its changes.
class ForgetfulCubit : public Cubit<Counter> {
    Q_OBJECT
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    KORVELLA_STATE_PROPERTY(bool, odd, s.value % 2 == 1)
public:
    ForgetfulCubit() : Cubit(Counter{}) {}
    using Cubit::emit;
    int value() const { return state().value; }
Q_SIGNALS:
    void valueChanged();

protected:
    void stateChanged(const Counter &b, const Counter &a) override {
        if (a.value != 3) notifyIf(b.value, a.value, &ForgetfulCubit::valueChanged);
    }
};

// Reads of `status`, to see that a holder that is gone reads nothing more.
int statusReads = 0;

// Texts that follow the language: `status` reads the catalogue once the value
// is set, `count` never does, `hint` is hand-written.
class SpeakingCubit : public Cubit<Counter> {
    Q_OBJECT
    KORVELLA_STATE_TEXT_PROPERTY(QString, status,
                                 (++statusReads, s.value == 0 ? QString() : Translations().streak_completed_description()))
    KORVELLA_STATE_TEXT_PROPERTY(QString, count, QString::number(s.value))
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)
public:
    SpeakingCubit() : Cubit(Counter{}) {
        followLanguage(&SpeakingCubit::hint, &SpeakingCubit::hintChanged);
        onLanguageChange([this] { ++redone; });
    }
    using Cubit::emit;
    QString hint() const { return Translations().streak_completed_description(); }
    int redone = 0;
Q_SIGNALS:
    void hintChanged();
};

class LanguageFollowing : public ::testing::Test {
protected:
    void TearDown() override { speak(u"en_US"); }
    static void speak(QStringView locale) { setTranslations(lookupAppLocalizations(AppLocale::fromName(locale))); }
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

TEST(Cubit, NestedEmitsReachListenersInOrderOnce) {
    CounterCubit c;
    c.chainFrom = 1;  // stateChanged of 1 emits 2
    QObject context;
    std::vector<int> first, second;
    c.listen(&context, [&](const Counter &s) {
        first.push_back(s.value);
        if (s.value == 2) c.emit({3});  // a listener emits again
    });
    c.listen(&context, [&](const Counter &s) { second.push_back(s.value); });
    c.emit({1});
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(second, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.seenChanges, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(c.state().value, 3);
}

TEST(Cubit, CloseIsNotReachableFromQml) {
    CounterCubit c;
    EXPECT_EQ(c.metaObject()->indexOfMethod("close()"), -1);
}

TEST(NotifyChecker, FindsAPropertyThatDoesNotSignalItsChange) {
    ForgetfulCubit c;
    test::NotifyChecker checker(&c);
    EXPECT_EQ(checker.properties(), (QStringList{QStringLiteral("closed"), QStringLiteral("value"), QStringLiteral("odd")}));
    c.emit({1});
    EXPECT_EQ(checker.mismatches(), QStringList{});
    c.emit({2});
    EXPECT_EQ(checker.mismatches(), QStringList{});
    c.emit({3});  // value changes without its signal
    EXPECT_EQ(checker.mismatches(), QStringList{QStringLiteral("value: value changed, NOTIFY fired 0 time(s)")});
}

TEST_F(LanguageFollowing, TextsAreNotifiedWhenTheLanguageChangesThem) {
    speak(u"en_US");
    SpeakingCubit c;
    QSignalSpy status(&c, &SpeakingCubit::statusChanged);
    QSignalSpy count(&c, &SpeakingCubit::countChanged);
    QSignalSpy hint(&c, &SpeakingCubit::hintChanged);

    speak(u"de");  // status is empty in both languages
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(hint.count(), 1);
    EXPECT_EQ(c.redone, 1);

    c.emit({1});
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(count.count(), 1);
    const QString german = c.status();

    speak(u"en_US");
    EXPECT_EQ(status.count(), 2);
    EXPECT_NE(c.status(), german);
    EXPECT_EQ(count.count(), 1);  // a number reads no catalogue
    EXPECT_EQ(hint.count(), 2);
    EXPECT_EQ(c.redone, 2);

    c.close();
    speak(u"de");
    EXPECT_EQ(status.count(), 2);
    EXPECT_EQ(hint.count(), 2);
    EXPECT_EQ(c.redone, 2);
}

TEST_F(LanguageFollowing, AHolderThatIsGoneFollowsNoMore) {
    speak(u"en_US");
    { SpeakingCubit gone; }
    SpeakingCubit alive;
    alive.emit({1});
    QSignalSpy status(&alive, &SpeakingCubit::statusChanged);
    const int reads = statusReads;
    speak(u"de");
    // Only the live holder reads its text, before and after.
    EXPECT_EQ(statusReads - reads, 2);
    EXPECT_EQ(status.count(), 1);
}

#include "cubit_test.moc"
