#pragma once

// The body tracking service as its readers and writers use it: the user's
// measurements and progress photos (both newest first as loaded, new ones at
// the front), the tracking preferences, whether they have been loaded, and
// the changes. A notifying service: `changed` follows every change, right
// after memory changed and before anything is written. Readers never start
// the loading.

#include "domain/body/body_tracking_records.h"
#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class BodyTrackingServiceProtocol : public QObject {
    Q_OBJECT
public:
    explicit BodyTrackingServiceProtocol(QObject *parent = nullptr) : QObject(parent) {}
    ~BodyTrackingServiceProtocol() override = default;

    virtual const std::vector<MeasurementEntry> &measurements() const = 0;
    virtual const std::vector<ProgressPhoto> &photos() const = 0;
    virtual const BodyTrackingPreferences &preferences() const = 0;
    // True once measurements, photos and preferences are loaded for the
    // current user.
    virtual bool isDataLoaded() const = 0;
    // Raised at every change of the photo list (a load, an added or deleted
    // photo, a reset), so a reader can tell that the list it holds is stale.
    virtual std::uint64_t photosRevision() const = 0;

    // Loads the current user's data once; concurrent callers share the load.
    virtual QCoro::Task<void> loadData() = 0;
    // Inserts the entry at the front, notifies, then writes it (a failed
    // write is logged, not reported).
    virtual QCoro::Task<void> addMeasurement(MeasurementEntry entry) = 0;
    // Replaces the preferences, notifies, then writes them whole.
    virtual QCoro::Task<void> savePreferences(BodyTrackingPreferences preferences) = 0;
    // Copies `file` into the photo folder as "<photo id>.jpg" and adds the
    // photo at the front. A file error, or an id that is not a UUID, reaches
    // the caller and nothing is added.
    virtual QCoro::Task<void> addPhoto(ProgressPhoto photo, QString file) = 0;
    // Deletes the photo's file (file errors reach the caller), removes the
    // photo, notifies and deletes its record.
    virtual QCoro::Task<void> deletePhoto(QString id) = 0;
    // Deletes the file of every held photo that passes the photo check,
    // removes those photos with one notification and deletes their records
    // (the guest's local ones or the account's). Loads first when nothing is
    // loaded yet. A file that cannot be deleted keeps its photo, and the
    // failure reaches the caller after the others are gone.
    virtual QCoro::Task<void> deleteAllPhotos() = 0;

    // Forgets everything held (the stored records and files stay) and drops a
    // load under way; the next loadData loads again. Notifies.
    virtual void reset() = 0;
    // A guest has just signed in or up: moves the records the guest kept on
    // this device into the account, then loads the account.
    virtual QCoro::Task<void> moveGuestData() = 0;
    // Deletes the records a guest kept on this device, and the files of its
    // photos, and forgets them.
    virtual QCoro::Task<void> deleteGuestData() = 0;

    // The measurements of the type, newest first (a new list).
    std::vector<MeasurementEntry> entriesForType(BodyMeasurementType type) const;
    // One row per tracked type, in the tracked list's order: its newest
    // entry, none when it has none. Untracked types are left out.
    std::vector<std::pair<BodyMeasurementType, std::optional<MeasurementEntry>>> latestMeasurements() const;
    // At least one type is tracked.
    bool hasSetupMeasurements() const { return !preferences().trackedMeasurements.empty(); }
    // The first photo, none when there is none.
    std::optional<ProgressPhoto> latestPhoto() const;
    // The photos of the pose, in the service's order (a new list).
    std::vector<ProgressPhoto> photosForPose(PhotoPose pose) const;

Q_SIGNALS:
    void changed(const QString &property);
};

}  // namespace korvella
