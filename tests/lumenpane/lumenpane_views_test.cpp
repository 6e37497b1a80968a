// The views loaded headless with fixture values: what each one shows.

#include "activity_renderer.h"
#include "activity_view_model.h"
#include "lumenpane_live_activity.h"
#include "lumenpane/suite_fixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace lumenpane::test {
namespace {

constexpr qint64 kNow = 1765000000000;

// One presentation of one activity in a window of its own size.
class ViewUnderTest {
public:
    ViewUnderTest(const ActivityContent &content, Presentation presentation, qint64 nowMs = kNow)
        : model_(ActivityViewModel::make(content, nowMs)) {
        prepareEngine(engine_);
        QQmlComponent component(&engine_, LumenpaneLiveActivity::view(content.kind, presentation));
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        root_.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue<QObject *>(model_.get())}})));
        if (!root_) {
            ADD_FAILURE() << "not an item: " << component.errorString().toStdString();
            return;
        }
        root_->setParentItem(window_.contentItem());
        root_->setSize(QSizeF(root_->implicitWidth(), root_->implicitHeight()));
        window_.resize(root_->size().toSize());
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
        QTest::qWait(20);
    }
    ~ViewUnderTest() {
        window_.hide();
        root_.reset();
    }

    QQuickItem *root() const { return root_.get(); }
    ActivityViewModel *model() const { return model_.get(); }
    QQuickItem *item(const char *name) const {
        return root_ ? root_->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }
    QString text(const char *name) const {
        auto *i = item(name);
        return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    bool shown(const char *name) const {
        auto *i = item(name);
        return i && i->isVisible();
    }
    QColor color(const char *name) const {
        auto *i = item(name);
        return i ? i->property("color").value<QColor>() : QColor();
    }
    // The filled share of a progress bar.
    double fill(const char *bar) const {
        auto *b = item(bar);
        auto *f = b ? b->findChild<QQuickItem *>(QStringLiteral("progressFill")) : nullptr;
        return f && b->width() > 0 ? f->width() / b->width() : -1;
    }

private:
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<ActivityViewModel> model_;
    std::unique_ptr<QQuickItem> root_;
};

ActivityContent workout(double restEnd, double progress = 0.4) {
    ActivityContent c;
    c.attributes = LiveActivitiesAppAttributes::make();
    c.kind = ActivityKind::workout;
    c.workout.workoutStartDate = kNow - (25 * 60 + 7) * 1000;
    c.workout.restEndDate = restEnd;
    c.workout.workoutProgress = progress;
    c.workout.currentExerciseTitleString = QStringLiteral("Current Exercise");
    c.workout.currentExercise = QStringLiteral("Bench Press");
    c.workout.currentSet = QStringLiteral("100 kg x 8");
    c.workout.restString = QStringLiteral("Rest");
    return c;
}

ActivityContent onboardingDefaults() {
    // What the reader gives for an onboarding that stored only a first name.
    SuiteFixture fixture;
    const auto a = fixture.addActivity(QStringLiteral("0A1B2C3D-4E5F-4061-8273-8495A6B7C8D9"));
    fixture.setText(a, QStringLiteral("onboarding_first_name"), QStringLiteral("Ana"));
    SharedSuite suite(fixture.suitePath());
    return suite.read([&](SharedSuite::Snapshot &s) { return readActivity(s, a); });
}

TEST(WorkoutViews, ShowTheElapsedTimeProgressAndNextSet) {
    const ActivityContent c = workout(0);
    for (Presentation p : {Presentation::lockScreen, Presentation::expanded}) {
        SCOPED_TRACE(toString(p).toStdString());
        ViewUnderTest v(c, p);
        EXPECT_TRUE(v.shown("logo"));
        EXPECT_FALSE(v.shown("restText"));
        EXPECT_EQ(v.text("timerText"), QStringLiteral("25:07"));
        EXPECT_EQ(v.color("timerText"), palette::teal);
        EXPECT_EQ(v.text("exerciseTitle"), QStringLiteral("Current Exercise"));
        EXPECT_EQ(v.text("exerciseName"), QStringLiteral("Bench Press"));
        EXPECT_EQ(v.text("setText"), QStringLiteral("100 kg x 8"));
        EXPECT_NEAR(v.fill("progressBar"), 0.4, 0.01);
    }
    ViewUnderTest trailing(c, Presentation::compactTrailing);
    EXPECT_EQ(trailing.text("timerText"), QStringLiteral("25:07"));
}

TEST(WorkoutViews, CompactAndMinimalShowNoExerciseData) {
    const ActivityContent c = workout(0);
    for (Presentation p : {Presentation::compactLeading, Presentation::compactTrailing, Presentation::minimal}) {
        SCOPED_TRACE(toString(p).toStdString());
        ViewUnderTest v(c, p);
        ASSERT_TRUE(v.root());
        EXPECT_EQ(v.item("exerciseName"), nullptr);
        EXPECT_EQ(v.item("setText"), nullptr);
        EXPECT_EQ(v.item("progressBar"), nullptr);
    }
    EXPECT_TRUE(ViewUnderTest(c, Presentation::compactLeading).shown("logo"));
    EXPECT_TRUE(ViewUnderTest(c, Presentation::minimal).shown("logo"));
}

TEST(WorkoutViews, RestingShowsRestTextAndOrangeCountdownEverywhere) {
    const ActivityContent c = workout(double(kNow + 75000));
    for (Presentation p : {Presentation::lockScreen, Presentation::expanded, Presentation::compactLeading}) {
        SCOPED_TRACE(toString(p).toStdString());
        ViewUnderTest v(c, p);
        EXPECT_FALSE(v.shown("logo"));
        EXPECT_TRUE(v.shown("restText"));
        EXPECT_EQ(v.text("restText"), QStringLiteral("Rest"));
    }
    for (Presentation p : {Presentation::lockScreen, Presentation::expanded, Presentation::compactTrailing}) {
        SCOPED_TRACE(toString(p).toStdString());
        ViewUnderTest v(c, p);
        EXPECT_EQ(v.text("timerText"), QStringLiteral("1:15"));
        EXPECT_EQ(v.color("timerText"), palette::orange);
    }
    ViewUnderTest minimal(c, Presentation::minimal);
    EXPECT_FALSE(minimal.shown("logo"));
    EXPECT_TRUE(minimal.shown("timerSymbol"));

    // The moment the rest ends the views go back to the logo and elapsed time.
    ViewUnderTest after(c, Presentation::lockScreen, kNow + 75000);
    EXPECT_TRUE(after.shown("logo"));
    EXPECT_EQ(after.text("timerText"), QStringLiteral("26:22"));
}

TEST(WorkoutViews, MissingNameLeavesAnEmptyLineAndLongTextsAreCut) {
    ActivityContent c = workout(0, 1.7);
    c.workout.currentExercise.reset();
    c.workout.currentSet = QStringLiteral("Dumbbell Bulgarian Split Squat With A Pause At The Bottom x 12 x 60 kg x 3 s");
    for (Presentation p : {Presentation::lockScreen, Presentation::expanded}) {
        SCOPED_TRACE(toString(p).toStdString());
        ViewUnderTest v(c, p);
        QQuickItem *title = v.item("exerciseTitle");
        QQuickItem *name = v.item("exerciseName");
        QQuickItem *set = v.item("setText");
        ASSERT_TRUE(title && name && set);
        EXPECT_EQ(name->property("text").toString(), QString());
        EXPECT_GT(name->height(), 10);  // a line is kept for it
        EXPECT_GE(set->y(), name->y() + name->height());
        EXPECT_TRUE(set->property("truncated").toBool());
        EXPECT_LE(set->width(), v.root()->width());
        EXPECT_DOUBLE_EQ(v.fill("progressBar"), 1.0);  // 1.7 drawn full
    }
}

TEST(OnboardingViews, DefaultsWhenOnlyTheFirstNameIsStored) {
    const ActivityContent c = onboardingDefaults();
    ViewUnderTest lock(c, Presentation::lockScreen);
    EXPECT_TRUE(lock.shown("logo"));
    EXPECT_EQ(lock.text("stepCounter"), QStringLiteral("0 of 0"));
    EXPECT_EQ(lock.text("statusWord"), QStringLiteral("Setup"));
    EXPECT_EQ(lock.color("statusWord"), palette::teal);
    EXPECT_EQ(lock.text("motivationalMessage"), QStringLiteral("Just a few more steps!"));
    EXPECT_EQ(lock.text("footerText"), QStringLiteral("Tap to continue \u2192"));
    EXPECT_EQ(lock.fill("progressBar"), 0);

    ViewUnderTest island(c, Presentation::expanded);
    EXPECT_EQ(island.text("stepCounter"), QStringLiteral("0/0"));
    EXPECT_EQ(island.text("statusWord"), QStringLiteral("Setup"));
    EXPECT_EQ(island.text("stepTitle"), QStringLiteral("Setup"));
    EXPECT_EQ(island.text("endText"), QStringLiteral("Tap to continue"));
    EXPECT_EQ(ViewUnderTest(c, Presentation::compactTrailing).text("stepCounter"), QStringLiteral("0/0"));
    EXPECT_TRUE(ViewUnderTest(c, Presentation::compactLeading).shown("personSymbol"));
    EXPECT_TRUE(ViewUnderTest(c, Presentation::minimal).shown("personSymbol"));
}

TEST(OnboardingViews, CompleteShowsGreenDoneAndTheEmoji) {
    ActivityContent c = onboardingDefaults();
    c.onboarding.isComplete = true;
    c.onboarding.currentStep = 20;
    c.onboarding.totalSteps = 21;
    c.onboarding.progress = 20.0 / 21.0;
    c.onboarding.doneText = QStringLiteral("Fertig!");
    const QString emoji = QString::fromUcs4(U"\U0001F389");

    ViewUnderTest lock(c, Presentation::lockScreen);
    EXPECT_EQ(lock.text("statusWord"), QStringLiteral("Complete!"));
    EXPECT_EQ(lock.color("statusWord"), palette::green);
    EXPECT_EQ(lock.text("footerText"), emoji);
    EXPECT_EQ(lock.item("progressBar")->property("tint").value<QColor>(), palette::green);

    ViewUnderTest island(c, Presentation::expanded);
    EXPECT_EQ(island.text("stepCounter"), QStringLiteral("20/21"));
    EXPECT_EQ(island.text("statusWord"), QStringLiteral("Fertig!"));
    EXPECT_EQ(island.color("statusWord"), palette::green);
    EXPECT_EQ(island.text("endText"), emoji);
    EXPECT_EQ(ViewUnderTest(c, Presentation::compactTrailing).color("stepCounter"), palette::green);
}

TEST(OnboardingViews, FollowNewValuesWithoutReloading) {
    ActivityContent c = onboardingDefaults();
    ViewUnderTest lock(c, Presentation::lockScreen);
    c.onboarding.currentStep = 7;
    c.onboarding.totalSteps = 21;
    c.onboarding.progress = 7.0 / 21.0;
    c.onboarding.motivationalMessage = QStringLiteral("Setting up your fitness journey...");
    lock.model()->setContent(c);
    EXPECT_EQ(lock.text("stepCounter"), QStringLiteral("7 of 21"));
    EXPECT_EQ(lock.text("motivationalMessage"), QStringLiteral("Setting up your fitness journey..."));
    EXPECT_NEAR(lock.fill("progressBar"), 1.0 / 3.0, 0.01);
}

}  // namespace
}  // namespace lumenpane::test
