#include "features/body/cubit/photos/photo_import_model.h"

#include "features/alert/cubit/alert_protocol.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_capture_flow_model.h"
#include "features/body/cubit/photos/photo_capture_errors.h"
#include "features/body/cubit/photos/photo_capture_library_date.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/device/photo_library.h"
#include "platform/device/photo_picker.h"

#include <QColor>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace korvella {

PhotoBatchImportModel::PhotoBatchImportModel(Services services, QObject *parent)
    : Cubit(PhotoBatchImportState{}, parent), s_(std::move(services)), photos_(s_.photos), extractor_(s_.extractor) {
    Q_ASSERT(s_.photos && s_.haptics);
}

PhotoBatchImportModel::~PhotoBatchImportModel() {
    if (!isClosed()) close();
}

void PhotoBatchImportModel::update(const std::function<void(PhotoBatchImportState &)> &change) {
    if (isClosed()) return;
    PhotoBatchImportState next = state();
    change(next);
    emit(std::move(next));
}

void PhotoBatchImportModel::stateChanged(const PhotoBatchImportState &, const PhotoBatchImportState &after) {
    std::vector<PhotoImportTileModel::Tile> tiles;
    tiles.reserve(std::size_t(after.pickedFiles.size()));
    for (int i = 0; i < after.pickedFiles.size(); ++i) {
        const PhotoPose pose = i < int(after.poses.size()) ? after.poses[std::size_t(i)] : PhotoPose::front;
        tiles.push_back({QUrl::fromLocalFile(after.pickedFiles[i]).toString(), photo_texts::poseLetter(pose),
                         after.isSaving && i < after.savedCount});
    }
    tiles_.update(std::move(tiles), newPick_);
    newPick_ = false;
}

PhotoPose PhotoBatchImportModel::poseAt(int index) const {
    const auto &poses = state().poses;
    return index >= 0 && index < int(poses.size()) ? poses[std::size_t(index)] : PhotoPose::front;
}

void PhotoBatchImportModel::viewShown() {
    if (started_ || isClosed()) return;
    started_ = true;
    pickImages();
}

void PhotoBatchImportModel::pageClosed() {
    pageGone_ = true;
    close();
    if (!importRunning_) deleteLater();
}

void PhotoBatchImportModel::closePage() {
    if (isClosed()) return;
    if (s_.close) s_.close();
}

// ---- Pick ----

void PhotoBatchImportModel::change() {
    if (isClosed() || state().isSaving) return;
    pickImages();
}

void PhotoBatchImportModel::pickImages() {
    if (isClosed() || state().isPicking) return;
    update([](PhotoBatchImportState &s) { s.isPicking = true; });
    runGuarded(this, QStringLiteral("PhotoBatchImport.pickImages"), &PhotoBatchImportModel::pickTask);
}

GuardedTask PhotoBatchImportModel::pickTask() {
    QStringList files;
    try {
        if (!s_.picker) throw PhotoPickerError("no photo picker");
        PhotoPicker *picker = s_.picker;
        files = co_await picker->pickOriginals();
    } catch (...) {
        const QString error = photoFailureText(std::current_exception());
        KorvellaLogger::log(QStringLiteral("Photo import: the pick failed: ") + error, EKorvellaLoggerLevels::error);
        if (s_.crashReporter)
            s_.crashReporter->recordError(CrashReporterProtocol::Report{
                .exception = error, .stackTrace = {}, .fatal = false,
                .reason = QStringLiteral("PhotoBatchImport.pickImages"), .information = {}});
        if (isClosed()) co_return;
        update([](PhotoBatchImportState &s) { s.isPicking = false; });
        // Nothing to show yet: the page would wait for nothing.
        if (state().pickedFiles.isEmpty()) closePage();
        co_return;
    }
    if (isClosed()) co_return;
    // Files that are no pictures never reach the grid: the alert names them.
    QStringList refused;
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        if (isPicture(files[i])) continue;
        refused.prepend(QFileInfo(files[i]).fileName());
        files.removeAt(i);
    }
    if (!refused.isEmpty() && s_.alert) s_.alert->showAlert(Translations().error(), notAPictureText(refused));
    if (files.isEmpty()) {
        update([](PhotoBatchImportState &s) { s.isPicking = false; });
        closePage();
        co_return;
    }
    std::map<int, QDateTime> dates;
    try {
        PhotoLibrary *library = s_.library;
        if (library) {
            const PhotoLibraryAccess access = co_await library->requestAccess();
            if (isClosed()) co_return;
            if (access == PhotoLibraryAccess::full) {
                const std::vector<PhotoAsset> assets = co_await photo_library_date::newestAssets(library);
                if (isClosed()) co_return;
                for (int i = 0; i < files.size() && !assets.empty(); ++i) {
                    const QSize size = photo_library_date::pixelSizeOf(files[i]);
                    const std::optional<QDateTime> date =
                        co_await photo_library_date::matchAssetDate(library, size, assets);
                    if (isClosed()) co_return;
                    if (date) dates[i] = *date;
                }
            }
        }
    } catch (...) {
        // The dates found so far stay.
        KorvellaLogger::log(QStringLiteral("Photo import: the library dates failed: ") +
                                photoFailureText(std::current_exception()),
                            EKorvellaLoggerLevels::info);
    }
    if (isClosed()) co_return;
    newPick_ = true;
    update([&](PhotoBatchImportState &s) {
        s.pickedFiles = files;
        s.poses.assign(std::size_t(files.size()), PhotoPose::front);
        s.matchedDates = std::move(dates);
        s.savedCount = 0;
        s.isPicking = false;
        s.sheetIndex = -1;
    });
}

// ---- Poses ----

void PhotoBatchImportModel::tapTile(int index) {
    if (isClosed() || state().isSaving || index < 0 || index >= state().pickedFiles.size()) return;
    update([index](PhotoBatchImportState &s) { s.sheetIndex = index; });
}

void PhotoBatchImportModel::choosePose(int pose) {
    if (isClosed() || pose < 0 || pose > 3) return;
    const int index = state().sheetIndex;
    if (index < 0 || index >= int(state().poses.size())) return;
    update([index, pose](PhotoBatchImportState &s) {
        s.poses[std::size_t(index)] = PhotoPose(pose);
        s.sheetIndex = -1;
    });
}

void PhotoBatchImportModel::dismissSheet() {
    update([](PhotoBatchImportState &s) { s.sheetIndex = -1; });
}

void PhotoBatchImportModel::setAll(int pose) {
    if (isClosed() || state().isSaving || pose < 0 || pose > 3) return;
    s_.haptics->selectionClick();
    update([pose](PhotoBatchImportState &s) { s.poses.assign(s.poses.size(), PhotoPose(pose)); });
}

// ---- Import ----

void PhotoBatchImportModel::saveAll() {
    if (isClosed() || state().isSaving || state().pickedFiles.isEmpty() || !photos_) return;
    update([](PhotoBatchImportState &s) {
        s.isSaving = true;
        s.savedCount = 0;
        s.sheetIndex = -1;
    });
    s_.haptics->mediumImpact();
    importRunning_ = true;
    runGuarded(this, QStringLiteral("PhotoBatchImport.saveAll"), &PhotoBatchImportModel::saveTask);
}

GuardedTask PhotoBatchImportModel::saveTask() {
    // The loop's own copy: it runs to its end even when the page closes.
    const QStringList files = state().pickedFiles;
    const std::vector<PhotoPose> poses = state().poses;
    const std::map<int, QDateTime> dates = state().matchedDates;
    int stored = 0;
    bool failed = false;
    QString refusal;  // the alert's message when a file is no picture
    for (int i = 0; i < files.size(); ++i) {
        if (QFileInfo(files[i]).isReadable() && !isPicture(files[i])) {
            // Changed since the pick: the extractor would hand the file on
            // as it is, so it is refused here too.
            KorvellaLogger::log(QStringLiteral("Photo import: photo %1 of %2 is not a picture").arg(i + 1).arg(files.size()),
                                EKorvellaLoggerLevels::info);
            refusal = notAPictureText({QFileInfo(files[i]).fileName()});
            failed = true;
            break;
        }
        try {
            const ProcessedPhoto processed = co_await extractor_.processPhoto(files[i]);
            const auto matched = dates.find(i);
            // A library date only for a photo without its own EXIF date.
            const QDateTime date = matched != dates.end() && processed.dateSource != PhotoDateSource::exif
                                       ? matched->second
                                       : processed.dateTaken;
            const PhotoPose pose = i < int(poses.size()) ? poses[std::size_t(i)] : PhotoPose::front;
            ProgressPhoto photo = ProgressPhoto::create(date, processed.file, pose);
            BodyPhotosCubit *photos = photos_.data();
            if (!photos) throw std::runtime_error("the photos tab is gone");
            co_await storeProcessedPhoto(*photos, std::move(photo), processed);
        } catch (...) {
            KorvellaLogger::log(QStringLiteral("Photo import: photo %1 of %2 could not be stored: ")
                                        .arg(i + 1)
                                        .arg(files.size()) +
                                    photoFailureText(std::current_exception()),
                                EKorvellaLoggerLevels::error);
            failed = true;
            break;
        }
        stored = i + 1;
        update([stored](PhotoBatchImportState &s) { s.savedCount = stored; });
    }
    importRunning_ = false;
    if (pageGone_ || isClosed()) {
        if (pageGone_) deleteLater();
        co_return;
    }
    if (failed) {
        // The stored photos leave the grid; the rest stay as they were.
        update([stored](PhotoBatchImportState &s) {
            s.pickedFiles.erase(s.pickedFiles.begin(), s.pickedFiles.begin() + stored);
            s.poses.erase(s.poses.begin(), s.poses.begin() + stored);
            std::map<int, QDateTime> shifted;
            for (const auto &[index, date] : s.matchedDates)
                if (index >= stored) shifted[index - stored] = date;
            s.matchedDates = std::move(shifted);
            s.isSaving = false;
            s.savedCount = 0;
        });
        if (s_.alert) {
            if (refusal.isEmpty()) s_.alert->showAlert(Translations().error());
            else s_.alert->showAlert(Translations().error(), refusal);
        }
        co_return;
    }
    s_.haptics->heavyImpact();
    closePage();
}

// ---- What the view shows ----

bool PhotoBatchImportModel::isPicture(const QString &path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

QString PhotoBatchImportModel::notAPictureText(const QStringList &fileNames) {
    QStringList quoted;
    for (const QString &name : fileNames) quoted << QStringLiteral("\u201C%1\u201D").arg(name);
    return fileNames.size() == 1 ? quoted.first() + QStringLiteral(" is not a picture, so it was not imported.")
                                 : quoted.join(QStringLiteral(", ")) +
                                       QStringLiteral(" are not pictures, so they were not imported.");
}

QString PhotoBatchImportModel::titleOf(int count) {
    return QString::number(count) + (count == 1 ? QStringLiteral(" photo") : QStringLiteral(" photos")) +
           QStringLiteral(" selected");
}

QString PhotoBatchImportModel::buttonLabelOf(const PhotoBatchImportState &s) const {
    const AppLocalizations &t = Translations();
    const int total = int(s.pickedFiles.size());
    return s.isSaving ? t.savingCount(s.savedCount, total) : t.importPhotos(total);
}

QVariantList PhotoBatchImportModel::sheetOptionsOf(const PhotoBatchImportState &s) const {
    QVariantList out;
    const PhotoPose selected = s.sheetIndex >= 0 && s.sheetIndex < int(s.poses.size())
                                   ? s.poses[std::size_t(s.sheetIndex)]
                                   : PhotoPose::front;
    for (PhotoPose pose : photo_texts::kPoses) {
        out << QVariantMap{{QStringLiteral("pose"), int(pose)},
                           {QStringLiteral("label"), PhotoPoseExtension::translatedName(pose)},
                           {QStringLiteral("source"), PhotoCaptureFlowModel::guideSourceOf(pose)},
                           {QStringLiteral("selected"), s.sheetIndex >= 0 && pose == selected}};
    }
    return out;
}

QVariantList PhotoBatchImportModel::setAllChips() const {
    QVariantList out;
    for (PhotoPose pose : photo_texts::kPoses)
        out << QVariantMap{{QStringLiteral("letter"), photo_texts::poseLetter(pose)}, {QStringLiteral("pose"), int(pose)}};
    return out;
}

QVariantMap PhotoBatchImportModel::icons() const {
    return {{QStringLiteral("check"), QVariant::fromValue(photo_texts::materialIcon(0xE86C, 28))},
            {QStringLiteral("lock"), QVariant::fromValue(photo_texts::materialIcon(0xE897, 14))}};
}

QVariantMap PhotoBatchImportModel::colors() const {
    QColor storedLayer(0x4A, 0xD9, 0xA0);
    storedLayer.setAlphaF(0.4f);
    return {{QStringLiteral("background"), QColor(0x12, 0x12, 0x1E)},
            {QStringLiteral("accent"), photo_texts::accentAt(1.0)},
            {QStringLiteral("accentTint"), photo_texts::accentAt(0.15)},
            {QStringLiteral("green"), QColor(0x4A, 0xD9, 0xA0)},
            {QStringLiteral("storedLayer"), storedLayer},
            {QStringLiteral("white"), QColor(Qt::white)},
            {QStringLiteral("white40"), photo_texts::whiteAt(0.4)},
            {QStringLiteral("white60"), photo_texts::whiteAt(0.6)},
            {QStringLiteral("chip"), photo_texts::whiteAt(0.12)},
            {QStringLiteral("tile"), photo_texts::whiteAt(0.06)},
            {QStringLiteral("sheet"), QColor(0x1E, 0x21, 0x3E)},
            {QStringLiteral("clear"), QColor(0, 0, 0, 0)},
            {QStringLiteral("barrier"), QColor(0, 0, 0, 140)}};
}

}  // namespace korvella
