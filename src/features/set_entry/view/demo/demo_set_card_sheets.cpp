#include "features/set_entry/view/demo/demo_set_card_sheets.h"

#include "features/set_entry/cubit/set_options_sheet.h"
#include "ui/overlay_modal_sheets.h"
#include "ui/overlay_sheet_host.h"

#include <QJSEngine>

namespace korvella {

namespace {

const QUrl kFrame(QStringLiteral("qrc:/qt/qml/Korvella/ui/OverlayModalSheet.qml"));
const QUrl kEditSetSheet(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/EditSetOptionsPage.qml"));

}  // namespace

DemoSetCardSheets::DemoSetCardSheets(OverlaySheetHost *host) : host_(host) {}

void DemoSetCardSheets::pushEditSetOptions(ExerciseStandardSetPtr set, std::function<void()> onDeletePressed,
                                           std::function<void()> onDuplicatePressed) {
    OverlaySheetHost *host = host_;
    if (!host || !set) return;
    // Both live until the sheet has closed, however it closed.
    auto *closer = new OverlaySheetCloser(host, host);
    QPointer<OverlaySheetCloser> closing(closer);
    auto *sheet = new SetOptionsSheet(
        SetOptionsSheet::editSetOptions(
            [callback = std::move(onDuplicatePressed)] {
                if (callback) callback();
            },
            [callback = std::move(onDeletePressed)] {
                if (callback) callback();
            }),
        [closing] {
            if (closing) closing->pop();
        },
        host);
    QJSEngine::setObjectOwnership(sheet, QJSEngine::CppOwnership);
    const int id = host->show(kFrame,
                              {{QStringLiteral("source"), kEditSetSheet},
                               {QStringLiteral("sheetProperties"),
                                QVariantMap{{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}}},
                               {QStringLiteral("navigator"), QVariant::fromValue<QObject *>(closer)}},
                              [sheet = QPointer<SetOptionsSheet>(sheet), closing] {
                                  if (sheet) sheet->deleteLater();
                                  if (closing) closing->deleteLater();
                              });
    closer->setPageId(id);
}

void DemoSetCardSheets::popTopRoute() {
    if (host_) host_->maybePop();
}

}  // namespace korvella
