#include "core/json_parse.h"
#include "features/assistant/domain/tools/rich_card_data/body_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/photo_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "l10n/app_locale.h"
#include "l10n/translations.h"
#include "platform/device/documents_folder.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace body_card_widget_test {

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

constexpr const char *kBefore = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
constexpr const char *kAfter = "6fa459ea-ee8a-3ca4-894e-db77e160355e";

class BodyCardView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(IconFonts::ensureLoaded());
        ASSERT_TRUE(dir.isValid());
        documents = DocumentsFolder::prepare(dir.path());
        ASSERT_TRUE(QDir().mkpath(documents->progressPhotosPath()));
    }
    void TearDown() override { setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en_US")))); }
    bool show(const RichCardDataPtr &record, bool rtl = false) {
        presenter = makeRichCardPresenter(record, documents.get());
        if (!view.loadSource(kHost, {{QStringLiteral("presenter"), QVariant::fromValue<QObject *>(presenter.get())},
                                     {QStringLiteral("rtl"), rtl}}))
            return false;
        view.resize(360, 690);
        return view.waitUntil([&] { return view.window()->width() == 360; });
    }
    double fillOf(const QString &bar) {
        QQuickItem *track = view.item(bar);
        QQuickItem *fill = view.item(bar + QStringLiteral("Fill"));
        if (!track || !fill || track->width() <= 0) return -1;
        return fill->width() / track->width();
    }
    double sceneX(const QString &name) {
        QQuickItem *item = view.item(name);
        return item ? item->mapToScene(QPointF(0, 0)).x() : -1;
    }
    // A JPEG of `width` × `height` under a UUID name in the photo folder.
    QString photo(const char *uuid, int width = 60, int height = 80, bool noise = false) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(0x4A, 0x90, 0xD9));
        if (noise) {
            auto *random = QRandomGenerator::global();
            for (int y = 0; y < height; ++y) {
                auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
                for (int x = 0; x < width; ++x) line[x] = random->generate() | 0xFF000000u;
            }
        }
        const QString path = documents->progressPhotosPath() + QLatin1Char('/') + QLatin1String(uuid) + QStringLiteral(".jpg");
        EXPECT_TRUE(image.save(path, "JPEG", 95));
        return path;
    }
    RichCardDataPtr compareRecord(bool withBefore) {
        Json result = j(R"({"mode":"compare","pose":"front","before_date":"2025-01-10","after_date":"2025-03-01",
                           "comparison_span_days":50,"analysis_text":"Shoulders look broader; the waist is narrower."})");
        result["before_photo_path"] = (withBefore ? photo(kBefore) : documents->progressPhotosPath() + "/../x.jpg").toStdString();
        result["after_photo_path"] = photo(kAfter).toStdString();
        return PhotoVisualAnalysisCardData::fromToolResult(result);
    }
    // A Loader that makes its content asynchronously has made it.
    bool loaded(const QString &loader) {
        return view.waitUntil([&] { return view.property(loader, "status").toInt() == 1; }, 20000);
    }
    bool imageReady(const QString &frame) {
        return view.waitUntil([&] { return view.property(frame + QStringLiteral("Image"), "status").toInt() == 1; });
    }

    QTemporaryDir dir;
    std::shared_ptr<DocumentsFolder> documents;
    std::unique_ptr<RichCardPresenter> presenter;
    ViewHarness view;
};

TEST_F(BodyCardView, AssessmentSectionsAndGoalBar) {
    ASSERT_TRUE(show(BodyAssessmentCardData::fromToolResult(j(
        R"({"has_data":true,"consistency_score":"Good","weight_trend":"losing","estimated_body_fat":18.2,"weekly_rate":-0.45,
            "recomposition_detected":true,"muscle_growth_types":["chest"],"fat_loss_types":["waist"],
            "areas_to_improve":["Log your waist every week"],"goal_progress":0.57})"))));
    EXPECT_FALSE(view.isVisible(QStringLiteral("bodyAssessmentEmpty")));
    EXPECT_EQ(view.text(QStringLiteral("assessmentPillText")), QStringLiteral("Good"));
    EXPECT_EQ(view.text(QStringLiteral("assessmentStatValue0")), Translations().trendLosing());
    EXPECT_EQ(view.text(QStringLiteral("assessmentStatValue1")), QStringLiteral("18.2%"));
    EXPECT_EQ(view.text(QStringLiteral("assessmentStatValue2")), QStringLiteral("-0.5 kg"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("assessmentRecomposition")));
    ASSERT_TRUE(loaded(QStringLiteral("assessmentChipsLoader")));
    ASSERT_TRUE(loaded(QStringLiteral("assessmentAreasLoader")));
    EXPECT_EQ(view.text(QStringLiteral("assessmentChip0Text")), QStringLiteral("Chest"));
    EXPECT_EQ(view.text(QStringLiteral("assessmentChip1Text")), QStringLiteral("Waist"));
    EXPECT_EQ(view.text(QStringLiteral("assessmentArea0")), QStringLiteral("Log your waist every week"));
    EXPECT_EQ(view.text(QStringLiteral("assessmentGoalPercent")), QStringLiteral("57%"));
    EXPECT_NEAR(fillOf(QStringLiteral("assessmentGoalBar")), 0.57, 1e-6);
    view.screenshot(QStringLiteral("body_assessment"));

    ASSERT_TRUE(show(BodyAssessmentCardData::fromToolResult(j(R"({"has_data":true,"goal_progress":1e308})"))));
    EXPECT_FALSE(view.isVisible(QStringLiteral("assessmentChanges")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("assessmentAreas")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("assessmentPill")));
    EXPECT_EQ(view.text(QStringLiteral("assessmentGoalPercent")), QString());
    EXPECT_NEAR(fillOf(QStringLiteral("assessmentGoalBar")), 1.0, 1e-6);

    ASSERT_TRUE(show(BodyAssessmentCardData::fromToolResult(j(R"({"has_data":false})"))));
    EXPECT_TRUE(view.isVisible(QStringLiteral("bodyAssessmentEmpty")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("bodyAssessmentPanel")));
    EXPECT_EQ(view.text(QStringLiteral("emptyMessage")), Translations().cardBodyAssessmentEmpty());
    view.screenshot(QStringLiteral("body_assessment_empty"));
}

TEST_F(BodyCardView, MeasurementTilesOrTheMessage) {
    ASSERT_TRUE(show(MeasurementAnalysisCardData::fromToolResult(j(
        R"({"focus":"recomposition","has_data":true,"recomposition_status":"recomposition_detected",
            "muscle_indicators":[{"type":"chest","region":"upperBody","current_value":101,"total_change":1.5,"entry_count":6,
                                  "weekly_streak":3,"unit":"cm"}],
            "fat_loss_indicators":[{"type":"waist","region":"core","current_value":85.0,"total_change":-2.5,"entry_count":6,
                                    "weekly_streak":0,"unit":"cm","goal_value":80.0,"distance_to_goal":-5.0}]})"))));
    EXPECT_EQ(view.text(QStringLiteral("cardTitle")), Translations().cardBodyRecompositionTitle());
    EXPECT_EQ(view.text(QStringLiteral("measurementCount")), Translations().cardTrackedCount(2));
    EXPECT_EQ(view.text(QStringLiteral("measurementBadgeText")), Translations().badgeRecompositionDetected());
    EXPECT_EQ(view.text(QStringLiteral("measurementName0")), QStringLiteral("Chest"));
    EXPECT_EQ(view.text(QStringLiteral("measurementValue1")), QStringLiteral("85.0 cm"));
    EXPECT_EQ(view.text(QStringLiteral("measurementChange0")), QStringLiteral("+1.5 cm"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("measurementStreak0")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("measurementStreak1")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("measurementGoal0")));
    EXPECT_EQ(view.text(QStringLiteral("measurementGoalText1")),
              Translations().cardGoalLabel(QStringLiteral("80.0"), QStringLiteral("cm"), QStringLiteral("-5.0")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("measurementEmpty")));
    view.screenshot(QStringLiteral("measurement_recomposition"));

    ASSERT_TRUE(show(MeasurementAnalysisCardData::fromToolResult(j(R"({"has_data":false,"message":"Log a measurement first."})"))));
    EXPECT_FALSE(view.isVisible(QStringLiteral("measurementCount")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("measurementTiles")));
    EXPECT_EQ(view.text(QStringLiteral("measurementEmpty")), QStringLiteral("Log a measurement first."));
}

TEST_F(BodyCardView, WeightCoachingWithAllBadgesOrEmpty) {
    ASSERT_TRUE(show(WeightCoachingCardData::fromToolResult(j(
        R"({"has_data":true,"tracking_days":45,"trend_weight":82.04,"current_weight":82.5,"weekly_change":-0.42,"unit":"kg",
            "goal_weight":75,"distance_to_goal":7.04,"consistency_score":"excellent","rate_status":"optimal",
            "plateau_status":"on_plateau","plateau_days":12})"))));
    EXPECT_EQ(view.text(QStringLiteral("weightDaysPillText")), Translations().cardDaysTracked(45));
    EXPECT_EQ(view.text(QStringLiteral("weightStatValue0")), QStringLiteral("82.0 kg"));
    EXPECT_EQ(view.text(QStringLiteral("weightStatValue2")), QStringLiteral("-0.4 kg"));
    EXPECT_EQ(view.text(QStringLiteral("weightDistanceText")), Translations().cardDistanceToGoal(QStringLiteral("7.0"), QStringLiteral("kg")));
    EXPECT_EQ(view.text(QStringLiteral("weightBadge0Text")), Translations().consistency_label(QStringLiteral("excellent")));
    EXPECT_EQ(view.text(QStringLiteral("weightBadge1Text")), Translations().rate_optimal());
    EXPECT_EQ(view.text(QStringLiteral("weightBadge2Text")), Translations().plateau_days(12));
    view.screenshot(QStringLiteral("weight_coaching"));

    ASSERT_TRUE(show(WeightCoachingCardData::fromToolResult(j(R"({"has_data":true,"plateau_status":"not_on_plateau"})"))));
    EXPECT_FALSE(view.isVisible(QStringLiteral("weightStatus")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("weightGoal")));
    EXPECT_FALSE(view.isVisible(QStringLiteral("weightDaysPill")));

    ASSERT_TRUE(show(WeightCoachingCardData::fromToolResult(j(R"({"has_data":false})"))));
    EXPECT_TRUE(view.isVisible(QStringLiteral("weightCoachingEmpty")));
    EXPECT_EQ(view.text(QStringLiteral("emptyTitle")), Translations().cardNoWeightData());
    view.screenshot(QStringLiteral("weight_coaching_empty"));
}

TEST_F(BodyCardView, PhotoStatisticsChips) {
    ASSERT_TRUE(show(PhotoAnalysisCardData::fromToolResult(j(
        R"({"has_photos":true,"total_photos":4,"day_span":21,"photos_last_30_days":3,"has_comparison_potential":false,
            "pose_breakdown":{"front":3,"side":1}})"))));
    EXPECT_EQ(view.text(QStringLiteral("photoCountPillText")), Translations().cardPhotosCount(4));
    EXPECT_EQ(view.text(QStringLiteral("photoStatValue0")), Translations().cardDaysCount(21));
    EXPECT_EQ(view.item(QStringLiteral("photoStatValue2")), nullptr);  // no comparison statistic
    EXPECT_EQ(view.text(QStringLiteral("photoPoseChip0")), QStringLiteral("Front: 3"));
    EXPECT_EQ(view.text(QStringLiteral("photoPoseChip1")), QStringLiteral("Side: 1"));
    view.screenshot(QStringLiteral("photo_statistics"));

    ASSERT_TRUE(show(PhotoAnalysisCardData::fromToolResult(j(R"({"has_photos":true,"total_photos":1})"))));
    EXPECT_FALSE(view.isVisible(QStringLiteral("photoPoses")));
}

TEST_F(BodyCardView, PhotoComparisonShowsTheCheckedFilesAtTheirShownSize) {
    ASSERT_TRUE(show(compareRecord(true)));
    EXPECT_EQ(view.text(QStringLiteral("photoDateLine")), QStringLiteral("2025-01-10 → 2025-03-01 (50 days)"));
    EXPECT_EQ(view.text(QStringLiteral("photoPosePillText")), QStringLiteral("Front"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("photoBefore")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("photoAfter")));
    ASSERT_TRUE(imageReady(QStringLiteral("photoBeforeFrame")));
    ASSERT_TRUE(imageReady(QStringLiteral("photoAfterFrame")));
    EXPECT_TRUE(view.property(QStringLiteral("photoBeforeFrameImage"), "asynchronous").toBool());
    const double half = view.item(QStringLiteral("photoBefore"))->width();
    EXPECT_NEAR(half, (view.item(QStringLiteral("photoPair"))->width() - 8) / 2, 0.5);
    EXPECT_NEAR(view.item(QStringLiteral("photoBeforeFrame"))->height(), 160, 0.5);
    EXPECT_EQ(view.text(QStringLiteral("photoBeforeCaption")), Translations().cardBefore());
    EXPECT_EQ(view.text(QStringLiteral("photoAnalysisText")), QStringLiteral("Shoulders look broader; the waist is narrower."));
    EXPECT_FALSE(view.isVisible(QStringLiteral("photoSingle")));
    view.screenshot(QStringLiteral("photo_comparison"));

    // Only the newer file passes: it takes the whole width.
    ASSERT_TRUE(show(compareRecord(false)));
    EXPECT_FALSE(view.isVisible(QStringLiteral("photoBefore")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("photoAfter")));
    EXPECT_NEAR(view.item(QStringLiteral("photoAfter"))->width(), view.item(QStringLiteral("photoPair"))->width(), 0.5);
    EXPECT_EQ(view.text(QStringLiteral("photoAfterCaption")), Translations().cardAfter());
}

TEST_F(BodyCardView, LargeInputsLayOutAndPhotosDecodeAtTheirShownSize) {
    Json result = j(R"({"mode":"single","pose":"side","date_analyzed":"2025-02-14","photo_count_same_pose":2})");
    std::string longText;
    while (longText.size() < 100000) longText += "Broader shoulders, steady waist. ";
    result["analysis_text"] = longText;
    result["photo_path"] = photo(kBefore, 6000, 4000, true).toStdString();
    ASSERT_GT(QFileInfo(result["photo_path"].get<std::string>().c_str()).size(), 10 * 1024 * 1024);
    ASSERT_TRUE(show(PhotoVisualAnalysisCardData::fromToolResult(result)));
    ASSERT_TRUE(imageReady(QStringLiteral("photoSingle")));
    QQuickItem *frame = view.item(QStringLiteral("photoSingle"));
    EXPECT_NEAR(frame->height(), 200, 0.5);
    // Decoded no larger than the frame needs, never at 6000 × 4000.
    QQuickItem *image = view.item(QStringLiteral("photoSingleImage"));
    EXPECT_LE(image->implicitWidth(), std::ceil(frame->width()) + 1);
    EXPECT_LE(image->implicitHeight(), 4000.0 * std::ceil(frame->width()) / 6000.0 + 200);
    // The long text stays inside the card's width (it wraps).
    QQuickItem *text = view.item(QStringLiteral("photoAnalysisText"));
    EXPECT_LE(text->width(), 360);

    Json many = j(R"({"has_data":true})");
    many["areas_to_improve"] = Json::array();
    for (int i = 0; i < 500; ++i) many["areas_to_improve"].push_back("Area " + std::to_string(i));
    many["muscle_growth_types"] = Json::array();
    for (int i = 0; i < 1000; ++i) many["muscle_growth_types"].push_back("type" + std::to_string(i));
    ASSERT_TRUE(show(BodyAssessmentCardData::fromToolResult(many)));
    // The long lists are made across frames, after the card itself shows.
    EXPECT_EQ(view.property(QStringLiteral("assessmentChipsLoader"), "asynchronous").toBool(), true);
    ASSERT_TRUE(loaded(QStringLiteral("assessmentChipsLoader")));
    ASSERT_TRUE(loaded(QStringLiteral("assessmentAreasLoader")));
    EXPECT_EQ(view.text(QStringLiteral("assessmentArea499")), QStringLiteral("Area 499"));
    EXPECT_EQ(view.text(QStringLiteral("assessmentChip999Text")), QStringLiteral("Type999"));
    // The chips wrap onto rows inside the card.
    QQuickItem *last = view.item(QStringLiteral("assessmentChip999"));
    EXPECT_LE(last->mapToScene(QPointF(last->width(), 0)).x(), 360);
    EXPECT_GT(last->mapToScene(QPointF(0, 0)).y(), view.item(QStringLiteral("assessmentChip0"))->mapToScene(QPointF(0, 0)).y());
}

TEST_F(BodyCardView, ArabicMirrorsPillAndPairKeepingAsciiDigits) {
    setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
    ASSERT_TRUE(show(WeightCoachingCardData::fromToolResult(
                         j(R"({"has_data":true,"tracking_days":45,"trend_weight":82.04,"rate_status":"slow"})")),
                     true));
    EXPECT_EQ(view.text(QStringLiteral("cardTitle")), Translations().cardWeightCoaching());
    EXPECT_TRUE(view.text(QStringLiteral("weightDaysPillText")).contains(QStringLiteral("45")));
    EXPECT_EQ(view.text(QStringLiteral("weightStatValue0")), QStringLiteral("82.0 kg"));
    EXPECT_LT(sceneX(QStringLiteral("weightDaysPill")), sceneX(QStringLiteral("cardTitle")));
    EXPECT_LT(sceneX(QStringLiteral("weightDaysPill")), 60);
    view.screenshot(QStringLiteral("weight_coaching_rtl"));

    ASSERT_TRUE(show(compareRecord(true), true));
    EXPECT_TRUE(view.text(QStringLiteral("photoDateLine")).contains(QStringLiteral("2025-01-10")));
    EXPECT_EQ(view.text(QStringLiteral("photoBeforeCaption")), Translations().cardBefore());
    // The older photo starts the row: at the right edge.
    EXPECT_GT(sceneX(QStringLiteral("photoBefore")), sceneX(QStringLiteral("photoAfter")));
    EXPECT_LT(sceneX(QStringLiteral("photoPosePill")), sceneX(QStringLiteral("cardTitle")));
    ASSERT_TRUE(imageReady(QStringLiteral("photoBeforeFrame")));
    ASSERT_TRUE(imageReady(QStringLiteral("photoAfterFrame")));
    view.screenshot(QStringLiteral("photo_comparison_rtl"));
}

// Right to left each statistic stands at its column's start, the right
// edge, even when its texts run left to right (a weight, an English caption).
TEST_F(BodyCardView, MirroredStatisticsStandAtTheirColumnsStart) {
    ASSERT_TRUE(show(WeightCoachingCardData::fromToolResult(j(R"({"has_data":true,"trend_weight":82.04,"current_weight":82.5})")),
                     true));
    for (const char *name : {"weightStatLabel0", "weightStatValue0", "weightStatLabel1", "weightStatValue1"}) {
        QQuickItem *text = view.item(QString::fromLatin1(name));
        ASSERT_TRUE(text) << name;
        QQuickItem *column = text->parentItem();
        while (column && column->parentItem() && column->parentItem()->objectName() != QLatin1String("weightStatRow"))
            column = column->parentItem();
        ASSERT_TRUE(column) << name;
        const double textWidth = text->property("contentWidth").toDouble();
        const bool right = text->property("effectiveHorizontalAlignment").toInt() == int(Qt::AlignRight);
        const double paintedRight = text->mapToScene(QPointF(right ? text->width() : textWidth, 0)).x();
        const double columnRight = column->mapToScene(QPointF(column->width(), 0)).x();
        EXPECT_NEAR(paintedRight, columnRight, 1.5) << name << " ends at its column's right edge";
    }
}

}  // namespace body_card_widget_test
