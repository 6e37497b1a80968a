#include "features/assistant/view/feed/input/buttons_input_presenter.h"

#include "core/extensions.h"
#include "features/assistant/cubit/assistant_cubit.h"

#include <QVariantMap>

#include <algorithm>

namespace korvella {

QColor ButtonsInputPresenter::buttonColor() { return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.1); }

QColor ButtonsInputPresenter::selectedColor() { return QColor(0x00, 0xFF, 0xFF); }

ButtonsInputPresenter::ButtonsInputPresenter(QObject *parent) : Cubit<ButtonsInputState>(ButtonsInputState{}, parent) {}

void ButtonsInputPresenter::setCoach(AssistantCubit *coach) {
    if (coach == coach_) return;
    disconnect(listening_);
    coach_ = coach;
    target_ = {};
    if (coach) {
        QPointer<AssistantCubit> c(coach);
        target_.find = [c](const QString &key) -> std::shared_ptr<const AssistantStreamButtonsInput> {
            if (!c) return nullptr;
            for (const auto &input : c->state().inputStream) {
                if (input->key == key) return std::dynamic_pointer_cast<const AssistantStreamButtonsInput>(input);
            }
            return nullptr;
        };
        target_.answer = [c](const QString &key, const AnswerValue &value) { return c && c->answer(key, value); };
        target_.nextButton = [c](bool shown) {
            if (!c) return;
            if (shown) c->showNextButtonNow();
            else c->hideNextButton();
        };
        listening_ = coach->listen(this, [this](const AssistantState &) { refresh(); });
    }
    refresh();
    Q_EMIT coachChanged();
}

void ButtonsInputPresenter::setTarget(ButtonsAnswerTarget target) {
    disconnect(listening_);
    coach_ = nullptr;
    target_ = std::move(target);
    refresh();
}

void ButtonsInputPresenter::setItemKey(const QString &key) {
    if (key == key_) return;
    key_ = key;
    refresh();
    Q_EMIT itemKeyChanged();
}

std::shared_ptr<const AssistantStreamButtonsInput> ButtonsInputPresenter::item() const {
    return target_.find ? target_.find(key_) : nullptr;
}

void ButtonsInputPresenter::refresh() {
    ButtonsInputState next;
    next.key = key_;
    if (const auto buttons = item()) {
        next.question = buttons->message;
        next.multiple = buttons->isMultiSelect;
        for (const auto &b : buttons->buttons) {
            next.titles << b.title;
            next.subtitles << b.subtitle.value_or(QString());
        }
    }
    // The selection stays with the item's key: a new item starts empty.
    if (state().key == key_) {
        for (int i : state().selection) {
            if (i < next.titles.size()) next.selection.push_back(i);
        }
    }
    emit(std::move(next));
}

bool ButtonsInputPresenter::tap(int index) {
    auto buttons = item();
    if (!buttons || !target_.answer || index < 0 || index >= int(buttons->buttons.size())) return false;
    ButtonsInputState next = state();
    if (!next.multiple) {
        next.selection = {index};
    } else if (auto it = std::find(next.selection.begin(), next.selection.end(), index); it != next.selection.end()) {
        next.selection.erase(it);
    } else {
        next.selection.push_back(index);
    }
    const std::vector<int> selection = next.selection;
    const bool multiple = next.multiple;
    emit(std::move(next));
    if (multiple && target_.nextButton) target_.nextButton(!selection.empty());
    // The coach may have replaced the item meanwhile; read it again.
    buttons = item();
    if (!buttons) return false;
    std::vector<AnswerValue> values;
    for (int i : selection) values.push_back(buttons->buttons[std::size_t(i)].value);
    const bool takesList = buttons->answer && buttons->answer->shape.kind == AnswerValue::Kind::list;
    if (takesList || values.size() != 1) return target_.answer(key_, AnswerValue::list(std::move(values)));
    return target_.answer(key_, values.front());
}

QVariantList ButtonsInputPresenter::buttonsFor(const ButtonsInputState &s) {
    QVariantList out;
    for (int i = 0; i < s.titles.size(); ++i) {
        const bool selected = std::find(s.selection.begin(), s.selection.end(), i) != s.selection.end();
        out.push_back(QVariantMap{{QStringLiteral("title"), s.titles[i]},
                                  {QStringLiteral("subtitle"), s.subtitles[i]},
                                  {QStringLiteral("selected"), selected},
                                  {QStringLiteral("color"), selected ? selectedColor() : buttonColor()},
                                  {QStringLiteral("alignStart"), s.multiple}});
    }
    return out;
}

QVariantList ButtonsInputPresenter::indexesFor(const ButtonsInputState &s) {
    QVariantList out;
    for (int i : s.selection) out.push_back(i);
    return out;
}

}  // namespace korvella
