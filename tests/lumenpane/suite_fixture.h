#pragma once

// Writes shared suites for the tests the way the app lays them out: a group
// folder under a temporary groups folder, one SQLite file, activities and
// typed values.

#include "live_activities_app_attributes.h"

#include <QString>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <ostream>

namespace lumenpane::test {

class SuiteFixture {
public:
    SuiteFixture();
    ~SuiteFixture();

    QString groupsDir() const { return dir_.path(); }
    QString groupId() const { return QStringLiteral("group.test"); }
    QString suitePath() const;

    // Adds a running activity; returns its attributes.
    LiveActivitiesAppAttributes addActivity(const QString &uuid, qint64 startedAt = 1);
    // Stores `value` of `kind` ("integer", "real", "flag", "text") under the
    // activity's key of `name`. A null QVariant stores NULL.
    void set(const LiveActivitiesAppAttributes &activity, const QString &name, const QString &kind, const QVariant &value);
    void setText(const LiveActivitiesAppAttributes &a, const QString &name, const QString &v) { set(a, name, QStringLiteral("text"), v); }
    void setInteger(const LiveActivitiesAppAttributes &a, const QString &name, qint64 v) { set(a, name, QStringLiteral("integer"), v); }
    void setReal(const LiveActivitiesAppAttributes &a, const QString &name, double v) { set(a, name, QStringLiteral("real"), v); }
    void setFlag(const LiveActivitiesAppAttributes &a, const QString &name, bool v) { set(a, name, QStringLiteral("flag"), v ? 1 : 0); }
    // Runs SQL on the fixture's own connection.
    void exec(const QString &sql);
    QString connection() const { return connection_; }

private:
    QTemporaryDir dir_;
    QString connection_;
};

// The full set of workout values, as the app writes them.
void writeWorkout(SuiteFixture &suite, const LiveActivitiesAppAttributes &a, qint64 startMs, qint64 restEndMs,
                  double progress, const QString &exercise, const QString &set);

}  // namespace lumenpane::test

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
