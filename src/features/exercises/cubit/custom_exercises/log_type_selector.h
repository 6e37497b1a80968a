#pragma once

// The log type picker: the fourteen log types offered, in their fixed order
// ("Time" twice: time, and time with sets), the row of the type it was
// opened with marked. A tap hands the type to the caller and closes it.

#include "domain/domain_enums.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class LogTypeSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
    Q_PROPERTY(QStringList optionTexts READ optionTexts NOTIFY optionTextsChanged)
    // The marked row: the type it was opened with, -1 when that is none or
    // a type not offered.
    Q_PROPERTY(int checkedIndex READ checkedIndex CONSTANT)

public:
    // `onSelected` may be empty; `close` closes the picker.
    LogTypeSelector(std::optional<ExerciseCounterType> preSelected,
                    std::function<void(ExerciseCounterType)> onSelected, std::function<void()> close,
                    QObject *parent = nullptr);

    static const std::vector<ExerciseCounterType> &offeredTypes();
    QStringList optionTexts() const;
    int checkedIndex() const;
    // Row `index` tapped: the caller gets its type, then the picker closes.
    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void optionTextsChanged();

private:
    std::optional<ExerciseCounterType> preSelected_;
    std::function<void(ExerciseCounterType)> onSelected_;
    std::function<void()> close_;
};

}  // namespace korvella
