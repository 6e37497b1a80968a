#pragma once

// Makes AI text boxes with the app's services (the coach's busy object, the
// recorder, the alert and the progress overlay): the one builder the owners
// of a box share. The owner of the maker decides where those services come
// from; a box it makes belongs to the caller.

#include "ui/ai_text_box/ai_text_box_cubit.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class AiTextBoxMaker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app root")
public:
    using Make = std::function<AiTextBoxCubit *(AiTextBoxInputs inputs, std::function<void(QString)> onSubmit,
                                                std::function<void(QString)> onSubmitAudio)>;
    explicit AiTextBoxMaker(Make make, QObject *parent = nullptr) : QObject(parent), make_(std::move(make)) {}

    AiTextBoxCubit *make(AiTextBoxInputs inputs, std::function<void(QString)> onSubmit,
                         std::function<void(QString)> onSubmitAudio) const {
        return make_ ? make_(std::move(inputs), std::move(onSubmit), std::move(onSubmitAudio)) : nullptr;
    }

private:
    Make make_;
};

}  // namespace korvella
