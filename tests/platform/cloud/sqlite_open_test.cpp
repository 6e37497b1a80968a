#include "platform/cloud/cloud_error.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "platform/cloud/embedded_realtime_database.h"
#include "platform/cloud/embedded_remote_config.h"
#include "services/database/local_document_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace sqlite_open_test {

using namespace korvella;

namespace {

struct OpenCase {
    const char *name;
    std::function<void(const QString &)> open;
};
void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

SessionIdentity &identity() {
    static SessionIdentity id;
    return id;
}

const OpenCase openCases[] = {
    {"DocumentDatabase", [](const QString &p) { EmbeddedDocumentDatabase db(p, identity()); }},
    {"RealtimeDatabase", [](const QString &p) { EmbeddedRealtimeDatabase db(p, identity()); }},
    {"RemoteConfig", [](const QString &p) { EmbeddedRemoteConfig rc(p); }},
    {"LocalDocumentStore", [](const QString &p) { LocalDocumentStore store(p); }},
};

class UnopenableFile : public ::testing::TestWithParam<OpenCase> {};

}  // namespace

// A file that is not a database, or a folder in its place, gives one error
// that names the file.
TEST_P(UnopenableFile, GivesOneClearError) {
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("garbage.sqlite"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    const QString folder = dir.filePath(QStringLiteral("folder.sqlite"));
    ASSERT_TRUE(QDir().mkpath(folder));

    for (const QString &path : {garbage, folder}) {
        try {
            GetParam().open(path);
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const StorageError &e) {
            EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
        }
    }
    GetParam().open(dir.filePath(QStringLiteral("new/fresh.sqlite")));  // a new file in a new folder is fine
}

INSTANTIATE_TEST_SUITE_P(Backends, UnopenableFile, ::testing::ValuesIn(openCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace sqlite_open_test
