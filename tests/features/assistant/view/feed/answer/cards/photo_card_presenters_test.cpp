#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/photo_card_data.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "features/assistant/view/feed/answer/cards/photo_card_presenters.h"
#include "l10n/translations.h"
#include "platform/device/documents_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QVariantMap>

namespace photo_card_presenters_test {

using namespace korvella;

Json j(const char *text) { return *parseJson(text); }
const AppLocalizations &l() { return Translations(); }

// ---- photo statistics -----------------------------------------------------------------

TEST(PhotoStatsPresenter, PosesInTheMapsOrderAndTheComparisonStatistic) {
    const PhotoAnalysisCardPresenter p(*PhotoAnalysisCardData::fromToolResult(j(
        R"({"has_photos":true,"total_photos":4,"day_span":21,"photos_last_30_days":3,"has_comparison_potential":true,
            "pose_breakdown":{"side":1,"front":3,"":2,"back":null,"face":2.7}})")));
    EXPECT_TRUE(p.hasPhotos);
    EXPECT_EQ(p.title, l().cardPhotoProgress());
    EXPECT_EQ(p.pillText, l().cardPhotosCount(4));
    ASSERT_EQ(p.stats.size(), 3);
    EXPECT_EQ(p.stats[0].toMap().value(QStringLiteral("label")).toString(), l().cardTimeSpan());
    EXPECT_EQ(p.stats[0].toMap().value(QStringLiteral("value")).toString(), l().cardDaysCount(21));
    EXPECT_EQ(p.stats[1].toMap().value(QStringLiteral("label")).toString(), l().cardLast30d());
    EXPECT_EQ(p.stats[1].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("3"));
    EXPECT_EQ(p.stats[2].toMap().value(QStringLiteral("label")).toString(), l().cardCompare());
    EXPECT_EQ(p.stats[2].toMap().value(QStringLiteral("value")).toString(), l().cardReady());
    EXPECT_TRUE(p.showPoses);
    EXPECT_EQ(p.poseChips, (QStringList{"Side: 1", "Front: 3", ": 2", "Back: 0", "Face: 2"}));

    const PhotoAnalysisCardPresenter two(*PhotoAnalysisCardData::fromToolResult(
        j(R"({"has_photos":true,"total_photos":2,"has_comparison_potential":false})")));
    EXPECT_EQ(two.stats.size(), 2);
    EXPECT_FALSE(two.showPoses);
    EXPECT_TRUE(two.poseChips.isEmpty());
}

TEST(PhotoStatsPresenter, WithoutPhotosTheConstantEmptyRecord) {
    for (const char *result : {R"({})", R"({"has_photos":false,"message":"No photos"})", R"({"has_photos":null,"total_photos":"x"})"}) {
        const auto record = PhotoAnalysisCardData::fromToolResult(j(result));
        EXPECT_EQ(record, PhotoAnalysisCardData::empty()) << result;
        const PhotoAnalysisCardPresenter p(*record);
        EXPECT_FALSE(p.hasPhotos);
        EXPECT_EQ(p.emptyTitle, l().cardNoProgressPhotos());
        EXPECT_EQ(p.emptyMessage, l().cardStartTrackingPhotos());
    }
}

TEST(PhotoStatsRecord, TypeErrors) {
    for (const char *bad : {R"({"has_photos":"true"})", R"({"has_photos":true,"pose_breakdown":[1,2]})",
                            R"({"has_photos":true,"pose_breakdown":{"front":"3"}})",
                            R"({"has_photos":true,"pose_breakdown":{"front":{"n":3}}})",
                            R"({"has_photos":true,"total_photos":"4"})"}) {
        EXPECT_THROW(PhotoAnalysisCardData::fromToolResult(j(bad)), CardTypeError) << bad;
    }
}

// ---- photo analysis -------------------------------------------------------------------

// A documents folder in a temporary folder, with small JPEGs named as UUIDs.
class PhotoFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        documents = DocumentsFolder::prepare(dir.path());
        ASSERT_TRUE(QDir().mkpath(documents->progressPhotosPath()));
        KorvellaLogger::setSink([this](const LogEntry &e) { logs << e.message; });
    }
    void TearDown() override { KorvellaLogger::setSink(nullptr); }
    static QString writeJpeg(const QString &path) {
        QImage image(40, 60, QImage::Format_RGB32);
        image.fill(QColor(0x4A, 0xD9, 0xA0));
        EXPECT_TRUE(image.save(path, "JPEG"));
        return path;
    }
    QString photo(const char *uuid) { return writeJpeg(documents->progressPhotosPath() + QLatin1Char('/') + uuid + ".jpg"); }
    PhotoVisualAnalysisCardPresenter present(const Json &result) {
        return PhotoVisualAnalysisCardPresenter(*PhotoVisualAnalysisCardData::fromToolResult(result), documents.get());
    }

    QTemporaryDir dir;
    std::shared_ptr<DocumentsFolder> documents;
    QStringList logs;
};

constexpr const char *kBefore = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";
constexpr const char *kAfter = "6fa459ea-ee8a-3ca4-894e-db77e160355e";

TEST_F(PhotoFiles, NoPhotosShowsTheMessageOrTheCatalogueText) {
    const auto withMessage = present(j(R"({"has_photos":false,"message":"Take your first photo.","mode":"compare","pose":"front"})"));
    EXPECT_FALSE(withMessage.hasPhotos);
    EXPECT_EQ(withMessage.emptyTitle, l().cardNoProgressPhotos());
    EXPECT_EQ(withMessage.emptyMessage, QStringLiteral("Take your first photo."));
    EXPECT_FALSE(withMessage.compare);
    EXPECT_FALSE(withMessage.showPose);
    for (const char *result : {R"({"has_photos":false,"message":""})", R"({"has_photos":false})"}) {
        EXPECT_EQ(present(j(result)).emptyMessage, l().cardStartTrackingPhotosAI()) << result;
    }
}

TEST_F(PhotoFiles, CompareShowsTheCheckedPairWithItsDateLine) {
    Json result = j(R"({"mode":"compare","pose":"front","analysis_text":"**Shoulders** look broader.",
                       "before_date":"2025-01-10","after_date":"2025-03-01","comparison_span_days":50})");
    result["before_photo_path"] = photo(kBefore).toStdString();
    result["after_photo_path"] = photo(kAfter).toStdString();
    const auto p = present(result);
    EXPECT_TRUE(p.hasPhotos);
    EXPECT_TRUE(p.compare);
    EXPECT_EQ(p.accent, card_look::mint);
    EXPECT_EQ(p.title, l().cardPhotoComparison());
    EXPECT_TRUE(p.showPose);
    EXPECT_EQ(p.poseText, QStringLiteral("Front"));
    EXPECT_EQ(p.dateLine, QStringLiteral("2025-01-10 → 2025-03-01 (50 days)"));
    EXPECT_EQ(p.comparePhotoCount, 2);
    EXPECT_EQ(p.beforeSource, QUrl::fromLocalFile(QFileInfo(documents->progressPhotosPath() + "/" + kBefore + ".jpg").canonicalFilePath()));
    EXPECT_TRUE(p.showAfter);
    EXPECT_EQ(p.beforeCaption, l().cardBefore());
    EXPECT_EQ(p.afterCaption, l().cardAfter());
    EXPECT_EQ(p.analysisText, QStringLiteral("**Shoulders** look broader."));
    EXPECT_TRUE(logs.isEmpty()) << logs.join('\n').toStdString();
}

TEST_F(PhotoFiles, ARefusedPathLeavesItsPlaceEmptyAndLogsTheFieldNotThePath) {
    // Outside the photo folder, reached through "..".
    const QString outside = writeJpeg(documents->path() + QLatin1Char('/') + kBefore + ".jpg");
    const QString dotted = documents->progressPhotosPath() + QStringLiteral("/../") + kBefore + ".jpg";
    // A link inside the folder to a file outside it.
    const QString link = documents->progressPhotosPath() + QLatin1Char('/') + kAfter + ".jpg";
    ASSERT_TRUE(QFile::link(outside, link));
    const QString missing = documents->progressPhotosPath() + "/0e6e2c8a-9a8f-4b1e-9d59-3b9a8e7f0c11.jpg";
    const QString inside = photo("2c5ea4c0-4067-11e9-8bad-9b1deb4d3b7d");

    const struct {
        const char *name;
        QString before, after;
        bool showBefore, showAfter;
    } cases[] = {
        {"DotDotOutside", dotted, inside, false, true},
        {"LinkPointingOutside", inside, link, true, false},
        {"MissingFileOnlyTheNewer", missing, inside, false, true},
        {"Neither", missing, dotted, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        Json result = j(R"({"mode":"compare","after_date":"2025-03-01"})");
        result["before_photo_path"] = c.before.toStdString();
        result["after_photo_path"] = c.after.toStdString();
        const auto p = present(result);
        EXPECT_EQ(p.showBefore, c.showBefore);
        EXPECT_EQ(p.showAfter, c.showAfter);
        EXPECT_EQ(p.comparePhotoCount, int(c.showBefore) + int(c.showAfter));
        EXPECT_EQ(p.dateLine, QStringLiteral("? → 2025-03-01"));
        const int refused = int(!c.showBefore) + int(!c.showAfter);
        ASSERT_EQ(logs.size(), refused) << logs.join('\n').toStdString();
        for (const QString &line : logs) {
            EXPECT_TRUE(line.contains(QStringLiteral("\"before_photo_path\"")) || line.contains(QStringLiteral("\"after_photo_path\"")));
            EXPECT_FALSE(line.contains(dir.path())) << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String(kBefore))) << line.toStdString();
        }
    }
}

TEST_F(PhotoFiles, SingleModeDateLineAndPhoto) {
    Json result = j(R"({"mode":"single","pose":"side","date_analyzed":"2025-02-14","photo_count_same_pose":0,"analysis_text":"Good posture."})");
    result["photo_path"] = photo(kBefore).toStdString();
    const auto zero = present(result);
    EXPECT_FALSE(zero.compare);
    EXPECT_EQ(zero.accent, card_look::blue);
    EXPECT_EQ(zero.title, l().cardPhotoAnalysis());
    EXPECT_EQ(zero.dateLine, QStringLiteral("2025-02-14"));
    EXPECT_TRUE(zero.showPhoto);
    EXPECT_FALSE(zero.showBefore);

    result["photo_count_same_pose"] = 3;
    result["photo_path"] = "relative/" + std::string(kBefore) + ".jpg";
    const auto three = present(result);
    EXPECT_EQ(three.dateLine, QStringLiteral("2025-02-14 · ") + l().cardPhotosOfPose(3));
    EXPECT_FALSE(three.showPhoto);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0].contains(QStringLiteral("\"photo_path\"")));

    // Without a documents folder no photo shows.
    result["photo_path"] = photo(kAfter).toStdString();
    const PhotoVisualAnalysisCardPresenter nowhere(*PhotoVisualAnalysisCardData::fromToolResult(result), nullptr);
    EXPECT_FALSE(nowhere.showPhoto);
}

TEST(PhotoVisualRecord, ReadsAndTypeErrors) {
    const auto d = PhotoVisualAnalysisCardData::fromToolResult(j(R"({})"));
    EXPECT_TRUE(d->hasPhotos);
    EXPECT_EQ(d->mode, QStringLiteral("single"));
    EXPECT_FALSE(d->comparisonSpanDays);
    // Without photos nothing but the message is read.
    EXPECT_NO_THROW(PhotoVisualAnalysisCardData::fromToolResult(j(R"({"has_photos":false,"mode":7})")));
    for (const char *bad : {R"({"has_photos":"no"})", R"({"photo_path":5})", R"({"comparison_span_days":"50"})",
                            R"({"has_photos":false,"message":["x"]})"}) {
        EXPECT_THROW(PhotoVisualAnalysisCardData::fromToolResult(j(bad)), CardTypeError) << bad;
    }
}

}  // namespace photo_card_presenters_test
