#include "core/cubit.h"

#include "core/async.h"

namespace korvella {

void CubitBase::close() {
    if (closed_) return;
    closed_ = true;
    onClose();
    Q_EMIT closedChanged();
}

void CubitBase::reportEmitAfterClose() const {
    reportFrameworkError(QString::fromLatin1(kEmitAfterCloseError),
                         QStringLiteral("at %1.emit").arg(QString::fromLatin1(metaObject()->className())));
}

}  // namespace korvella
