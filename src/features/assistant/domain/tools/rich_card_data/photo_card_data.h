#pragma once

// The records of the progress photo cards: the photo statistics and the
// visual analysis of one photo or of a before-and-after pair. Built once
// from a tool's whole result map; a value of another kind throws
// CardTypeError.

#include "core/json.h"
#include "features/assistant/domain/gemini/rich_card_factory_protocol.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class PhotoAnalysisCardData : public RichCardData {
public:
    // Without "has_photos" true: the one constant empty record, read no further.
    static std::shared_ptr<const PhotoAnalysisCardData> fromToolResult(const Json &result);
    static std::shared_ptr<const PhotoAnalysisCardData> empty();
    QString factory() const override { return QStringLiteral("PhotoAnalysisCardData.fromToolResult"); }

    bool hasPhotos = false;
    qint64 totalPhotos = 0;
    qint64 daySpan = 0;
    qint64 photosLast30Days = 0;
    bool hasComparisonPotential = false;
    // Photos per pose value name, in the result's order (null counts 0).
    std::vector<std::pair<QString, qint64>> poseBreakdown;
};

class PhotoVisualAnalysisCardData : public RichCardData {
public:
    // "has_photos" false reads only "message" (into analysisText).
    static std::shared_ptr<const PhotoVisualAnalysisCardData> fromToolResult(const Json &result);
    QString factory() const override { return QStringLiteral("PhotoVisualAnalysisCardData.fromToolResult"); }

    bool hasPhotos = true;
    QString mode = QStringLiteral("single");
    QString pose;
    QString analysisText;
    std::optional<QString> dateAnalyzed;
    std::optional<QString> beforeDate;
    std::optional<QString> afterDate;
    std::optional<qint64> comparisonSpanDays;
    qint64 photoCountSamePose = 0;
    // Paths as the result recorded them: checked before any file is opened.
    std::optional<QString> photoPath;
    std::optional<QString> beforePhotoPath;
    std::optional<QString> afterPhotoPath;
};

}  // namespace korvella
