#pragma once

// The photos tab's state holder, handed by reference to the capture flow,
// the batch import and the viewer: it turns the body tracking service's
// photos into one BodyPhotosState at every notification of the service, and
// is the one way those pages add and delete photos (through the service; the
// holder never writes storage itself). The lists go to QML as list models
// with stable rows, each row with its image address (progress_photo_images.h).

#include "core/async.h"
#include "core/cubit.h"
#include "features/body/cubit/photos/body_photos_state.h"
#include "features/body/cubit/photos/progress_photo_list_model.h"

#include <QMetaObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace korvella {

class BodyTrackingServiceProtocol;

class BodyPhotosCubit : public Cubit<BodyPhotosState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the photos tab's builder")
    KORVELLA_STATE_PROPERTY(bool, isLoaded, s.isLoaded)
    // The pose filter's index (front 0 to face 3); -1 for all poses.
    KORVELLA_STATE_PROPERTY(int, selectedPose, s.selectedPose ? int(*s.selectedPose) : -1)
    // The count of each pose, in the order front, side, back, face.
    KORVELLA_STATE_PROPERTY(QVariantList, poseCounts, countRows(s))
    KORVELLA_STATE_PROPERTY(bool, isCompareMode, s.isCompareMode)
    KORVELLA_STATE_PROPERTY(QString, compareFirstId, s.compareFirst ? s.compareFirst->id : QString())
    KORVELLA_STATE_PROPERTY(QString, compareSecondId, s.compareSecond ? s.compareSecond->id : QString())
    Q_PROPERTY(QString compareFirstSource READ compareFirstSource NOTIFY compareSourcesChanged)
    Q_PROPERTY(QString compareSecondSource READ compareSecondSource NOTIFY compareSourcesChanged)
    Q_PROPERTY(ProgressPhotoListModel *allPhotos READ allPhotosModel CONSTANT)
    Q_PROPERTY(ProgressPhotoListModel *filteredPhotos READ filteredPhotosModel CONSTANT)
public:
    explicit BodyPhotosCubit(BodyTrackingServiceProtocol &service, QObject *parent = nullptr);
    ~BodyPhotosCubit() override;

    void setFilter(std::optional<PhotoPose> pose);
    // -1 for all poses.
    Q_INVOKABLE void setFilterIndex(int pose);
    Q_INVOKABLE void toggleCompareMode();
    void selectComparePhoto(const ProgressPhoto &photo);
    // The photo of that id in the service's list; an unknown id does nothing.
    Q_INVOKABLE void selectComparePhotoById(const QString &id);

    // The first photo of the pose in the service's list; none when it has none.
    std::optional<ProgressPhoto> lastPhotoForPose(PhotoPose pose) const;
    // At most one measurement per type within three whole days of `date`, in
    // the service's order.
    std::vector<MeasurementEntry> nearbyMeasurements(const QDateTime &date) const;
    static std::vector<MeasurementEntry> nearbyMeasurementsIn(const std::vector<MeasurementEntry> &entries,
                                                              const QDateTime &date);

    // Through the service; the service's notification brings the new state.
    QCoro::Task<void> addPhoto(ProgressPhoto photo, QString file);
    QCoro::Task<void> deletePhoto(QString id);

    // The photo's file was rewritten in place: its image is read again.
    Q_INVOKABLE void photoFileChanged(const QString &id);
    // The image address of the photo `id`; empty for an unknown id.
    Q_INVOKABLE QString imageSource(const QString &id) const;

    // Whether the photo `id` had a file at the last refresh.
    bool hasFile(const QString &id) const;

    ProgressPhotoListModel *allPhotosModel() { return &allModel_; }
    ProgressPhotoListModel *filteredPhotosModel() { return &filteredModel_; }
    QString compareFirstSource() const;
    QString compareSecondSource() const;

Q_SIGNALS:
    void compareSourcesChanged();

protected:
    void onClose() override;
    void stateChanged(const BodyPhotosState &before, const BodyPhotosState &after) override;

private:
    GuardedTask init();
    void refresh();
    QString sourceFor(const ProgressPhoto &photo) const;
    void readRevisions();
    static QVariantList countRows(const BodyPhotosState &s);

    BodyTrackingServiceProtocol &service_;
    QMetaObject::Connection subscription_;
    ProgressPhotoListModel allModel_;
    ProgressPhotoListModel filteredModel_;
    std::map<QString, QString> revisions_;  // photo id to its file's revision
};

}  // namespace korvella
