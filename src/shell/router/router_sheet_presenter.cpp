#include "shell/router/router_sheet_presenter.h"

#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"

namespace korvella::router {

RouterSheetPresenter::RouterSheetPresenter(StackRouter *root) : root_(root) {}

QCoro::Task<void> RouterSheetPresenter::showModalSheet(QUrl source, QVariantMap properties) {
    if (!root_) co_return;
    StackRouter *target = root_->topMostStackRouter();
    properties.insert(QStringLiteral("navigator"), QVariant::fromValue<QObject *>(StackHostModel::of(target)));
    // A named page: GCC 12 destroys an aggregate temporary inside a co_await
    // expression twice.
    PageContent page{std::move(source), std::move(properties), false, nullptr, {}, 0};
    co_await target->pushModalSheet(std::move(page));
}

}  // namespace korvella::router
