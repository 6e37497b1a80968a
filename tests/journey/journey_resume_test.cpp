// Journey E, leaving the coach's onboarding in the middle: the app closed,
// or killed, half-way through the questions; the next start offers the
// onboarding again at the step where it stopped, with the answers given so
// far, and finishing it gives the plan an uninterrupted walk with the same
// answers gives. Mouse and keyboard only (journey/journey_driver.h); each
// step leaves a picture in build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include "domain/workout_plan/workout_plan.h"
#include "shell/registry/service_locator.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace korvella::test::journey_resume_test {
namespace {

using namespace journey;

constexpr char kChildDataVariable[] = "KORVELLA_JOURNEY_RESUME_DATA";
constexpr char kStoppedLine[] = "JOURNEY-E-STOPPED";
const QString kName = QStringLiteral("Ada");
// Half-way: the workout's days and length answered, the plan's progress,
// the body and the food still to come.
const QString kStopAfter = QStringLiteral("duration");

// What one walk through the onboarding came to.
struct Outcome {
    QString nextMessage;       // the coach's message of the step after the stop
    QStringList progressCard;  // the plan-progress card of that step, row by row
    QStringList reveal;        // what the plan's reveal card shows
    Json plan;                 // the stored workout plan, without its ids and times
};

// The texts of the visible items under `item` whose name starts with
// `prefix`, in the order of the items, each as "name: text" (its own text,
// or its unnamed texts' joined), wherever in the window they are.
void collectTexts(QQuickItem *item, const QString &prefix, QStringList &out) {
    if (!item || !item->isVisible()) return;
    if (item->objectName().startsWith(prefix)) {
        QString text = item->property("text").toString();
        if (text.isEmpty()) {
            QStringList parts;
            const std::function<void(QQuickItem *)> inner = [&](QQuickItem *child) {
                if (!child->isVisible()) return;
                if (child->objectName().isEmpty() && !child->property("text").toString().isEmpty())
                    parts << child->property("text").toString();
                for (QQuickItem *next : child->childItems()) inner(next);
            };
            for (QQuickItem *child : item->childItems()) inner(child);
            text = parts.join(QLatin1Char('|'));
        }
        out << item->objectName() + QStringLiteral(": ") + text;
    }
    for (QQuickItem *child : item->childItems()) collectTexts(child, prefix, out);
}

// A plan's map without what differs between two makings of the same plan:
// the ids it was given and the moments it was made at (each value shaped so
// is written as "<id>" or "<moment>").
Json withoutIdsAndTimes(const Json &map) {
    if (map.is_array()) {
        Json out = Json::array();
        for (const Json &entry : map) out.push_back(withoutIdsAndTimes(entry));
        return out;
    }
    if (map.is_string()) {
        static const QRegularExpression moment(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d[ T]\\d\\d:\\d\\d"));
        const QString text = QString::fromStdString(map.get<std::string>());
        if (text.size() == 36 && !QUuid::fromString(text).isNull()) return Json("<id>");
        if (moment.match(text).hasMatch()) return Json("<moment>");
        return map;
    }
    if (!map.is_object()) return map;
    Json out = Json::object();
    for (auto it = map.begin(); it != map.end(); ++it) out[it.key()] = withoutIdsAndTimes(it.value());
    return out;
}

// From the landing page of a new app to the stop: the name, then every
// step up to and with the workout's length.
void walkFirstHalf(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(openOnboardingFromLanding(driver));
    ASSERT_NO_FATAL_FAILURE(answerName(driver, kName));
    ASSERT_NO_FATAL_FAILURE(answerOnboarding(driver, {.stopAfter = kStopAfter, .probeLimits = false}));
    driver.shot(QStringLiteral("half-way"));
}

// From the step after the stop to the plan revealed: that step's message
// and card read, every later step answered (the pickers turned to their
// ends first when `probeLimits`), then the reveal and the stored plan.
void walkSecondHalf(JourneyDriver &driver, bool probeLimits, Outcome *outcome) {
    const QString row = QStringLiteral("progressRow");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return !activeInput(driver).isEmpty() && driver.isShown(row + QStringLiteral("3"));
    }, 20000),
                 "the plan's progress after the stop");
    outcome->nextMessage = coachSays(driver);
    collectTexts(driver.window()->contentItem(), row, outcome->progressCard);
    driver.shot(QStringLiteral("plan-progress"));
    ASSERT_NO_FATAL_FAILURE(answerOnboarding(driver, {.stopAfter = {}, .probeLimits = probeLimits}));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("revealDynamic"), 60000) &&
                             driver.waitShown(QStringLiteral("revealCalories")),
                 "the plan revealed");
    driver.shot(QStringLiteral("plan-revealed"));
    collectTexts(driver.window()->contentItem(), QStringLiteral("reveal"), outcome->reveal);
    const auto plans = di::ServiceLocator::instance().get<WorkoutPlanServiceProtocol>();
    const auto plan = plans ? plans->workoutPlan() : nullptr;
    JOURNEY_STEP(driver, plan != nullptr, "the plan stored");
    outcome->plan = withoutIdsAndTimes(plan->dictionaryObject());
}

// The uninterrupted walk with the same answers, on a folder of its own.
void walkUninterrupted(const QString &dataDir, Outcome *outcome) {
    JourneyDriver driver(dataDir, QStringLiteral("E0-"));
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(walkFirstHalf(driver));
    ASSERT_NO_FATAL_FAILURE(walkSecondHalf(driver, /*probeLimits=*/false, outcome));
    driver.stop();
}

// The app started again after the stop: the landing page (no account was
// made), the coach tapped, and it welcomes the user back at the step after
// the stop, without asking for the name again.
void resume(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(openCoachFromLanding(driver));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.countShown(QStringLiteral("textAnswerReply")) >= 1 &&
               shownText(driver, QStringLiteral("textAnswerReply#0")) == QStringLiteral("Welcome back!");
    }, 20000),
                 "the coach welcomes the user back");
    driver.shot(QStringLiteral("welcome-back"));
}

void expectSameOutcome(const Outcome &resumed, const Outcome &uninterrupted) {
    EXPECT_EQ(resumed.nextMessage, uninterrupted.nextMessage) << "the step after the stop differs";
    EXPECT_TRUE(resumed.nextMessage.contains(kName)) << "the name given before the stop is lost";
    EXPECT_EQ(resumed.progressCard, uninterrupted.progressCard) << "the answers given before the stop differ";
    EXPECT_FALSE(resumed.reveal.isEmpty());
    EXPECT_EQ(resumed.reveal, uninterrupted.reveal) << "the revealed plan differs";
    EXPECT_EQ(resumed.plan.dump(), uninterrupted.plan.dump()) << "the stored plan differs";
    EXPECT_FALSE(resumed.plan.empty());
}

}  // namespace

// Journey E, closed in the middle: the onboarding answered up to the
// workout's length, the app closed as quitting does; started again, the
// coach offers the onboarding at the plan's progress with the name, goal,
// coach, equipment, days and length given before, and the rest answered,
// each picker turned to its ends first, gives the uninterrupted walk's plan.
TEST(Journeys, EAClosedHalfWayResumesWhereItStopped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Outcome uninterrupted;
    ASSERT_NO_FATAL_FAILURE(walkUninterrupted(dir.filePath(QStringLiteral("uninterrupted")), &uninterrupted));

    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("EA"));
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(walkFirstHalf(driver));
    driver.stop();

    ASSERT_TRUE(driver.start()) << "the app did not start again";
    ASSERT_NO_FATAL_FAILURE(resume(driver));
    Outcome resumed;
    ASSERT_NO_FATAL_FAILURE(walkSecondHalf(driver, /*probeLimits=*/true, &resumed));
    expectSameOutcome(resumed, uninterrupted);
}

// The first half of journey EB, run by it in a child process (never on its
// own): the onboarding answered up to the workout's length on the folder
// the parent names; then it says so and waits to be killed.
TEST(Journeys, DISABLED_EBChildStopsHalfWayThenWaitsToBeKilled) {
    const QString dataDir = qEnvironmentVariable(kChildDataVariable);
    if (dataDir.isEmpty()) GTEST_SKIP() << "run by journey EB";
    JourneyDriver driver(dataDir, QStringLiteral("EB"));
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(walkFirstHalf(driver));
    std::printf("\n%s %d\n", kStoppedLine, driver.picturesTaken());
    std::fflush(stdout);
    driver.waitUntil([] { return false; }, 300000);
}

// Journey E, killed in the middle: the same half-way walk in a child
// process, killed with SIGKILL while the next step waits; the app started
// again on the folder resumes there, and the rest answered gives the
// uninterrupted walk's plan.
TEST(Journeys, EBKilledHalfWayResumesWhereItStopped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Outcome uninterrupted;
    ASSERT_NO_FATAL_FAILURE(walkUninterrupted(dir.filePath(QStringLiteral("uninterrupted")), &uninterrupted));

    const QString dataDir = dir.filePath(QStringLiteral("data"));
    JourneyDriver driver(dataDir, QStringLiteral("EB"));
    QList<QByteArray> stopped;
    ASSERT_NO_FATAL_FAILURE(killChildAtMark(dataDir, kChildDataVariable, "DISABLED_EBChildStopsHalfWayThenWaitsToBeKilled",
                                            kStoppedLine, 2, 240000, &stopped));
    driver.setPicturesTaken(stopped[1].toInt());

    ASSERT_TRUE(driver.start()) << "the app did not start after the kill";
    ASSERT_NO_FATAL_FAILURE(resume(driver));
    Outcome resumed;
    ASSERT_NO_FATAL_FAILURE(walkSecondHalf(driver, /*probeLimits=*/false, &resumed));
    expectSameOutcome(resumed, uninterrupted);
}

}  // namespace korvella::test::journey_resume_test
