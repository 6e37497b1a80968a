#pragma once

// The text box of one text input view: its configuration is taken once, when
// the view is first shown (open), and the box holder is made then; a view
// that needs another configuration is given a new identity and so a new
// TextInputBox. What the box sends comes back as `submitted`: the typed text
// with false, or the finished recording's path with true.

#include "ui/ai_text_box/ai_text_box_maker.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AiTextBoxCubit;
class AiTextBoxMaker;

class TextInputBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::AiTextBoxMaker *maker READ maker WRITE setMaker NOTIFY configChanged)
    Q_PROPERTY(QString placeholder MEMBER placeholder_ NOTIFY configChanged)
    Q_PROPERTY(QStringList hintTexts MEMBER hintTexts_ NOTIFY configChanged)
    Q_PROPERTY(QStringList autofillHints MEMBER autofillHints_ NOTIFY configChanged)
    Q_PROPERTY(bool allowVoiceInput MEMBER allowVoiceInput_ NOTIFY configChanged)
    Q_PROPERTY(bool isLastIndex MEMBER isLastIndex_ NOTIFY configChanged)
    Q_PROPERTY(bool autofocus MEMBER autofocus_ NOTIFY configChanged)
    Q_PROPERTY(bool hasLeading MEMBER hasLeading_ NOTIFY configChanged)
    Q_PROPERTY(korvella::AiTextBoxCubit *box READ box NOTIFY boxChanged)
public:
    explicit TextInputBox(QObject *parent = nullptr);
    ~TextInputBox() override;

    AiTextBoxMaker *maker() const { return maker_; }
    void setMaker(AiTextBoxMaker *maker);
    AiTextBoxCubit *box() const { return box_; }

    // Makes the box from the configuration now set; later calls, and later
    // changes of the configuration, change nothing.
    Q_INVOKABLE bool open();

Q_SIGNALS:
    void configChanged();
    void boxChanged();
    void submitted(const QString &text, bool isAudio);

private:
    QPointer<AiTextBoxMaker> maker_;
    QString placeholder_;
    QStringList hintTexts_;
    QStringList autofillHints_;
    bool allowVoiceInput_ = true;
    bool isLastIndex_ = true;
    bool autofocus_ = false;
    bool hasLeading_ = false;
    QPointer<AiTextBoxCubit> box_;
};

}  // namespace korvella
