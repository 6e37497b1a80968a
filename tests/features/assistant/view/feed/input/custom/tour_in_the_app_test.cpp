#include "features/assistant/view/coach_in_the_app.h"

#include "core/blocking_wait.h"
#include "features/assistant/model/onboarding_information.h"
#include "features/assistant/view/feed/input/custom/korvella_vs_trainer_comparison_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_welcome_model.h"
#include "features/set_entry/view/demo/demo_set_card_swiper_model.h"
#include "ui/swiper/card_swiper_controller.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"
#include "services/user/user_service.h"
#include "shell/router/stack_router.h"
#include "shell/router/router_hosts.h"
#include "shell/root/app_root.h"

#include <QJSValue>

// The post-onboarding tour in the running app on a seeded local user with a
// first name and no account: the start-up check opens it, the welcome shows
// the user's score and then Continue, and Continue leads to the comparison
// chart, which shows Continue again at its end; then the set-card demo, whose
// two cards are swiped away by simulated drags, the food-photo demo
// (scanning, then its result) and the watch over its heartbeat background,
// each with its Continue, which covers nothing the screen shows. Left to
// right, then right to left in Arabic, with screenshots of the screens; at
// the end of the second tour the sign-up sheet, and the account made there
// lands on home.
namespace tour_in_the_app_test {

using namespace korvella;
using test::CoachPageInTheApp;
using test::ViewHarness;

class TourInTheApp : public CoachPageInTheApp {
protected:
    QQuickItem *input(const char *name) const {
        QQuickItem *feed = item("inputFeed");
        QQuickItem *found = feed ? ViewHarness::findIn(feed, QString::fromLatin1(name)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    void tapStill(const char *name) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = item(name);
            if (!it || !it->isVisible() || !it->isEnabled() || it->opacity() < 0.99) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 10) spin(10);
            return stillFor >= 10;
        }, 30000)) << "tap " << name;
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, last.toPoint());
        QCoreApplication::processEvents();
    }
    // The lowest drawn point of what `screen` shows: every item that draws
    // (a text with text, a filled or bordered rectangle, an image or a
    // shape) at an effective opacity above 2 %.
    static double lowestDrawn(QQuickItem *from, double opacity = 1) {
        double lowest = -1;
        if (!from || !from->isVisible()) return lowest;
        opacity *= from->opacity();
        if (opacity <= 0.02 || from->width() <= 0 || from->height() <= 0) return lowest;
        const char *type = from->metaObject()->className();
        bool draws = false;
        if (qstrcmp(type, "QQuickText") == 0) {
            draws = !from->property("text").toString().trimmed().isEmpty();
        } else if (qstrcmp(type, "QQuickRectangle") == 0) {
            const QColor fill = from->property("color").value<QColor>();
            const QJSValue gradient = from->property("gradient").value<QJSValue>();
            // An untouched border reads 1 wide and black, and draws nothing.
            const double border = QQmlProperty::read(from, QStringLiteral("border.width")).toDouble();
            const QColor edge = QQmlProperty::read(from, QStringLiteral("border.color")).value<QColor>();
            draws = fill.alpha() > 5 || !(gradient.isUndefined() || gradient.isNull()) ||
                    (border > 0 && edge.alpha() > 0 && !(border == 1 && edge == QColor(Qt::black)));
        } else {
            draws = qstrcmp(type, "QQuickItem") != 0 && from->childItems().isEmpty();
        }
        if (draws) lowest = from->mapToScene(QPointF(0, from->height())).y();
        // A clipping item cuts what lies below it.
        const double cut = from->clip() ? from->mapToScene(QPointF(0, from->height())).y() : 1e9;
        for (QQuickItem *child : from->childItems()) lowest = std::max(lowest, std::min(cut, lowestDrawn(child, opacity)));
        return lowest;
    }
    // Continue is up, at rest, and nothing of the screen lies under it.
    void clearOfContinue(const char *screen) {
        ASSERT_NO_FATAL_FAILURE(tapStillCheck("inputNextButton"));
        QQuickItem *next = item("inputNextButton");
        QQuickItem *view = input(screen);
        ASSERT_TRUE(next && view) << screen;
        const double top = next->mapToScene(QPointF(0, 0)).y();
        EXPECT_LT(lowestDrawn(view), top) << screen << ": its content runs under Continue";
    }
    // Waits until `name` stands still and fully shown.
    void tapStillCheck(const char *name) {
        QPointF last(-1, -1);
        int stillFor = 0;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *it = item(name);
            if (!it || !it->isVisible() || it->opacity() < 0.99) return false;
            const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
            stillFor = at == last ? stillFor + 1 : 0;
            last = at;
            if (stillFor < 10) spin(10);
            return stillFor >= 10;
        }, 30000)) << name << " at rest";
    }
    // Drags the top demo card sideways by `dx` and lets go; with a picture
    // name, takes it while the card is held.
    void swipeCard(DemoSetCardSwiperModel &demo, int dx, const QString &picture = {}) {
        ASSERT_TRUE(waitFor([&] { return !demo.swiping() && demo.controller()->isAttached(); }, 10000))
            << "no movement under way";
        QQuickItem *area = item("demoCardSwiper");
        ASSERT_TRUE(area);
        const QPoint from = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        QPoint at = from;
        QTest::mousePress(startup->window(), Qt::LeftButton, {}, at);
        for (int i = 1; i <= 20; ++i) {
            at.setX(from.x() + dx * i / 20);
            QTest::mouseMove(startup->window(), at);
            if (i == 10 && !picture.isEmpty()) shotNow(picture);
        }
        QTest::mouseRelease(startup->window(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    void shotNow(const QString &name) {
        const QString file = QDir(test::screenshotDir(QStringLiteral("tour"))).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
    }
    void forgetTheTour() {
        di::ServiceLocator::instance().get<SharedPrefs>()->remove(QStringLiteral("post_onboarding_completed"));
    }
    void shot(const QString &name) {
        spin(600);
        const QString file = QDir(test::screenshotDir(QStringLiteral("tour"))).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
    }
    // From the start-up check to the comparison's Continue.
    void road(const QString &direction) {
        ASSERT_TRUE(waitFor([&] {
            return coach().state().isActive() && coach().state().mode == AssistantMode::postOnboarding;
        }, 20000)) << "the tour opens after the start-up check";
        ASSERT_TRUE(waitFor([&] { return input("postOnboardingWelcomeView") != nullptr; }, 20000)) << "the welcome";
        const OnboardingInformationPtr *record = supplementaryValue<OnboardingInformationPtr>(
            coach().state().supplementaryData, QStringLiteral("onboarding_info"));
        ASSERT_TRUE(record && *record) << "the tour's record";
        EXPECT_EQ((*record)->firstName, QStringLiteral("Ada"));
        QQuickItem *score = input("welcomeScore");
        ASSERT_TRUE(score);
        EXPECT_EQ(score->property("text").toString(), welcome_score::scoreText(welcome_score::scoreOf(record->get())))
            << "the user's own score";
        EXPECT_FALSE(score->property("text").toString().isEmpty());
        ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); }, 10000)) << "Continue after 2 s";
        ASSERT_NO_FATAL_FAILURE(clearOfContinue("postOnboardingWelcomeView"));
        // The score, its header and the plan's header start at the reading side.
        QQuickItem *scoreCard = input("welcomeScoreCard");
        ASSERT_TRUE(scoreCard);
        const bool rtl = direction == QLatin1String("rtl");
        for (const char *name : {"welcomeScore", "welcomeScoreLabel", "welcomePlanReady"}) {
            QQuickItem *it = input(name);
            ASSERT_TRUE(it) << name;
            const double gap = rtl ? scoreCard->mapToScene(QPointF(scoreCard->width(), 0)).x() -
                                         it->mapToScene(QPointF(it->width(), 0)).x()
                                   : it->mapToScene(QPointF(0, 0)).x() - scoreCard->mapToScene(QPointF(0, 0)).x();
            EXPECT_LT(gap, 0.25 * scoreCard->width()) << name << " at the reading side";
        }
        shot(QStringLiteral("welcome_") + direction);

        ASSERT_NO_FATAL_FAILURE(tapStill("inputNextButton"));
        ASSERT_TRUE(waitFor([&] { return input("korvellaVsTrainerComparisonView") != nullptr; }, 20000))
            << "the comparison";
        EXPECT_EQ(coach().state().currentInputIndex, 1);
        auto *comparison = input("korvellaVsTrainerComparisonView")->property("model").value<KorvellaVsTrainerComparisonModel *>();
        ASSERT_TRUE(comparison);
        ASSERT_TRUE(waitFor([&] { return coach().state().showNextButton; }, 20000)) << "Continue again at its end";
        EXPECT_GT(comparison->dotsValue(), 0) << "not before the markers come in, 1650 ms in";
        EXPECT_GT(comparison->korvellaValue(), 0.9);
        ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); }));
        QQuickItem *chart = input("comparisonChart");
        ASSERT_TRUE(chart);
        EXPECT_TRUE(chart->isVisible());
        ASSERT_NO_FATAL_FAILURE(clearOfContinue("korvellaVsTrainerComparisonView"));
        shot(QStringLiteral("comparison_") + direction);

        // The set-card demo: the first card swiped right, the second left;
        // then the confetti, the benefits and Continue.
        ASSERT_NO_FATAL_FAILURE(tapStill("inputNextButton"));
        ASSERT_TRUE(waitFor([&] { return coach().state().currentInputIndex == 2; }, 20000)) << "the set-card step";
        ASSERT_TRUE(waitFor([&] { return input("demoSetCardSwiper") != nullptr; }, 20000)) << "the set-card demo";
        auto *demo = input("demoSetCardSwiper")->property("model").value<DemoSetCardSwiperModel *>();
        ASSERT_TRUE(demo);
        EXPECT_FALSE(coach().state().showNextButton);
        // A tap on the first card's weight brings the app's workout keyboard up
        // over the tour; the card's swipe takes it down again.
        {
            ASSERT_TRUE(waitFor([&] { return !demo->swiping() && demo->controller()->isAttached(); }, 10000));
            QQuickItem *top = item("topCard");
            QQuickItem *weight = top ? ViewHarness::findIn(top, QStringLiteral("setFieldValue")) : nullptr;
            ASSERT_TRUE(weight);
            const QPoint at = weight->mapToScene(QPointF(weight->width() / 2, weight->height() / 2)).toPoint();
            QTest::mouseClick(startup->window(), Qt::LeftButton, {}, at);
            const double windowHeight = startup->window()->height();
            const auto keyboardTop = [&] {
                QQuickItem *block = item("keyboardBlock");
                return block ? block->mapToScene(QPointF(0, 0)).y() : windowHeight;
            };
            ASSERT_TRUE(waitFor([&] { return keyboardTop() < windowHeight * 0.8; }, 5000)) << "the keyboard comes up";
            ASSERT_NO_FATAL_FAILURE(tapStillCheck("keyboardBlock"));
            EXPECT_GT(keyboardTop(), item("demoCardSwiper")->mapToScene(QPointF(0, item("demoCardSwiper")->height())).y() - 80)
                << "the card stays in sight above it";
            shot(QStringLiteral("set_card_keyboard_") + direction);
            ASSERT_NO_FATAL_FAILURE(swipeCard(*demo, 150, QStringLiteral("set_card_mid_drag_") + direction));
            ASSERT_TRUE(waitFor([&] { return keyboardTop() >= windowHeight - 1; }, 5000)) << "the keyboard goes with its card";
        }
        ASSERT_TRUE(waitFor([&] { return demo->topIndex() == 1; }, 5000)) << "the right swipe takes the first card";
        EXPECT_FALSE(demo->sets()[0]->setLogged) << "the demo logs nothing";
        EXPECT_FALSE(coach().state().showNextButton);
        shot(QStringLiteral("set_card_second_") + direction);
        {
            // The second card's title starts at the reading side, its more icon at the other end.
            QQuickItem *top = item("topCard");
            ASSERT_TRUE(top);
            QQuickItem *body = ViewHarness::findIn(top, QStringLiteral("setCardBody"));
            QQuickItem *more = ViewHarness::findIn(top, QStringLiteral("setCardMore"));
            ASSERT_TRUE(body && more);
            const double moreAt = (more->mapToItem(body, QPointF(more->width() / 2, 0)).x()) / body->width();
            if (direction == QLatin1String("rtl")) EXPECT_LT(moreAt, 0.15) << "the more icon at the far left";
            else EXPECT_GT(moreAt, 0.85) << "the more icon at the far right";
        }
        ASSERT_NO_FATAL_FAILURE(swipeCard(*demo, -150));
        ASSERT_TRUE(waitFor([&] { return demo->completed(); }, 3000)) << "one left swipe takes the second card";
        shotNow(QStringLiteral("set_card_confetti_") + direction);
        ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); }, 5000)) << "Continue 400 ms after the end";
        ASSERT_NO_FATAL_FAILURE(clearOfContinue("demoSetCardSwiper"));
        shot(QStringLiteral("set_card_done_") + direction);

        // The food photo: the demo camera takes the sample by itself, then
        // the demo scans it and shows the canned result, then Continue.
        ASSERT_NO_FATAL_FAILURE(tapStill("inputNextButton"));
        ASSERT_TRUE(waitFor([&] { return input("demoNutritionCamera") != nullptr; }, 20000))
            << "the camera's capture leads to the food demo";
        ASSERT_TRUE(waitFor([&] { return input("scanningView") != nullptr; }, 5000));
        EXPECT_FALSE(coach().state().showNextButton);
        shot(QStringLiteral("food_scanning_") + direction);
        ASSERT_TRUE(waitFor([&] { return input("resultsView") != nullptr; }, 10000)) << "the result at 2.5 s";
        ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); }, 10000)) << "Continue at 3.5 s";
        ASSERT_NO_FATAL_FAILURE(clearOfContinue("demoNutritionCamera"));
        shot(QStringLiteral("food_result_") + direction);

        // The watch over the heartbeat: three sets log themselves, then Continue.
        ASSERT_NO_FATAL_FAILURE(tapStill("inputNextButton"));
        ASSERT_TRUE(waitFor([&] { return input("demoWatchSync") != nullptr; }, 20000)) << "the watch step";
        EXPECT_TRUE(waitFor([&] { return item("ecgHeartbeatBackground") != nullptr; }, 5000)) << "its background";
        ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); }, 20000)) << "Continue at 2.7 s";
        QQuickItem *exercise = input("watchExerciseName");
        ASSERT_TRUE(exercise);
        EXPECT_EQ(exercise->property("effectiveHorizontalAlignment").toInt(),
                  int(direction == QLatin1String("rtl") ? Qt::AlignRight : Qt::AlignLeft))
            << "the exercise's name at the reading side, whatever its script";
        QQuickItem *count = input("watchSyncCount");
        ASSERT_TRUE(count);
        EXPECT_EQ(count->property("text").toString(), Translations().setCount(3, QStringLiteral("3/3")));
        ASSERT_NO_FATAL_FAILURE(clearOfContinue("demoWatchSync"));
        shot(QStringLiteral("watch_") + direction);
    }
};

TEST_F(TourInTheApp, OpensOnItsWelcomeAndContinueLeadsToTheComparison) {
    start();
    waitForPostFrame();
    ASSERT_NE(test::seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance(), test::SeedAccount::none), nullptr);
    forgetTheTour();
    shutDown();
    start();
    waitForPostFrame();
    ASSERT_TRUE(startup->window());
    ASSERT_NO_FATAL_FAILURE(road(QStringLiteral("ltr")));

    // Right to left: the user's language is Arabic, and the tour is due again.
    auto users = di::ServiceLocator::instance().get<UserService>();
    users->setLangauge(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); }));
    blockingWait(users->saveUserInDatabaseAsync(), std::chrono::seconds(60));
    forgetTheTour();
    shutDown();
    start();
    waitForPostFrame();
    ASSERT_TRUE(waitFor([&] { return startup->root()->appCubit()->rightToLeft(); })) << "Arabic after the restart";
    ASSERT_NO_FATAL_FAILURE(road(QStringLiteral("rtl")));

    // The watch's Continue ends the tour: a user without an account is asked
    // for one, and the account made there lands on home's first page.
    ASSERT_NO_FATAL_FAILURE(tapStill("inputNextButton"));
    // The sheet of a user without an account slides in after its delay.
    ASSERT_TRUE(waitFor([&] {
        QQuickItem *page = item("authenticationPage");
        return page && page->isVisible() && page->property("slide").toDouble() == 0.0;
    }, 20000)) << "the sign-up sheet in place";
    ASSERT_NO_FATAL_FAILURE(tapStillCheck("authentication_screen_email_field"));
    shot(QStringLiteral("tour_sign_up_rtl"));
    const auto typeInto = [&](const char *field, const char *text) {
        ASSERT_NO_FATAL_FAILURE(tapStill(field));
        for (const char *c = text; *c; ++c) QTest::keyClick(startup->window(), *c);
    };
    ASSERT_NO_FATAL_FAILURE(typeInto("authentication_screen_email_field", "ada@example.com"));
    ASSERT_NO_FATAL_FAILURE(typeInto("authentication_screen_password_field", "correct-horse-7"));
    ASSERT_NO_FATAL_FAILURE(tapStill("authentication_screen_login_button"));
    auto signedUp = di::ServiceLocator::instance().get<UserService>();   // this start's service
    ASSERT_TRUE(waitFor([&] { return signedUp->isUserLoggedIn(); }, 30000)) << "the account is made";
    auto *router = startup->root()->rootHost()->router();
    ASSERT_TRUE(waitFor([&] { return router->top() && router->top()->name() == QLatin1String("HomeRoute") &&
                                     !item("authentication_screen_email_field"); },
                        30000))
        << "home after the account";
    EXPECT_EQ(di::ServiceLocator::instance().get<SharedPrefs>()->getBool(QStringLiteral("post_onboarding_completed")), true);
    ASSERT_TRUE(waitFor([&] { return !coach().state().isActive(); }, 10000)) << "the tour closed";
    shot(QStringLiteral("tour_home_after_sign_up_rtl"));
}

}  // namespace tour_in_the_app_test
