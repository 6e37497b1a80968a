#include "features/assistant/view/feed/answer/cards/photo_card_presenters.h"

#include "core/korvella_logger.h"
#include "features/assistant/view/feed/answer/cards/body_card_presenters.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "l10n/translations.h"
#include "platform/device/documents_folder.h"

#include <QVariantMap>

namespace korvella {

namespace {
constexpr char32_t kCamera = 0xE412;
constexpr char32_t kSparkles = 0xE65F;

// The file URL of a recorded photo path that the documents folder's check
// accepts; empty for none. A refused path is logged by its field, never by
// its value (it may name the user's files).
QUrl checkedPhoto(const std::optional<QString> &path, const DocumentsFolder *documents, const char *field) {
    if (!path) return {};
    if (documents) {
        if (const std::optional<QString> file = documents->progressPhotoFile(*path)) return QUrl::fromLocalFile(*file);
    }
    KorvellaLogger::log(QStringLiteral("PhotoVisualAnalysisCardPresenter: \"%1\" names no progress photo file; its place stays empty")
                            .arg(QLatin1String(field)),
                        EKorvellaLoggerLevels::warning);
    return {};
}
}  // namespace

PhotoAnalysisCardPresenter::PhotoAnalysisCardPresenter(const PhotoAnalysisCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("PhotoAnalysisCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    hasPhotos = d.hasPhotos;
    emptyIcon = card_look::icon(kCamera, 20);
    emptyTitle = l.cardNoProgressPhotos();
    emptyMessage = l.cardStartTrackingPhotos();
    headerIcon = card_look::icon(kSparkles, 20);
    title = l.cardPhotoProgress();
    pillText = l.cardPhotosCount(d.totalPhotos);
    const auto stat = [](const QString &label, const QString &value) {
        return QVariantMap{{QStringLiteral("icon"), QVariant::fromValue(IconGlyph{})},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("value"), value}};
    };
    stats << stat(l.cardTimeSpan(), l.cardDaysCount(d.daySpan))
          << stat(l.cardLast30d(), card_look::wholeText(d.photosLast30Days));
    if (d.hasComparisonPotential) stats << stat(l.cardCompare(), l.cardReady());
    showPoses = !d.poseBreakdown.empty();
    for (const auto &[pose, count] : d.poseBreakdown) {
        poseChips << capitalisedName(pose) + QStringLiteral(": ") + card_look::wholeText(count);
    }
}

PhotoVisualAnalysisCardPresenter::PhotoVisualAnalysisCardPresenter(const PhotoVisualAnalysisCardData &d,
                                                                   const DocumentsFolder *documents, QObject *parent)
    : RichCardPresenter(QStringLiteral("PhotoVisualAnalysisCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    hasPhotos = d.hasPhotos;
    emptyIcon = card_look::icon(kCamera, 20);
    emptyTitle = l.cardNoProgressPhotos();
    emptyMessage = d.analysisText.isEmpty() ? l.cardStartTrackingPhotosAI() : d.analysisText;
    if (!hasPhotos) return;

    compare = d.mode == QLatin1String("compare");
    accent = compare ? card_look::mint : card_look::blue;
    headerIcon = card_look::icon(kSparkles, 20);
    title = compare ? l.cardPhotoComparison() : l.cardPhotoAnalysis();
    showPose = !d.pose.isEmpty();
    poseText = capitalisedName(d.pose);
    if (compare) {
        dateLine = d.beforeDate.value_or(QStringLiteral("?")) + QStringLiteral(" → ") + d.afterDate.value_or(QStringLiteral("?"));
        if (d.comparisonSpanDays) dateLine += QStringLiteral(" (") + card_look::wholeText(*d.comparisonSpanDays) + QStringLiteral(" days)");
        beforeSource = checkedPhoto(d.beforePhotoPath, documents, "before_photo_path");
        afterSource = checkedPhoto(d.afterPhotoPath, documents, "after_photo_path");
        showBefore = !beforeSource.isEmpty();
        showAfter = !afterSource.isEmpty();
        comparePhotoCount = int(showBefore) + int(showAfter);
        beforeCaption = l.cardBefore();
        afterCaption = l.cardAfter();
    } else {
        dateLine = d.dateAnalyzed.value_or(QString());
        if (d.photoCountSamePose >= 1) dateLine += QStringLiteral(" · ") + l.cardPhotosOfPose(d.photoCountSamePose);
        photoSource = checkedPhoto(d.photoPath, documents, "photo_path");
        showPhoto = !photoSource.isEmpty();
    }
    analysisText = d.analysisText;
}

}  // namespace korvella
