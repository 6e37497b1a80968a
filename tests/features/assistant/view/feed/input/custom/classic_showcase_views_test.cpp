#include "features/assistant/view/feed/input/custom/post_onboarding_badges_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_earn_xp_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_gym_rank_model.h"
#include "features/assistant/view/feed/input/custom/rank_carousel_geometry.h"

#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QQuickItem>

// The three showcases drawn with the OpenGL scene graph over a stand-in for
// the app under the coach, blurred as the coach page blurs it: the rank
// carousel mid-scroll, the XP sources and the badges after a turn, left to
// right and right to left, photographed for a person to look at. The
// models run on virtual time; the views' own animations run on the clock.
namespace classic_showcase_views_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

// A busy app page under the coach, the coach's blur over it, and the screen.
const QByteArray kHost = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    color: "#12132A"
    property QtObject screenModel
    property url source
    property bool rtl: false
    readonly property Item blurSource: app
    LayoutMirroring.enabled: host.rtl
    LayoutMirroring.childrenInherit: true
    Item {
        id: app
        anchors.fill: parent
        Repeater {
            model: 12
            Rectangle {
                required property int index
                x: (index % 3) * host.width / 3 + 10
                y: Math.floor(index / 3) * 200 + 20
                width: host.width / 3 - 20
                height: 170
                radius: 16
                color: Qt.hsla(index / 12, 0.7, 0.5, 1)
                Text { anchors.centerIn: parent; text: "Workout " + parent.index; color: "white"; font.pixelSize: 18 }
            }
        }
    }
    BlurOverlay {
        anchors.fill: parent
        source: app
        sigma: 10
    }
    Loader {
        id: loader
        objectName: "screen"
        y: 120 * ScreenScale.heightFactor
        width: host.width
        Component.onCompleted: loader.setSource(host.source, { model: host.screenModel })
    }
}
)";

QUrl screen(const char *name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/custom/") +
                QLatin1String(name) + QStringLiteral(".qml"));
}

class ShowcaseViews : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        IconFonts::ensureLoaded();  // as the app's start-up does
        if (rtl()) setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
    }
    void TearDown() override { setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en")))); }
    bool rtl() const { return GetParam(); }
    QString suffix() const { return rtl() ? QStringLiteral("_rtl") : QStringLiteral("_ltr"); }
    ShowcaseServices services() { return {.clock = &time, .scheduler = &time, .frames = &frames, .haptics = &haptics}; }
    bool show(QObject *model, const char *view) {
        if (!view_.loadSource(kHost, {{QStringLiteral("screenModel"), QVariant::fromValue(model)},
                                      {QStringLiteral("source"), screen(view)},
                                      {QStringLiteral("rtl"), rtl()}}))
            return false;
        view_.resize(390, 844);
        return view_.waitUntil([&] {
            QQuickItem *s = view_.item(QStringLiteral("screen"));
            return view_.window()->width() == 390 && s && s->property("status").toInt() == 1;
        });
    }
    // Runs the model's virtual time for `ms` in frames of 16 ms, turning the
    // event loop between them.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16ms);
            frames.drawFrame();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    void settle(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    void close() { view_.unload(); }
    void shot(const QString &name) { view_.screenshot(name + suffix()); }

    VirtualTime time{QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC)};
    ManualFrames frames;
    RecordingHaptics haptics;
    ViewHarness view_;
};

TEST_P(ShowcaseViews, TheRankCarouselScrollsByItselfAndIsPhotographedMidway) {
    PostOnboardingGymRankModel model(services());
    // The view goes before its model, however the test ends.
    const auto closeFirst = qScopeGuard([this] { close(); });
    ASSERT_TRUE(show(&model, "PostOnboardingGymRankView"));
    run(400);
    EXPECT_NEAR(model.position(), 0, 0.01) << "it opens on the first rank";
    EXPECT_EQ(view_.text(QStringLiteral("rankName0")), QStringLiteral("Rookie"));
    EXPECT_EQ(view_.text(QStringLiteral("rankRange0")), showcase_card::leftToRight(QStringLiteral("0 - 250 XP")));
    shot(QStringLiteral("rank_carousel_start"));
    QQuickItem *carousel = view_.item(QStringLiteral("rankCarousel"));
    EXPECT_NEAR(rankCentringError(carousel, model.position()), 0, 0.02) << "the first rank in the middle";
    run(500);  // past 800 ms: the carousel scrolls on the views' own clock
    ASSERT_TRUE(model.autoScrolling()) << "the view reported its carousel laid out";
    // Mid-scroll, the page the model calls centred is the one drawn nearest
    // the middle, a part of a page off it as the position says.
    ASSERT_TRUE(view_.waitUntil([&] { return model.position() > 3.6; }, 8000));
    EXPECT_NEAR(rankCentringError(carousel, model.position()), 0, 0.02) << "at " << model.position();
    shot(QStringLiteral("rank_carousel_mid_scroll"));
    EXPECT_LT(model.position(), 11);
    ASSERT_TRUE(view_.waitUntil([&] { return model.position() > 10.99; }, 8000));
    EXPECT_EQ(haptics.selectionClicks(), 11);
    settle(300);
    EXPECT_NEAR(rankCentringError(carousel, model.position()), 0, 0.02) << "the last rank in the middle";
    shot(QStringLiteral("rank_carousel_goat"));
}

TEST_P(ShowcaseViews, TheXpSourcesAfterTheirEntrances) {
    PostOnboardingEarnXpModel model(services());
    // The view goes before its model, however the test ends.
    const auto closeFirst = qScopeGuard([this] { close(); });
    ASSERT_TRUE(show(&model, "PostOnboardingEarnXpView"));
    run(1500);
    settle(200);
    EXPECT_EQ(view_.text(QStringLiteral("earnXpAmount3")), showcase_card::leftToRight(QStringLiteral("+1-2/min")));
    EXPECT_EQ(view_.text(QStringLiteral("earnXpTitle")), Translations().earnXpEveryWorkout());
    shot(QStringLiteral("earn_xp"));
}

TEST_P(ShowcaseViews, TheBadgesTurnToTheirSecondPage) {
    PostOnboardingBadgesModel model(services());
    // The view goes before its model, however the test ends.
    const auto closeFirst = qScopeGuard([this] { close(); });
    ASSERT_TRUE(show(&model, "PostOnboardingBadgesView"));
    run(1500);
    settle(200);
    EXPECT_EQ(view_.text(QStringLiteral("badgeXp0_2")), showcase_card::leftToRight(QStringLiteral("+500 XP")));
    shot(QStringLiteral("badges_first_page"));
    run(1600);  // past 3 s: the view turns the pages on its own clock
    ASSERT_TRUE(view_.waitUntil([&] { return model.currentPage() == 1; }));
    settle(800);
    run(900);
    settle(200);
    // The current page's bar has grown to 28 wide, the first shrunk to 8.
    auto width = [&](const char *name) { return view_.property(QLatin1String(name), "width").toDouble(); };
    EXPECT_TRUE(view_.waitUntil([&] { return std::abs(width("badgesIndicator1") - 3.5 * width("badgesIndicator0")) < 0.01; }))
        << width("badgesIndicator1") << " " << width("badgesIndicator0") << " page " << model.currentPage() << " at "
        << view_.property(QStringLiteral("badgePages"), "contentX").toDouble();
    EXPECT_EQ(view_.text(QStringLiteral("badgeName1_2")), Translations().yearStrong());
    shot(QStringLiteral("badges_second_page"));
}

INSTANTIATE_TEST_SUITE_P(Directions, ShowcaseViews, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "RightToLeft" : "LeftToRight"); });

}  // namespace classic_showcase_views_test
