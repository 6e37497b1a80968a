#pragma once

// The share step of the body section's share pages (the measurements card,
// the weight milestone card and the weight journey card): one share at a
// time under a busy flag, an optional wait for the frame to be drawn, the
// card captured at pixel ratio 3 and encoded as PNG, written under the page's
// name into the app-private temporary folder, and handed to the share sheet
// with the page's subject while the page is shown. A missing capture ends the
// share quietly. An error clears the busy flag and then goes on to the crash
// reporter (through the guarded runner). Once the page has gone nothing is
// touched any more.

#include "core/async.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>

namespace korvella {

class Scheduler;
class ShareHelper;

class BodyShareController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a share page's route")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    struct Options {
        QString fileName;  // without ".png"
        QString subject;
        std::chrono::milliseconds wait{0};  // before the capture
        QString logName = QStringLiteral("body/share");
    };
    struct Services {
        ShareHelper *share = nullptr;  // null: a share ends with an error
        Scheduler *scheduler = nullptr;  // appScheduler() when null
        // The item as an image at a pixel ratio; captureItem when empty.
        std::function<QCoro::Task<QImage>(QPointer<QQuickItem>, qreal)> capture = {};
        // Writes the PNG bytes under a name; saveTemporaryImage when empty.
        std::function<QCoro::Task<QString>(QByteArray, QString)> save = {};
    };
    static constexpr qreal kPixelRatio = 3.0;

    BodyShareController(Options options, Services services, QObject *parent = nullptr);

    bool busy() const { return busy_; }
    // Captures `card` and shares it, anchored on `page`; nothing while a
    // share runs or after the page has gone.
    Q_INVOKABLE void share(QQuickItem *card, QQuickItem *page);
    // The page left the screen: no share sheet opens and no state changes after this.
    Q_INVOKABLE void pageHidden();
    // The path of the image the last share wrote; empty before.
    QString lastImage() const { return lastImage_; }

Q_SIGNALS:
    void busyChanged();

private:
    GuardedTask run(QPointer<QQuickItem> card, QPointer<QQuickItem> page);
    void setBusy(bool busy);

    Options options_;
    Services services_;
    bool busy_ = false;
    bool shown_ = true;
    QString lastImage_;
};

}  // namespace korvella
