#pragma once

// The one store of the user's body measurements, progress photos and
// measurement-tracking preferences. It holds them in memory, loads them once
// per user (concurrent callers share the load) and writes every change after
// it changed memory and notified: to the cloud document database for a
// signed-in user, to the local document store for the guest. It holds only
// the current user's data: when the user service announces another user id
// it forgets what it held and drops a load under way.
//
// Photo files live in "<documents>/progress_photos/<id>.jpg". Their paths
// come from synced records, so every file opened or deleted here first
// passes DocumentsFolder::progressPhotoFile.

#include "core/single_flight.h"
#include "platform/cloud/document_database.h"
#include "services/body/body_tracking_service_protocol.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace korvella {

class Clock;
class DataServiceProtocol;
class DocumentsFolder;
class UserServiceProtocol;

struct BodyTrackingServiceOptions {
    Clock *clock = nullptr;  // appClock() when null
};

class BodyTrackingService : public BodyTrackingServiceProtocol {
    Q_OBJECT
public:
    using Options = BodyTrackingServiceOptions;
    // Finds the documents folder when a photo needs it; throws when it
    // cannot be had.
    using DocumentsProvider = std::function<std::shared_ptr<DocumentsFolder>()>;

    BodyTrackingService(UserServiceProtocol &users, DocumentDatabase &cloud, DocumentsProvider documents,
                        DataServiceProtocol &data, Options options = {}, QObject *parent = nullptr);
    ~BodyTrackingService() override;

    const std::vector<MeasurementEntry> &measurements() const override { return measurements_; }
    const std::vector<ProgressPhoto> &photos() const override { return photos_; }
    const BodyTrackingPreferences &preferences() const override { return preferences_; }
    bool isDataLoaded() const override { return isLoaded_; }
    std::uint64_t photosRevision() const override { return photosRevision_; }

    QCoro::Task<void> loadData() override;
    QCoro::Task<void> addMeasurement(MeasurementEntry entry) override;
    QCoro::Task<void> savePreferences(BodyTrackingPreferences preferences) override;
    QCoro::Task<void> addPhoto(ProgressPhoto photo, QString file) override;
    QCoro::Task<void> deletePhoto(QString id) override;
    QCoro::Task<void> deleteAllPhotos() override;
    void reset() override;
    QCoro::Task<void> moveGuestData() override;
    QCoro::Task<void> deleteGuestData() override;

    // --- The reading steps of a load, over stored maps ---
    // The measurement maps in their order; a document that is not a map is
    // skipped and logged.
    static std::vector<MeasurementEntry> readMeasurements(const std::vector<DocumentSnapshot> &documents);
    // The photo records whose file passes the photo check, each with its
    // checked absolute path, in their order; the others are skipped and
    // logged by id. With no folder, none.
    static std::vector<ProgressPhoto> keptPhotos(const std::vector<ProgressPhoto> &records,
                                                 const DocumentsFolder *folder);
    static std::vector<ProgressPhoto> readPhotos(const std::vector<DocumentSnapshot> &documents,
                                                 const DocumentsFolder *folder);
    // The stored preferences: none for no document (or an empty one);
    // throws for a document that cannot be read.
    static std::optional<BodyTrackingPreferences> readPreferences(const DocumentSnapshot &document);

private:
    struct LoadResult;
    static QCoro::Task<bool> runLoad(QPointer<BodyTrackingService> self, std::uint64_t generation);
    static QCoro::Task<void> uploadGuestRecords(DataServiceProtocol *data, DocumentDatabase *cloud, QString uid);
    // Reads the stored preferences again before a save may replace them;
    // false when they still cannot be read.
    static QCoro::Task<bool> preferencesReadable(DataServiceProtocol *data, DocumentDatabase *cloud,
                                                 std::optional<QString> uid);

    void followUser();
    // Empties memory, clears the loaded flag and drops a load under way.
    void forget();
    void notify();
    std::shared_ptr<DocumentsFolder> documentsFolder() const;

    UserServiceProtocol &users_;
    DocumentDatabase &cloud_;
    DocumentsProvider documents_;
    DataServiceProtocol &data_;
    Options options_;

    std::vector<MeasurementEntry> measurements_;
    std::vector<ProgressPhoto> photos_;
    BodyTrackingPreferences preferences_ = BodyTrackingPreferences::empty();
    bool isLoaded_ = false;
    // The stored preferences were read (or found missing) for this user: a
    // whole-document save may replace them.
    bool preferencesRead_ = false;
    std::uint64_t photosRevision_ = 0;
    // Raised whenever what is held is forgotten: a load or a check started
    // before keeps nothing.
    std::uint64_t generation_ = 0;
    std::optional<QString> heldUserId_;
    SingleFlight<bool> loading_;
};

}  // namespace korvella
