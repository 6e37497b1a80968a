#pragma once

// The user's permission to be tracked across apps for advertising and
// install attribution.

#include "core/completer.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

// The data folder's file that keeps the answer.
inline constexpr char kTrackingPermissionFileName[] = "tracking_permission.json";

enum class TrackingStatus { notDetermined, restricted, denied, authorized, notSupported };
QString toString(TrackingStatus status);  // "TrackingStatus.<name>"

class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;
    // The answer given so far (notDetermined before one).
    virtual TrackingStatus status() const = 0;
    // Asks the user when nobody has answered yet; the stored answer otherwise.
    virtual QCoro::Task<TrackingStatus> request() = 0;
};

// Keeps the answer in a file of the data folder, so the user is asked once.
// The question itself is put by `ask` (a dialog on the desktop; tests script
// it): true grants, false denies, and an exception leaves the question open.
// Requests made while the question is open wait for the same answer.
class StoredTrackingPermission : public TrackingPermission {
public:
    using Ask = std::function<QCoro::Task<bool>()>;

    StoredTrackingPermission(QString filePath, Ask ask);

    TrackingStatus status() const override;
    QCoro::Task<TrackingStatus> request() override;

    const QString &filePath() const { return filePath_; }

private:
    using Answer = std::optional<TrackingStatus>;  // none: the question failed
    // Puts the question and completes `answer`.
    static QCoro::Task<void> askAndStore(Ask ask, QString filePath, std::shared_ptr<Completer<Answer>> answer);

    QString filePath_;
    Ask ask_;
    std::shared_ptr<Completer<Answer>> pending_;
};

// What the desktop's question window reports back: the first answer counts.
class TrackingQuestion : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void answer(bool allowed);
    bool isAnswered() const { return answered_; }
Q_SIGNALS:
    void answered(bool allowed);

private:
    bool answered_ = false;
};

inline constexpr char kTrackingDialogUrl[] = "qrc:/qt/qml/Korvella/platform/apple/TrackingPermissionDialog.qml";

// The desktop's question: a small window with two buttons. Answers false when
// the window is closed without a choice; throws when the window cannot be
// made. `shown`, when given, receives the window once it is open.
QCoro::Task<bool> askTrackingPermissionWithDialog(std::function<void(QObject *window)> shown = {});

// Any such yes-or-no question window of the module at `url`: it is given a
// TrackingQuestion as `question` and answers through it.
QCoro::Task<bool> askYesNoWithDialog(QString url, std::function<void(QObject *window)> shown = {});

}  // namespace korvella
