#include "features/assistant/domain/tools/progress_photo_tools.h"

#include "domain/body/body_tracking_records.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/body/body_tracking_service_protocol.h"

namespace korvella {

QCoro::Task<Json> AnalyzeProgressPhotosTool::execute(BodyTrackingServiceProtocol &body) {
    try {
        const std::vector<ProgressPhoto> &photos = body.photos();  // newest first
        if (photos.empty()) {
            Json result = toolSuccess();
            result["has_photos"] = false;
            result["message"] = "No progress photos found. The user hasn't taken any progress photos yet.";
            result["suggestion"] = "Encourage them to start taking progress photos to visually track their "
                                   "transformation. Recommend taking front, side, and back poses for comprehensive "
                                   "tracking.";
            co_return result;
        }
        constexpr qint64 kDay = 24 * 60 * 60;
        const auto dateOf = [](const ProgressPhoto &photo) {
            return isoDate(photo.dateTaken.toLocalTime().date()).toStdString();
        };
        const QDateTime monthAgo = appClock().now().addSecs(-30 * kDay);
        long long recent = 0;
        long long withNotes = 0;
        for (const ProgressPhoto &photo : photos) {
            if (photo.dateTaken > monthAgo) ++recent;
            if (photo.notes) ++withNotes;
        }
        Json breakdown = Json::object();
        Json latest = Json::object();
        Json oldest = Json::object();
        for (PhotoPose pose : EnumTraits<PhotoPose>::values) {
            const std::vector<ProgressPhoto> ofPose = body.photosForPose(pose);
            if (ofPose.empty()) continue;
            const std::string name = PhotoPoseExtension::storedKey(pose).toStdString();
            breakdown[name] = ofPose.size();
            latest[name] = dateOf(ofPose.front());
            oldest[name] = dateOf(ofPose.back());
        }
        const long long span = photos.back().dateTaken.secsTo(photos.front().dateTaken) / kDay;
        Json result = toolSuccess();
        result["has_photos"] = true;
        result["total_photos"] = photos.size();
        result["day_span"] = span;
        result["photos_last_30_days"] = recent;
        result["photos_with_notes"] = withNotes;
        result["oldest_photo_date"] = dateOf(photos.back());
        result["newest_photo_date"] = dateOf(photos.front());
        result["pose_breakdown"] = std::move(breakdown);
        result["pose_latest_dates"] = std::move(latest);
        result["pose_oldest_dates"] = std::move(oldest);
        result["has_comparison_potential"] = span >= 14 && photos.size() >= 2;
        result["tip"] = "For AI visual analysis, call analyze_photo_visually with the desired pose and mode.";
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to analyze progress photos: "), std::current_exception());
    }
}

}  // namespace korvella
