#pragma once

// The user's permission to be tracked across apps for advertising and
// install attribution.

#include "core/single_flight.h"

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
// The question itself is put by `ask` (the app's in-window prompt; tests
// script it): true grants, false denies, and an exception leaves the question
// open. Requests made while the question is open wait for the same answer; a
// request outlives the permission (it runs over copies and shared state), so
// the permission may go while the question is open.
class StoredTrackingPermission : public TrackingPermission {
public:
    using Ask = std::function<QCoro::Task<bool>()>;

    StoredTrackingPermission(QString filePath, Ask ask);

    TrackingStatus status() const override;
    QCoro::Task<TrackingStatus> request() override;

    const QString &filePath() const { return filePath_; }

private:
    using Answer = std::optional<TrackingStatus>;  // none: the question failed
    static QCoro::Task<TrackingStatus> requestStored(QString filePath, Ask ask, SingleFlight<Answer> question);
    // Puts the question and keeps its answer; never throws.
    static QCoro::Task<Answer> askAndStore(Ask ask, QString filePath);

    QString filePath_;
    Ask ask_;
    SingleFlight<Answer> question_;
};

// What a desktop yes-or-no question window reports back: the first answer
// counts.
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

// A yes-or-no question in a small window of its own, made from the module's
// QML file at `url`: it is given a TrackingQuestion as `question` and answers
// through it. Answers false when the window is closed without a choice;
// throws when the window cannot be made. `shown`, when given, receives the
// window once it is open. The window only answers: it is hidden and
// destroyed here, after the handler that answered has returned.
QCoro::Task<bool> askYesNoWithDialog(QString url, std::function<void(QObject *window)> shown = {});

}  // namespace korvella
