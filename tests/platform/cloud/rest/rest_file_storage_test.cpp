// The REST file storage client against the loopback fake of the service
// (tests/support/cloud_fakes/), with accounts and tokens of the real
// authentication emulator.

#include "core/json_parse.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_file_storage.h"
#include "platform/cloud/rest/rest_http.h"
#include "support/await_task.h"
#include "support/cloud_emulator.h"
#include "support/cloud_error_of.h"
#include "support/cloud_fakes/storage_fake.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rest_file_storage_test {

using namespace korvella;
using namespace korvella::test;

// The first bytes of a PNG file, so the content type comes from the bytes.
QByteArray pngBytes(int size) {
    QByteArray bytes = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    while (bytes.size() < size) bytes.append(char(bytes.size() % 251));
    return bytes;
}

struct Account {
    std::unique_ptr<RestAuthBackend> auth;
    std::unique_ptr<RestFileStorage> storage;
    QString uid;
};

class RestFileStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The cloud emulators are not running: " << e.what();
        }
        project = emulator.project(randomApiKey());
        project.endpoints[QStringLiteral("storage")] = fake.url();
    }

    Account signedUp(const char *tag) {
        EmulatorAccount made = signedUpAccount(project, dir.filePath(QString::fromLatin1(tag)), time, tag);
        Account a{std::move(made.auth), nullptr, made.uid};
        RestFileStorageOptions s;
        s.scheduler = &time;
        a.storage = std::make_unique<RestFileStorage>(project, *a.auth, s);
        return a;
    }

    QString file(const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    template <typename T>
    T await(QCoro::Task<T> task) {
        return awaitTask(std::move(task), 20000);
    }

    CloudEmulator emulator;
    RestCloudOptions project;
    StorageFake fake;
    QTemporaryDir dir;
    VirtualTime time;
};

TEST_F(RestFileStorageTest, AnUploadIsOneMultipartRequestAndItsDownloadAddressServesTheSameBytes) {
    Account a = signedUp("storage-upload");
    const QByteArray bytes = pngBytes(300 * 1024);
    await(a.storage->putFile(QStringLiteral("food_images/meal-1.png"), file("meal.png", bytes),
                             {{QStringLiteral("expiration"), QStringLiteral("2030-01-01T00:00:00")}}));
    const StorageFake::Request &upload = fake.requests().back();
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.query, QStringLiteral("name=food_images%2Fmeal-1.png"));
    EXPECT_EQ(upload.headers.at("x-goog-upload-protocol"), "multipart");
    EXPECT_TRUE(upload.headers.at("content-type").startsWith("multipart/related"));
    EXPECT_EQ(upload.headers.at("authorization"), "<present>");
    ASSERT_EQ(upload.parts.size(), 2u);
    // The object's JSON comes first, its custom metadata kept; then the bytes.
    EXPECT_EQ(*parseJson(upload.parts[0].second.toStdString()),
              *parseJson(R"({"name":"food_images/meal-1.png","contentType":"image/png",
                             "metadata":{"expiration":"2030-01-01T00:00:00"}})"));
    EXPECT_EQ(upload.parts[1].first.at("content-type"), "image/png");
    EXPECT_EQ(upload.parts[1].second, bytes);

    const QUrl address = await(a.storage->downloadUrl(QStringLiteral("food_images/meal-1.png")));
    EXPECT_TRUE(address.toString(QUrl::FullyEncoded).contains(QStringLiteral("/o/food_images%2Fmeal-1.png?alt=media&token=")))
        << address.toString().toStdString();
    EXPECT_EQ(fake.requests().size(), 1u) << "the address of this run's upload needs no request";
    // Fetched as the coach's function does: without an account.
    RestHttp http;
    RestRequest get;
    get.url = address;
    const RestAnswer answer = awaitTask(http.send(std::move(get)), 20000);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, bytes);
}

TEST_F(RestFileStorageTest, TheRulesRefusalsAndTheServicesStatusesMapToTheirCodes) {
    Account a = signedUp("storage-errors");
    RestFileStorage &storage = *a.storage;
    // The project's rules: images only, under food_images/, created once.
    EXPECT_EQ(cloudErrorOf(storage.putFile(QStringLiteral("food_images/note.txt"), file("note.txt", "plain text"))),
              CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(storage.putFile(QStringLiteral("elsewhere/a.png"), file("a.png", pngBytes(100)))),
              CloudErrorCode::permissionDenied);
    await(storage.putFile(QStringLiteral("food_images/b.png"), file("b.png", pngBytes(100))));
    EXPECT_EQ(cloudErrorOf(storage.remove(QStringLiteral("food_images/b.png"))), CloudErrorCode::permissionDenied);

    // Statuses no rule gives here, scripted.
    const std::pair<int, CloudErrorCode> statuses[] = {{403, CloudErrorCode::permissionDenied},
                                                       {404, CloudErrorCode::notFound},
                                                       {402, CloudErrorCode::resourceExhausted},
                                                       {429, CloudErrorCode::resourceExhausted},
                                                       {503, CloudErrorCode::unavailable}};
    for (const auto &[status, code] : statuses) {
        fake.answerNext("DELETE", status, "{\"error\":{\"code\":0,\"message\":\"x\"}}");
        EXPECT_EQ(cloudErrorOf(storage.remove(QStringLiteral("food_images/b.png"))), code) << status;
    }
    // A 401 gets one forced refresh and one retry; twice is unauthenticated.
    fake.ownerMayReadAndRemove = true;
    fake.answerNext("DELETE", 401, "{}");
    await(storage.remove(QStringLiteral("food_images/b.png")));
    EXPECT_TRUE(fake.objects.empty());
    fake.answerNext("GET", 401, "{}");
    fake.answerNext("GET", 401, "{}");
    EXPECT_EQ(cloudErrorOf(storage.downloadUrl(QStringLiteral("food_images/c.png"))), CloudErrorCode::unauthenticated);
    EXPECT_EQ(cloudErrorOf(storage.downloadUrl(QStringLiteral("food_images/c.png"))), CloudErrorCode::notFound);
    // An answer that is no object resource.
    fake.answerNext("POST", 200, "[]");
    EXPECT_EQ(cloudErrorOf(storage.putFile(QStringLiteral("food_images/d.png"), file("d.png", pngBytes(100)))),
              CloudErrorCode::internal);
}

TEST_F(RestFileStorageTest, AnotherRunReadsTheAddressFromTheResourceAndOnlyTheOwnerMay) {
    fake.ownerMayReadAndRemove = true;
    Account a = signedUp("storage-owner");
    await(a.storage->putFile(QStringLiteral("food_images/e.png"), file("e.png", pngBytes(64))));
    RestFileStorage again(project, *a.auth);
    const QUrl address = await(again.downloadUrl(QStringLiteral("food_images/e.png")));
    EXPECT_EQ(address, await(a.storage->downloadUrl(QStringLiteral("food_images/e.png"))));
    Account b = signedUp("storage-other");
    EXPECT_EQ(cloudErrorOf(b.storage->downloadUrl(QStringLiteral("food_images/e.png"))), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(b.storage->remove(QStringLiteral("food_images/e.png"))), CloudErrorCode::permissionDenied);
}

TEST_F(RestFileStorageTest, BadPathsUnreadableFilesAndASignedOutCallSendNothing) {
    Account a = signedUp("storage-refused");
    RestFileStorage &storage = *a.storage;
    const QString png = file("f.png", pngBytes(64));
    for (const char *bad : {"", "food_images/../x", "food_images/a b", "food_images//x", "food_images/."}) {
        EXPECT_EQ(cloudErrorOf(storage.putFile(QString::fromLatin1(bad), png)), CloudErrorCode::invalidArgument) << bad;
        EXPECT_EQ(cloudErrorOf(storage.downloadUrl(QString::fromLatin1(bad))), CloudErrorCode::invalidArgument) << bad;
    }
    EXPECT_EQ(cloudErrorOf(storage.putFile(QStringLiteral("food_images/g.png"), dir.filePath(QStringLiteral("none.png")))),
              CloudErrorCode::invalidArgument);
    await(a.auth->signOut());
    EXPECT_EQ(cloudErrorOf(storage.putFile(QStringLiteral("food_images/g.png"), png)), CloudErrorCode::permissionDenied);
    EXPECT_EQ(cloudErrorOf(storage.remove(QStringLiteral("food_images/g.png"))), CloudErrorCode::permissionDenied);
    EXPECT_TRUE(fake.requests().empty());
}

}  // namespace rest_file_storage_test
