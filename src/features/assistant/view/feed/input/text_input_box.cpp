#include "features/assistant/view/feed/input/text_input_box.h"

#include "ui/ai_text_box/ai_text_box_maker.h"

namespace korvella {

TextInputBox::TextInputBox(QObject *parent) : QObject(parent) {}

TextInputBox::~TextInputBox() {
    // The box lets go of its recording first; it goes once that is done.
    if (box_) {
        box_->setParent(nullptr);
        box_->dispose();
        box_->deleteLater();
    }
}

void TextInputBox::setMaker(AiTextBoxMaker *maker) {
    if (maker == maker_) return;
    maker_ = maker;
    Q_EMIT configChanged();
}

bool TextInputBox::open() {
    if (box_ || !maker_) return false;
    AiTextBoxInputs inputs;
    inputs.hintText = placeholder_;
    inputs.showHints = isLastIndex_;
    inputs.exampleHints = hintTexts_;
    inputs.autofillHints = autofillHints_;
    inputs.allowVoiceInput = allowVoiceInput_;
    inputs.autofocus = isLastIndex_ && autofocus_;
    inputs.hasLeading = hasLeading_;
    QPointer<TextInputBox> self(this);
    box_ = maker_->make(
        std::move(inputs),
        [self](QString text) {
            if (self) Q_EMIT self->submitted(text, false);
        },
        [self](QString path) {
            if (self) Q_EMIT self->submitted(path, true);
        });
    if (!box_) return false;
    box_->setParent(this);
    Q_EMIT boxChanged();
    return true;
}

}  // namespace korvella
