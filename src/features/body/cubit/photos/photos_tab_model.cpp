#include "features/body/cubit/photos/photos_tab_model.h"

#include "features/body/cubit/photos/photo_texts.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "l10n/translations.h"
#include "navigation/route_args_body.h"
#include "platform/apple/haptics.h"

#include <algorithm>
#include <stdexcept>

namespace korvella {

PhotosTabModel::PhotosTabModel(BodyPhotosCubit &cubit, Services services, QObject *parent)
    : QObject(parent), cubit_(cubit), services_(std::move(services)) {
    if (!services_.haptics) throw std::invalid_argument("PhotosTabModel needs haptics");
    const auto has = [this](const char *route) { return services_.hasPage && services_.hasPage(QLatin1String(route)); };
    captureEnabled_ = has("PhotoCaptureFlowRoute");
    importEnabled_ = has("PhotoBatchImportRoute");
    viewerEnabled_ = has("PhotoViewerRoute");
    connect(&cubit_, &CubitBase::stateUpdated, this, &PhotosTabModel::refresh);
    refresh();
}

void PhotosTabModel::refresh() {
    const BodyPhotosState &s = state();
    const QString first = s.compareFirst ? s.compareFirst->id : QString();
    const QString second = s.compareSecond ? s.compareSecond->id : QString();
    timeline_.setRows(photo_timeline::build(
        s.filteredPhotos.items(), [this](const ProgressPhoto &p) { return cubit_.imageSource(p.id); }, first, second));
    Q_EMIT changed();
}

bool PhotosTabModel::showTimelapseButton() const {
    return state().allPhotos.size() >= 3 && state().filteredPhotos.size() >= 2;
}

QVariantMap PhotosTabModel::slotFor(const QString &label, const std::optional<ProgressPhoto> &photo) const {
    return {
        {QStringLiteral("label"), label},
        {QStringLiteral("emptyText"), Translations().selectLabel(label)},
        {QStringLiteral("filled"), photo.has_value()},
        {QStringLiteral("imageSource"), photo ? cubit_.imageSource(photo->id) : QString()},
        {QStringLiteral("hasFile"), photo ? cubit_.hasFile(photo->id) : false},
    };
}

QVariantMap PhotosTabModel::beforeSlot() const { return slotFor(Translations().before(), state().compareFirst); }
QVariantMap PhotosTabModel::afterSlot() const { return slotFor(Translations().after(), state().compareSecond); }

QString PhotosTabModel::apartText() const {
    if (!showCompareResult()) return QString();
    return photo_texts::apartText(photo_texts::daysApart(state().compareFirst->dateTaken, state().compareSecond->dateTaken),
                                  Translations());
}

QVariantList PhotosTabModel::filterChips() const {
    const BodyPhotosState &s = state();
    QVariantList chips;
    chips.append(QVariantMap{{QStringLiteral("label"), Translations().all()},
                             {QStringLiteral("count"), int(s.allPhotos.size())},
                             {QStringLiteral("selected"), !s.selectedPose.has_value()},
                             {QStringLiteral("pose"), -1}});
    for (std::size_t i = 0; i < photo_texts::kPoses.size(); ++i) {
        const auto found = s.poseCounts.find(photo_texts::kPoses[i]);
        chips.append(QVariantMap{{QStringLiteral("label"), PhotoPoseExtension::translatedName(photo_texts::kPoses[i])},
                                 {QStringLiteral("count"), found != s.poseCounts.end() ? found->second : 0},
                                 {QStringLiteral("selected"), s.selectedPose == photo_texts::kPoses[i]},
                                 {QStringLiteral("pose"), int(i)}});
    }
    return chips;
}

QString PhotosTabModel::previewImage() const {
    const auto user = services_.users ? services_.users->currentUser() : nullptr;
    const bool female = user && user->bodyMetrics && user->bodyMetrics->gender == UserGender::female;
    return female ? QStringLiteral("assets/images/photos/transformation_preview_female.webp")
                  : QStringLiteral("assets/images/photos/transformation_preview.webp");
}

QVariantMap PhotosTabModel::icons() const {
    return {
        {QStringLiteral("camera"), QVariant::fromValue(photo_texts::materialIcon(0xE412, 20))},
        {QStringLiteral("library"), QVariant::fromValue(photo_texts::materialIcon(0xE413, 24))},
        {QStringLiteral("grid"), QVariant::fromValue(photo_texts::materialIcon(0xE3EC, 22))},
        {QStringLiteral("timeline"), QVariant::fromValue(photo_texts::materialIcon(0xE922, 22))},
        {QStringLiteral("play"), QVariant::fromValue(photo_texts::materialIcon(0xE037, 22))},
        {QStringLiteral("brokenImage"), QVariant::fromValue(photo_texts::materialIcon(0xE3AD, 28))},
        {QStringLiteral("check"), QVariant::fromValue(photo_texts::materialIcon(0xE86C, 32))},
        {QStringLiteral("addPhoto"), QVariant::fromValue(photo_texts::materialIcon(0xE439, 22))},
        {QStringLiteral("compareArrows"), QVariant::fromValue(photo_texts::materialIcon(0xE915, 18))},
        {QStringLiteral("sparkle"), QVariant::fromValue(photo_texts::materialIcon(0xE3E4, 18))},
        {QStringLiteral("shield"), QVariant::fromValue(photo_texts::materialIcon(0xE32A, 22))},
    };
}

QVariantMap PhotosTabModel::colors() const {
    return {
        {QStringLiteral("accent"), QColor(0x00, 0x7A, 0xFF)},
        {QStringLiteral("accentTint"), QColor(0x00, 0x7A, 0xFF, 38)},
        {QStringLiteral("accentVeil"), QColor(0x00, 0x7A, 0xFF, 51)},
        {QStringLiteral("green"), QColor(0x4A, 0xD9, 0xA0)},
        {QStringLiteral("greenTint"), QColor(0x4A, 0xD9, 0xA0, 38)},
        {QStringLiteral("band"), QColor(0x2D, 0x2D, 0x68)},
        {QStringLiteral("bandClear"), QColor(0x2D, 0x2D, 0x68, 0)},
        {QStringLiteral("white"), QColor(Qt::white)},
        {QStringLiteral("faint"), QColor(255, 255, 255, 20)},
        {QStringLiteral("libraryFill"), QColor(255, 255, 255, 26)},
        {QStringLiteral("libraryBorder"), QColor(255, 255, 255, 38)},
        {QStringLiteral("secondaryText"), QColor(255, 255, 255, 153)},
        {QStringLiteral("badge"), QColor(0, 0, 0, 138)},
        {QStringLiteral("shade"), QColor(0, 0, 0, 153)},
        {QStringLiteral("clear"), QColor(0, 0, 0, 0)},
        {QStringLiteral("previewShade"), QColor(0, 0, 0, 200)},
    };
}

QVariantList PhotosTabModel::steps() const {
    const auto step = [](IconGlyph icon, const QString &text, QColor color) {
        QColor tint = color;
        tint.setAlphaF(0.15);
        return QVariantMap{{QStringLiteral("icon"), QVariant::fromValue(icon)},
                           {QStringLiteral("text"), text},
                           {QStringLiteral("color"), color},
                           {QStringLiteral("tint"), tint}};
    };
    const AppLocalizations &t = Translations();
    return {step(photo_texts::materialIcon(0xE412, 18), t.stepCapture(), QColor(0x00, 0x7A, 0xFF)),
            step(photo_texts::materialIcon(0xE915, 18), t.stepTrack(), QColor(0x4A, 0xD9, 0xA0)),
            step(photo_texts::materialIcon(0xE3E4, 18), t.stepInsights(), QColor(0xBB, 0x86, 0xFC))};
}

IconGlyph PhotosTabModel::layoutToggleIcon(bool timelineShown) const {
    return timelineShown ? photo_texts::materialIcon(0xE3EC, 22) : photo_texts::materialIcon(0xE922, 22);
}

void PhotosTabModel::layoutToggled() { services_.haptics->selectionClick(); }

void PhotosTabModel::selectFilter(int pose) {
    services_.haptics->selectionClick();
    cubit_.setFilterIndex(pose);
}

void PhotosTabModel::toggleCompareMode() {
    if (!showCompareButton()) return;
    cubit_.toggleCompareMode();
}

void PhotosTabModel::tapPhoto(const QString &id) {
    const BodyPhotosState &s = state();
    if (s.isCompareMode) {
        cubit_.selectComparePhotoById(id);
        return;
    }
    if (!viewerEnabled_ || !services_.push) return;
    const auto found = std::find_if(s.filteredPhotos.begin(), s.filteredPhotos.end(),
                                    [&](const ProgressPhoto &p) { return p.id == id; });
    if (found == s.filteredPhotos.end()) return;
    services_.push(router::makeRoute(router::PhotoViewerRouteArgs{
        .photo = *found, .photos = s.filteredPhotos.items(), .photosCubit = &cubit_}));
}

void PhotosTabModel::openComparison() {
    if (!showCompareResult() || !services_.push) return;
    services_.push(router::makeRoute(
        router::PhotoComparisonRouteArgs{.before = *state().compareFirst, .after = *state().compareSecond}));
}

std::vector<ProgressPhoto> PhotosTabModel::timelapsePhotos() const {
    std::vector<ProgressPhoto> photos = state().filteredPhotos.items();
    std::stable_sort(photos.begin(), photos.end(),
                     [](const ProgressPhoto &a, const ProgressPhoto &b) { return a.dateTaken < b.dateTaken; });
    return photos;
}

void PhotosTabModel::openTimelapse() {
    if (!showTimelapseButton() || !services_.push) return;
    services_.haptics->lightImpact();
    services_.push(router::makeRoute(router::PhotoTimelapseRouteArgs{.photos = timelapsePhotos()}));
}

void PhotosTabModel::takePhoto() {
    if (!captureEnabled_ || !services_.push) return;
    services_.haptics->lightImpact();
    services_.push(router::makeRoute(router::PhotoCaptureFlowRouteArgs{.photosCubit = &cubit_}));
}

void PhotosTabModel::openLibrary() {
    if (!importEnabled_ || !services_.push) return;
    services_.haptics->lightImpact();
    services_.push(router::makeRoute(router::PhotoBatchImportRouteArgs{.photosCubit = &cubit_}));
}

}  // namespace korvella
