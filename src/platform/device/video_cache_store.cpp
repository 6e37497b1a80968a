#include "platform/device/video_cache_store.h"

#include "core/json.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <vector>

Q_LOGGING_CATEGORY(lcVideoStore, "korvella.video.store")

namespace korvella {

namespace {

const QString videoIndexFileName = QStringLiteral("index.json");

QByteArray videoSha256Hex(const QByteArray &data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool isVideoCacheKeyName(const QString &name) {
    if (name.size() != 64) return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

}  // namespace

VideoCacheStore::VideoCacheStore(QString folder, VideoCacheLimits limits)
    : folder_(std::move(folder)), limits_(limits) {
    QDir().mkpath(folder_);
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    loadIndex();
}

QString VideoCacheStore::keyFor(const QUrl &address) {
    return QString::fromLatin1(videoSha256Hex(address.toEncoded(QUrl::FullyEncoded)));
}

QString VideoCacheStore::pathFor(const QUrl &address) const { return folder_ + QLatin1Char('/') + keyFor(address); }

bool VideoCacheStore::contains(const QUrl &address) const { return index_.count(keyFor(address)) > 0; }

std::optional<VideoCacheStore::Entry> VideoCacheStore::read(const QUrl &address) {
    std::optional<Opened> opened = open(address);
    if (!opened) return std::nullopt;
    if (opened->memory) return Entry{*opened->memory, opened->contentType};
    return Entry{opened->file->readAll(), opened->contentType};
}

std::optional<VideoCacheStore::Opened> VideoCacheStore::open(const QUrl &address) {
    const QString key = keyFor(address);
    auto it = index_.find(key);
    if (it == index_.end()) {
        forget(key);
        return std::nullopt;
    }
    it->second.lastUse = ++useCounter_;
    const Record record = it->second;
    if (auto cached = memory_.find(key); cached != memory_.end()) {
        memoryOrder_.splice(memoryOrder_.begin(), memoryOrder_, cached->second.second);
        const Entry &entry = cached->second.first;
        return Opened{entry.contentType, entry.body.size(), entry.body, nullptr};
    }
    auto failed = [&]() -> std::optional<Opened> {
        KorvellaLogger::log(lcVideoStore(), QStringLiteral("stored video file failed its check; fetching it again"),
                            EKorvellaLoggerLevels::warning);
        drop(key);
        saveIndex();
        return std::nullopt;
    };
    if (record.length <= limits_.memoryEntryBytes) {
        QByteArray body;
        if (!verify(key, record, &body)) return failed();
        remember(key, Entry{body, record.contentType});
        return Opened{record.contentType, record.length, body, nullptr};
    }
    auto file = std::make_unique<QFile>(folder_ + QLatin1Char('/') + key);
    if (!file->open(QIODevice::ReadOnly) || file->size() != record.length) return failed();
    if (!isCheckedUnchanged(key, *file)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!hash.addData(file.get()) || hash.result().toHex() != record.sha256 || !file->seek(0)) return failed();
        checked_[key] = {file->size(), QFileInfo(*file).lastModified()};
    }
    return Opened{record.contentType, record.length, std::nullopt, std::move(file)};
}

bool VideoCacheStore::isCheckedUnchanged(const QString &key, const QFile &file) const {
    auto it = checked_.find(key);
    return it != checked_.end() && it->second.first == file.size() &&
           it->second.second == QFileInfo(file).lastModified();
}

void VideoCacheStore::write(const QUrl &address, const QByteArray &body, const QByteArray &contentType) {
    std::unique_ptr<Writer> writer = beginWrite(address, contentType);
    if (!writer) return;
    writer->append(body);
    commit(*writer);
}

VideoCacheStore::Writer::Writer(QString key, const QString &path, QByteArray contentType, qint64 maxBytes)
    : key_(std::move(key)), contentType_(std::move(contentType)), file_(path), maxBytes_(maxBytes) {}

VideoCacheStore::Writer::~Writer() = default;  // QSaveFile discards what was not committed

bool VideoCacheStore::Writer::append(QByteArrayView data) {
    if (failed_) return false;
    size_ += data.size();
    if (size_ > maxBytes_ || file_.write(data.data(), data.size()) != data.size()) {
        failed_ = true;
        file_.cancelWriting();
        return false;
    }
    hash_.addData(data);
    return true;
}

std::unique_ptr<VideoCacheStore::Writer> VideoCacheStore::beginWrite(const QUrl &address,
                                                                     const QByteArray &contentType) {
    const QString key = keyFor(address);
    std::unique_ptr<Writer> writer(new Writer(key, folder_ + QLatin1Char('/') + key, contentType, limits_.diskBytes));
    if (!writer->file_.open(QIODevice::WriteOnly)) {
        KorvellaLogger::log(lcVideoStore(),
                            QStringLiteral("could not write a video file: ") + writer->file_.errorString(),
                            EKorvellaLoggerLevels::warning);
        return nullptr;
    }
    return writer;
}

bool VideoCacheStore::commit(Writer &writer) {
    const QString key = writer.key_;
    if (writer.failed_ || !writer.file_.commit()) {
        if (writer.size_ <= limits_.diskBytes) {  // a body over the budget is simply not kept
            KorvellaLogger::log(lcVideoStore(),
                                QStringLiteral("could not write a video file: ") + writer.file_.errorString(),
                                EKorvellaLoggerLevels::warning);
        }
        writer.failed_ = true;
        return false;
    }
    forget(key);
    checked_.erase(key);
    index_[key] = Record{writer.size_, writer.hash_.result().toHex(), writer.contentType_, ++useCounter_};
    evictDisk();
    saveIndex();
    return true;
}

void VideoCacheStore::clear() {
    checked_.clear();
    memory_.clear();
    memoryOrder_.clear();
    memoryBytes_ = 0;
    index_.clear();
    QDir dir(folder_);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) dir.remove(name);
}

qint64 VideoCacheStore::diskUsage() const {
    qint64 total = 0;
    QDirIterator it(folder_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

int VideoCacheStore::removeCorrupted() {
    int removed = 0;
    for (auto it = index_.begin(); it != index_.end();) {
        if (verify(it->first, it->second, nullptr)) {
            ++it;
            continue;
        }
        const QString key = it->first;
        ++it;
        drop(key);
        ++removed;
    }
    // Files without a record cannot be checked: they go too.
    QDir dir(folder_);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == videoIndexFileName || index_.count(name)) continue;
        if (dir.remove(name)) ++removed;
    }
    saveIndex();
    return removed;
}

bool VideoCacheStore::verify(const QString &key, const Record &record, QByteArray *body) const {
    QFile file(folder_ + QLatin1Char('/') + key);
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (file.size() != record.length) return false;
    if (!body) {  // checked in pieces: a long file is never held whole
        QCryptographicHash hash(QCryptographicHash::Sha256);
        return hash.addData(&file) && file.pos() == record.length && hash.result().toHex() == record.sha256;
    }
    const QByteArray data = file.readAll();
    if (data.size() != record.length || videoSha256Hex(data) != record.sha256) return false;
    *body = data;
    return true;
}

void VideoCacheStore::remember(const QString &key, const Entry &entry) {
    forget(key);
    if (entry.body.size() > limits_.memoryBytes) return;
    memoryOrder_.push_front(key);
    memory_.emplace(key, std::make_pair(entry, memoryOrder_.begin()));
    memoryBytes_ += entry.body.size();
    while (memoryBytes_ > limits_.memoryBytes && !memoryOrder_.empty()) forget(memoryOrder_.back());
}

void VideoCacheStore::forget(QString key) {
    auto it = memory_.find(key);
    if (it == memory_.end()) return;
    memoryBytes_ -= it->second.first.body.size();
    memoryOrder_.erase(it->second.second);
    memory_.erase(it);
}

void VideoCacheStore::drop(QString key) {
    forget(key);
    checked_.erase(key);
    index_.erase(key);
    QFile::remove(folder_ + QLatin1Char('/') + key);
}

qint64 VideoCacheStore::diskRecordedBytes() const {
    qint64 total = 0;
    for (const auto &[key, record] : index_) total += record.length;
    return total;
}

void VideoCacheStore::evictDisk() {
    qint64 total = diskRecordedBytes();
    while (total > limits_.diskBytes && !index_.empty()) {
        auto oldest = std::min_element(index_.begin(), index_.end(),
                                       [](const auto &a, const auto &b) { return a.second.lastUse < b.second.lastUse; });
        total -= oldest->second.length;
        drop(oldest->first);
    }
}

void VideoCacheStore::loadIndex() {
    QFile file(folder_ + QLatin1Char('/') + videoIndexFileName);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray text = file.readAll();
    const auto json = parseJsonObject(std::string_view(text.constData(), size_t(text.size())));
    if (!json) {
        KorvellaLogger::log(lcVideoStore(), QStringLiteral("video cache index unreadable; starting empty"),
                            EKorvellaLoggerLevels::warning);
        return;
    }
    const Json &entries = json->contains("entries") ? (*json)["entries"] : Json::object();
    if (!entries.is_object()) return;
    std::vector<std::pair<qint64, QString>> uses;  // (stored last use, key)
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        const Json &v = it.value();
        if (!isVideoCacheKeyName(key) || !v.is_object()) continue;
        if (!v.contains("length") || !v["length"].is_number_integer() || !v.contains("sha256") ||
            !v["sha256"].is_string())
            continue;
        Record r;
        // A length no stored body can have (negative, or past the disk
        // budget, which no write exceeds) marks a damaged entry: its file
        // cannot be trusted and goes.
        const bool lengthFits = v["length"].is_number_unsigned()
                                    ? v["length"].get<quint64>() <= quint64(limits_.diskBytes)
                                    : v["length"].get<qint64>() >= 0 && v["length"].get<qint64>() <= limits_.diskBytes;
        if (!lengthFits) {
            KorvellaLogger::log(lcVideoStore(), QStringLiteral("damaged video cache entry dropped"),
                                EKorvellaLoggerLevels::warning);
            QFile::remove(folder_ + QLatin1Char('/') + key);
            continue;
        }
        r.length = v["length"].get<qint64>();
        r.sha256 = QByteArray::fromStdString(v["sha256"].get<std::string>());
        if (v.contains("contentType") && v["contentType"].is_string())
            r.contentType = QByteArray::fromStdString(v["contentType"].get<std::string>());
        qint64 lastUse = 0;
        if (v.contains("lastUse") && v["lastUse"].is_number_integer()) {
            lastUse = v["lastUse"].is_number_unsigned() && v["lastUse"].get<quint64>() > quint64(INT64_MAX)
                          ? INT64_MAX
                          : v["lastUse"].get<qint64>();
        }
        uses.emplace_back(lastUse, key);
        index_[key] = r;
    }
    // Only the order of the last uses matters: they are renumbered 1..n in
    // that order, so the counter starts low whatever the file held (a
    // damaged value near the end of the integer range would otherwise
    // overflow it).
    std::sort(uses.begin(), uses.end());
    for (const auto &[stored, key] : uses) index_[key].lastUse = ++useCounter_;
}

void VideoCacheStore::saveIndex() const {
    if (index_.empty()) {  // an empty store takes no room
        QFile::remove(folder_ + QLatin1Char('/') + videoIndexFileName);
        return;
    }
    Json entries = Json::object();
    for (const auto &[key, r] : index_) {
        Json v = Json::object();
        v["length"] = r.length;
        v["sha256"] = r.sha256.toStdString();
        v["contentType"] = r.contentType.toStdString();
        v["lastUse"] = r.lastUse;
        entries[key.toStdString()] = std::move(v);
    }
    Json doc = Json::object();
    doc["entries"] = std::move(entries);
    QSaveFile file(folder_ + QLatin1Char('/') + videoIndexFileName);
    const std::string text = doc.dump();
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()) ||
        !file.commit()) {
        KorvellaLogger::log(lcVideoStore(), QStringLiteral("could not write the video cache index"),
                            EKorvellaLoggerLevels::warning);
    }
}

}  // namespace korvella
