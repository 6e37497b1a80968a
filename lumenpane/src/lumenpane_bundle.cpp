#include "lumenpane_bundle.h"

#include "activity_renderer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace lumenpane {

ActivityEntry::ActivityEntry(const ActivityContent &content, qint64 nowMs, QObject *parent)
    : QObject(parent), model_(ActivityViewModel::make(content, nowMs)),
      island_(LumenpaneLiveActivity::dynamicIsland(content.kind)) {}

LumenpaneBundle::LumenpaneBundle(QString suitePath, QTextStream &out, QTextStream &err, QObject *parent)
    : QObject(parent), widget_(std::move(suitePath)), out_(out), err_(err) {}

LumenpaneBundle::~LumenpaneBundle() {
    // The window's items point at the view models: drop the window first.
    window_.reset();
    entries_.clear();
}

bool LumenpaneBundle::readAll(std::vector<ActivityContent> &activities) {
    QStringList warnings;
    try {
        activities = widget_.readActivities(&warnings);
    } catch (const SuiteError &e) {
        err_ << "lumenpane: " << QString::fromStdString(e.what()) << Qt::endl;
        return false;
    }
    for (const QString &w : warnings) err_ << "lumenpane: " << w << Qt::endl;
    return true;
}

int LumenpaneBundle::dump() {
    std::vector<ActivityContent> activities;
    if (!readAll(activities)) return 1;
    QJsonArray list;
    for (const ActivityContent &a : activities) list.append(a.toJson());
    const QJsonObject root{{QStringLiteral("suite"), widget_.suite().path()}, {QStringLiteral("activities"), list}};
    out_ << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    out_.flush();
    return 0;
}

int LumenpaneBundle::render(const QString &dir, qint64 nowMs) {
    std::vector<ActivityContent> activities;
    if (!readAll(activities)) return 1;
    if (!QDir().mkpath(dir)) {
        err_ << "lumenpane: cannot create the folder " << dir << Qt::endl;
        return 1;
    }
    QQmlEngine engine;
    prepareEngine(engine);
    ActivityRenderer renderer(engine);
    int failures = 0;
    for (const ActivityContent &activity : activities) {
        const auto model = ActivityViewModel::make(activity, nowMs);
        for (Presentation p : kPresentations) {
            QString error;
            const QImage image = renderer.render(LumenpaneLiveActivity::view(activity.kind, p), model.get(), &error);
            const QString file = QDir(dir).filePath(activity.attributes.canonicalId() + QLatin1Char('_') + toString(p) +
                                                    QStringLiteral(".png"));
            if (image.isNull() || !image.save(file, "PNG")) {
                err_ << "lumenpane: " << (error.isEmpty() ? QStringLiteral("cannot write ") + file : error) << Qt::endl;
                ++failures;
                continue;
            }
            out_ << file << Qt::endl;
        }
    }
    return failures == 0 ? 0 : 1;
}

bool LumenpaneBundle::startWatching() {
    engine_ = std::make_unique<QQmlEngine>();
    prepareEngine(*engine_);
    QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/qt/qml/Lumenpane/ActivityGallery.qml")));
    // Qt 6.4 crashes creating with properties from a component that is not ready.
    QObject *object = !component.isReady() ? nullptr : component.createWithInitialProperties(
        {{QStringLiteral("entries"), QVariantList()}, {QStringLiteral("message"), QString()}});
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        delete object;
        err_ << "lumenpane: cannot open the window: " << component.errorString().trimmed() << Qt::endl;
        return false;
    }
    window_.reset(window);

    watcher_ = std::make_unique<QFileSystemWatcher>();
    debounce_ = std::make_unique<QTimer>();
    debounce_->setSingleShot(true);
    debounce_->setInterval(50);
    connect(debounce_.get(), &QTimer::timeout, this, &LumenpaneBundle::refresh);
    connect(watcher_.get(), &QFileSystemWatcher::fileChanged, debounce_.get(), qOverload<>(&QTimer::start));
    connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, debounce_.get(), qOverload<>(&QTimer::start));

    clock_ = std::make_unique<QTimer>();
    clock_->setInterval(1000);
    connect(clock_.get(), &QTimer::timeout, this, &LumenpaneBundle::tick);
    clock_->start();

    refresh();
    return true;
}

void LumenpaneBundle::tick() {
    // A suite that could not be read is tried again; the timers move on.
    if (!lastMessage_.isEmpty()) {
        refresh();
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const auto &entry : entries_) entry->viewModel()->setNow(now);
}

void LumenpaneBundle::showMessage(const QString &message) {
    if (window_) window_->setProperty("message", message);
}

void LumenpaneBundle::refresh() {
    if (!window_) return;  // not watching
    // Watch the suite's folder (the file may come and go) and the file itself.
    const QString path = widget_.suite().path();
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(folder) && !watcher_->directories().contains(folder)) watcher_->addPath(folder);
    if (QFileInfo::exists(path) && !watcher_->files().contains(path)) watcher_->addPath(path);

    std::vector<ActivityContent> activities;
    QStringList warnings;
    QString message;
    try {
        activities = widget_.readActivities(&warnings);
    } catch (const SuiteError &e) {
        message = QString::fromStdString(e.what());
    }
    if (message != lastMessage_ && !message.isEmpty()) err_ << "lumenpane: " << message << Qt::endl;
    lastMessage_ = message;
    showMessage(message);

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    bool sameActivities = activities.size() == entries_.size();
    for (std::size_t i = 0; sameActivities && i < activities.size(); ++i) {
        sameActivities = entries_[i]->activityId() == activities[i].attributes.canonicalId() &&
                         entries_[i]->viewModel()->activityKind() == activities[i].kind;
    }
    if (sameActivities) {
        for (std::size_t i = 0; i < activities.size(); ++i) {
            entries_[i]->viewModel()->setNow(now);
            entries_[i]->viewModel()->setContent(activities[i]);
        }
        return;
    }
    std::vector<std::unique_ptr<ActivityEntry>> next;
    QVariantList list;
    for (const ActivityContent &activity : activities) {
        next.push_back(std::make_unique<ActivityEntry>(activity, now));
        list.append(QVariant::fromValue(static_cast<QObject *>(next.back().get())));
    }
    window_->setProperty("entries", list);
    // The window's old delegates may still be bound to the old entries until
    // they are gone: delete those on the next turn of the event loop.
    for (auto &old : entries_) old.release()->deleteLater();
    entries_ = std::move(next);
}

}  // namespace lumenpane
