#pragma once

// analyze_progress_photos: statistics of the user's progress photos (counts
// per pose, dates, whether a before-and-after comparison is possible)
// without looking at any image. Never throws: a failure is an error result.

#include "core/json.h"

#include <qcoro/qcorotask.h>

namespace korvella {

class BodyTrackingServiceProtocol;

class AnalyzeProgressPhotosTool {
public:
    AnalyzeProgressPhotosTool() = delete;
    static QCoro::Task<Json> execute(BodyTrackingServiceProtocol &body);
};

}  // namespace korvella
