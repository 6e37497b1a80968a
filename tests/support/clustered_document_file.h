#pragma once

// Local document store files as they were written before the documents table
// became a rowid table: the table clustered on (collection, id). The store
// moves such a file to its present layout when it opens it.

#include "platform/cloud/sqlite_connection.h"

#include <QString>

#include <string>
#include <vector>

namespace korvella::test {

struct StoredDocument {
    QString collection;
    QString id;
    std::string text;  // as stored, readable or not
};

inline void writeClusteredDocumentFile(const QString &path, const std::vector<StoredDocument> &documents) {
    SqliteConnection db(path);
    db.exec(QStringLiteral("CREATE TABLE documents (collection TEXT NOT NULL, id TEXT NOT NULL, "
                           "data TEXT NOT NULL, PRIMARY KEY (collection, id)) WITHOUT ROWID"));
    db.transaction([&] {
        for (const StoredDocument &d : documents) {
            db.write(QStringLiteral("INSERT INTO documents (collection, id, data) VALUES (?, ?, ?)"),
                     {d.collection, d.id, std::string_view(d.text)});
        }
    });
}

// Whether a store file's documents table is still clustered on its key.
inline bool documentsClusteredOnKey(const QString &path) {
    SqliteConnection db(path, 5000, SqliteJournal::unchanged);
    const auto rows = db.select(QStringLiteral("SELECT wr FROM pragma_table_list('documents') WHERE schema = 'main'"));
    return !rows.isEmpty() && rows.front().front().toInt() != 0;
}

}  // namespace korvella::test
