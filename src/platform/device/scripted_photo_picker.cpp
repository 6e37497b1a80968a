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

QCoro::Task<std::optional<ScriptedPhotoPicker::Answer>> ScriptedPhotoPicker::answerOriginals() {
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
    co_return answer;
}

QCoro::Task<std::optional<QString>> ScriptedPhotoPicker::pickOriginal() {
    originalRequests_.push_back(1);
    const std::optional<Answer> answer = co_await answerOriginals();
    if (!answer) co_return std::nullopt;
    co_return answer->files.isEmpty() ? answer->fixture : answer->files.front();
}

QCoro::Task<QStringList> ScriptedPhotoPicker::pickOriginals() {
    originalRequests_.push_back(2);
    const std::optional<Answer> answer = co_await answerOriginals();
    if (!answer) co_return QStringList();
    co_return answer->files.isEmpty() ? QStringList{answer->fixture} : answer->files;
}

}  // namespace korvella
