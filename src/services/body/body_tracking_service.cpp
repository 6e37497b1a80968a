#include "services/body/body_tracking_service.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "platform/device/documents_folder.h"
#include "services/database/data_service_protocol.h"
#include "services/database/record_key.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcBodyTracking, "korvella.body")

void logBody(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::warning) {
    KorvellaLogger::log(lcBodyTracking(), message, level);
}

// Logs the exception in flight after `text` (one of the fixed texts).
void logFailure(const QString &text) { logBody(text + describeCurrentException()); }

QString userRoot(const QString &uid) { return QStringLiteral("users/") + uid; }
QString measurementsCollection(const QString &uid) { return userRoot(uid) + QStringLiteral("/body_measurements"); }
QString photosCollection(const QString &uid) { return userRoot(uid) + QStringLiteral("/progress_photos"); }
QString preferencesPath(const QString &uid) {
    return userRoot(uid) + QStringLiteral("/settings/body_tracking_preferences");
}

const QString photoFolderName = QStringLiteral("progress_photos");

bool isUuidText(const QString &id) {
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return uuid.match(id).hasMatch();
}

// The record as stored: its local path relative to the documents folder.
ProgressPhoto storedForm(ProgressPhoto photo) {
    photo.localPath = photoFolderName + QLatin1Char('/') + photo.id + QStringLiteral(".jpg");
    return photo;
}

void newestMeasurementsFirst(std::vector<MeasurementEntry> &entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const MeasurementEntry &a, const MeasurementEntry &b) {
        return a.dateAdded.toMSecsSinceEpoch() > b.dateAdded.toMSecsSinceEpoch();
    });
}

void newestPhotosFirst(std::vector<ProgressPhoto> &photos) {
    std::stable_sort(photos.begin(), photos.end(), [](const ProgressPhoto &a, const ProgressPhoto &b) {
        return a.dateTaken.toMSecsSinceEpoch() > b.dateTaken.toMSecsSinceEpoch();
    });
}

// Copies `source` to `target` byte for byte, replacing a file there.
void copyFile(const QString &source, const QString &target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("the photo file cannot be read");
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) throw std::runtime_error("the photo file cannot be written");
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = in.read(buffer, sizeof buffer);
        if (read < 0) throw std::runtime_error("the photo file cannot be read");
        if (read == 0) break;
        if (out.write(buffer, read) != read) throw std::runtime_error("the photo file cannot be written");
    }
    if (!out.commit()) throw std::runtime_error("the photo file cannot be written");
}

struct PreferencesRead {
    bool ok = false;
    std::optional<BodyTrackingPreferences> preferences;
};

QCoro::Task<std::optional<std::vector<MeasurementEntry>>> loadMeasurements(DataServiceProtocol *data,
                                                                          DocumentDatabase *cloud,
                                                                          std::optional<QString> uid) {
    try {
        if (!uid) {
            std::vector<MeasurementEntry> entries = co_await data->loadBodyMeasurementsLocally();
            newestMeasurementsFirst(entries);
            co_return entries;
        }
        DocumentQuery query(measurementsCollection(*uid));
        query.order("date_added", true);
        const QuerySnapshot snapshot = co_await cloud->query(std::move(query));
        co_return BodyTrackingService::readMeasurements(snapshot.documents);
    } catch (...) {
        logFailure(QStringLiteral("Error loading body measurements: "));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<std::vector<ProgressPhoto>>> loadPhotos(DataServiceProtocol *data, DocumentDatabase *cloud,
                                                                 std::optional<QString> uid,
                                                                 BodyTrackingService::DocumentsProvider documents) {
    try {
        if (!uid) {
            std::vector<ProgressPhoto> records = co_await data->loadProgressPhotosLocally();
            newestPhotosFirst(records);
            const std::shared_ptr<DocumentsFolder> folder = documents();
            co_return BodyTrackingService::keptPhotos(records, folder.get());
        }
        DocumentQuery query(photosCollection(*uid));
        query.order("date_taken", true);
        const QuerySnapshot snapshot = co_await cloud->query(std::move(query));
        const std::shared_ptr<DocumentsFolder> folder = documents();
        co_return BodyTrackingService::readPhotos(snapshot.documents, folder.get());
    } catch (...) {
        logFailure(QStringLiteral("Error loading progress photos: "));
    }
    co_return std::nullopt;
}

QCoro::Task<PreferencesRead> loadPreferences(DataServiceProtocol *data, DocumentDatabase *cloud,
                                             std::optional<QString> uid) {
    PreferencesRead read;
    try {
        if (!uid) {
            read.preferences = co_await data->loadBodyTrackingPreferencesLocally();
        } else {
            const DocumentSnapshot snapshot = co_await cloud->get(preferencesPath(*uid));
            read.preferences = BodyTrackingService::readPreferences(snapshot);
        }
        read.ok = true;
    } catch (...) {
        logFailure(QStringLiteral("Error loading body tracking preferences: "));
    }
    co_return read;
}

}  // namespace

struct BodyTrackingService::LoadResult {
    std::optional<std::vector<MeasurementEntry>> measurements;
    std::optional<std::vector<ProgressPhoto>> photos;
    PreferencesRead preferences;
};

BodyTrackingService::BodyTrackingService(UserServiceProtocol &users, DocumentDatabase &cloud,
                                         DocumentsProvider documents, DataServiceProtocol &data, Options options,
                                         QObject *parent)
    : BodyTrackingServiceProtocol(parent),
      users_(users),
      cloud_(cloud),
      documents_(std::move(documents)),
      data_(data),
      options_(options),
      heldUserId_(users.currentUserId()) {
    connect(&users_, &UserServiceProtocol::changed, this, [this](const QString &) { followUser(); },
            Qt::DirectConnection);
}

BodyTrackingService::~BodyTrackingService() = default;

void BodyTrackingService::notify() { Q_EMIT changed(QString()); }

std::shared_ptr<DocumentsFolder> BodyTrackingService::documentsFolder() const {
    if (!documents_) throw std::runtime_error("no documents folder");
    std::shared_ptr<DocumentsFolder> folder = documents_();
    if (!folder) throw std::runtime_error("no documents folder");
    return folder;
}

void BodyTrackingService::followUser() {
    const std::optional<QString> id = users_.currentUserId();
    if (id == heldUserId_) return;
    heldUserId_ = id;
    forget();
    notify();
}

void BodyTrackingService::forget() {
    measurements_.clear();
    photos_.clear();
    ++photosRevision_;
    preferences_ = BodyTrackingPreferences::empty();
    isLoaded_ = false;
    preferencesRead_ = false;
    ++generation_;
    // Callers waiting for the dropped load still get its (discarded) end; the
    // next load starts a run of its own.
    loading_ = SingleFlight<bool>();
}

void BodyTrackingService::reset() {
    heldUserId_ = users_.currentUserId();
    forget();
    notify();
}

// --- Loading ---

QCoro::Task<void> BodyTrackingService::loadData() {
    if (isLoaded_) co_return;
    if (!users_.currentUser()) co_return;  // nobody to load for yet
    followUser();
    const QPointer<BodyTrackingService> self(this);
    const std::uint64_t generation = generation_;
    const SingleFlight<bool> loading = loading_;
    // Named: GCC 12 destroys a temporary made inside co_await once too often.
    SingleFlight<bool>::Operation load = [self, generation]() { return runLoad(self, generation); };
    co_await loading.run(std::move(load));
}

QCoro::Task<bool> BodyTrackingService::runLoad(QPointer<BodyTrackingService> self, std::uint64_t generation) {
    if (!self || self->generation_ != generation) co_return false;
    const std::optional<QString> uid = self->heldUserId_;
    DataServiceProtocol *data = &self->data_;
    DocumentDatabase *cloud = &self->cloud_;
    const DocumentsProvider documents = [self]() -> std::shared_ptr<DocumentsFolder> {
        return self ? self->documentsFolder() : nullptr;
    };
    // What a guest kept on this device before signing in goes to the account
    // first, so the load below reads it back; what fails to go stays for the
    // next load.
    if (uid) co_await uploadGuestRecords(data, cloud, *uid);
    if (!self || self->generation_ != generation) co_return false;

    // The three reads run together (tasks start at once); each catches its
    // own failure.
    QCoro::Task<std::optional<std::vector<MeasurementEntry>>> measurements = loadMeasurements(data, cloud, uid);
    QCoro::Task<std::optional<std::vector<ProgressPhoto>>> photos = loadPhotos(data, cloud, uid, documents);
    QCoro::Task<PreferencesRead> preferences = loadPreferences(data, cloud, uid);
    LoadResult result;
    result.measurements = co_await std::move(measurements);
    result.photos = co_await std::move(photos);
    result.preferences = co_await std::move(preferences);
    if (!self || self->generation_ != generation) co_return false;

    BodyTrackingService &s = *self;
    if (result.measurements) s.measurements_ = std::move(*result.measurements);
    if (result.photos) {
        s.photos_ = std::move(*result.photos);
        ++s.photosRevision_;
    }
    s.preferencesRead_ = result.preferences.ok;
    if (result.preferences.preferences) s.preferences_ = std::move(*result.preferences.preferences);
    s.isLoaded_ = true;
    s.notify();
    co_return true;
}

std::vector<MeasurementEntry> BodyTrackingService::readMeasurements(const std::vector<DocumentSnapshot> &documents) {
    std::vector<MeasurementEntry> out;
    out.reserve(documents.size());
    for (const DocumentSnapshot &document : documents) {
        if (!document.data.is_object()) {
            logBody(QStringLiteral("Skipped an unreadable body measurement: ") + document.id());
            continue;
        }
        out.push_back(MeasurementEntry::fromDictionary(document.data));
    }
    return out;
}

std::vector<ProgressPhoto> BodyTrackingService::keptPhotos(const std::vector<ProgressPhoto> &records,
                                                           const DocumentsFolder *folder) {
    std::vector<ProgressPhoto> out;
    if (!folder) return out;
    for (const ProgressPhoto &record : records) {
        if (record.localPath.isEmpty()) {
            logBody(QStringLiteral("Skipped a progress photo without a file: ") + record.id,
                    EKorvellaLoggerLevels::info);
            continue;
        }
        const std::optional<QString> file = folder->progressPhotoFile(folder->path() + QLatin1Char('/') + record.localPath);
        if (!file) {
            // The path came from a synced record: its text is not logged.
            logBody(QStringLiteral("Skipped a progress photo whose file is missing or refused: ") + record.id,
                    EKorvellaLoggerLevels::info);
            continue;
        }
        ProgressPhoto kept = record;
        kept.localPath = *file;
        out.push_back(std::move(kept));
    }
    return out;
}

std::vector<ProgressPhoto> BodyTrackingService::readPhotos(const std::vector<DocumentSnapshot> &documents,
                                                           const DocumentsFolder *folder) {
    std::vector<ProgressPhoto> records;
    records.reserve(documents.size());
    for (const DocumentSnapshot &document : documents) {
        if (!document.data.is_object()) {
            logBody(QStringLiteral("Skipped an unreadable progress photo: ") + document.id());
            continue;
        }
        records.push_back(ProgressPhoto::fromDictionary(document.data));
    }
    return keptPhotos(records, folder);
}

std::optional<BodyTrackingPreferences> BodyTrackingService::readPreferences(const DocumentSnapshot &document) {
    if (!document.exists || document.data.is_null()) return std::nullopt;
    if (!document.data.is_object()) throw std::runtime_error("the stored body tracking preferences cannot be read");
    if (document.data.empty()) return std::nullopt;
    return BodyTrackingPreferences::fromDictionary(document.data);
}

// --- Guest records ---

QCoro::Task<void> BodyTrackingService::uploadGuestRecords(DataServiceProtocol *data, DocumentDatabase *cloud,
                                                          QString uid) {
    std::vector<MeasurementEntry> entries;
    std::vector<ProgressPhoto> photos;
    std::optional<BodyTrackingPreferences> preferences;
    try {
        entries = co_await data->loadBodyMeasurementsLocally();
        photos = co_await data->loadProgressPhotosLocally();
        preferences = co_await data->loadBodyTrackingPreferencesLocally();
    } catch (...) {
        logFailure(QStringLiteral("Error reading the guest's body records: "));
        co_return;
    }
    for (const MeasurementEntry &entry : entries) {
        try {
            const QString path = recordPath(measurementsCollection(uid), entry.id);
            co_await cloud->set(path, entry.dictionaryObject());
            co_await data->deleteBodyMeasurementLocally(entry.id);
        } catch (...) {
            logFailure(QStringLiteral("Error saving measurement: "));
        }
    }
    for (const ProgressPhoto &photo : photos) {
        try {
            const QString path = recordPath(photosCollection(uid), photo.id);
            co_await cloud->set(path, photo.dictionaryObject());
            co_await data->deleteProgressPhotoLocally(photo.id);
        } catch (...) {
            logFailure(QStringLiteral("Error saving photo metadata: "));
        }
    }
    if (!preferences) co_return;
    try {
        const DocumentSnapshot stored = co_await cloud->get(preferencesPath(uid));
        // The account's own preferences stay; an unreadable document throws
        // and keeps the guest's copy for the next try.
        const std::optional<BodyTrackingPreferences> account = readPreferences(stored);
        if (!account) co_await cloud->set(preferencesPath(uid), preferences->dictionaryObject());
        co_await data->deleteBodyTrackingPreferencesLocally();
    } catch (...) {
        logFailure(QStringLiteral("Error saving body tracking preferences: "));
    }
}

QCoro::Task<void> BodyTrackingService::moveGuestData() {
    followUser();
    if (isLoaded_) {
        forget();
        notify();
    }
    co_await loadData();
}

QCoro::Task<void> BodyTrackingService::deleteGuestData() {
    DataServiceProtocol *data = &data_;
    const QPointer<BodyTrackingService> self(this);
    // The guest's photo files go with their records: those whose recorded
    // path passes the check (the others are not the app's to delete).
    const std::vector<ProgressPhoto> records = co_await data->loadProgressPhotosLocally();
    if (!self) co_return;
    if (!records.empty()) {
        const std::shared_ptr<DocumentsFolder> folder = documentsFolder();
        for (const ProgressPhoto &photo : keptPhotos(records, folder.get())) {
            if (!QFile::remove(photo.localPath) && QFileInfo::exists(photo.localPath)) {
                throw std::runtime_error("the guest's photo files could not be deleted");
            }
        }
    }
    for (const QString &collection : {QStringLiteral("body_measurements"), QStringLiteral("progress_photos"),
                                      QStringLiteral("body_tracking_preferences")}) {
        const bool deleted = co_await data->deleteAllLocalDataInKey(collection);
        if (!deleted) throw std::runtime_error("the guest's body records could not be deleted");
    }
    if (!self) co_return;
    if (!users_.currentUserId()) {
        forget();
        notify();
    }
}

// --- Changes ---

QCoro::Task<void> BodyTrackingService::deleteAllPhotos() {
    followUser();
    if (!isLoaded_) {
        const QPointer<BodyTrackingService> self(this);
        co_await loadData();
        if (!self) co_return;
    }
    std::vector<QString> removed;
    std::vector<ProgressPhoto> kept;
    bool failed = false;
    if (!photos_.empty()) {
        const std::shared_ptr<DocumentsFolder> folder = documentsFolder();
        for (ProgressPhoto &photo : photos_) {
            if (!photo.localPath.isEmpty()) {
                if (const std::optional<QString> file = folder->progressPhotoFile(photo.localPath)) {
                    if (!QFile::remove(*file) && QFileInfo::exists(*file)) {
                        failed = true;
                        kept.push_back(std::move(photo));
                        continue;
                    }
                } else {
                    logBody(QStringLiteral("Deleting a progress photo whose file is missing or refused: ") + photo.id,
                            EKorvellaLoggerLevels::warning);
                }
            }
            removed.push_back(photo.id);
        }
    }
    photos_ = std::move(kept);
    ++photosRevision_;
    notify();
    if (users_.currentUser()) {
        const std::optional<QString> uid = users_.currentUserId();
        DataServiceProtocol *data = &data_;
        DocumentDatabase *cloud = &cloud_;
        for (const QString &id : removed) {
            try {
                if (uid) {
                    co_await cloud->remove(recordPath(photosCollection(*uid), id));
                } else {
                    co_await data->deleteProgressPhotoLocally(id);
                }
            } catch (...) {
                logFailure(QStringLiteral("Error deleting photo: "));
            }
        }
    }
    if (failed) throw std::runtime_error("a progress photo file cannot be deleted");
}

QCoro::Task<void> BodyTrackingService::addMeasurement(MeasurementEntry entry) {
    followUser();
    measurements_.insert(measurements_.begin(), entry);
    notify();
    if (!users_.currentUser()) co_return;
    const std::optional<QString> uid = users_.currentUserId();
    DataServiceProtocol *data = &data_;
    DocumentDatabase *cloud = &cloud_;
    try {
        if (uid) {
            const QString path = recordPath(measurementsCollection(*uid), entry.id);
            co_await cloud->set(path, entry.dictionaryObject());
        } else {
            co_await data->saveBodyMeasurementLocally(entry);
        }
    } catch (...) {
        logFailure(QStringLiteral("Error saving measurement: "));
    }
}

QCoro::Task<bool> BodyTrackingService::preferencesReadable(DataServiceProtocol *data, DocumentDatabase *cloud,
                                                           std::optional<QString> uid) {
    const PreferencesRead read = co_await loadPreferences(data, cloud, uid);
    co_return read.ok;
}

QCoro::Task<void> BodyTrackingService::savePreferences(BodyTrackingPreferences preferences) {
    followUser();
    preferences_ = preferences;
    notify();
    if (!users_.currentUser()) co_return;
    const std::optional<QString> uid = users_.currentUserId();
    DataServiceProtocol *data = &data_;
    DocumentDatabase *cloud = &cloud_;
    if (!preferencesRead_) {
        // A whole-document write over preferences that could not be read
        // would wipe them: read again first, and write only when that works.
        const QPointer<BodyTrackingService> self(this);
        const std::uint64_t generation = generation_;
        const bool readable = co_await preferencesReadable(data, cloud, uid);
        if (!readable) {
            logBody(QStringLiteral("Error saving body tracking preferences: the stored preferences cannot be read"));
            co_return;
        }
        if (!self || self->generation_ != generation) co_return;
        self->preferencesRead_ = true;
    }
    try {
        if (uid) {
            co_await cloud->set(preferencesPath(*uid), preferences.dictionaryObject());
        } else {
            co_await data->saveBodyTrackingPreferencesLocally(preferences);
        }
    } catch (...) {
        logFailure(QStringLiteral("Error saving body tracking preferences: "));
    }
}

QCoro::Task<void> BodyTrackingService::addPhoto(ProgressPhoto photo, QString file) {
    if (!isUuidText(photo.id)) throw std::invalid_argument("a progress photo's id must be a UUID");
    const std::shared_ptr<DocumentsFolder> folder = documentsFolder();
    const QString photoFolder = folder->progressPhotosPath();
    if (!QDir().mkpath(photoFolder)) throw std::runtime_error("the progress photo folder cannot be created");
    const QString target = photoFolder + QLatin1Char('/') + photo.id + QStringLiteral(".jpg");
    copyFile(file, target);
    followUser();

    ProgressPhoto held = photo;
    held.localPath = target;
    photos_.insert(photos_.begin(), std::move(held));
    ++photosRevision_;
    notify();
    if (!users_.currentUser()) co_return;
    const std::optional<QString> uid = users_.currentUserId();
    DataServiceProtocol *data = &data_;
    DocumentDatabase *cloud = &cloud_;
    const ProgressPhoto stored = storedForm(std::move(photo));
    try {
        if (uid) {
            co_await cloud->set(recordPath(photosCollection(*uid), stored.id), stored.dictionaryObject());
        } else {
            co_await data->saveProgressPhotoLocally(stored);
        }
    } catch (...) {
        logFailure(QStringLiteral("Error saving photo metadata: "));
    }
}

QCoro::Task<void> BodyTrackingService::deletePhoto(QString id) {
    followUser();
    const auto held = std::find_if(photos_.begin(), photos_.end(), [&](const ProgressPhoto &p) { return p.id == id; });
    if (held != photos_.end() && !held->localPath.isEmpty()) {
        const std::shared_ptr<DocumentsFolder> folder = documentsFolder();
        if (const std::optional<QString> file = folder->progressPhotoFile(held->localPath)) {
            QFile photoFile(*file);
            if (!photoFile.remove() && QFileInfo::exists(*file)) {
                throw std::runtime_error("the progress photo file cannot be deleted");
            }
        } else {
            logBody(QStringLiteral("Deleting a progress photo whose file is missing or refused: ") + id,
                    EKorvellaLoggerLevels::info);
        }
    }
    std::erase_if(photos_, [&](const ProgressPhoto &p) { return p.id == id; });
    ++photosRevision_;
    notify();
    if (!users_.currentUser()) co_return;
    const std::optional<QString> uid = users_.currentUserId();
    DataServiceProtocol *data = &data_;
    DocumentDatabase *cloud = &cloud_;
    try {
        if (uid) {
            co_await cloud->remove(recordPath(photosCollection(*uid), id));
        } else {
            co_await data->deleteProgressPhotoLocally(id);
        }
    } catch (...) {
        logFailure(QStringLiteral("Error deleting photo: "));
    }
}

}  // namespace korvella
