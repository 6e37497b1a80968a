#include "features/assistant/view/feed/answer/onboarding_preview_cards/body_tracking_preview_card_model.h"
#include "features/assistant/view/feed/input/custom/lifters_pact_model.h"
#include "features/assistant/view/feed/input/custom/tour_views.h"
#include "features/assistant/view/feed/input/display/app_reviews_model.h"
#include "features/assistant/view/feed/input/display/display_text_model.h"

#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "support/recording_tour_services.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"
#include "ui/confetti/confetti_launcher.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

// The display inputs' screens, the body-tracking card and the lifter's pact
// drawn with the OpenGL scene graph, left to right and right to left: the
// social proof with its ping (and a ping that cannot load), the
// testimonials mid-fade under their confetti, the card with its colour
// emoji, the pact mid-blur and signed with sparks and the highlight; and the
// display input's bubble over a known and an unknown screen. Photographed
// for a person to look at.
namespace display_views_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

const QByteArray kHost = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    color: "#12132A"
    property QtObject screenModel
    property url source
    property bool rtl: false
    LayoutMirroring.enabled: host.rtl
    LayoutMirroring.childrenInherit: true
    Loader {
        id: loader
        objectName: "screen"
        y: 60 * ScreenScale.heightFactor
        width: host.width
        Component.onCompleted: loader.setSource(host.source, { model: host.screenModel })
    }
    Item { objectName: "confettiHost"; anchors.fill: parent; z: 10 }
}
)";

const QByteArray kDisplayInput = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    color: "#12132A"
    property CoachViewRegistry registry
    property string viewName
    property string bubble
    property bool rtl: false
    LayoutMirroring.enabled: host.rtl
    LayoutMirroring.childrenInherit: true
    AssistantStreamDisplayInputView {
        objectName: "displayInput"
        y: 60
        width: host.width
        registry: host.registry
        viewName: host.viewName
        text: host.bubble
        itemKey: "k"
    }
}
)";

QUrl file(const char *folder, const char *name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/") + QLatin1String(folder) +
                QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".qml"));
}

class DisplayViews : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (rtl()) setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
    }
    void TearDown() override { setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en")))); }
    bool rtl() const { return GetParam(); }
    QString suffix() const { return rtl() ? QStringLiteral("_rtl") : QStringLiteral("_ltr"); }
    bool show(QObject *model, const QUrl &source) {
        if (!view_.loadSource(kHost, {{QStringLiteral("screenModel"), QVariant::fromValue(model)},
                                      {QStringLiteral("source"), source},
                                      {QStringLiteral("rtl"), rtl()}}))
            return false;
        view_.resize(390, 844);
        return view_.waitUntil([&] {
            QQuickItem *s = view_.item(QStringLiteral("screen"));
            return view_.window()->width() == 390 && s && s->property("status").toInt() == 1;
        });
    }
    // Lets `ms` of virtual time pass a frame at a time, drawing as it goes.
    void run(int ms) {
        for (int at = 0; at < ms; at += 16) {
            time.advance(std::chrono::milliseconds(std::min(16, ms - at)));
            frames.drawFrame();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    void settle(int ms = 300) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    void close() { view_.loadSource("import QtQuick\nItem {}"); }
    void shot(const QString &name, int settleMs = 300) {
        settle(settleMs);
        view_.screenshot(name + suffix());
    }
    VirtualTime time{QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC)};
    ManualFrames frames;
    ViewHarness view_;
};

TEST_P(DisplayViews, TheSocialProofTypesUnderItsPing) {
    const DisplayScreenServices services{.clock = &time, .scheduler = &time, .frames = &frames};
    auto setup = display_screens::setupFor(QStringLiteral("GoalSocialProofView"), nullptr);
    DisplayTextModel model(*setup, services);
    ASSERT_TRUE(show(&model, file("input/display", "GoalSocialProofView")));
    EXPECT_EQ(view_.text(QStringLiteral("typedText")), QString());
    EXPECT_EQ(view_.property(QStringLiteral("pingLoader"), "status").toInt(), 0) << "empty before its flag";
    run(1600);
    ASSERT_TRUE(view_.waitUntil([&] { return view_.property(QStringLiteral("pingLoader"), "status").toInt() == 1; }));
    EXPECT_TRUE(view_.item(QStringLiteral("globalPing")));
    EXPECT_EQ(view_.text(QStringLiteral("typedText")), typewriter::prefix(model.text(), 160));
    QQuickItem *box = view_.item(QStringLiteral("pingBox"));
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->height(), 180 * view_.scale().height, 0.5);
    shot(QStringLiteral("goal_social_proof"), 800);
    close();
}

TEST_P(DisplayViews, APingThatCannotLoadLeavesAnEmptyBox) {
    auto setup = display_screens::setupFor(QStringLiteral("GoalSocialProofView"), nullptr);
    DisplayTextModel model(*setup, {.clock = &time, .scheduler = &time, .frames = &frames}, nullptr,
                           QUrl(QStringLiteral("qrc:/nowhere/NoPing.qml")));
    ASSERT_TRUE(show(&model, file("input/display", "GoalSocialProofView")));
    run(700);
    ASSERT_TRUE(view_.waitUntil([&] { return view_.property(QStringLiteral("pingLoader"), "status").toInt() == 3; }));
    EXPECT_FALSE(view_.item(QStringLiteral("globalPing")));
    EXPECT_NEAR(view_.item(QStringLiteral("pingBox"))->height(), 180 * view_.scale().height, 0.5);
    close();
}

TEST_P(DisplayViews, TheTestimonialsMidFadeUnderTheirConfetti) {
    ItemConfettiLauncher confetti(view_.engine(), [this] { return view_.item(QStringLiteral("confettiHost")); });
    AppReviewsModel model({.loops = {.clock = &time, .scheduler = &time, .frames = &frames}, .confetti = &confetti});
    ASSERT_TRUE(show(&model, file("input/display", "AppReviewsView")));
    run(500);
    EXPECT_GT(model.column(0)->fade(), 0.2);
    EXPECT_LT(model.column(0)->fade(), 0.8);
    EXPECT_EQ(view_.text(QStringLiteral("reviewTitle")), app_reviews::reviews()[0].title);
    QQuickItem *strip = view_.item(QStringLiteral("reviewStrip"));
    ASSERT_TRUE(strip);
    EXPECT_NEAR(strip->height(), 75 * view_.scale().height, 0.5);
    QQuickItem *host = view_.item(QStringLiteral("confettiHost"));
    ASSERT_TRUE(host);
    EXPECT_EQ(host->childItems().size(), 2) << "both bursts on the overlay";
    shot(QStringLiteral("app_reviews"), 400);
    close();
}

TEST_P(DisplayViews, TheBodyTrackingCardWithItsEmoji) {
    BodyTrackingPreviewCardModel model({.clock = &time, .scheduler = &time, .frames = &frames});
    ASSERT_TRUE(show(&model, file("answer/onboarding_preview_cards", "BodyTrackingPreviewCard")));
    run(700);
    EXPECT_EQ(view_.text(QStringLiteral("trackingTitle")), body_tracking_card::features()[0].title);
    EXPECT_DOUBLE_EQ(view_.property(QStringLiteral("trackingRow3"), "opacity").toDouble(), 1.0);
    shot(QStringLiteral("body_tracking_card"));
    close();
}

TEST_P(DisplayViews, ThePactMidBlurThenSignedWithSparks) {
    LiftersPactModel model({.sparks = {.clock = &time, .scheduler = &time, .frames = &frames}});
    ASSERT_TRUE(show(&model, file("input/custom", "LiftersPactView")));
    run(900);
    EXPECT_GT(model.blurRadius(), 5);
    EXPECT_TRUE(view_.isVisible(QStringLiteral("pactHint")));
    shot(QStringLiteral("pact_mid_blur"));
    run(1300);
    QQuickItem *pad = view_.item(QStringLiteral("signaturePad"));
    ASSERT_TRUE(pad);
    const QPointF origin = pad->mapToScene(QPointF(0, 0));
    auto at = [&](double x, double y) { return (origin + QPointF(x * pad->width(), y * pad->height())).toPoint(); };
    QTest::mousePress(view_.window(), Qt::LeftButton, {}, at(0.1, 0.6));
    for (int i = 1; i <= 24; ++i) {
        const double t = i / 24.0;
        QTest::mouseMove(view_.window(), at(0.1 + 0.75 * t, 0.6 - 0.35 * std::sin(t * 6.28)));
        run(16);
    }
    QTest::mouseRelease(view_.window(), Qt::LeftButton, {}, at(0.85, 0.6));
    run(48);
    EXPECT_TRUE(model.isSigned());
    EXPECT_FALSE(view_.isVisible(QStringLiteral("pactHint")));
    EXPECT_GT(model.pad()->sparkCount(), 20);
    EXPECT_GT(model.controller()->points().size(), 10u);
    shot(QStringLiteral("pact_signed"), 150);
    close();
}

TEST_P(DisplayViews, TheDisplayInputShowsItsBubbleOverAKnownOrAnUnknownScreen) {
    RecordingTourServices recorder(time, frames);
    CoachViewRegistry registry;
    registerTourViews(registry, recorder.services());
    for (const char *name : {"ExperienceLevelAssuranceView", "NoSuchDisplayView"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(view_.loadSource(kDisplayInput, {{QStringLiteral("registry"), QVariant::fromValue(&registry)},
                                                     {QStringLiteral("viewName"), QString::fromLatin1(name)},
                                                     {QStringLiteral("bubble"), QStringLiteral("Hello *there*")},
                                                     {QStringLiteral("rtl"), rtl()}}));
        view_.resize(390, 844);
        const bool known = registry.contains(QString::fromLatin1(name));
        EXPECT_EQ(view_.text(QStringLiteral("assistantTextBubbleText")), QStringLiteral("Hello *there*"));
        if (known) {
            ASSERT_TRUE(view_.waitUntil([&] { return view_.item(QStringLiteral("typedTextDisplayView")); }));
            run(400);
            shot(QStringLiteral("display_input_experience"));
        } else {
            settle(100);
            EXPECT_FALSE(view_.item(QStringLiteral("typedTextDisplayView")));
            EXPECT_EQ(view_.property(QStringLiteral("displayInputScreen"), "height").toDouble(), 0.0);
        }
        close();
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, DisplayViews, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "RightToLeft" : "LeftToRight"); });

}  // namespace display_views_test
