#include "features/assistant/view/feed/input/custom/age_picker_view_model.h"
#include "features/assistant/view/feed/input/custom/body_metrics_view_model.h"
#include "features/assistant/view/feed/input/custom/health_permission_request_model.h"
#include "features/assistant/view/feed/input/custom/height_picker_view_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_review_request_model.h"

#include "classic_fakes.h"
#include "domain/record_texts.h"
#include "shell/catalogue_record_texts.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQuickItem>

// The classic onboarding's views drawn with the OpenGL scene graph: the
// health card loading and with its error, the height wheel in both unit
// systems, the age wheels, the body-metrics rows and the review card with
// its shimmer, left to right and right to left, photographed for a person
// to look at.
namespace classic_views_test {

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
}
)";

QUrl screen(const char *name) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/custom/") +
                QLatin1String(name) + QStringLiteral(".qml"));
}

class ClassicViews : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (rtl()) setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
        setRecordTexts(&recordTexts);
    }
    void TearDown() override {
        setRecordTexts(nullptr);
        setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en"))));
    }
    bool rtl() const { return GetParam(); }
    QString suffix() const { return rtl() ? QStringLiteral("_rtl") : QStringLiteral("_ltr"); }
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
    // Lets the view draw for a while.
    void settle(int ms = 300) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Ends the test's view before its models go.
    void close() { view_.loadSource("import QtQuick\nItem {}"); }
    void shot(const QString &name) {
        settle();
        view_.screenshot(name + suffix());
    }
    VirtualTime time{QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC)};
    ManualFrames frames;
    ScriptedHealth health;
    CatalogueRecordTexts recordTexts;
    ViewHarness view_;
};

TEST_P(ClassicViews, TheHealthCardLoadingThenWithItsError) {
    health.stalls = ScriptedHealth::access;
    HealthPermissionRequestModel model({.health = &health, .scheduler = &time});
    ASSERT_TRUE(show(&model, "HealthPermissionRequest"));
    EXPECT_EQ(view_.text(QStringLiteral("healthPermissionTitle")), Translations().health_permission_connect_title());
    EXPECT_FALSE(view_.isVisible(QStringLiteral("healthPermissionError")));
    shot(QStringLiteral("health_idle"));
    model.connectNow();
    EXPECT_TRUE(view_.waitUntil([&] { return view_.isVisible(QStringLiteral("healthPermissionSpinner")); }));
    shot(QStringLiteral("health_loading"));
    time.advance(60s);
    EXPECT_TRUE(view_.waitUntil([&] { return view_.isVisible(QStringLiteral("healthPermissionError")); }));
    EXPECT_EQ(view_.text(QStringLiteral("healthPermissionError")), Translations().error());
    EXPECT_FALSE(view_.isVisible(QStringLiteral("healthPermissionSpinner")));
    // The panel holds every line: nothing runs out of it.
    QQuickItem *panel = view_.item(QStringLiteral("healthPermissionPanel"));
    QQuickItem *skip = view_.item(QStringLiteral("healthPermissionSkip"));
    ASSERT_TRUE(panel && skip);
    EXPECT_LE(skip->mapToItem(panel, QPointF(0, skip->height())).y(), panel->height());
    shot(QStringLiteral("health_error"));
    close();
}

TEST_P(ClassicViews, TheHeightWheelInBothUnitSystems) {
    HeightPickerViewModel model({.initialHeight = 69,
                                 .unitSystem = UnitSystem::imperial,
                                 .clock = &time,
                                 .scheduler = &time,
                                 .frames = &frames,
                                 .health = &health});
    ASSERT_TRUE(show(&model, "HeightPickerView"));
    ASSERT_TRUE(view_.waitUntil([&] { return view_.item(QStringLiteral("heightWheel")); }));
    EXPECT_EQ(view_.property(QStringLiteral("heightWheel"), "currentIndex").toInt(), 69);
    shot(QStringLiteral("height_imperial"));
    model.chooseUnit(0);
    ASSERT_TRUE(view_.waitUntil([&] {
        return view_.item(QStringLiteral("heightWheel")) &&
               view_.property(QStringLiteral("heightWheel"), "count").toInt() == 300;
    }));
    EXPECT_EQ(view_.property(QStringLiteral("heightWheel"), "currentIndex").toInt(), 175);
    shot(QStringLiteral("height_metric"));
    close();
}

TEST_P(ClassicViews, TheAgeWheelsAndTheBodyMetricsRows) {
    AgePickerViewModel age({.initialDate = QDateTime(QDate(1995, 6, 20), QTime(0, 0)), .clock = &time, .frames = &frames});
    ASSERT_TRUE(show(&age, "AgePickerView"));
    EXPECT_EQ(view_.text(QStringLiteral("ageText")), QStringLiteral("29"));
    shot(QStringLiteral("age"));

    auto sheets = std::make_shared<ScriptedSheets>();
    BodyMetricsViewModel metrics({.clock = &time, .scheduler = &time, .health = &health, .sheets = sheets});
    ASSERT_TRUE(show(&metrics, "BodyMetricsView"));
    ASSERT_TRUE(view_.waitUntil([&] { return view_.item(QStringLiteral("metricBox_age")); }));
    metrics.edit(int(BodyMetricsViewModel::Row::age));
    shot(QStringLiteral("body_metrics"));
    close();
}

TEST_P(ClassicViews, TheReviewCardWithItsShimmer) {
    PostOnboardingReviewRequestModel model({.clock = &time, .scheduler = &time, .frames = &frames});
    ASSERT_TRUE(show(&model, "PostOnboardingReviewRequestView"));
    // 2.6 s in: every entrance has ended, the glint is on the stars.
    for (int i = 0; i < 160; ++i) {
        time.advance(16ms);
        frames.drawFrame();
    }
    settle(100);
    EXPECT_EQ(view_.text(QStringLiteral("reviewUsers")), Translations().korvellaUsersWorldwide());
    QQuickItem *card0 = view_.item(QStringLiteral("reviewCard0"));
    ASSERT_TRUE(card0);
    EXPECT_DOUBLE_EQ(model.cardOffsets().at(0).toDouble(), 0.0);
    shot(QStringLiteral("review"));
    close();
}

INSTANTIATE_TEST_SUITE_P(Directions, ClassicViews, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "RightToLeft" : "LeftToRight"); });

}  // namespace classic_views_test
