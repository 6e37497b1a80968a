#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

// The app's one door to the preferences store: typed texts, flags and
// integers that survive restarts. Every SharedPrefs object reaches the same
// store, opened once by init(). Before that, reads give none and writes do
// nothing. A read after a write returns the written value at once; writing to
// disk happens in the background.
class SharedPrefs {
public:
    // Where init() opens the store; start-up sets it to a file of the data folder.
    static void setStoreFile(const QString &path);

    QCoro::Task<void> init();
    bool isOpen() const;

    std::optional<QString> getString(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;

    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void remove(const QString &key);

    // Closes the store and forgets its file (tests).
    static void resetForTests();
};

// The process-wide object most code uses.
SharedPrefs &sharedPrefs();

}  // namespace korvella
