#pragma once

// The program: its one widget, and the three ways it runs.
//   watch   a window with every running activity, redrawn when the suite changes
//   render  one PNG per activity and presentation for a frozen moment
//   dump    the resolved values of each activity as JSON

#include "activity_view_model.h"
#include "lumenpane_live_activity.h"

#include <QObject>
#include <QString>
#include <QTextStream>
#include <QUrl>

#include <memory>
#include <vector>

class QFileSystemWatcher;
class QQmlEngine;
class QQuickWindow;
class QTimer;

namespace lumenpane {

// One activity in the watch window: its view model and its views.
class ActivityEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString activityId READ activityId CONSTANT)
    Q_PROPERTY(QObject *model READ model CONSTANT)
    Q_PROPERTY(QUrl lockScreen READ lockScreen CONSTANT)
    Q_PROPERTY(QUrl expanded READ expanded CONSTANT)
    Q_PROPERTY(QUrl compactLeading READ compactLeading CONSTANT)
    Q_PROPERTY(QUrl compactTrailing READ compactTrailing CONSTANT)
    Q_PROPERTY(QUrl minimal READ minimal CONSTANT)
public:
    ActivityEntry(const ActivityContent &content, qint64 nowMs, QObject *parent = nullptr);
    QString activityId() const { return model_->activityId(); }
    ActivityViewModel *viewModel() const { return model_.get(); }
    QObject *model() const { return model_.get(); }
    QUrl lockScreen() const { return LumenpaneLiveActivity::lockScreen(model_->activityKind()); }
    QUrl expanded() const { return island_.expanded; }
    QUrl compactLeading() const { return island_.compactLeading; }
    QUrl compactTrailing() const { return island_.compactTrailing; }
    QUrl minimal() const { return island_.minimal; }

private:
    std::unique_ptr<ActivityViewModel> model_;
    DynamicIsland island_;
};

class LumenpaneBundle : public QObject {
    Q_OBJECT
public:
    LumenpaneBundle(QString suitePath, QTextStream &out, QTextStream &err, QObject *parent = nullptr);
    ~LumenpaneBundle() override;

    LumenpaneLiveActivity &widget() { return widget_; }

    // Exit codes: 0 done, 1 the suite cannot be read (one line on `err`).
    int dump();
    int render(const QString &dir, qint64 nowMs);

    // Opens the window and keeps it current; the caller runs the event loop.
    bool startWatching();
    // Reads the suite again and brings the window up to date (watch mode).
    void refresh();
    // The watch window's content, for tests.
    QQuickWindow *watchWindow() const { return window_.get(); }
    const std::vector<std::unique_ptr<ActivityEntry>> &entries() const { return entries_; }

private:
    // Reads every activity; on failure prints one line and returns false.
    bool readAll(std::vector<ActivityContent> &activities);
    void showMessage(const QString &message);
    void tick();

    LumenpaneLiveActivity widget_;
    QTextStream &out_;
    QTextStream &err_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
    std::unique_ptr<QTimer> clock_;
    std::unique_ptr<QTimer> debounce_;
    std::vector<std::unique_ptr<ActivityEntry>> entries_;
    QString lastMessage_;
};

}  // namespace lumenpane
