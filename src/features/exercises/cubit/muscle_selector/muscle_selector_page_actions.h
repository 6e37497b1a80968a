#pragma once

// The muscle selector page's way out: Save pops the sheet's route with the
// holder's selection (a list of SplitCategory names, possibly empty); any
// other close (a drag to the sheet's minimum) pops it with no result.

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class MuscleSelectorCubit;

class MuscleSelectorPageActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
public:
    // `popRoute` pops the page's route with the value given (invalid: none).
    MuscleSelectorPageActions(MuscleSelectorCubit *cubit, std::function<void(QVariant)> popRoute,
                              QObject *parent = nullptr);

    Q_INVOKABLE void save();
    // Closes without a result (the sheet's extent listener calls this).
    Q_INVOKABLE void pop();

private:
    QPointer<MuscleSelectorCubit> cubit_;
    std::function<void(QVariant)> popRoute_;
};

}  // namespace korvella
