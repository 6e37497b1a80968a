#include "platform/device/scripted_photo_picker.h"

namespace korvella {

ScriptedPhotoPicker::Answer ScriptedPhotoPicker::next() {
    if (!answers_.empty()) {
        last_ = answers_.front();
        answers_.pop_front();
    }
    return last_.value_or(Answer{});
}

void ScriptedPhotoPicker::release() {
    if (held_.empty()) return;
    Completer<bool> first = held_.front();
    held_.pop_front();
    first.complete(true);
}

QCoro::Task<std::optional<PickedPhoto>> ScriptedPhotoPicker::pickImage(PhotoPickRequest request) {
    requests_.push_back(request);
    const Answer answer = next();
    if (answer.held) {
        const Completer<bool> gate;
        held_.push_back(gate);
        co_await gate.future();
    }
    switch (answer.outcome) {
    case Outcome::cancel: co_return std::nullopt;
    case Outcome::error: throw PhotoPickerError(answer.error.toStdString());
    case Outcome::image: break;
    }
    PickedPhoto photo = co_await reencodePhotoInBackground(answer.fixture, request);
    co_return photo;
}

}  // namespace korvella
