#include "platform/apple/app_group_suite.h"

#include "platform/cloud/cloud_error.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QStandardPaths>
#include <QVariant>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvella {

namespace {

// The file format, shared with the Live Activity program.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS suite_values ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('integer', 'real', 'flag', 'text')),"
    " value)",
    "CREATE TABLE IF NOT EXISTS activities ("
    " id TEXT PRIMARY KEY NOT NULL,"
    " attributes TEXT NOT NULL,"
    " content_state TEXT NOT NULL DEFAULT '{}',"
    " app_activity_id TEXT NOT NULL UNIQUE,"
    " remove_when_killed INTEGER NOT NULL,"
    " started_at INTEGER NOT NULL,"
    " updated_at INTEGER NOT NULL)",
};

// Creates `path` as a folder private to the user, or makes an existing one so.
void ensurePrivateFolder(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        throw AppGroupSuiteError(QStringLiteral("cannot create the app group folder %1").arg(path).toStdString());
    }
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        throw AppGroupSuiteError(QStringLiteral("the app group folder %1 is not a folder").arg(path).toStdString());
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        throw AppGroupSuiteError(QStringLiteral("cannot make the app group folder %1 private").arg(path).toStdString());
    }
}

// Creates the file readable and writable by the user alone before SQLite opens
// it (SQLite gives its journal the same mode).
void ensurePrivateFile(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw AppGroupSuiteError(QStringLiteral("cannot create the suite %1").arg(path).toStdString());
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!ok) throw AppGroupSuiteError(QStringLiteral("cannot make the suite %1 private").arg(path).toStdString());
}

std::int64_t towardsZero(double v) {
    if (!std::isfinite(v)) return 0;
    if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

}  // namespace

QString appGroupIdentifier() {
    return qEnvironmentVariable("KORVELLA_APP_GROUP", QLatin1String(kDefaultAppGroupId));
}

QString appGroupsDirectory() {
    const QString dir = qEnvironmentVariable("KORVELLA_APP_GROUPS_DIR");
    if (!dir.isEmpty()) return dir;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("korvella/app-groups"));
}

bool isValidAppGroupIdentifier(const QString &groupId) {
    if (groupId.isEmpty() || groupId.size() > 255 || groupId.startsWith(QLatin1Char('.'))) return false;
    for (QChar c : groupId) {
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                        c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!ok) return false;
    }
    return true;
}

AppGroupSuite::AppGroupSuite(QString path, std::unique_ptr<SqliteConnection> db)
    : path_(std::move(path)), db_(std::move(db)) {}

AppGroupSuite::~AppGroupSuite() = default;

std::unique_ptr<AppGroupSuite> AppGroupSuite::open(const QString &groupId, const QString &groupsDir) {
    // The identifier becomes a folder name: it must not lead out of groupsDir.
    if (!isValidAppGroupIdentifier(groupId)) {
        throw AppGroupSuiteError(QStringLiteral("the app group identifier \"%1\" is not a valid folder name")
                                     .arg(groupId)
                                     .toStdString());
    }
    if (!QDir().mkpath(groupsDir)) {
        throw AppGroupSuiteError(QStringLiteral("cannot create the app groups folder %1").arg(groupsDir).toStdString());
    }
    const QString folder = QDir(groupsDir).filePath(groupId);
    ensurePrivateFolder(folder);
    const QString path = QDir(folder).filePath(QLatin1String(kAppGroupSuiteFileName));
    ensurePrivateFile(path);

    std::unique_ptr<SqliteConnection> db;
    try {
        // The file keeps SQLite's rollback journal: the Live Activity program
        // opens it read-only, which a write-ahead log would not allow.
        db = std::make_unique<SqliteConnection>(path, 2000, SqliteJournal::unchanged);
    } catch (const StorageError &e) {
        throw AppGroupSuiteError(QStringLiteral("cannot open the suite %1: %2").arg(path, QString::fromUtf8(e.what())).toStdString());
    }
    std::unique_ptr<AppGroupSuite> suite(new AppGroupSuite(path, std::move(db)));
    suite->write([](Transaction &t) {
        for (const char *statement : kSchema) {
            QSqlQuery q = t.prepare(QLatin1String(statement));
            t.exec(q);
        }
    });
    return suite;
}

void AppGroupSuite::fail(const QString &what, const QSqlQuery &query) const {
    throw AppGroupSuiteError(QStringLiteral("%1 in the suite %2: %3").arg(what, path_, query.lastError().text()).toStdString());
}

void AppGroupSuite::write(const std::function<void(Transaction &)> &changes) {
    // The write lock is taken at once, so two writers queue instead of
    // failing half way.
    asSuiteError(QStringLiteral("write"), [&] {
        db_->transaction([&] {
            Transaction transaction(*this);
            changes(transaction);
        });
    });
}

void AppGroupSuite::read(const std::function<void(Statements &)> &reads) {
    asSuiteError(QStringLiteral("read"), [&] {
        db_->readTransaction([&] {
            Statements statements(*this);
            reads(statements);
        });
    });
}

void AppGroupSuite::asSuiteError(const QString &kind, const std::function<void()> &body) const {
    try {
        body();
    } catch (const StorageError &e) {
        throw AppGroupSuiteError(
            QStringLiteral("cannot %1 the suite %2: %3").arg(kind, path_, QString::fromUtf8(e.what())).toStdString());
    }
}

QSqlQuery AppGroupSuite::Statements::prepare(const QString &sql) {
    QSqlQuery q(suite_.db());
    if (!q.prepare(sql)) suite_.fail(QStringLiteral("cannot prepare \"%1\"").arg(sql), q);
    return q;
}

void AppGroupSuite::Statements::exec(QSqlQuery &query) {
    if (!query.exec()) suite_.fail(QStringLiteral("cannot run \"%1\"").arg(query.lastQuery()), query);
}

void AppGroupSuite::Transaction::set(const QString &key, const SuiteValue &value) {
    QSqlQuery q = prepare(QStringLiteral("INSERT INTO suite_values (key, kind, value) VALUES (?, ?, ?) "
                                         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"));
    q.addBindValue(key);
    std::visit(
        [&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
                q.addBindValue(QStringLiteral("integer"));
                q.addBindValue(QVariant::fromValue<qint64>(v));
            } else if constexpr (std::is_same_v<T, double>) {
                q.addBindValue(QStringLiteral("real"));
                // SQLite has no NaN: a real that is not a number is kept as NULL.
                q.addBindValue(std::isnan(v) ? QVariant(QMetaType::fromType<double>()) : QVariant(v));
            } else if constexpr (std::is_same_v<T, bool>) {
                q.addBindValue(QStringLiteral("flag"));
                q.addBindValue(QVariant::fromValue<qint64>(v ? 1 : 0));
            } else {
                q.addBindValue(QStringLiteral("text"));
                q.addBindValue(v.isNull() ? QString(QLatin1String("")) : v);
            }
        },
        value);
    exec(q);
}

void AppGroupSuite::Transaction::remove(const QString &key) {
    QSqlQuery q = prepare(QStringLiteral("DELETE FROM suite_values WHERE key = ?"));
    q.addBindValue(key);
    exec(q);
}

void AppGroupSuite::Transaction::removePrefixed(const QString &prefix) {
    // substr rather than LIKE: '_' in a prefix must not act as a wildcard.
    QSqlQuery q = prepare(QStringLiteral("DELETE FROM suite_values WHERE substr(key, 1, ?) = ?"));
    q.addBindValue(prefix.size());
    q.addBindValue(prefix);
    exec(q);
}

std::optional<SuiteValue> AppGroupSuite::value(const QString &key) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT kind, value FROM suite_values WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec()) fail(QStringLiteral("cannot read \"%1\"").arg(key), q);
    if (!q.next()) return std::nullopt;
    const QString kind = q.value(0).toString();
    const QVariant v = q.value(1);
    if (kind == QLatin1String("integer")) return SuiteValue(std::int64_t(v.toLongLong()));
    if (kind == QLatin1String("real")) {
        return SuiteValue(v.isNull() ? std::numeric_limits<double>::quiet_NaN() : v.toDouble());
    }
    if (kind == QLatin1String("flag")) return SuiteValue(v.toLongLong() != 0);
    return SuiteValue(v.toString());
}

double AppGroupSuite::number(const QString &key) {
    const auto v = value(key);
    if (!v) return 0;
    if (auto *i = std::get_if<std::int64_t>(&*v)) return static_cast<double>(*i);
    if (auto *d = std::get_if<double>(&*v)) return *d;
    if (auto *b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    return 0;
}

std::int64_t AppGroupSuite::integer(const QString &key) {
    const auto v = value(key);
    if (!v) return 0;
    if (auto *i = std::get_if<std::int64_t>(&*v)) return *i;
    if (auto *d = std::get_if<double>(&*v)) return towardsZero(*d);
    if (auto *b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    return 0;
}

bool AppGroupSuite::flag(const QString &key) {
    const auto v = value(key);
    if (!v) return false;
    if (auto *b = std::get_if<bool>(&*v)) return *b;
    if (auto *i = std::get_if<std::int64_t>(&*v)) return *i != 0;
    if (auto *d = std::get_if<double>(&*v)) return !std::isnan(*d) && *d != 0;
    return false;
}

std::optional<QString> AppGroupSuite::text(const QString &key) {
    const auto v = value(key);
    if (!v) return std::nullopt;
    if (auto *s = std::get_if<QString>(&*v)) return *s;
    if (auto *i = std::get_if<std::int64_t>(&*v)) return QString::number(*i);
    if (auto *d = std::get_if<double>(&*v)) {
        if (std::isnan(*d)) return std::nullopt;
        return QString::number(*d, 'g', QLocale::FloatingPointShortest);
    }
    return std::nullopt;
}

}  // namespace korvella
