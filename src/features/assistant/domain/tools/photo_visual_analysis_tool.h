#pragma once

// analyze_photo_visually: a second model call looks at the user's progress
// photos, one photo with the measurements taken around its date, or the
// oldest and newest photo of one pose side by side. A photo file is opened
// only when its recorded path passes the documents folder's photo-file check
// and the file is at most 20 MB. Never throws: a failure is an error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace korvella {

class BodyTrackingServiceProtocol;
class DocumentsFolder;
class PhotoAnalysisServiceProtocol;
class RemoteValuesServiceProtocol;
class ToolArguments;
class UserServiceProtocol;

class AnalyzePhotoVisuallyTool {
public:
    AnalyzePhotoVisuallyTool() = delete;

    static constexpr qint64 kMaxPhotoBytes = 20LL * 1024 * 1024;

    struct Arguments {
        QString mode = QStringLiteral("single");
        QString pose = QStringLiteral("latest");
        QString photoSelection = QStringLiteral("latest");
    };
    static Arguments readArguments(ToolArguments &arguments);

    static QCoro::Task<Json> execute(Json arguments, BodyTrackingServiceProtocol &body, UserServiceProtocol &users,
                                     PhotoAnalysisServiceProtocol &analysis, const DocumentsFolder &documents);

    // The model the photo analysis uses: the remote settings' choice once
    // they are ready and fetched again (asked at every analysis).
    static QCoro::Task<QString> analysisModelName(std::shared_ptr<RemoteValuesServiceProtocol> remoteValues);

    // What was measured within 7 x 24 hours of `date` (ends excluded), or none.
    static std::optional<QString> measurementContext(const BodyTrackingServiceProtocol &body, const QDateTime &date,
                                                     const UserServiceProtocol &users);
};

}  // namespace korvella
