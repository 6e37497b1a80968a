#include "shared_suite.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <cmath>
#include <limits>

namespace lumenpane {

namespace {

// SQLite's primary result codes that mean something to the reader.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("lumenpane-suite-%1").arg(counter.fetch_add(1));
}

bool isFinite(double v) { return std::isfinite(v); }

qint64 towardsZero(double v) {
    if (!isFinite(v)) return 0;
    if (v >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (v <= -9.2e18) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(v);
}

}  // namespace

void throwSuiteError(const QString &path, const QSqlError &error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (ok && (code == kBusy || code == kLocked)) {
        throw SuiteError(QStringLiteral("the shared suite %1 is locked by another process").arg(path).toStdString());
    }
    if (ok && (code == kCorrupt || code == kNotADatabase)) {
        throw SuiteError(QStringLiteral("the shared suite %1 is damaged (%2)").arg(path, detail).toStdString());
    }
    if (detail.contains(QLatin1String("no such table")) || detail.contains(QLatin1String("no such column"))) {
        throw SuiteError(QStringLiteral("%1 is not a Live Activity suite (%2)").arg(path, detail).toStdString());
    }
    throw SuiteError(QStringLiteral("cannot read the shared suite %1 (%2)").arg(path, detail).toStdString());
}

SharedSuite::SharedSuite(QString path) : path_(std::move(path)), connection_(nextConnectionName()) {}

SharedSuite::~SharedSuite() {
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

void SharedSuite::open() {
    if (open_) {
        // The app may have replaced the file since: a reader keeps its file
        // open and would go on reading the unlinked one.
        if (QFileInfo::exists(path_)) return;
        QSqlDatabase::database(connection_, false).close();
        open_ = false;
    }
    const QFileInfo info(path_);
    if (!info.exists()) {
        throw SuiteError(QStringLiteral("no shared suite at %1 (has the app started an activity?)").arg(path_).toStdString());
    }
    if (!info.isFile()) throw SuiteError(QStringLiteral("%1 is not a file").arg(path_).toStdString());
    QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                           : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=500"));
    if (!db.open()) throwSuiteError(path_, db.lastError());
    open_ = true;
}

SharedSuite::Snapshot SharedSuite::begin() {
    open();
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN"))) throwSuiteError(path_, q.lastError());
    // Touch both tables at once: a file that is not a suite fails here, and the
    // shared lock taken now holds until finish().
    if (!q.exec(QStringLiteral("SELECT (SELECT count(*) FROM activities), (SELECT count(*) FROM suite_values "
                               "WHERE kind IS NULL)"))) {
        const QSqlError error = q.lastError();
        abandon();
        throwSuiteError(path_, error);
    }
    return Snapshot(db);
}

void SharedSuite::finish() {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("COMMIT"))) throwSuiteError(path_, q.lastError());
}

void SharedSuite::abandon() {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.exec(QStringLiteral("ROLLBACK"));
}

std::vector<LiveActivitiesAppAttributes> SharedSuite::Snapshot::activities(QStringList *warnings) {
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT id, attributes FROM activities ORDER BY started_at, rowid"))) {
        throwSuiteError(db_.databaseName(), q.lastError());
    }
    std::vector<LiveActivitiesAppAttributes> result;
    while (q.next()) {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(q.value(1).toString().toUtf8(), &parseError);
        auto attributes = LiveActivitiesAppAttributes::decode(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue());
        if (!attributes) {
            if (warnings) {
                *warnings << QStringLiteral("the activity %1 has attributes that cannot be read; it is left out")
                                 .arg(q.value(0).toString());
            }
            continue;
        }
        result.push_back(*attributes);
    }
    return result;
}

std::optional<SharedSuite::Snapshot::Stored> SharedSuite::Snapshot::stored(const QString &key) {
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT kind, value FROM suite_values WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec()) throwSuiteError(db_.databaseName(), q.lastError());
    if (!q.next()) return std::nullopt;
    return Stored{q.value(0).toString(), q.value(1)};
}

bool SharedSuite::Snapshot::contains(const QString &key) { return stored(key).has_value(); }

double SharedSuite::Snapshot::number(const QString &key) {
    const auto s = stored(key);
    if (!s) return 0;
    if (s->kind == QLatin1String("integer")) return static_cast<double>(s->value.toLongLong());
    if (s->kind == QLatin1String("real")) {
        // A real that is not a number is kept as a NULL.
        return s->value.isNull() ? std::numeric_limits<double>::quiet_NaN() : s->value.toDouble();
    }
    if (s->kind == QLatin1String("flag")) return s->value.toLongLong() != 0 ? 1 : 0;
    return 0;
}

qint64 SharedSuite::Snapshot::integer(const QString &key) {
    const auto s = stored(key);
    if (!s) return 0;
    if (s->kind == QLatin1String("integer")) return s->value.toLongLong();
    if (s->kind == QLatin1String("real")) return s->value.isNull() ? 0 : towardsZero(s->value.toDouble());
    if (s->kind == QLatin1String("flag")) return s->value.toLongLong() != 0 ? 1 : 0;
    return 0;
}

bool SharedSuite::Snapshot::flag(const QString &key) {
    const auto s = stored(key);
    if (!s) return false;
    if (s->kind == QLatin1String("flag") || s->kind == QLatin1String("integer")) return s->value.toLongLong() != 0;
    if (s->kind == QLatin1String("real")) {
        const double v = s->value.toDouble();
        return !s->value.isNull() && v != 0;
    }
    return false;
}

std::optional<QString> SharedSuite::Snapshot::text(const QString &key) {
    const auto s = stored(key);
    if (!s) return std::nullopt;
    if (s->kind == QLatin1String("text")) return s->value.toString();
    if (s->kind == QLatin1String("integer")) return QString::number(s->value.toLongLong());
    if (s->kind == QLatin1String("real") && !s->value.isNull()) {
        return QString::number(s->value.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    return std::nullopt;
}

}  // namespace lumenpane
