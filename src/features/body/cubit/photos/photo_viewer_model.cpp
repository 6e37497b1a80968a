#include "features/body/cubit/photos/photo_viewer_model.h"

#include "core/date_pattern_formatter.h"
#include "core/korvella_logger.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "l10n/translations.h"
#include "navigation/route_args_body.h"
#include "platform/apple/haptics.h"
#include "ui/adaptive_dialog.h"

#include <QLoggingCategory>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcPhotoViewer, "photos/viewer")

const QString kConfirmed = QStringLiteral("true");
const QString kCancelled = QStringLiteral("false");

// Shade 300 of the red palette.
QColor viewerRed300() { return QColor(0xE5, 0x73, 0x73); }

}  // namespace

PhotoViewerModel::PhotoViewerModel(ProgressPhoto photo, std::vector<ProgressPhoto> photos, BodyPhotosCubit *photosCubit,
                                   Services services, QObject *parent)
    : QObject(parent), photos_(std::move(photos)), cubit_(photosCubit), services_(std::move(services)) {
    if (!services_.haptics) throw std::invalid_argument("PhotoViewerModel needs haptics");
    const auto found = std::find_if(photos_.begin(), photos_.end(), [&](const ProgressPhoto &p) { return p.id == photo.id; });
    index_ = found == photos_.end() ? 0 : int(found - photos_.begin());
    pages_.sync(photos_, progressPhotoAddressFor);
}

PhotoViewerModel::~PhotoViewerModel() = default;

const ProgressPhoto *PhotoViewerModel::current() const {
    if (index_ < 0 || index_ >= int(photos_.size())) return nullptr;
    return &photos_[std::size_t(index_)];
}

QString PhotoViewerModel::counterText() const {
    return QString::number(index_ + 1) + QLatin1Char('/') + QString::number(photos_.size());
}

bool PhotoViewerModel::showPanel() const { return controls_ && current() != nullptr; }

QString PhotoViewerModel::dateText() const {
    const ProgressPhoto *p = current();
    return p ? formatDateWithPattern(p->dateTaken, QStringLiteral("MMMM d, yyyy"), QStringLiteral("en_US")) : QString();
}

QString PhotoViewerModel::poseText() const {
    const ProgressPhoto *p = current();
    return p ? PhotoPoseExtension::translatedName(p->pose) : QString();
}

QString PhotoViewerModel::notesText() const {
    const ProgressPhoto *p = current();
    return p && p->notes ? *p->notes : QString();
}

QStringList PhotoViewerModel::chips() const {
    const ProgressPhoto *p = current();
    if (!p || !cubit_) return {};
    const UnitSystem units = services_.unitSystem ? services_.unitSystem() : UnitSystem::metric;
    QStringList out;
    for (const MeasurementEntry &entry : cubit_->nearbyMeasurements(p->dateTaken))
        out << BodyMeasurementTypeExtension::translatedName(entry.type) + QStringLiteral(": ") +
                   entry.displayString(units);
    return out;
}

QVariantMap PhotoViewerModel::icons() const {
    return {{QStringLiteral("close"), QVariant::fromValue(photo_texts::materialIcon(0xE5CD, 26))},
            {QStringLiteral("annotate"), QVariant::fromValue(photo_texts::materialIcon(0xE746, 24))},
            {QStringLiteral("edit"), QVariant::fromValue(photo_texts::materialIcon(0xE437, 24))},
            {QStringLiteral("trash"), QVariant::fromValue(photo_texts::materialIcon(0xE872, 24))},
            {QStringLiteral("brokenImage"), QVariant::fromValue(photo_texts::materialIcon(0xE3AD, 64))}};
}

QVariantMap PhotoViewerModel::colors() const {
    return {{QStringLiteral("background"), QColor(Qt::black)},
            {QStringLiteral("white"), QColor(Qt::white)},
            {QStringLiteral("pose"), photo_texts::whiteAt(0.6)},
            {QStringLiteral("notes"), photo_texts::whiteAt(0.5)},
            {QStringLiteral("brokenImage"), photo_texts::whiteAt(0.3)},
            {QStringLiteral("trash"), viewerRed300()},
            {QStringLiteral("chip"), photo_texts::whiteAt(0.15)},
            {QStringLiteral("chipText"), photo_texts::whiteAt(0.9)},
            {QStringLiteral("shade"), QColor(0, 0, 0, int(0.7 * 255))},
            {QStringLiteral("clear"), QColor(0, 0, 0, 0)}};
}

void PhotoViewerModel::setIndex(int index) {
    if (index == index_) return;
    index_ = index;
    Q_EMIT currentIndexChanged();
    Q_EMIT currentChanged();
}

void PhotoViewerModel::setCurrentIndex(int index) {
    if (index < 0 || index >= int(photos_.size())) return;
    setIndex(index);
}

void PhotoViewerModel::toggleControls() {
    controls_ = !controls_;
    Q_EMIT controlsVisibleChanged();
    Q_EMIT currentChanged();
}

void PhotoViewerModel::close() {
    if (services_.close) services_.close();
}

ZoomController *PhotoViewerModel::zoomFor(const QString &id) {
    auto &zoom = zooms_[id];
    // Parented, so QML never takes it over.
    if (!zoom) zoom = std::make_unique<ZoomController>(this, 1.0, kZoomLimit);
    return zoom.get();
}

void PhotoViewerModel::annotate() {
    const ProgressPhoto *p = current();
    if (!p) return;
    services_.haptics->selectionClick();
    if (services_.push) services_.push(router::makeRoute(router::PhotoAnnotationRouteArgs{.photo = *p}));
}

void PhotoViewerModel::editPhoto() {
    const ProgressPhoto *p = current();
    if (!p || !services_.push) return;
    QPointer<PhotoViewerModel> self(this);
    const QString id = p->id;
    services_.push(router::makeRoute(router::PhotoEditRouteArgs{.photo = *p, .onSaved = [self, id] {
                                                                    if (self) self->photoSaved(id);
                                                                }}));
}

void PhotoViewerModel::photoSaved(const QString &id) {
    if (cubit_) cubit_->photoFileChanged(id);
    pages_.refreshImage(id, progressPhotoAddressFor);
    Q_EMIT currentChanged();
}

void PhotoViewerModel::deletePhoto() {
    const ProgressPhoto *p = current();
    if (!p || deleting_) return;
    runGuarded(this, QStringLiteral("PhotoViewerModel.deletePhoto"), &PhotoViewerModel::deleteFlow, ProgressPhoto(*p));
}

GuardedTask PhotoViewerModel::deleteFlow(ProgressPhoto photo) {
    deleting_ = true;
    try {
        AdaptiveDialogPresenterProtocol *dialogs = services_.dialogs ? services_.dialogs() : nullptr;
        if (!dialogs) throw std::runtime_error("no dialog presenter");
        const AppLocalizations &t = Translations();
        AdaptiveDialogRequest request;
        request.title = t.deletePhoto();
        request.message = t.photoWillBeDeleted();
        request.actions = {AdaptiveDialogAction{.label = t.cancel(), .value = kCancelled},
                           AdaptiveDialogAction{.label = t.delete_(), .value = kConfirmed, .isDestructive = true}};
        request.barrierDismissible = true;
        request.backgroundColor = QColor(0x2A, 0x2D, 0x4E);
        request.titleColor = QColor(Qt::white);
        request.messageColor = photo_texts::whiteAt(0.7);
        request.destructiveColor = viewerRed300();
        auto asking = dialogs->showAdaptiveDialog(std::move(request));
        const std::optional<QString> answer = co_await std::move(asking);
        if (answer == kConfirmed && shown_ && cubit_) {
            auto deleting = cubit_->deletePhoto(photo.id);
            co_await std::move(deleting);
            if (shown_) {
                // The list is the viewer's own copy: the deleted photo leaves it here.
                const auto gone = std::find_if(photos_.begin(), photos_.end(),
                                               [&](const ProgressPhoto &p) { return p.id == photo.id; });
                if (gone != photos_.end()) photos_.erase(gone);
                pages_.sync(photos_, progressPhotoAddressFor);
                zooms_.erase(photo.id);
                if (photos_.size() > 1) {
                    const int last = int(photos_.size()) - 1;
                    if (index_ > last) setIndex(last);
                    Q_EMIT currentChanged();
                } else {
                    close();
                }
            }
        }
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcPhotoViewer(), QStringLiteral("photo delete failed: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
    }
    deleting_ = false;
    Q_EMIT deleteFinished();
}

void PhotoViewerModel::pageHidden() { shown_ = false; }

}  // namespace korvella
