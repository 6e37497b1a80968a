// The three celebrations on the OpenGL scene graph (their glows and
// gradients), at frozen times, left to right and right to left (in Arabic):
// pictures for a person to look at, and the few things a picture hides.

#include "features/achievements/celebration_fakes.h"
#include "features/achievements/widgets/badge_unlock_overlay_model.h"
#include "features/achievements/widgets/gamification_welcome_celebration_model.h"
#include "features/achievements/widgets/rank_up_celebration_model.h"
#include "l10n/translations.h"
#include "core/random_source.h"
#include "support/view_harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <vector>

namespace korvella::test::celebrations_gl_test {

namespace {

class CelebrationsGl : public CelebrationFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        rtl = GetParam();
        setAppLocale(AppLocale::fromName(rtl ? u"ar" : u"en_US"));
    }
    void TearDown() override { setAppLocale(AppLocale::fromName(u"en_US")); }
    // The page over the 95 % black barrier, in the phone's frame.
    bool host(ViewHarness &h, const char *page, QObject *model) {
        const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var celebration
    width: 390; height: 844
    color: "#1E213E"
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    Text { x: 24; y: 80; text: "Home"; color: "white"; font.pixelSize: 32 }
    Rectangle { anchors.fill: parent; color: "#F2000000"; visible: %3 }
    %2 { anchors.fill: parent; model: frame.celebration }
})")
                                 .arg(rtl ? QStringLiteral("true") : QStringLiteral("false"))
                                 .arg(QString::fromLatin1(page))
                                 .arg(QString::fromLatin1(qstrcmp(page, "RankUpCelebration") ? "true" : "false"))
                                 .toUtf8();
        return h.loadSource(qml, {{QStringLiteral("celebration"), QVariant::fromValue(model)}});
    }
    static void run(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The pictures' particles come from a seeded generator: scattered as a
    // person sees them, and the same in every run.
    CelebrationServices seeded() {
        CelebrationServices s = services();
        s.random = &scattered;
        return s;
    }
    QString shotName(const char *name) const {
        return QString::fromLatin1(name) + (rtl ? QStringLiteral("_rtl") : QString());
    }
    bool rtl = false;
    SeededRandom scattered{20240115};
};

NewlyUnlockedBadge badge(const char *file, const QString &name, const QString &description, std::uint32_t colour,
                         int xp) {
    return NewlyUnlockedBadge{.id = QString::fromLatin1(file),
                              .name = name,
                              .description = description,
                              .imagePath = QStringLiteral("assets/achievements/badges/%1.webp").arg(QLatin1String(file)),
                              .color = colour,
                              .xpReward = xp};
}

TEST_P(CelebrationsGl, TheBadgeOverlayWithOneAndThreeBadges) {
    for (int count : {1, 3}) {
        std::vector<NewlyUnlockedBadge> badges{
            badge("first_step", QStringLiteral("First Step"), QStringLiteral("Completed your first workout"), 0xFF4CAF50,
                  50),
            badge("early_bird", QStringLiteral("Early Bird"), QStringLiteral("Trained before 8 in the morning"),
                  0xFFFFB300, 100),
            badge("missing_picture", QStringLiteral("Mystery"), QStringLiteral("A badge whose picture is missing"),
                  0xFF9C27B0, 250)};
        badges.resize(std::size_t(count));
        BadgeUnlockOverlayModel model(seeded(), badges, [] {});
        model.start();
        ViewHarness h;
        ASSERT_TRUE(host(h, "BadgeUnlockOverlay", &model));
        advance(1300);
        run(400);
        EXPECT_EQ(h.text(QStringLiteral("badgeButtonText")), model.buttonText());
        EXPECT_EQ(h.isVisible(QStringLiteral("badgeCounter")), count > 1);
        h.screenshot(shotName(count == 1 ? "badge_overlay_one" : "badge_overlay_three_first"));
        if (count == 3) {
            model.tapButton();
            model.tapButton();
            advance(1300);
            // The third badge's picture does not exist: the medal takes its place.
            ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("badgeMedal")); }));
            EXPECT_FALSE(h.isVisible(QStringLiteral("badgePicture")));
            EXPECT_EQ(h.text(QStringLiteral("badgeCounterText")), model.counterText());
            run(300);
            h.screenshot(shotName("badge_overlay_three_last"));
        }
    }
}

TEST_P(CelebrationsGl, TheRankUp) {
    RankUpCelebrationModel model(seeded(), UserRank::grinder, UserRank::elite, [] {});
    model.start();
    ViewHarness h;
    ASSERT_TRUE(host(h, "RankUpCelebration", &model));
    advance(1700);
    run(400);
    EXPECT_DOUBLE_EQ(model.scale(), 1.0);
    EXPECT_EQ(h.text(QStringLiteral("rankUpNewName")), model.newRankNameUpper());
    h.screenshot(shotName("rank_up"));
}

TEST_P(CelebrationsGl, TheWelcomeWithSevenBadges) {
    MigrationResult result{.xpAwarded = 2150,
                           .workoutsRecognized = 31,
                           .newRank = UserRank::veteran,
                           .unlockedBadgeIds = {QStringLiteral("first_workout"), QStringLiteral("workout_10"),
                                                QStringLiteral("streak_3"), QStringLiteral("early_bird"),
                                                QStringLiteral("night_owl"), QStringLiteral("xp_1000"),
                                                QStringLiteral("streak_10")},
                           .longestStreak = 6};
    GamificationWelcomeCelebrationModel model(seeded(), result, [] {});
    model.start();
    ViewHarness h;
    ASSERT_TRUE(host(h, "GamificationWelcomeCelebration", &model));
    advance(2400);
    run(400);
    EXPECT_EQ(h.text(QStringLiteral("welcomeXp")), QStringLiteral("2150"));
    // The three statistics share the box equally, each centred in its column.
    QQuickItem *box = h.item(QStringLiteral("welcomeStatistics"));
    ASSERT_NE(box, nullptr);
    std::vector<QRectF> columns;
    for (const char *name : {"welcomeXp", "welcomeWorkouts", "welcomeStreak"}) {
        QQuickItem *value = h.item(QString::fromLatin1(name));
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(value->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter)) << name;
        columns.push_back(value->mapRectToItem(box, QRectF(0, 0, value->width(), value->height())));
    }
    EXPECT_NEAR(columns[0].width(), columns[1].width(), 1);
    EXPECT_NEAR(columns[1].width(), columns[2].width(), 1);
    EXPECT_GT(columns[0].width(), box->width() / 4) << "a column as wide as its share, not its text";
    EXPECT_NEAR(columns[1].center().x(), box->width() / 2, 1);
    // The six badges stand in rows centred under the line, the last row too.
    QQuickItem *rows = h.item(QStringLiteral("welcomeBadges"));
    ASSERT_NE(rows, nullptr);
    int tiles = 0;
    for (QQuickItem *row : rows->childItems()) {
        const auto inRow = row->childItems();
        int shown = 0;
        QRectF span;
        for (QQuickItem *tile : inRow) {
            if (!tile->property("modelData").isValid()) continue;  // the row's repeater
            ++shown;
            span |= tile->mapRectToItem(rows, QRectF(0, 0, tile->width(), tile->height()));
        }
        if (shown == 0) continue;
        tiles += shown;
        EXPECT_NEAR(span.center().x(), rows->width() / 2, 1) << "a row of " << shown;
    }
    EXPECT_EQ(tiles, 6);
    // Seven badges still leave the continue button on the phone's screen.
    QQuickItem *button = h.item(QStringLiteral("welcomeContinue"));
    ASSERT_NE(button, nullptr);
    EXPECT_LE(button->mapToScene(QPointF(0, button->height())).y(), 844);
    h.screenshot(shotName("welcome_seven_badges"));
}

INSTANTIATE_TEST_SUITE_P(Directions, CelebrationsGl, ::testing::Bool(),
                         [](const auto &info) { return info.param ? std::string("RightToLeft") : std::string("LeftToRight"); });

}  // namespace

}  // namespace korvella::test::celebrations_gl_test
