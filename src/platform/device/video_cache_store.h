#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QUrl>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace korvella {

// Budgets of the video cache, in bytes (1 MB = 1,000,000 bytes).
struct VideoCacheLimits {
    qint64 memoryBytes = 50'000'000;
    qint64 diskBytes = 512'000'000;
    // Bodies up to this size are kept in memory once read; longer ones are
    // always streamed from their file.
    qint64 memoryEntryBytes = 2'000'000;
};

// The caching proxy's store: response bodies kept by stream address, in
// memory and in one folder on disk, each dropping its least recently used
// entries first when over its budget.
//
// A file is named by the SHA-256 of its address, never by the address text.
// An index beside the files records each file's length, SHA-256 and last use;
// a file that does not match its record is never served, and is removed.
//
// Bodies are written and read in pieces (Writer, open()), so a long file is
// never held whole in memory.
class VideoCacheStore {
public:
    struct Entry {
        QByteArray body;
        QByteArray contentType;
    };

    // A stored body opened for reading: in memory, or its checked file
    // opened at the start.
    struct Opened {
        QByteArray contentType;
        qint64 size = 0;
        std::optional<QByteArray> memory;
        std::unique_ptr<QFile> file;
    };

    // A body being stored, piece by piece, in a file of its own that takes
    // the entry's place only when committed; dropped without a commit, it
    // leaves nothing behind. It refers to no store, so it may outlive one.
    class Writer {
    public:
        ~Writer();
        Writer(const Writer &) = delete;
        Writer &operator=(const Writer &) = delete;
        // False once a write failed or the body outgrew the disk budget;
        // what follows is ignored.
        bool append(QByteArrayView data);
        qint64 size() const { return size_; }
        bool failed() const { return failed_; }

    private:
        friend class VideoCacheStore;
        Writer(QString key, const QString &path, QByteArray contentType, qint64 maxBytes);

        QString key_;
        QByteArray contentType_;
        QSaveFile file_;
        QCryptographicHash hash_{QCryptographicHash::Sha256};
        qint64 size_ = 0;
        qint64 maxBytes_ = 0;
        bool failed_ = false;
    };

    // Opens (and creates) `folder`, reading the index found there.
    VideoCacheStore(QString folder, VideoCacheLimits limits = {});

    // Hex SHA-256 of the address in its encoded form.
    static QString keyFor(const QUrl &address);

    // The stored body: from memory, else from disk after checking it against
    // its record. A file that fails the check is dropped and gives nothing.
    std::optional<Entry> read(const QUrl &address);
    // The stored body for streaming: from memory, else its file, checked
    // against its record the first time it is opened (in pieces) and again
    // when its size or time changed. A file that fails is dropped.
    std::optional<Opened> open(const QUrl &address);
    bool contains(const QUrl &address) const;
    // Keeps the body on disk (and in memory when short), then evicts to the
    // budgets.
    void write(const QUrl &address, const QByteArray &body, const QByteArray &contentType);
    // Starts storing the body of `address`; nullptr when no file can be made.
    std::unique_ptr<Writer> beginWrite(const QUrl &address, const QByteArray &contentType);
    // Puts a complete body in its entry's place; false (and nothing stored)
    // when the writer failed or the file cannot be committed.
    bool commit(Writer &writer);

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
    bool isCheckedUnchanged(const QString &key, const QFile &file) const;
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
    // Files checked in this process, with the size and time they had.
    std::map<QString, std::pair<qint64, QDateTime>> checked_;
};

}  // namespace korvella
