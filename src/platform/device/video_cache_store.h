#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <list>
#include <map>
#include <unordered_map>
#include <optional>

namespace korvella {

// Budgets of the video cache, in bytes (1 MB = 1,000,000 bytes).
struct VideoCacheLimits {
    qint64 memoryBytes = 50'000'000;
    qint64 diskBytes = 512'000'000;
};

// The caching proxy's store: response bodies kept by stream address, in
// memory and in one folder on disk, each dropping its least recently used
// entries first when over its budget.
//
// A file is named by the SHA-256 of its address, never by the address text.
// An index beside the files records each file's length, SHA-256 and last use;
// a file that does not match its record is never served, and is removed.
class VideoCacheStore {
public:
    struct Entry {
        QByteArray body;
        QByteArray contentType;
    };

    // Opens (and creates) `folder`, reading the index found there.
    VideoCacheStore(QString folder, VideoCacheLimits limits = {});

    // Hex SHA-256 of the address in its encoded form.
    static QString keyFor(const QUrl &address);

    // The stored body: from memory, else from disk after checking it against
    // its record. A file that fails the check is dropped and gives nothing.
    std::optional<Entry> read(const QUrl &address);
    bool contains(const QUrl &address) const;
    // Keeps the body in memory and on disk, then evicts to the budgets.
    void write(const QUrl &address, const QByteArray &body, const QByteArray &contentType);

    // Removes every stored entry, in memory and on disk.
    void clear();
    // Bytes the store takes on disk now: every file in its folder, measured.
    qint64 diskUsage() const;
    qint64 memoryUsage() const { return memoryBytes_; }
    int entryCount() const { return int(index_.size()); }
    // Checks every file against its record; removes those that fail (and
    // files that have no record). Returns how many were removed.
    int removeCorrupted();

    QString folder() const { return folder_; }
    QString pathFor(const QUrl &address) const;

private:
    struct Record {
        qint64 length = 0;
        QByteArray sha256;  // hex
        QByteArray contentType;
        qint64 lastUse = 0;
    };

    bool verify(const QString &key, const Record &record, QByteArray *body) const;
    void drop(QString key);  // by value: callers pass keys held by the index
    void evictDisk();
    void loadIndex();
    void saveIndex() const;
    qint64 diskRecordedBytes() const;

    QString folder_;
    VideoCacheLimits limits_;
    std::map<QString, Record> index_;
    // The memory cache: most recently used first.
    void remember(const QString &key, const Entry &entry);
    void forget(QString key);
    std::list<QString> memoryOrder_;
    std::unordered_map<QString, std::pair<Entry, std::list<QString>::iterator>> memory_;
    qint64 memoryBytes_ = 0;
    qint64 useCounter_ = 0;
};

}  // namespace korvella
