#pragma once

#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/realtime_database.h"
#include "platform/cloud/sqlite_connection.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvella {

// The realtime database embedded on one SQLite file. The tree is kept as
// records two levels deep ("collection/key"), each one row of JSON text, and
// every record belongs to the user named in its "user_id" child. Every request
// needs a signed-in user: reads and queries see only that user's records,
// writes may only create, change or remove records that belong to the writer,
// and nothing may be written above the record level.
class EmbeddedRealtimeDatabase : public RealtimeDatabase {
public:
    // Throws StorageError when the file cannot be opened.
    // `clock` (appClock() when null) tells when the owner's token expires.
    EmbeddedRealtimeDatabase(const QString &filePath, const CloudIdentity &identity, Clock *clock = nullptr);
    ~EmbeddedRealtimeDatabase() override;

    QCoro::Task<Json> get(QString path) override;
    QCoro::Task<void> set(QString path, Json value) override;
    // A whole record in the plain form the gateway's writers make (compact,
    // one unescaped top-level "user_id" text) is stored as it is; any other
    // text is read back and set.
    QCoro::Task<void> setText(QString path, std::string text) override;
    QCoro::Task<void> update(QString path, Json children) override;
    QCoro::Task<void> remove(QString path) override;
    QCoro::Task<Json> queryEqualTo(QString path, std::string child, Json value) override;
    QCoro::Task<void> visitEqualTo(QString path, std::string child, Json value, ChildVisitor visit) override;


    // Deletes every record of the signed-in account (the one its token
    // proves); how many. Permission-denied while nobody is signed in.
    QCoro::Task<int> removeAllOfSignedInUser();

private:
    struct StoredRecord {
        QString owner;
        std::string text;
    };

    QString requireUser() const;
    // The user's records of `collection`, read one at a time; unreadable
    // ones are skipped and logged.
    void visitRecords(const QString &collection, const QString &uid, const ChildVisitor &visit);
    void visitMatches(const QString &collection, const QString &uid, const std::string &child, const Json &value,
                      const ChildVisitor &visit);
    std::optional<StoredRecord> readRecord(const QString &collection, const QString &key);
    void writeAll(std::vector<std::pair<QString, Json>> writes);
    void writeOne(const QString &path, Json value, const QString &uid);
    // Inserts the writer's record or replaces it; refuses another user's.
    void writeRecordText(const QString &path, const QString &collection, const QString &key, const QString &uid,
                         std::string_view text);

    std::unique_ptr<SqliteConnection> db_;
    // The signed-in user, verified once for a sign-in and token.
    VerifiedOwner owner_;
};

}  // namespace korvella
