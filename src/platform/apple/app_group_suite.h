#pragma once

// The app group's shared preferences: one SQLite file in the group's own folder
// that the app writes and the Live Activity program reads. Values are typed
// (integer, real, flag, text); a group of changes is committed in one
// transaction, so a reader sees all of it or none of it.
//
// Where the suite lives is a setting that the Live Activity program reads too:
//   KORVELLA_APP_GROUP       the group identifier (default kDefaultAppGroupId)
//   KORVELLA_APP_GROUPS_DIR  the folder of the groups' folders (default: the
//                            user's generic data folder, "korvella/app-groups")
// The group's folder is private to the user (0700), the file too (0600).

#include "platform/cloud/sqlite_connection.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace korvella {

inline constexpr char kDefaultAppGroupId[] = "group.app.korvella.shared";
inline constexpr char kAppGroupSuiteFileName[] = "shared_suite.sqlite";

// The setting's values.
QString appGroupIdentifier();
QString appGroupsDirectory();
// A group identifier names one folder: letters, digits, '.', '-' and '_', not
// starting with a dot, at most 255 characters.
bool isValidAppGroupIdentifier(const QString &groupId);

// One stored value. A real that is not a number is kept too.
using SuiteValue = std::variant<std::int64_t, double, bool, QString>;

// The suite cannot be opened or written.
class AppGroupSuiteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AppGroupSuite {
public:
    // Opens the suite of `groupId` under `groupsDir`, creating the folder and
    // the file when missing. Throws AppGroupSuiteError.
    static std::unique_ptr<AppGroupSuite> open(const QString &groupId, const QString &groupsDir);
    ~AppGroupSuite();
    AppGroupSuite(const AppGroupSuite &) = delete;
    AppGroupSuite &operator=(const AppGroupSuite &) = delete;

    const QString &path() const { return path_; }

    // The stored value of `key`, as written.
    std::optional<SuiteValue> value(const QString &key);
    // The suite's reading rules: an absent or unfitting number reads 0, an
    // absent flag false, an absent text none (a number reads as its text).
    double number(const QString &key);
    std::int64_t integer(const QString &key);
    bool flag(const QString &key);
    std::optional<QString> text(const QString &key);

    // Statements on the suite's connection inside one read() or write().
    class Statements {
    public:
        // A statement inside the transaction; run it with exec().
        QSqlQuery prepare(const QString &sql);
        void exec(QSqlQuery &query);

    protected:
        friend class AppGroupSuite;
        explicit Statements(AppGroupSuite &suite) : suite_(suite) {}
        AppGroupSuite &suite_;
    };

    // Changes made inside one write().
    class Transaction : public Statements {
    public:
        void set(const QString &key, const SuiteValue &value);
        void remove(const QString &key);
        // Removes every key that starts with `prefix`.
        void removePrefixed(const QString &prefix);

    private:
        friend class AppGroupSuite;
        explicit Transaction(AppGroupSuite &suite) : Statements(suite) {}
    };

    // Runs `changes` in one transaction: committed when it returns, rolled
    // back when it throws (the exception goes on). Throws AppGroupSuiteError
    // when the suite cannot be written.
    void write(const std::function<void(Transaction &)> &changes);
    // Runs `reads` on one consistent snapshot of the suite without taking the
    // write lock, so it neither waits for nor holds up a writer (the Live
    // Activity program's included). Throws AppGroupSuiteError.
    void read(const std::function<void(Statements &)> &reads);

private:
    AppGroupSuite(QString path, std::unique_ptr<SqliteConnection> db);
    QSqlDatabase db() const { return db_->database(); }
    [[noreturn]] void fail(const QString &what, const QSqlQuery &query) const;
    // Runs `body`; a StorageError of the connection becomes an
    // AppGroupSuiteError saying what (`kind`: "read", "write") failed.
    void asSuiteError(const QString &kind, const std::function<void()> &body) const;

    QString path_;
    std::unique_ptr<SqliteConnection> db_;
};

}  // namespace korvella
