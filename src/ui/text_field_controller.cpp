#include "ui/text_field_controller.h"

namespace korvella {

TextFieldController::TextFieldController(QString text, QObject *parent) : QObject(parent) {
    const int end = int(text.size());
    value_ = TextFieldValue{std::move(text), end, end};
}

void TextFieldController::setValue(TextFieldValue value) {
    if (value == value_) return;
    const bool textDiffers = value.text != value_.text;
    const bool selectionDiffers =
        value.selectionStart() != value_.selectionStart() || value.selectionEnd() != value_.selectionEnd();
    value_ = std::move(value);
    if (textDiffers) Q_EMIT textChanged();
    if (selectionDiffers) Q_EMIT selectionChanged();
    Q_EMIT valueChanged();
}

void TextFieldController::setText(const QString &text) {
    const int end = int(text.size());
    setValue(TextFieldValue{text, end, end});
}

void TextFieldController::setSelection(int base, int extent) {
    setValue(TextFieldValue{value_.text, base, extent});
}

}  // namespace korvella
