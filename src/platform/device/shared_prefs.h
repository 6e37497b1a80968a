#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

// The app's one door to the preferences store: typed texts, flags and
// integers that survive restarts. Every SharedPrefs object reaches the same
// store, opened once by init(). Before that, reads give none and writes do
// nothing. Reads answer from memory, so a read after a write returns the
// written value at once. The file is written off the UI thread: the writes of
// one turn of the event loop go to disk as one snapshot of every value,
// replacing the file atomically, by a writer thread that writes one snapshot
// at a time (a newer one replaces any still waiting). What is not yet on disk
// is written when the application is about to quit and when it is destroyed;
// a write that fails is logged.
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

    // Writes what is not yet on disk and waits until it is there (or its
    // write failed). Start-up's end and the application's quit call it.
    static void flush();

    // How many snapshots have been written to disk by this process, failed
    // writes included (tests, benchmarks).
    static quint64 fileWrites();

    // Writes what is pending, closes the store and forgets its file (tests).
    static void resetForTests();
};

// The process-wide object most code uses.
SharedPrefs &sharedPrefs();

}  // namespace korvella
