#pragma once

// Modal sheets of the kit's helper functions, shown by the router: pushed on
// the deepest stack router on screen, each with that router's host model as
// its `navigator` (so the sheet can pop itself).

#include "ui/modal_sheet_presenter.h"

#include <QPointer>

namespace korvella::router {

class StackRouter;

class RouterSheetPresenter : public ModalSheetPresenterProtocol {
public:
    explicit RouterSheetPresenter(StackRouter *root);
    // Completes at once, showing nothing, when the router is gone.
    QCoro::Task<void> showModalSheet(QUrl source, QVariantMap properties) override;

private:
    QPointer<StackRouter> root_;
};

}  // namespace korvella::router
