#include "platform/device/shared_prefs.h"

#include "core/korvella_logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace korvella {

namespace {

// Every value the store holds, by key, as it is stored: with its kind, so
// that a key keeps the kind it was written with across restarts ("s:" text,
// "b:" flag, "i:" integer).
using Values = QMap<QString, QString>;

// One state of the store to put on disk: every value, replacing the file.
struct Snapshot {
    QString file;
    Values values;
};

std::atomic<quint64> snapshotsWritten{0};

// Writes `snapshot` over its file. QSettings writes a new file beside the old
// one, syncs it to disk and renames it over the old one, so a crash leaves
// either the old file or the new one.
void writeSnapshot(const Snapshot &snapshot) {
    QSettings settings(snapshot.file, QSettings::IniFormat);
    settings.clear();
    for (auto it = snapshot.values.cbegin(); it != snapshot.values.cend(); ++it) settings.setValue(it.key(), it.value());
    settings.sync();
    const QSettings::Status status = settings.status();
    snapshotsWritten.fetch_add(1);
    if (status != QSettings::NoError) {
        KorvellaLogger::log(QStringLiteral("[SharedPrefs] the preferences file %1 could not be written (%2): its "
                                           "values stay in memory and go with the next write")
                                .arg(snapshot.file,
                                     status == QSettings::AccessError ? QStringLiteral("access error")
                                                                      : QStringLiteral("format error")),
                            EKorvellaLoggerLevels::warning);
    }
}

// The thread that puts snapshots on disk, one at a time in the order given;
// a snapshot handed in while another waits replaces it, since each holds
// every value.
class SnapshotWriter {
public:
    SnapshotWriter() : thread_([this] { run(); }) {}
    SnapshotWriter(const SnapshotWriter &) = delete;
    SnapshotWriter &operator=(const SnapshotWriter &) = delete;
    // Writes what is still waiting, then ends the thread.
    ~SnapshotWriter() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void submit(Snapshot snapshot) {
        {
            const std::lock_guard lock(mutex_);
            pending_ = std::move(snapshot);
        }
        wake_.notify_all();
    }

    // Returns once nothing waits and nothing is being written.
    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !pending_ && !writing_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            if (!pending_) return;
            const Snapshot next = std::move(*pending_);
            pending_.reset();
            writing_ = true;
            lock.unlock();
            writeSnapshot(next);
            lock.lock();
            writing_ = false;
            if (!pending_) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Snapshot> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the members above exist
};

void stopWriterAtExit();

// The store itself. It is used from the UI thread only; the writer thread
// sees nothing of it but the snapshots it is handed.
struct Store {
    QString file;
    bool open = false;
    Values values;
    bool dirty = false;          // a value changed since the last snapshot
    bool snapshotQueued = false; // a snapshot is due at the next turn of the event loop
    std::unique_ptr<SnapshotWriter> writer;
    QPointer<QCoreApplication> watchedApp;  // the application whose end flushes the store

    ~Store() {
        // Past the application's end (its destruction stops the writer), so
        // at the process's exit without one: writing now could reach Qt's
        // own objects already destroyed, so the thread is left to the exit.
        (void)writer.release();
    }

    void write(const QString &key, const QString &encoded) {
        values.insert(key, encoded);
        changed();
    }
    void erase(const QString &key) {
        if (values.remove(key) > 0) changed();
    }
    void changed() {
        dirty = true;
        if (snapshotQueued) return;
        QCoreApplication *app = QCoreApplication::instance();
        if (!app) {
            submit();
            return;
        }
        // The writes of this turn of the event loop go out as one snapshot.
        snapshotQueued = true;
        QTimer::singleShot(0, app, [] {
            Store &s = store();
            s.snapshotQueued = false;
            s.submit();
        });
    }
    void submit() {
        if (!dirty || !open) return;
        dirty = false;
        Snapshot snapshot{file, values};
        if (SnapshotWriter *w = writerThread()) {
            w->submit(std::move(snapshot));
        } else {
            writeSnapshot(snapshot);  // no application whose end would stop a thread: written here
        }
    }
    void flush() {
        submit();
        if (writer) writer->waitUntilIdle();
    }
    SnapshotWriter *writerThread() {
        if (!writer && watchedApp) writer = std::make_unique<SnapshotWriter>();
        return writer.get();
    }
    // Nothing is lost at the end: what waits is written when the
    // application is about to quit and, at the latest, while it is
    // destroyed, where the writer thread ends. Without an application the
    // store writes on the caller's thread.
    void watchApplication() {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || watchedApp == app) return;
        watchedApp = app;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { store().flush(); });
        qAddPostRoutine(&stopWriterAtExit);
    }
    std::optional<QString> raw(const QString &key, QChar kind) const {
        if (!open) return std::nullopt;
        const auto it = values.constFind(key);
        if (it == values.cend()) return std::nullopt;
        const QString &s = *it;
        if (s.size() < 2 || s.at(0) != kind || s.at(1) != QLatin1Char(':')) return std::nullopt;
        return s.mid(2);
    }

    static Store &store() {
        static Store s;
        return s;
    }
};

Store &store() { return Store::store(); }

void stopWriterAtExit() {
    Store &s = store();
    s.flush();
    s.writer.reset();
    s.watchedApp = nullptr;
}

std::runtime_error unusable(const QString &file, const QString &reason) {
    return std::runtime_error(
        QStringLiteral("The preferences file %1 cannot be used: %2").arg(file, reason).toStdString());
}

// QSettings reads what it can of a damaged file and carries on, so a person's
// settings would silently fall back to their defaults. The file is checked
// first: it must be a readable, writable file whose section headers are closed.
void checkStoreFile(const QString &file) {
    const QFileInfo info(file);
    if (!info.exists()) {
        const QFileInfo folder(info.absolutePath());
        if (!folder.isDir() || !folder.isWritable()) throw unusable(file, QStringLiteral("its folder is read-only"));
        return;
    }
    if (!info.isFile()) throw unusable(file, QStringLiteral("the path is not a file"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw unusable(file, QStringLiteral("it cannot be read (%1)").arg(f.errorString()));
    if (!info.isWritable()) throw unusable(file, QStringLiteral("it is read-only"));
    int line = 0;
    while (!f.atEnd()) {
        ++line;
        const QByteArray text = f.readLine().trimmed();
        if (text.startsWith('[') && !text.endsWith(']')) {
            throw unusable(file, QStringLiteral("the section header on line %1 is not closed").arg(line));
        }
    }
}

}  // namespace

void SharedPrefs::setStoreFile(const QString &path) { store().file = path; }

QCoro::Task<void> SharedPrefs::init() {
    Store &s = store();
    if (s.open) co_return;
    if (s.file.isEmpty()) throw std::runtime_error("SharedPrefs: no store file set");
    QDir().mkpath(QFileInfo(s.file).absolutePath());
    checkStoreFile(s.file);
    Values values;
    {
        const QSettings settings(s.file, QSettings::IniFormat);
        if (settings.status() == QSettings::FormatError) throw unusable(s.file, QStringLiteral("it is not a settings file"));
        if (settings.status() != QSettings::NoError) throw unusable(s.file, QStringLiteral("it cannot be read"));
        for (const QString &key : settings.allKeys()) values.insert(key, settings.value(key).toString());
    }
    s.values = std::move(values);
    s.open = true;
    s.watchApplication();
    co_return;
}

bool SharedPrefs::isOpen() const { return store().open; }

std::optional<QString> SharedPrefs::getString(const QString &key) const { return store().raw(key, QLatin1Char('s')); }

std::optional<bool> SharedPrefs::getBool(const QString &key) const {
    const auto v = store().raw(key, QLatin1Char('b'));
    if (!v) return std::nullopt;
    return *v == QLatin1String("true");
}

std::optional<qint64> SharedPrefs::getInt(const QString &key) const {
    const auto v = store().raw(key, QLatin1Char('i'));
    if (!v) return std::nullopt;
    bool ok = false;
    const qint64 n = v->toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

void SharedPrefs::setString(const QString &key, const QString &value) {
    if (!isOpen()) return;  // texts are written only after start-up opened the store
    store().write(key, QStringLiteral("s:") + value);
}

void SharedPrefs::setBool(const QString &key, bool value) {
    if (!isOpen()) return;
    store().write(key, value ? QStringLiteral("b:true") : QStringLiteral("b:false"));
}

void SharedPrefs::setInt(const QString &key, qint64 value) {
    if (!isOpen()) return;
    store().write(key, QStringLiteral("i:") + QString::number(value));
}

void SharedPrefs::remove(const QString &key) {
    if (!isOpen()) return;
    store().erase(key);
}

void SharedPrefs::flush() { store().flush(); }

quint64 SharedPrefs::fileWrites() { return snapshotsWritten.load(); }

void SharedPrefs::resetForTests() {
    Store &s = store();
    s.flush();
    s.open = false;
    s.values.clear();
    s.dirty = false;
    s.file.clear();
}

SharedPrefs &sharedPrefs() {
    static SharedPrefs prefs;
    return prefs;
}

}  // namespace korvella
