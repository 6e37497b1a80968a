#include "lumenpane/suite_fixture.h"

#include <QDir>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>

namespace lumenpane::test {

namespace {
QString nextConnection() {
    static std::atomic<int> n{0};
    return QStringLiteral("suite-fixture-%1").arg(n.fetch_add(1));
}
}  // namespace

SuiteFixture::SuiteFixture() : connection_(nextConnection()) {
    QDir(dir_.path()).mkpath(groupId());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(suitePath());
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    exec(QStringLiteral("CREATE TABLE suite_values (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)"));
    exec(QStringLiteral("CREATE TABLE activities (id TEXT PRIMARY KEY NOT NULL, attributes TEXT NOT NULL, "
                        "content_state TEXT NOT NULL DEFAULT '{}', app_activity_id TEXT NOT NULL UNIQUE, "
                        "remove_when_killed INTEGER NOT NULL, started_at INTEGER NOT NULL, updated_at INTEGER NOT NULL)"));
}

SuiteFixture::~SuiteFixture() {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

QString SuiteFixture::suitePath() const {
    return QDir(QDir(dir_.path()).filePath(groupId())).filePath(QStringLiteral("shared_suite.sqlite"));
}

void SuiteFixture::exec(const QString &sql) {
    QSqlQuery q(QSqlDatabase::database(connection_));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

LiveActivitiesAppAttributes SuiteFixture::addActivity(const QString &uuid, qint64 startedAt) {
    const LiveActivitiesAppAttributes a{QUuid::fromString(uuid)};
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO activities VALUES (?, ?, '{}', ?, 0, ?, ?)"));
    q.addBindValue(a.canonicalId());
    q.addBindValue(QString::fromUtf8(QJsonDocument(a.encode()).toJson(QJsonDocument::Compact)));
    q.addBindValue(QStringLiteral("app-") + a.canonicalId());
    q.addBindValue(startedAt);
    q.addBindValue(startedAt);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return a;
}

void SuiteFixture::set(const LiveActivitiesAppAttributes &a, const QString &name, const QString &kind,
                       const QVariant &value) {
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO suite_values VALUES (?, ?, ?)"));
    q.addBindValue(a.key(name));
    q.addBindValue(kind);
    q.addBindValue(value);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
}

void writeWorkout(SuiteFixture &suite, const LiveActivitiesAppAttributes &a, qint64 startMs, qint64 restEndMs,
                  double progress, const QString &exercise, const QString &set) {
    suite.setInteger(a, QStringLiteral("workout_start_date"), startMs);
    suite.setInteger(a, QStringLiteral("rest_end_date"), restEndMs);
    suite.setReal(a, QStringLiteral("workout_progress"), progress);
    suite.setText(a, QStringLiteral("current_exercise_title_string"), QStringLiteral("Current Exercise"));
    suite.setText(a, QStringLiteral("current_exercise"), exercise);
    suite.setText(a, QStringLiteral("current_set"), set);
    suite.setText(a, QStringLiteral("rest_string"), QStringLiteral("Rest"));
}

}  // namespace lumenpane::test
