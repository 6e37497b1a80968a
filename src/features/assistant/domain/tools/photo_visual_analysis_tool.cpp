#include "features/assistant/domain/tools/photo_visual_analysis_tool.h"

#include "domain/body/body_tracking_records.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/fixed_text.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "features/body/domain/photo_analysis_service_protocol.h"
#include "platform/device/documents_folder.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/remote_values/remote_values_service.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace korvella {

namespace photo_visual_analysis_tool_impl {
namespace {

constexpr qint64 kPhotoDayMSecs = 24LL * 60 * 60 * 1000;

std::string photoDate(const ProgressPhoto &photo) {
    return isoDate(photo.dateTaken.toLocalTime().date()).toStdString();
}

QString poseName(PhotoPose pose) { return PhotoPoseExtension::storedKey(pose); }

// The poses the photos have, each once, in the order they first appear.
QString availablePoses(const std::vector<ProgressPhoto> &photos) {
    QStringList names;
    for (const ProgressPhoto &photo : photos) {
        const QString name = poseName(photo.pose);
        if (!names.contains(name)) names << name;
    }
    return names.join(QStringLiteral(", "));
}

// The photo's bytes when its recorded path passes the photo-file check and the
// file is at most 20 MB; none otherwise (logged with the photo's id only: the
// path came from a synced record).
std::optional<QByteArray> readPhoto(const ProgressPhoto &photo, const DocumentsFolder &documents) {
    const std::optional<QString> file = documents.progressPhotoFile(photo.localPath);
    auto refuse = [&](const char *why) -> std::optional<QByteArray> {
        KorvellaLogger::log(QStringLiteral("AnalyzePhotoVisuallyTool: photo ") + photo.id +
                                QStringLiteral(" not read (") + QLatin1String(why) + QLatin1Char(')'),
                            EKorvellaLoggerLevels::warning);
        return std::nullopt;
    };
    if (!file) return refuse("not a progress photo file");
    if (QFileInfo(*file).size() > AnalyzePhotoVisuallyTool::kMaxPhotoBytes) return refuse("larger than 20 MB");
    QFile reader(*file);
    if (!reader.open(QIODevice::ReadOnly)) return refuse("cannot be opened");
    QByteArray bytes = reader.read(AnalyzePhotoVisuallyTool::kMaxPhotoBytes + 1);
    if (bytes.size() > AnalyzePhotoVisuallyTool::kMaxPhotoBytes) return refuse("larger than 20 MB");
    return bytes;
}

Json noPhotos() {
    Json result = toolSuccess();
    result["has_photos"] = false;
    result["message"] = "No progress photos found. The user hasn't taken any progress photos yet.";
    result["suggestion"] =
        "Encourage them to start taking progress photos in the Body tab to visually track their transformation.";
    return result;
}

}  // namespace
}  // namespace photo_visual_analysis_tool_impl

using namespace photo_visual_analysis_tool_impl;

QCoro::Task<QString> AnalyzePhotoVisuallyTool::analysisModelName(
    std::shared_ptr<RemoteValuesServiceProtocol> remoteValues) {
    co_await remoteValues->ready();
    co_await remoteValues->fetchCloudValues();
    co_return GeminiModelSelector::fromRemoteValues(*remoteValues);
}

AnalyzePhotoVisuallyTool::Arguments AnalyzePhotoVisuallyTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto mode = arguments.text("mode")) out.mode = *mode;
    if (auto pose = arguments.text("pose")) out.pose = *pose;
    if (auto selection = arguments.text("photo_selection")) out.photoSelection = *selection;
    return out;
}

std::optional<QString> AnalyzePhotoVisuallyTool::measurementContext(const BodyTrackingServiceProtocol &body,
                                                                    const QDateTime &date,
                                                                    const UserServiceProtocol &users) {
    const auto user = users.currentUser();
    const UnitSystem system = user ? user->unitSystem() : UnitSystem::metric;
    const QDateTime from = date.addMSecs(-7 * kPhotoDayMSecs);
    const QDateTime to = date.addMSecs(7 * kPhotoDayMSecs);
    const auto inWindow = [&](const QDateTime &moment) { return moment > from && moment < to; };
    QStringList lines;
    for (BodyMeasurementType type : EnumTraits<BodyMeasurementType>::values) {
        for (const MeasurementEntry &entry : body.entriesForType(type)) {  // newest first
            if (!inWindow(entry.dateAdded)) continue;
            const QString unit = type == BodyMeasurementType::bodyFatPercentage ? QStringLiteral("%")
                                 : system == UnitSystem::imperial               ? QStringLiteral("in")
                                                                                : QStringLiteral("cm");
            lines << BodyMeasurementTypeExtension::storedKey(type) + QStringLiteral(": ") +
                         fixedDecimals(entry.displayValue(system), 1) + unit;
            break;
        }
    }
    if (user && user->bodyMetrics) {
        TrackedValuePtr last;
        for (const TrackedValuePtr &entry : user->bodyMetrics->weightHistory) {
            if (entry && entry->dateAdded.isValid() && inWindow(entry->dateAdded.dateTime())) last = entry;
        }
        if (last) {
            if (const std::optional<double> value = last->returnValue(system)) {
                lines << QStringLiteral("Weight: ") + fixedDecimals(*value, 1) + QLatin1Char(' ') +
                             (system == UnitSystem::imperial ? QStringLiteral("lb") : QStringLiteral("kg"));
            }
        }
    }
    if (lines.isEmpty()) return std::nullopt;
    return QStringLiteral("Measurements around this date:\n") + lines.join(QLatin1Char('\n'));
}

QCoro::Task<Json> AnalyzePhotoVisuallyTool::execute(Json arguments, BodyTrackingServiceProtocol &body,
                                                    UserServiceProtocol &users, PhotoAnalysisServiceProtocol &analysis,
                                                    const DocumentsFolder &documents) {
    try {
        ToolArguments reader(arguments, "analyze_photo_visually");
        const Arguments args = readArguments(reader);
        const std::vector<ProgressPhoto> photos = body.photos();  // newest first
        if (photos.empty()) co_return noPhotos();

        std::optional<PhotoPose> pose;
        if (args.pose != QLatin1String("latest")) {
            pose = PhotoPoseExtension::fromStoredKey(args.pose);
            if (!pose) {
                co_return toolError(QStringLiteral("Unknown pose \"") + args.pose +
                                    QStringLiteral("\". Available poses: ") + availablePoses(photos) +
                                    QLatin1Char('.'));
            }
        }
        std::vector<ProgressPhoto> candidates = pose ? body.photosForPose(*pose) : photos;
        if (pose && candidates.empty()) {
            co_return toolError(QStringLiteral("No photos found for the \"") + poseName(*pose) +
                                QStringLiteral("\" pose. Available poses: ") + availablePoses(photos) +
                                QLatin1Char('.'));
        }

        if (args.mode == QLatin1String("compare")) {
            if (!pose) {
                pose = photos.front().pose;
                candidates = body.photosForPose(*pose);
            }
            if (candidates.size() < 2) {
                co_return toolError(
                    QStringLiteral("Need at least 2 photos of the same pose for comparison. Only found ") +
                    QString::number(candidates.size()) + QStringLiteral(" \"") + poseName(*pose) +
                    QStringLiteral("\" photo(s). Try single mode instead."));
            }
            const ProgressPhoto after = candidates.front();
            const ProgressPhoto before = candidates.back();
            std::optional<QByteArray> afterBytes = readPhoto(after, documents);
            std::optional<QByteArray> beforeBytes = readPhoto(before, documents);
            if (!afterBytes || !beforeBytes) {
                co_return toolError(QStringLiteral("One or both photo files not found on device."));
            }
            const QString text = co_await analysis.compare(std::move(*beforeBytes), before.dateTaken,
                                                           std::move(*afterBytes), after.dateTaken, poseName(*pose));
            Json result = toolSuccess();
            result["mode"] = "compare";
            result["pose"] = poseName(*pose).toStdString();
            result["analysis_text"] = text.toStdString();
            result["before_date"] = photoDate(before);
            result["after_date"] = photoDate(after);
            result["comparison_span_days"] = before.dateTaken.msecsTo(after.dateTaken) / kPhotoDayMSecs;
            result["before_photo_path"] = before.localPath.toStdString();
            result["after_photo_path"] = after.localPath.toStdString();
            co_return result;
        }

        // Single: the oldest or the newest candidate. With "latest" the pose
        // named is the chosen photo's own.
        const ProgressPhoto photo =
            args.photoSelection == QLatin1String("oldest") ? candidates.back() : candidates.front();
        const QString named = poseName(pose.value_or(photo.pose));
        std::optional<QByteArray> bytes = readPhoto(photo, documents);
        if (!bytes) {
            co_return toolError(QStringLiteral(
                "Photo file not found on device. The photo may have been deleted from the file system."));
        }
        std::optional<QString> context = measurementContext(body, photo.dateTaken, users);
        const QString text =
            co_await analysis.analyzeSingle(std::move(*bytes), photo.dateTaken, named, std::move(context));
        Json result = toolSuccess();
        result["mode"] = "single";
        result["pose"] = named.toStdString();
        result["analysis_text"] = text.toStdString();
        result["date_analyzed"] = photoDate(photo);
        result["photo_count_same_pose"] = (long long)candidates.size();
        result["photo_path"] = photo.localPath.toStdString();
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to analyze photo: "), std::current_exception());
    }
}

}  // namespace korvella
