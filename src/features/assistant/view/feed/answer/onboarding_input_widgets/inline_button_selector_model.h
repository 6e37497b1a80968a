#pragma once

// The onboarding's single-choice answer: one chip per option, aligned to the
// user's side. The first tap answers with that option's value and the chips
// go; every later tap does nothing. An empty list shows nothing.
// InlineGetStartedButtonModel is the one-tap continue button below the plan
// reveal and at the last step: every tap runs the host's action, which
// answers and deactivates the input.

#include "core/cubit.h"
#include "features/assistant/model/answer_value.h"
#include "platform/apple/haptics.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

struct ButtonOption {
    QString label;  // already in the user's language
    AnswerValue value;
};

struct InlineButtonSelectorState {
    int selectedIndex = -1;
    bool answered = false;
    bool operator==(const InlineButtonSelectorState &) const = default;
};

class InlineButtonSelectorModel : public Cubit<InlineButtonSelectorState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's host")
    KORVELLA_STATE_PROPERTY(bool, answered, s.answered)
    KORVELLA_STATE_PROPERTY(int, selectedIndex, s.selectedIndex)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)

public:
    static constexpr int kStaggerMs = 60;

    InlineButtonSelectorModel(std::vector<ButtonOption> options, std::function<void(const AnswerValue &)> onSelected,
                              Haptics *haptics, QObject *parent = nullptr);

    QStringList labels() const;
    const std::vector<ButtonOption> &options() const { return options_; }
    Q_INVOKABLE int entranceDelay(int index) const { return index * kStaggerMs; }
    Q_INVOKABLE void select(int index);

private:
    std::vector<ButtonOption> options_;
    std::function<void(const AnswerValue &)> onSelected_;
    Haptics &haptics_;
};

class InlineGetStartedButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's host")
    Q_PROPERTY(QString label READ label CONSTANT)

public:
    // An empty label reads continue_text.
    InlineGetStartedButtonModel(std::function<void()> onTap, QString label, Haptics *haptics,
                                QObject *parent = nullptr);

    QString label() const;
    Q_INVOKABLE void tap();

private:
    std::function<void()> onTap_;
    QString label_;
    Haptics &haptics_;
};

}  // namespace korvella
