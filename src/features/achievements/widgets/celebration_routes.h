#pragma once

// How a celebration is shown on an overlay route: its holder is made once
// the route exists, with the route's pop as its way out, and started; the
// task completes once the route has gone, and the holder is then disposed
// (and deleted on the next turn, after its page). The celebrations' dialogs
// share one look: a barrier of black at 95 % that does not dismiss, faded in
// along ease-out.

#include "ui/overlays/animation_track.h"
#include "ui/overlays/overlay_routes.h"

#include <QPointer>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <cmath>
#include <functional>
#include <memory>

namespace korvella {

inline GeneralDialogRequest celebrationDialog(QUrl page, DialogNavigator navigator, std::chrono::milliseconds fade) {
    GeneralDialogRequest request;
    request.page = std::move(page);
    request.options.navigator = navigator;
    request.options.barrierColor = QColor(0, 0, 0, int(std::lround(0.95 * 255)));
    request.options.barrierDismissible = false;
    request.options.transition = fade;
    request.options.curve = &curves::easeOut;
    return request;
}

// `show` opens the route with the properties builder it is given; `make`
// makes the holder from the pop.
template <typename Model>
QCoro::Task<void> runCelebration(
    std::function<QCoro::Task<void>(std::function<QVariantMap(OverlayRoute &)>)> show,
    std::function<std::unique_ptr<Model>(std::function<void()>)> make) {
    std::unique_ptr<Model> model;
    std::function<QVariantMap(OverlayRoute &)> properties = [&model, &make](OverlayRoute &route) {
        model = make([r = QPointer<OverlayRoute>(&route)] {
            if (r) r->pop();
        });
        model->start();
        return QVariantMap{{QStringLiteral("model"), QVariant::fromValue(model.get())}};
    };
    auto showing = show(std::move(properties));
    co_await std::move(showing);
    if (model) {
        model->dispose();
        model.release()->deleteLater();
    }
}

}  // namespace korvella
