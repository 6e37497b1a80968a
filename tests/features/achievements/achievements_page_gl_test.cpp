// The achievements page on the OpenGL scene graph, where its frost, glows and
// masks run, over the real holder and services: at 0 XP, and at the top rank
// with a badge selected, left to right and right to left (the ring's pill,
// the journey strip and the gallery mirror). Pictures for a person to look
// at, in the achievements screenshots folder.

#include "achievements_fixture.h"

#include "domain/gamification/rank_thresholds.h"
#include "features/achievements/view/achievements_page_model.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QElapsedTimer>

#include <algorithm>

namespace korvella::test::achievements_page_gl_test {

namespace {

class AchievementsPageGl : public AchievementsTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        makeCubit();
        model = std::make_unique<AchievementsPageModel>(
            *cubit, AchievementsPageModel::rankToolsOver(*service, *logs, *userService, prefs, time));
    }
    void TearDown() override {
        model.reset();
        AchievementsTest::TearDown();
    }
    // The page on a 390 x 844 phone, `rtl` mirrored.
    bool host(ViewHarness &h, bool rtl) {
        const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Korvella
Item {
    id: frame
    required property AchievementsPageModel pageModel
    width: 390; height: 844
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    AchievementsPage {
        anchors.fill: parent
        model: frame.pageModel
    }
})").arg(rtl ? QStringLiteral("true") : QStringLiteral("false")).toUtf8();
        IconFonts::ensureLoaded();
        return h.loadSource(qml, {{QStringLiteral("pageModel"), QVariant::fromValue(model.get())}});
    }
    static void run(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const char *suffix() const { return GetParam() ? "_rtl" : ""; }
    // Pictures down the page: the hero, then one screen further each time.
    void pictures(ViewHarness &h, const QString &name) {
        QQuickItem *scroll = h.item(QStringLiteral("achievementsScroll"));
        ASSERT_NE(scroll, nullptr);
        const double end = std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
        for (int part = 0; part < 4; ++part) {
            scroll->setProperty("contentY", std::min(end, part * 0.85 * scroll->height()));
            run(150);
            h.screenshot(name + QString::fromLatin1(suffix()) + QStringLiteral("_") + QString::number(part + 1));
        }
    }
    std::unique_ptr<AchievementsPageModel> model;
};

TEST_P(AchievementsPageGl, AtZeroXp) {
    ViewHarness h;
    ASSERT_TRUE(host(h, GetParam()));
    run(2200);  // the cards' entrances and the bars
    EXPECT_EQ(h.text(QStringLiteral("heroTotalXp")), QStringLiteral("0 XP"));
    EXPECT_TRUE(h.isVisible(QStringLiteral("startTrainingPill")));
    EXPECT_TRUE(h.isVisible(QStringLiteral("xpToNextPill")));
    EXPECT_EQ(h.text(QStringLiteral("xpToNextText")), QStringLiteral("251 XP TO NEXT RANK"));
    EXPECT_FALSE(h.property(QStringLiteral("xpRingPainter"), "showsEndDots").toBool());
    EXPECT_EQ(h.text(QStringLiteral("trophyCount")), QStringLiteral("0/12"));
    EXPECT_EQ(h.text(QStringLiteral("journeyPosition")), QStringLiteral("1 / 12"));
    pictures(h, QStringLiteral("achievements_zero"));
}

TEST_P(AchievementsPageGl, AtTheTopRankWithABadgeSelected) {
    record().totalXp = RankThresholds::getMinXp(UserRank::goat) + 4321;
    record().weeklyXp = 640;
    record().currentStreak = 5;
    record().unlockedBadgeIds = {QStringLiteral("early_bird")};
    record().weeklyXpHistory = {{berlin(2024, 3, 25, 9), 420}, {berlin(2024, 3, 18, 9), 800},
                                {berlin(2024, 3, 4, 9), 300}};
    logs->seed(noonSessions(12));
    awaitTask(userService->saveUserInDatabaseAsync());  // what the page shows is the stored record
    Q_EMIT service->changed(QString());
    ASSERT_EQ(cubit->state().currentRank, UserRank::goat);
    ASSERT_EQ(model->rankCard()->positionText(), QStringLiteral("12 / 12"));
    ASSERT_FALSE(model->showsXpToNextPill());
    ViewHarness h;
    ASSERT_TRUE(host(h, GetParam()));
    run(900);
    model->gallery()->tap(QStringLiteral("early_bird"));
    run(1700);
    EXPECT_EQ(h.text(QStringLiteral("heroTotalXp")), model->totalXpText());
    EXPECT_EQ(h.text(QStringLiteral("rankBadgeText")), model->rankBadgeText());
    EXPECT_FALSE(h.isVisible(QStringLiteral("xpToNextPill")));
    EXPECT_TRUE(h.isVisible(QStringLiteral("maximumRankBox")));
    EXPECT_FALSE(h.isVisible(QStringLiteral("xpToGoPill")));
    EXPECT_TRUE(h.property(QStringLiteral("xpRingPainter"), "showsEndDots").toBool());
    EXPECT_TRUE(h.isVisible(QStringLiteral("badgeDetail")));
    EXPECT_TRUE(h.isVisible(QStringLiteral("badgeDetailVerified")));
    EXPECT_EQ(h.text(QStringLiteral("journeyPosition")), QStringLiteral("12 / 12"));
    // The strip shows its end, where the current rank is.
    QQuickItem *strip = h.item(QStringLiteral("journeyStrip"));
    ASSERT_NE(strip, nullptr);
    QMetaObject::invokeMethod(strip, "positionViewAtEnd");
    pictures(h, QStringLiteral("achievements_goat"));
}

INSTANTIATE_TEST_SUITE_P(Direction, AchievementsPageGl, ::testing::Values(false, true), [](const auto &info) {
    return info.param ? std::string("RightToLeft") : std::string("LeftToRight");
});

}  // namespace

}  // namespace korvella::test::achievements_page_gl_test
