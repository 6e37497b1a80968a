#pragma once

// The body page's state holder: it carries no data and has no operations;
// the page makes one and offers it to its three sub-pages for its lifetime.

#include "core/cubit.h"
#include "features/body/cubit/body_state.h"

#include <QtQml/qqmlregistration.h>

namespace korvella {

class BodyCubit : public Cubit<BodyState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the body page's route")
public:
    explicit BodyCubit(QObject *parent = nullptr) : Cubit<BodyState>(BodyState{}, parent) {}
    ~BodyCubit() override { close(); }
};

}  // namespace korvella
