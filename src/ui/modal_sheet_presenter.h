#pragma once

// What the kit's helper functions need to show a modal bottom sheet: a page
// (a QML file of the module and its initial properties) shown as a sheet over
// what is on screen, and a task that completes when the sheet has closed,
// however it closed. The shell gives one backed by its router.

#include <QUrl>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

namespace korvella {

class ModalSheetPresenterProtocol {
public:
    virtual ~ModalSheetPresenterProtocol() = default;
    virtual QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) = 0;
};

}  // namespace korvella
