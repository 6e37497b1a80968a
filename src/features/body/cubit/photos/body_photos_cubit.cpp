#include "features/body/cubit/photos/body_photos_cubit.h"

#include "features/body/cubit/photos/photo_texts.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "services/body/body_tracking_service_protocol.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace korvella {

namespace {

std::map<PhotoPose, int> countPoses(const std::vector<ProgressPhoto> &photos) {
    std::map<PhotoPose, int> counts;
    for (PhotoPose pose : photo_texts::kPoses) counts[pose] = 0;
    for (const ProgressPhoto &p : photos) ++counts[p.pose];
    return counts;
}

}  // namespace

BodyPhotosCubit::BodyPhotosCubit(BodyTrackingServiceProtocol &service, QObject *parent)
    : Cubit(BodyPhotosState{}, parent), service_(service) {
    subscription_ = connect(&service_, &BodyTrackingServiceProtocol::changed, this,
                            [this](const QString &) { refresh(); }, Qt::DirectConnection);
    runGuarded(this, QStringLiteral("BodyPhotosCubit.init"), &BodyPhotosCubit::init);
}

BodyPhotosCubit::~BodyPhotosCubit() { disconnect(subscription_); }

GuardedTask BodyPhotosCubit::init() {
    if (!service_.isDataLoaded()) co_await service_.loadData();
    refresh();
}

void BodyPhotosCubit::onClose() { disconnect(subscription_); }

void BodyPhotosCubit::readRevisions() {
    std::map<QString, QString> revisions;
    for (const ProgressPhoto &p : service_.photos()) revisions[p.id] = progressPhotoFileRevision(p.localPath);
    revisions_ = std::move(revisions);
}

void BodyPhotosCubit::refresh() {
    if (isClosed()) return;
    readRevisions();
    const std::vector<ProgressPhoto> &photos = service_.photos();
    BodyPhotosState next = state();
    next.isLoaded = true;
    next.allPhotos = PhotoList::of(photos, service_.photosRevision());
    next.filteredPhotos = next.selectedPose ? PhotoList::owning(service_.photosForPose(*next.selectedPose))
                                            : next.allPhotos;
    next.poseCounts = countPoses(photos);
    safeEmit(std::move(next));
}

void BodyPhotosCubit::setFilter(std::optional<PhotoPose> pose) {
    BodyPhotosState next = state();
    next.isLoaded = true;
    next.selectedPose = pose;
    next.filteredPhotos = pose ? PhotoList::owning(service_.photosForPose(*pose))
                               : PhotoList::of(service_.photos(), service_.photosRevision());
    safeEmit(std::move(next));
}

void BodyPhotosCubit::setFilterIndex(int pose) {
    if (pose < 0 || pose >= int(photo_texts::kPoses.size())) {
        setFilter(std::nullopt);
    } else {
        setFilter(photo_texts::kPoses[std::size_t(pose)]);
    }
}

void BodyPhotosCubit::toggleCompareMode() {
    BodyPhotosState next = state();
    next.isLoaded = true;
    next.isCompareMode = !next.isCompareMode;
    next.compareFirst.reset();
    next.compareSecond.reset();
    safeEmit(std::move(next));
}

void BodyPhotosCubit::selectComparePhoto(const ProgressPhoto &photo) {
    BodyPhotosState next = state();
    if (!next.compareFirst) {
        next.compareFirst = photo;
        next.compareSecond.reset();
    } else if (!next.compareSecond && photo.id != next.compareFirst->id) {
        next.compareSecond = photo;
    } else {
        return;
    }
    next.isLoaded = true;
    next.isCompareMode = true;
    safeEmit(std::move(next));
}

void BodyPhotosCubit::selectComparePhotoById(const QString &id) {
    const std::vector<ProgressPhoto> &photos = service_.photos();
    const auto found = std::find_if(photos.begin(), photos.end(), [&](const ProgressPhoto &p) { return p.id == id; });
    if (found != photos.end()) selectComparePhoto(*found);
}

std::optional<ProgressPhoto> BodyPhotosCubit::lastPhotoForPose(PhotoPose pose) const {
    for (const ProgressPhoto &p : service_.photos()) {
        if (p.pose == pose) return p;
    }
    return std::nullopt;
}

std::vector<MeasurementEntry> BodyPhotosCubit::nearbyMeasurementsIn(const std::vector<MeasurementEntry> &entries,
                                                                    const QDateTime &date) {
    constexpr qint64 kDayMicroseconds = qint64(24) * 60 * 60 * 1000 * 1000;
    std::vector<MeasurementEntry> kept;
    std::set<BodyMeasurementType> seen;
    for (const MeasurementEntry &entry : entries) {
        const qint64 micros = date.msecsTo(entry.dateAdded) * 1000;
        const qint64 days = std::llabs(micros / kDayMicroseconds);  // truncated toward zero
        if (days > 3) continue;
        if (!seen.insert(entry.type).second) continue;
        kept.push_back(entry);
    }
    return kept;
}

std::vector<MeasurementEntry> BodyPhotosCubit::nearbyMeasurements(const QDateTime &date) const {
    return nearbyMeasurementsIn(service_.measurements(), date);
}

QCoro::Task<void> BodyPhotosCubit::addPhoto(ProgressPhoto photo, QString file) {
    co_await service_.addPhoto(std::move(photo), std::move(file));
}

QCoro::Task<void> BodyPhotosCubit::deletePhoto(QString id) { co_await service_.deletePhoto(std::move(id)); }

QString BodyPhotosCubit::sourceFor(const ProgressPhoto &photo) const {
    const auto found = revisions_.find(photo.id);
    return progressPhotoImageAddress(photo.id, found != revisions_.end() ? found->second : QStringLiteral("none"));
}

QString BodyPhotosCubit::imageSource(const QString &id) const {
    for (const ProgressPhoto &p : service_.photos()) {
        if (p.id == id) return sourceFor(p);
    }
    return {};
}

bool BodyPhotosCubit::hasFile(const QString &id) const {
    const auto found = revisions_.find(id);
    return found != revisions_.end() && found->second != QLatin1String("none");
}

QString BodyPhotosCubit::compareFirstSource() const {
    return state().compareFirst ? sourceFor(*state().compareFirst) : QString();
}

QString BodyPhotosCubit::compareSecondSource() const {
    return state().compareSecond ? sourceFor(*state().compareSecond) : QString();
}

void BodyPhotosCubit::photoFileChanged(const QString &id) {
    const std::vector<ProgressPhoto> &photos = service_.photos();
    const auto found = std::find_if(photos.begin(), photos.end(), [&](const ProgressPhoto &p) { return p.id == id; });
    if (found == photos.end()) return;
    revisions_[id] = progressPhotoFileRevision(found->localPath);
    const auto source = [this](const ProgressPhoto &p) { return sourceFor(p); };
    allModel_.refreshImage(id, source);
    filteredModel_.refreshImage(id, source);
    if ((state().compareFirst && state().compareFirst->id == id) ||
        (state().compareSecond && state().compareSecond->id == id)) {
        Q_EMIT compareSourcesChanged();
    }
}

void BodyPhotosCubit::stateChanged(const BodyPhotosState &before, const BodyPhotosState &after) {
    const auto source = [this](const ProgressPhoto &p) { return sourceFor(p); };
    allModel_.sync(after.allPhotos.items(), source);
    filteredModel_.sync(after.filteredPhotos.items(), source);
    const QString first = after.compareFirst ? after.compareFirst->id : QString();
    const QString second = after.compareSecond ? after.compareSecond->id : QString();
    allModel_.setSelection(first, second);
    filteredModel_.setSelection(first, second);
    if (!samePhotoRecord(before.compareFirst, after.compareFirst) ||
        !samePhotoRecord(before.compareSecond, after.compareSecond)) {
        Q_EMIT compareSourcesChanged();
    }
}

QVariantList BodyPhotosCubit::countRows(const BodyPhotosState &s) {
    QVariantList rows;
    for (PhotoPose pose : photo_texts::kPoses) {
        const auto found = s.poseCounts.find(pose);
        rows.append(found != s.poseCounts.end() ? found->second : 0);
    }
    return rows;
}

}  // namespace korvella
