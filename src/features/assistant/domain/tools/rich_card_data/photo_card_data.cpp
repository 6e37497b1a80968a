#include "features/assistant/domain/tools/rich_card_data/photo_card_data.h"

#include "features/assistant/domain/tools/rich_card_data/card_reader.h"

namespace korvella {

std::shared_ptr<const PhotoAnalysisCardData> PhotoAnalysisCardData::empty() {
    static const auto record = std::make_shared<const PhotoAnalysisCardData>();
    return record;
}

std::shared_ptr<const PhotoAnalysisCardData> PhotoAnalysisCardData::fromToolResult(const Json &result) {
    const CardReader r("PhotoAnalysisCardData", result);
    if (!r.flag("has_photos")) return empty();
    auto d = std::make_shared<PhotoAnalysisCardData>();
    d->hasPhotos = true;
    d->totalPhotos = r.whole("total_photos", 0);
    d->daySpan = r.whole("day_span", 0);
    d->photosLast30Days = r.whole("photos_last_30_days", 0);
    d->hasComparisonPotential = r.flag("has_comparison_potential");
    const Json poses = r.map("pose_breakdown");
    const CardReader counts("PhotoAnalysisCardData.pose_breakdown", poses);
    for (auto it = poses.begin(); it != poses.end(); ++it) {
        const std::string &pose = it.key();
        d->poseBreakdown.emplace_back(QString::fromStdString(pose), counts.whole(pose.c_str(), 0));
    }
    return d;
}

std::shared_ptr<const PhotoVisualAnalysisCardData> PhotoVisualAnalysisCardData::fromToolResult(const Json &result) {
    const CardReader r("PhotoVisualAnalysisCardData", result);
    auto d = std::make_shared<PhotoVisualAnalysisCardData>();
    d->hasPhotos = r.flag("has_photos", true);
    if (!d->hasPhotos) {
        d->analysisText = r.text("message", QString());
        return d;
    }
    d->mode = r.text("mode", QStringLiteral("single"));
    d->pose = r.text("pose", QString());
    d->analysisText = r.text("analysis_text", QString());
    d->dateAnalyzed = r.text("date_analyzed");
    d->beforeDate = r.text("before_date");
    d->afterDate = r.text("after_date");
    d->comparisonSpanDays = r.whole("comparison_span_days");
    d->photoCountSamePose = r.whole("photo_count_same_pose", 0);
    d->photoPath = r.text("photo_path");
    d->beforePhotoPath = r.text("before_photo_path");
    d->afterPhotoPath = r.text("after_photo_path");
    return d;
}

}  // namespace korvella
