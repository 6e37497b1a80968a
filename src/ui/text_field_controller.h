#pragma once

// The text and selection of one text field, edited from C++: the field's
// view only shows them. The text is UTF-16 (QString) and the selection two
// code-unit positions, base (where it started) and extent (where it ends);
// a collapsed selection is the caret. A value is set in one step, and the
// change signals are delivered synchronously (direct connections), so a
// listener sees the new value before the setter returns.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace korvella {

struct TextFieldValue {
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1;

    int selectionStart() const { return std::min(selectionBase, selectionExtent); }
    int selectionEnd() const { return std::max(selectionBase, selectionExtent); }
    bool isCollapsed() const { return selectionBase == selectionExtent; }
    bool operator==(const TextFieldValue &) const = default;
};

class TextFieldController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the field's state holder")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)

public:
    explicit TextFieldController(QString text = {}, QObject *parent = nullptr);

    const TextFieldValue &value() const { return value_; }
    QString text() const { return value_.text; }
    int selectionStart() const { return value_.selectionStart(); }
    int selectionEnd() const { return value_.selectionEnd(); }

    // Replaces text and selection at once; signals what changed, then
    // valueChanged once.
    void setValue(TextFieldValue value);
    // Replaces the text and puts the caret at its end.
    void setText(const QString &text);
    // Selects [base, extent) of the current text.
    void setSelection(int base, int extent);

Q_SIGNALS:
    void textChanged();
    void selectionChanged();
    // After every change of text or selection.
    void valueChanged();

private:
    TextFieldValue value_;
};

// Whether a field holds the focus, for fields whose input comes from the
// app's own keyboard: the set field asks for it when tapped and drops it
// when the keyboard closes. Changes are signalled synchronously.
class TextFieldFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the field's state holder")
    Q_PROPERTY(bool hasFocus READ hasFocus NOTIFY hasFocusChanged)

public:
    using QObject::QObject;

    bool hasFocus() const { return hasFocus_; }
    void requestFocus() { setFocus(true); }
    void unfocus() { setFocus(false); }

Q_SIGNALS:
    void hasFocusChanged();

private:
    void setFocus(bool focus) {
        if (focus == hasFocus_) return;
        hasFocus_ = focus;
        Q_EMIT hasFocusChanged();
    }
    bool hasFocus_ = false;
};

}  // namespace korvella
