#include "ui/overlay_modal_sheets.h"

#include "core/completer.h"
#include "ui/overlay_sheet_host.h"

namespace korvella {

namespace {

const QUrl kFrame(QStringLiteral("qrc:/qt/qml/Korvella/ui/OverlayModalSheet.qml"));

}  // namespace

OverlaySheetCloser::OverlaySheetCloser(OverlaySheetHost *host, QObject *parent) : QObject(parent), host_(host) {}

void OverlaySheetCloser::pop() {
    if (host_) host_->closePage(pageId_);
}

OverlayModalSheets::OverlayModalSheets(OverlaySheetHost *host) : host_(host) {}

QCoro::Task<void> OverlayModalSheets::showModalSheet(QUrl source, QVariantMap properties) {
    OverlaySheetHost *host = host_;
    if (!host) co_return;
    auto *closer = new OverlaySheetCloser(host, host);
    QPointer<OverlaySheetCloser> owned(closer);
    Completer<bool> done;
    const int id = host->show(kFrame,
                              {{QStringLiteral("source"), source},
                               {QStringLiteral("sheetProperties"), properties},
                               {QStringLiteral("navigator"), QVariant::fromValue<QObject *>(closer)}},
                              [done]() mutable { done.complete(true); });
    closer->setPageId(id);
    co_await done.future();
    if (owned) owned->deleteLater();
}

}  // namespace korvella
