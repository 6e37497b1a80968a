#pragma once

// The buttons view of a question input: the question, one button per answer
// and the selection, kept per input item (a new item's key starts empty), in
// the order the buttons were tapped. Single choice: a tap makes the
// selection exactly that answer. Multiple choice: a tap adds or removes the
// answer, then the coach's Next button shows while anything is selected.
// Every tap hands the selection to the coach's typed answer call: the list
// of selected values, in selection order, for an item that takes a list;
// the one value for a single-choice item that takes one value.

#include "core/cubit.h"
#include "features/assistant/cubit/assistant_cubit.h"

#include <QColor>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class AnswerValue;
class AssistantCubit;
class AssistantStreamButtonsInput;

// Where the buttons view finds its item and sends its answers: the coach's
// input feed, its typed answer call and its Next button.
struct ButtonsAnswerTarget {
    std::function<std::shared_ptr<const AssistantStreamButtonsInput>(const QString &key)> find;
    std::function<bool(const QString &key, const AnswerValue &value)> answer;
    std::function<void(bool shown)> nextButton;
};

struct ButtonsInputState {
    QString key;
    QString question;
    QStringList titles;
    QStringList subtitles;  // "" for none
    bool multiple = false;
    std::vector<int> selection;  // button indexes, in the order selected

    bool operator==(const ButtonsInputState &) const = default;
};

class ButtonsInputPresenter : public Cubit<ButtonsInputState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::AssistantCubit *coach READ coach WRITE setCoach NOTIFY coachChanged)
    Q_PROPERTY(QString itemKey READ itemKey WRITE setItemKey NOTIFY itemKeyChanged)
    KORVELLA_STATE_PROPERTY(QString, question, s.question)
    KORVELLA_STATE_PROPERTY(bool, multiple, s.multiple)
    // [{title, subtitle, selected, color, alignStart}] per button, in the item's order.
    KORVELLA_STATE_PROPERTY(QVariantList, buttons, buttonsFor(s))
    KORVELLA_STATE_PROPERTY(QVariantList, selectedIndexes, indexesFor(s))

public:
    static QColor buttonColor();       // #2D2D68 lightened by 10 %
    static QColor selectedColor();     // cyan

    explicit ButtonsInputPresenter(QObject *parent = nullptr);

    AssistantCubit *coach() const { return coach_; }
    void setCoach(AssistantCubit *coach);
    QString itemKey() const { return key_; }
    void setItemKey(const QString &key);

    // Another target than the coach (set instead of `coach`).
    void setTarget(ButtonsAnswerTarget target);
    // Reads the item again (the target's feed changed).
    void refresh();

    // A tap on button `index`; false when the coach refused the answer.
    Q_INVOKABLE bool tap(int index);

Q_SIGNALS:
    void coachChanged();
    void itemKeyChanged();

private:
    static QVariantList buttonsFor(const ButtonsInputState &s);
    static QVariantList indexesFor(const ButtonsInputState &s);
    std::shared_ptr<const AssistantStreamButtonsInput> item() const;

    QPointer<AssistantCubit> coach_;
    ButtonsAnswerTarget target_;
    QString key_;
    QMetaObject::Connection listening_;
};

}  // namespace korvella
