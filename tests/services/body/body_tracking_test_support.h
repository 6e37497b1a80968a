#pragma once

// The body tracking service over the account stack of the accounts tests:
// the embedded cloud and the local store in a temporary folder (behind fault
// injectors), the real user service with an account or a guest, a
// temporary documents folder with small JPEG files, and virtual time.

#include "accounts/accounts_fixture.h"

#include "domain/user/korvella_user.h"
#include "platform/device/documents_folder.h"
#include "services/body/body_tracking_service.h"

#include <QDir>
#include <QFile>

#include <ctime>

namespace korvella::test {

// The process's local zone set to `zone` for one scope.
class LocalZoneScope {
public:
    explicit LocalZoneScope(const char *zone) : old_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZoneScope() {
        qputenv("TZ", old_);
        tzset();
    }
    LocalZoneScope(const LocalZoneScope &) = delete;
    LocalZoneScope &operator=(const LocalZoneScope &) = delete;

private:
    QByteArray old_;
};

inline const QString kPhotoA = QStringLiteral("0b6f1f4e-7c1a-4d5e-9a43-1f2e3d4c5b6a");
inline const QString kPhotoB = QStringLiteral("a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d");
// The first bytes of a JPEG file: what a photo file holds here.
inline const QByteArray kJpegBytes = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");

class BodyTrackingTest : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        documents = std::make_shared<DocumentsFolder>(dir.filePath(QStringLiteral("documents")));
        QDir().mkpath(documents->progressPhotosPath());
    }

    void TearDown() override {
        body.reset();
        AccountsTest::TearDown();
    }

    BodyTrackingService &makeBody() {
        body.reset();
        body = std::make_unique<BodyTrackingService>(*userService, *fireStore, [this] { return documents; },
                                                     *dataService);
        return *body;
    }

    // A user service with an account signed in (loaded from the cloud).
    UserService &startWithAccount(const QString &email = QStringLiteral("ann@example.com")) {
        accountId = signUp(email);
        UserService &users = makeUserService();
        EXPECT_TRUE(waitUntil([&] { return users.isServerUserDataLoaded(); }));
        return users;
    }

    // A user service with the device's stored guest.
    UserService &startWithGuest() {
        prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-7"));
        UserService &users = makeUserService();
        EXPECT_TRUE(waitUntil([&] { return users.isLocalUserDataLoaded(); }));
        return users;
    }

    // Writes a small JPEG file at `path` (folders made); gives the path.
    QString writeJpeg(const QString &path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kJpegBytes);
        return path;
    }
    QString photoFile(const QString &id) { return documents->progressPhotosPath() + QLatin1Char('/') + id + ".jpg"; }

    void setCloud(const QString &path, Json map) { awaitTask(fireStoreBackend->set(path, std::move(map))); }
    Json cloudDoc(const QString &path) {
        const DocumentSnapshot snapshot = awaitTask(fireStoreBackend->get(path));
        return snapshot.exists ? snapshot.data : Json();
    }
    QString userPath(const QString &rest) const { return QStringLiteral("users/") + accountId + QLatin1Char('/') + rest; }

    static MeasurementEntry entry(const QString &id, BodyMeasurementType type, double value, const QDateTime &date,
                                  const MeasurementUnit &unit = UnitCentimeters::instance()) {
        MeasurementEntry e;
        e.id = id;
        e.type = type;
        e.measurement = Measurement(value, unit);
        e.dateAdded = date;
        return e;
    }

    std::shared_ptr<DocumentsFolder> documents;
    std::unique_ptr<BodyTrackingService> body;
    QString accountId;
};

}  // namespace korvella::test
