#pragma once

// The app group's shared suite as Lumenpane reads it: one SQLite file that the
// app writes. Values are typed (integer, real, flag, text) and read with the
// suite's rules: an absent number reads 0, an absent flag false, an absent text
// none. The file is opened read-only on first use and kept open.

#include "live_activities_app_attributes.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace lumenpane {

// The suite cannot be read: missing, locked, damaged or not a suite. The text
// is one line for a person.
class SuiteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SharedSuite {
public:
    explicit SharedSuite(QString path);
    ~SharedSuite();
    SharedSuite(const SharedSuite &) = delete;
    SharedSuite &operator=(const SharedSuite &) = delete;

    const QString &path() const { return path_; }

    // One consistent view of the suite: everything read through it comes from
    // one read transaction, so an update of the app is seen whole or not at all.
    class Snapshot {
    public:
        // The running activities, oldest first. Rows whose attributes do not
        // decode are left out and described in `warnings`.
        std::vector<LiveActivitiesAppAttributes> activities(QStringList *warnings = nullptr);

        bool contains(const QString &key);
        double number(const QString &key);            // integer, real or flag; else 0
        qint64 integer(const QString &key);           // integer, real (towards 0) or flag; else 0
        bool flag(const QString &key);                // flag, or a number other than 0; else false
        std::optional<QString> text(const QString &key);  // text, or a number's decimal text; else none

    private:
        friend class SharedSuite;
        explicit Snapshot(QSqlDatabase db) : db_(std::move(db)) {}
        struct Stored {
            QString kind;  // "integer", "real", "flag" or "text"
            QVariant value;
        };
        std::optional<Stored> stored(const QString &key);
        QSqlDatabase db_;
    };

    // Runs `read` inside one read transaction. Throws SuiteError when the
    // suite cannot be opened or read.
    template <typename Read>
    auto read(Read &&read) {
        Snapshot snapshot = begin();
        try {
            if constexpr (std::is_void_v<decltype(read(snapshot))>) {
                read(snapshot);
                finish();
            } else {
                auto result = read(snapshot);
                finish();
                return result;
            }
        } catch (...) {
            abandon();
            throw;
        }
    }

private:
    void open();
    Snapshot begin();
    void finish();
    void abandon();

    QString path_;
    QString connection_;
    bool open_ = false;
};

// Turns a failed query into the one line that SuiteError carries.
[[noreturn]] void throwSuiteError(const QString &path, const class QSqlError &error);

}  // namespace lumenpane
