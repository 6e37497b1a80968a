// The nutrition tab in the running app: a seeded user with a nutrition plan
// and logged days opens it (pushed on the root router, as the chrome's menu
// entry does) on the day journal with
// today's totals, swipes a row away and confirms (still gone after a
// restart), taps a day, moves the week, and reaches history and meals
// through the tab router (a suggested question on the history opens the
// coach's chat with it); a user without a plan sees the invitation.
// Pictures of the journal, history and meals go to the screenshots folder.

#include "core/async.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "features/nutrition/cubit/day_journal/week_calendar_model.h"
#include "features/nutrition/cubit/nutrition/nutrition_cubit.h"
#include "l10n/translations.h"
#include "navigation/route.h"
#include "services/user/user_service.h"
#include "shell/state/app_cubit.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/seed_nutrition.h"
#include "support/view_harness.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::nutrition_in_the_app_test {
namespace {

class NutritionInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 15000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QQuickItem *visibleItem(const QString &name) const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    QQuickItem *firstVisibleWithPrefix(const QString &prefix) const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeFirst();
            if (!i->isVisible()) continue;
            if (i->objectName().startsWith(prefix)) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    void tapItem(QQuickItem *i) {
        ASSERT_NE(i, nullptr);
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, p.toPoint());
    }
    void picture(const QString &name) {
        spin(500);
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(name));
    }
    void openTab() {
        runDetached(
            [root = QPointer<router::StackRouter>(rootRouter())]() -> QCoro::Task<void> {
                if (!root) co_return;
                router::RouteValue route{QStringLiteral("NutritionRoute"), nullptr, {}};
                auto pushed = root->push(std::move(route));
                co_await std::move(pushed);
            },
            QStringLiteral("open the nutrition tab"));
    }
    DayJournalCubit *journal() const {
        QQuickItem *page = visibleItem(QStringLiteral("dayJournalContentPage"));
        return page ? page->property("cubit").value<DayJournalCubit *>() : nullptr;
    }
    QObject *tabs() const {
        QQuickItem *page = visibleItem(QStringLiteral("nutritionPage"));
        return page ? page->property("tabs").value<QObject *>() : nullptr;
    }
};

TEST_F(NutritionInTheApp, JournalWithSeededDaysHistoryAndMeals) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    seedNutritionDays(di::ServiceLocator::instance(), 3, true);
    shutDown();

    start();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    openTab();
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr; }));
    DayJournalCubit *cubit = journal();
    EXPECT_EQ(cubit->title(), QStringLiteral("Today's Nutrition"));
    // The day logs load after the start: the journal follows.
    EXPECT_TRUE(waitFor([&] { return cubit->eatenText() == QStringLiteral("1250"); })) << cubit->eatenText().toStdString();
    EXPECT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionInvitation")) == nullptr; }))
        << "the user has a plan";
    picture(QStringLiteral("nutrition_journal.png"));

    // The share icon: the card in its capture form, the share window, the
    // picture saved into the chosen folder, the card back in its form.
    tapItem(visibleItem(QStringLiteral("shareIconArea")));
    QObject *question = nullptr;
    ASSERT_TRUE(waitFor([&] {
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (auto *q = w->property("question").value<QObject *>()) question = q;
        return question != nullptr;
    }));
    EXPECT_TRUE(cubit->takingHeaderScreenshot()) << "the card keeps its capture form while the window is open";
    EXPECT_EQ(question->property("fileNames").toStringList(), QStringList{QStringLiteral("share_nutrition_header_card.png")});
    QTemporaryDir shared;
    QMetaObject::invokeMethod(question, "saveTo", Q_ARG(QString, shared.path()));
    ASSERT_TRUE(waitFor([&] { return !cubit->takingHeaderScreenshot(); }));
    EXPECT_TRUE(QFileInfo::exists(QDir(shared.path()).filePath(QStringLiteral("share_nutrition_header_card.png"))));
    EXPECT_NE(visibleItem(QStringLiteral("shareIcon")), nullptr);

    // A row swiped from the end and the deletion confirmed: gone, and stored.
    QQuickItem *row = firstVisibleWithPrefix(QStringLiteral("foodRow_"));
    ASSERT_NE(row, nullptr);
    const QString rowName = row->objectName();
    const QPoint from = row->mapToScene(QPointF(row->width() * 0.9, row->height() / 2)).toPoint();
    QTest::mousePress(startup->window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(startup->window(), from - QPoint(step * 25, 0), 16);
    }
    QTest::mouseRelease(startup->window(), Qt::LeftButton, {}, from - QPoint(300, 0), 16);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("alertButton1")) != nullptr; }));
    tapItem(visibleItem(QStringLiteral("alertButton1")));
    ASSERT_TRUE(waitFor([&] { return visibleItem(rowName) == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return cubit->eatenText() == QStringLiteral("830"); })) << cubit->eatenText().toStdString();

    // A tap on the week's first day selects it.
    const QDate first = cubit->week()->days()[0].date;
    tapItem(visibleItem(QStringLiteral("calendarDay0")));
    ASSERT_TRUE(waitFor([&] { return cubit->state().currentSelectedDay.date() == first; }));
    // The previous week's chevron moves the page a week back.
    const QDate page = cubit->state().currentCalendarPage.date();
    tapItem(visibleItem(QStringLiteral("previousWeek")));
    ASSERT_TRUE(waitFor([&] { return cubit->state().currentCalendarPage.date() == page.addDays(-7); }));
    // A drag across the days towards the start moves the week on again.
    QQuickItem *days = visibleItem(QStringLiteral("calendarDays"));
    ASSERT_NE(days, nullptr);
    QTest::qWait(300);
    const QPoint dragFrom = days->mapToScene(QPointF(days->width() * 0.8, days->height() / 2)).toPoint();
    QTest::mousePress(startup->window(), Qt::LeftButton, {}, dragFrom);
    for (int step = 1; step <= 10; ++step) QTest::mouseMove(startup->window(), dragFrom - QPoint(step * 20, 0), 16);
    QTest::mouseRelease(startup->window(), Qt::LeftButton, {}, dragFrom - QPoint(200, 0), 16);
    ASSERT_TRUE(waitFor([&] { return cubit->state().currentCalendarPage.date() == page; }))
        << cubit->state().currentCalendarPage.date().toString(Qt::ISODate).toStdString();

    // History and meals through the tab router.
    QObject *tabRouter = tabs();
    ASSERT_NE(tabRouter, nullptr);
    tabRouter->setProperty("activeIndex", 0);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("streakCard")) != nullptr; }));
    picture(QStringLiteral("nutrition_history.png"));
    QQuickItem *box = visibleItem(QStringLiteral("historyTextBox"));
    EXPECT_NE(box, nullptr) << "the coach's text box on the history";
    // A suggested question opens the coach's chat with it as the first turn.
    AssistantCubit &coach = *startup->root()->assistantCubit();
    const QString asked = Translations().ai_prompt_calorie_intake_week();
    ASSERT_NE(visibleItem(QStringLiteral("coachSuggestion0")), nullptr);
    EXPECT_TRUE(visibleItem(QStringLiteral("coachSuggestion0"))->isEnabled());
    tapItem(visibleItem(QStringLiteral("coachSuggestion0")));
    ASSERT_TRUE(waitFor([&] {
        const AssistantState &s = coach.state();
        return s.isActive() && s.mode == AssistantMode::chat && !s.answerStream.empty() &&
               s.answerStream.front()->question == std::optional<QString>(asked);
    })) << "the question in the coach's chat";
    coach.deactivate();
    ASSERT_TRUE(waitFor([&] { return !coach.state().isActive(); }));
    tabRouter->setProperty("activeIndex", 2);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("createMealButton")) != nullptr; }));
    EXPECT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("historyTextBox")) == nullptr; }))
        << "the history's text box stops while another tab shows";
    picture(QStringLiteral("nutrition_meals.png"));

    // The deleted row stays gone after a restart.
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    openTab();
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr; }));
    EXPECT_TRUE(waitFor([&] { return journal()->eatenText() == QStringLiteral("830"); }))
        << journal()->eatenText().toStdString();
    EXPECT_EQ(visibleItem(rowName), nullptr);

    // Right to left, once the stored user is read (the journal shows it).
    di::ServiceLocator::instance().get<UserService>()->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr; }));
    QQuickItem *title = visibleItem(QStringLiteral("summaryTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(waitFor([&] { return title->property("text").toString() != QStringLiteral("Today's Nutrition"); }))
        << "the card's title follows the language";
    picture(QStringLiteral("nutrition_journal_rtl.png"));
    QObject *rtlTabs = tabs();
    ASSERT_NE(rtlTabs, nullptr);
    rtlTabs->setProperty("activeIndex", 0);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("streakCard")) != nullptr; }));
    picture(QStringLiteral("nutrition_history_rtl.png"));
    rtlTabs->setProperty("activeIndex", 2);
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("createMealButton")) != nullptr; }));
    picture(QStringLiteral("nutrition_meals_rtl.png"));
}

// Home's nutrition card (carousel page 1) opens the tab on today's journal.
TEST_F(NutritionInTheApp, HomesNutritionCardOpensTheJournal) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    seedNutritionDays(di::ServiceLocator::instance(), 1, true);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    QObject *home = visibleItem(QStringLiteral("homePage"))->property("cubit").value<QObject *>();
    ASSERT_NE(home, nullptr);
    bool canOpen = false;
    QMetaObject::invokeMethod(home, "canOpenPage", Q_RETURN_ARG(bool, canOpen), Q_ARG(int, 1));
    ASSERT_TRUE(canOpen);
    // The card opens the tab for a user with a plan, once the stored user is read.
    ASSERT_NE(waitForNutritionPlan(di::ServiceLocator::instance()), nullptr);
    QMetaObject::invokeMethod(home, "openPage", Q_ARG(int, 1));
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr; }));
    EXPECT_TRUE(waitFor([&] { return journal()->eatenText() == QStringLiteral("1250"); }));
}

// The chrome's pie-menu entry opens the tab on the journal.
TEST_F(NutritionInTheApp, ThePieMenuEntryOpensTheJournal) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    // The chrome's layer holds its controller as `chrome`.
    const auto findChrome = [&]() -> QObject * {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeFirst();
            if (auto *c = i->property("chrome").value<QObject *>()) return c;
            stack.append(i->childItems());
        }
        return nullptr;
    };
    QObject *chrome = nullptr;
    ASSERT_TRUE(waitFor([&] { return (chrome = findChrome()) != nullptr; }));
    ASSERT_NE(chrome, nullptr);
    QMetaObject::invokeMethod(chrome, "triggerPieAction", Q_ARG(QString, QStringLiteral("nutrition")));
    ASSERT_TRUE(waitFor([&] { return journal() != nullptr; }));
    EXPECT_EQ(journal()->title(), QStringLiteral("Today's Nutrition"));
}

TEST_F(NutritionInTheApp, InvitationWithoutAPlan) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    shutDown();

    start();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("homePage")) != nullptr; }));
    openTab();
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("nutritionInvitation")) != nullptr; }));
    picture(QStringLiteral("nutrition_invitation.png"));
}

}  // namespace
}  // namespace korvella::test::nutrition_in_the_app_test
