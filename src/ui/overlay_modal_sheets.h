#pragma once

// Modal bottom sheets above everything on screen, the coach's layer included:
// the page is shown on the overlay sheet host in the dimmed form (the screen
// behind dimmed, a tap outside closes it with no result), sitting at the
// bottom, and is handed a `navigator` whose pop() closes it. The task
// completes when the sheet has closed, however it closed.

#include "ui/modal_sheet_presenter.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class OverlaySheetHost;

// The navigator a sheet shown here gets: pop() closes that sheet, and does
// nothing once it has gone (another page may be up by then).
class OverlaySheetCloser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("handed to a sheet of the overlay")
public:
    OverlaySheetCloser(OverlaySheetHost *host, QObject *parent = nullptr);
    void setPageId(int id) { pageId_ = id; }
    Q_INVOKABLE void pop();

private:
    QPointer<OverlaySheetHost> host_;
    int pageId_ = 0;
};

class OverlayModalSheets : public ModalSheetPresenterProtocol {
public:
    explicit OverlayModalSheets(OverlaySheetHost *host);
    // Completes at once, showing nothing, when the host is gone.
    QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override;

private:
    QPointer<OverlaySheetHost> host_;
};

}  // namespace korvella
