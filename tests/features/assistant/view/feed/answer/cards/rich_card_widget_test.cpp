#include "shell/catalogue_record_texts.h"
#include "domain/record_texts.h"
#include "core/json_parse.h"
#include "features/assistant/domain/tools/rich_card_data/nutrition_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/summary_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

namespace rich_card_widget_test {

using namespace korvella;
using korvella::test::ViewHarness;

Json j(const char *text) { return *parseJson(text); }

const QByteArray kHost = R"(
import QtQuick
import Korvella
Rectangle {
    id: host
    color: "#1E213E"
    property RichCardPresenter presenter
    property bool rtl: false
    LayoutMirroring.enabled: host.rtl
    LayoutMirroring.childrenInherit: true
    RichCardWidget {
        objectName: "card"
        width: host.width
        presenter: host.presenter
    }
}
)";

class RichCardView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IconFonts::ensureLoaded());
        setRecordTexts(&texts);  // eating style names from the catalogue, as the app has them
    }
    void TearDown() override { setRecordTexts(nullptr); }
    // Shows the card of `record`; the presenter lives as long as the test.
    bool show(const RichCardDataPtr &record, bool rtl = false) {
        presenter = makeRichCardPresenter(record);
        if (!view.loadSource(kHost, {{QStringLiteral("presenter"), QVariant::fromValue<QObject *>(presenter.get())},
                                     {QStringLiteral("rtl"), rtl}}))
            return false;
        view.resize(360, 690);
        return view.waitUntil([&] { return view.window()->width() == 360; });
    }
    // The width of a bar's fill against its bar.
    double fillOf(const QString &bar) {
        QQuickItem *track = view.item(bar);
        QQuickItem *fill = view.item(bar + QStringLiteral("Fill"));
        if (!track || !fill || track->width() <= 0) return -1;
        return fill->width() / track->width();
    }
    double cardHeight() { return view.item(QStringLiteral("card"))->implicitHeight(); }

    CatalogueRecordTexts texts;
    std::unique_ptr<RichCardPresenter> presenter;
    ViewHarness view;
};

TEST_F(RichCardView, FastingStatusShowsItsRowsByThePresenter) {
    ASSERT_TRUE(show(FastingStatusCardData::fromToolResult(j(
        R"({"eating_style":"if_16_8","currently_fasting":true,"eating_window_start":"12:00",
            "effective_calorie_target":1500,"base_calorie_target":2000,"fasting_days":["Monday","Thursday"]})")),
                     false));
    EXPECT_EQ(view.text(QStringLiteral("fastingStateLabel")), Translations().fasting_label());
    EXPECT_EQ(view.text(QStringLiteral("fastingStyleName")), Translations().eating_style_if_16_8());
    EXPECT_FALSE(view.isVisible(QStringLiteral("fastingWindowRows")));  // only the start
    EXPECT_FALSE(view.isVisible(QStringLiteral("fastingDayBanner")));
    EXPECT_EQ(view.text(QStringLiteral("fastingDaysValue")), QStringLiteral("Monday, Thursday"));
    EXPECT_EQ(view.text(QStringLiteral("fastingTarget")), QStringLiteral("1500 kcal"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("fastingBase")));
    EXPECT_EQ(view.text(QStringLiteral("fastingBase")), QStringLiteral("(base: 2000)"));
    EXPECT_EQ(view.property(QStringLiteral("richCardSpace"), "height").toDouble(), 8);
    view.screenshot(QStringLiteral("fasting_status"));
}

TEST_F(RichCardView, DietComplianceBarsAndSections) {
    ASSERT_TRUE(show(DietComplianceCardData::fromToolResult(j(
        R"({"compliance_score":85,"diet_type":"keto","compatible_count":4,"net_carbs_avg_daily":"23.5",
            "max_net_carbs_limit":20,"violations":["Bread on Monday"]})"))));
    EXPECT_EQ(view.text(QStringLiteral("complianceScorePillText")), QStringLiteral("85%"));
    EXPECT_NEAR(fillOf(QStringLiteral("complianceBar")), 0.85, 1e-6);
    EXPECT_TRUE(view.isVisible(QStringLiteral("netCarbsSection")));
    EXPECT_EQ(view.text(QStringLiteral("netCarbsValue")), QStringLiteral("23.5g / 20g"));
    EXPECT_NEAR(fillOf(QStringLiteral("netCarbsBar")), 1.0, 1e-6);
    EXPECT_EQ(view.text(QStringLiteral("violation0")), QStringLiteral("Bread on Monday"));
    EXPECT_EQ(view.text(QStringLiteral("complianceStat0")),
              QStringLiteral("4 ") + Translations().diet_compliance_compatible());
    view.screenshot(QStringLiteral("diet_compliance"));

    ASSERT_TRUE(show(DietComplianceCardData::fromToolResult(j(R"({"net_carbs_avg_daily":"23,5","max_net_carbs_limit":20})"))));
    EXPECT_FALSE(view.isVisible(QStringLiteral("netCarbsSection")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("violationsSection")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("complianceDietType")));
    EXPECT_EQ(fillOf(QStringLiteral("complianceBar")), 0);
}

TEST_F(RichCardView, DietInsightsTilesOrTheEmptyText) {
    ASSERT_TRUE(show(DietInsightCardData::fromToolResult(j("{}"))));
    EXPECT_TRUE(view.isVisible(QStringLiteral("noInsightsText")));
    EXPECT_EQ(view.text(QStringLiteral("cardTitle")), Translations().cardDietInsightsTitle(14));
    ASSERT_TRUE(show(DietInsightCardData::fromToolResult(j(
        R"({"period_days":7,"total_days_logged":5,"insights":[{"severity":"warning","title":"Weekend calories",
            "description":"Saturdays run 600 kcal over.","recommendation":"Plan a lighter Saturday lunch."}]})"))));
    EXPECT_FALSE(view.isVisible(QStringLiteral("noInsightsText")));
    EXPECT_EQ(view.text(QStringLiteral("insightTitle0")), QStringLiteral("Weekend calories"));
    EXPECT_EQ(view.text(QStringLiteral("insightDaysLogged")), Translations().cardDaysLogged(5));
    view.screenshot(QStringLiteral("diet_insights"));
}

TEST_F(RichCardView, CalorieSummaryRingAndRemaining) {
    ASSERT_TRUE(show(CalorieSummaryCardData::fromToolResult(
        j(R"({"calories_consumed":1500,"calorie_target":2000,"calories_remaining":500,"protein":92.9})"))));
    EXPECT_DOUBLE_EQ(view.property(QStringLiteral("calorieRing"), "fraction").toDouble(), 0.75);
    EXPECT_EQ(view.text(QStringLiteral("caloriesConsumed")), QStringLiteral("1500"));
    EXPECT_EQ(view.text(QStringLiteral("calorieTarget")), QStringLiteral("Target: 2000 kcal"));
    EXPECT_EQ(view.text(QStringLiteral("caloriesRemaining")), QStringLiteral("500 remaining"));
    EXPECT_EQ(view.text(QStringLiteral("macroGrams0")), QStringLiteral("92g"));
    EXPECT_EQ(view.text(QStringLiteral("macroGrams2")), QStringLiteral("0g"));
    EXPECT_GT(view.property(QStringLiteral("macroBar2"), "width").toDouble(), 0);  // full even at 0 g
    view.screenshot(QStringLiteral("calorie_summary"));
}

TEST_F(RichCardView, WeeklyTilesEnterToFullSize) {
    ASSERT_TRUE(show(WeeklyStatsCardData::fromToolResult(j(R"({"workout_count":3})"))));
    EXPECT_EQ(view.text(QStringLiteral("weeklyTileValue0")), QStringLiteral("3"));
    EXPECT_EQ(view.text(QStringLiteral("weeklyTileValue5")), QStringLiteral("0"));
    EXPECT_EQ(view.property(QStringLiteral("weeklyTile5"), "delay").toInt(), 400);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("weeklyTile5"), "opacity", 1.0));
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("weeklyTile5"), "scale", 1.0));
    // Three tiles to a row: the fourth starts the second row.
    EXPECT_GT(view.item(QStringLiteral("weeklyTile3"))->y(), view.item(QStringLiteral("weeklyTile2"))->y());
    EXPECT_EQ(view.item(QStringLiteral("weeklyTile1"))->y(), view.item(QStringLiteral("weeklyTile0"))->y());
    view.screenshot(QStringLiteral("weekly_stats"));
}

TEST_F(RichCardView, ComparisonRowsAndAchievement) {
    ASSERT_TRUE(show(ComparisonCardData::fromToolResult(
        j(R"({"this_week":{"workouts":2.7},"last_week":{"workouts":1},"changes":{"workouts_diff":1.7}})"))));
    EXPECT_EQ(view.text(QStringLiteral("comparisonThis0")), QStringLiteral("2"));
    EXPECT_EQ(view.text(QStringLiteral("comparisonLast0")), QStringLiteral("1"));
    EXPECT_EQ(view.text(QStringLiteral("thisWeekCaption")), Translations().cardThisWeek());
    EXPECT_NE(view.item(QStringLiteral("comparisonRow3")), nullptr);
    view.screenshot(QStringLiteral("comparison"));

    ASSERT_TRUE(show(AchievementCardData::fromToolResult(j(R"({"total_xp":1200,"rank_progress":1.4})"))));
    EXPECT_EQ(view.text(QStringLiteral("achievementRank")), QStringLiteral("ROOKIE"));
    EXPECT_EQ(view.text(QStringLiteral("achievementXpSummary")), Translations().cardXpSummary(1200, 0));
    EXPECT_NEAR(fillOf(QStringLiteral("achievementProgress")), 1.0, 1e-6);
    view.screenshot(QStringLiteral("achievement"));
}

TEST_F(RichCardView, AnUnknownRecordShowsOnlyTheSpace) {
    class OtherCard : public RichCardData {
    public:
        QString factory() const override { return QStringLiteral("Other.fromToolResult"); }
    };
    ASSERT_TRUE(show(std::make_shared<OtherCard>()));
    EXPECT_DOUBLE_EQ(cardHeight(), 8);
    EXPECT_FALSE(view.property(QStringLiteral("richCardLoader"), "item").value<QObject *>());
}

TEST_F(RichCardView, ArabicMirrorsTheHeaderAndKeepsAsciiDigits) {
    setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
    struct English {
        ~English() { setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en_US")))); }
    } restore;
    ASSERT_TRUE(show(DietComplianceCardData::fromToolResult(
                         j(R"({"compliance_score":85,"net_carbs_avg_daily":"23.5","max_net_carbs_limit":20})")),
                     true));
    EXPECT_EQ(view.text(QStringLiteral("cardTitle")), Translations().diet_compliance_title());
    EXPECT_EQ(view.text(QStringLiteral("complianceScorePillText")), QStringLiteral("85%"));
    EXPECT_EQ(view.text(QStringLiteral("netCarbsValue")), QStringLiteral("23.5g / 20g"));
    QQuickItem *pill = view.item(QStringLiteral("complianceScorePill"));
    QQuickItem *title = view.item(QStringLiteral("cardTitle"));
    ASSERT_TRUE(pill && title);
    const double pillX = pill->mapToScene(QPointF(0, 0)).x();
    const double titleX = title->mapToScene(QPointF(0, 0)).x();
    EXPECT_LT(pillX, titleX) << "the pill sits at the left edge";
    EXPECT_LT(pillX, 60);
    view.screenshot(QStringLiteral("diet_compliance_rtl"));
}

// A title written left to right (here the English catalogue's) in a mirrored
// layout: its text stands beside the icon, at the right, not at the far end.
TEST_F(RichCardView, AMirroredHeaderKeepsALeftToRightTitleBesideItsIcon) {
    ASSERT_TRUE(show(DietComplianceCardData::fromToolResult(j(R"({"compliance_score":85})")), true));
    QQuickItem *icon = view.item(QStringLiteral("cardHeaderIcon"));
    QQuickItem *title = view.item(QStringLiteral("cardTitle"));
    ASSERT_TRUE(icon && title);
    ASSERT_GT(title->width(), title->property("contentWidth").toDouble() + 40) << "room to stand apart";
    const double iconLeft = icon->mapToScene(QPointF(0, 0)).x();
    const double textWidth = title->property("contentWidth").toDouble();
    const bool right = title->property("effectiveHorizontalAlignment").toInt() == int(Qt::AlignRight);
    const QRectF painted =
        title->mapRectToScene(QRectF(right ? title->width() - textWidth : 0, 0, textWidth, title->height()));
    EXPECT_LE(iconLeft - painted.right(), 12) << "the title's text ends beside the icon";
    EXPECT_GE(iconLeft - painted.right(), 0);
}

}  // namespace rich_card_widget_test
