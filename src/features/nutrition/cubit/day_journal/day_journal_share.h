#pragma once

// The journal's share icon: the summary card is put in its capture form
// (taller, the logo shown, no icons), captured through the kit's share
// frame flow as "share_nutrition_header_card", and returned to its normal
// form whatever happened. A share that fails is logged and the app-wide
// alert shows "error".

#include "core/async.h"
#include "ui/share/share_card_controller.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class AlertProtocol;
class DayJournalCubit;

class DayJournalShare : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the journal's content page")
    // False without a share sheet: the icon is shown disabled.
    Q_PROPERTY(bool canShare READ canShare CONSTANT)
    Q_PROPERTY(bool isSharing READ isSharing NOTIFY isSharingChanged)

public:
    DayJournalShare(DayJournalCubit &journal, AlertProtocol &alert, ShareCardController::Services services,
                    QObject *parent = nullptr);
    ~DayJournalShare() override;

    bool canShare() const { return canShare_; }
    bool isSharing() const { return sharing_; }
    ShareCardController &controller() { return *controller_; }

    // The share icon tapped: `card` is the summary card, `origin` the icon.
    Q_INVOKABLE void share(QQuickItem *card, QQuickItem *origin);

Q_SIGNALS:
    void isSharingChanged();
    // The share ended; `path` is the saved picture, empty when nothing was shared.
    void shareFinished(QString path);

private:
    GuardedTask shareFlow(QPointer<QQuickItem> card, QPointer<QQuickItem> origin);
    void setSharing(bool sharing);

    DayJournalCubit &journal_;
    AlertProtocol &alert_;
    bool canShare_;
    std::unique_ptr<ShareCardController> controller_;
    bool sharing_ = false;
};

}  // namespace korvella
