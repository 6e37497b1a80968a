#include "platform/device/shared_prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace korvella {

namespace {

// Each value is stored with its kind, so that a key keeps the kind it was
// written with across restarts: "s:" text, "b:" flag, "i:" integer.
struct Store {
    QString file;
    std::unique_ptr<QSettings> settings;
    bool syncQueued = false;

    void write(const QString &key, const QString &encoded) {
        settings->setValue(key, encoded);
        queueSync();
    }
    void queueSync() {
        if (syncQueued) return;
        syncQueued = true;
        QTimer::singleShot(0, [this] {
            syncQueued = false;
            if (settings) settings->sync();
        });
    }
    std::optional<QString> raw(const QString &key, QChar kind) const {
        if (!settings) return std::nullopt;
        const QVariant v = settings->value(key);
        if (!v.isValid()) return std::nullopt;
        const QString s = v.toString();
        if (s.size() < 2 || s.at(0) != kind || s.at(1) != QLatin1Char(':')) return std::nullopt;
        return s.mid(2);
    }
};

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

Store &store() {
    static Store s;
    return s;
}

}  // namespace

void SharedPrefs::setStoreFile(const QString &path) { store().file = path; }

QCoro::Task<void> SharedPrefs::init() {
    Store &s = store();
    if (s.settings) co_return;
    if (s.file.isEmpty()) throw std::runtime_error("SharedPrefs: no store file set");
    QDir().mkpath(QFileInfo(s.file).absolutePath());
    checkStoreFile(s.file);
    auto settings = std::make_unique<QSettings>(s.file, QSettings::IniFormat);
    if (settings->status() == QSettings::FormatError) throw unusable(s.file, QStringLiteral("it is not a settings file"));
    if (settings->status() != QSettings::NoError) throw unusable(s.file, QStringLiteral("it cannot be read"));
    s.settings = std::move(settings);
    co_return;
}

bool SharedPrefs::isOpen() const { return bool(store().settings); }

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
    store().settings->remove(key);
    store().queueSync();
}

void SharedPrefs::resetForTests() {
    Store &s = store();
    if (s.settings) s.settings->sync();
    s.settings.reset();
    s.file.clear();
}

SharedPrefs &sharedPrefs() {
    static SharedPrefs prefs;
    return prefs;
}

}  // namespace korvella
