#pragma once

// The content page's taps and the button bar's place: a muscle group on the
// figure, the search button (all exercises) and the custom exercises button
// each open the table for that group on the page's nested router; in the
// train hub's tab the bar follows the hub's page position.

#include "domain/domain_enums.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class ExercisesPageCubit;

class ExercisesContentActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the content page's builder")
    // How far right the button bar is shifted: (2 - position) x 300 in the
    // tab, none in a picker.
    Q_PROPERTY(double barShift READ barShift NOTIFY barShiftChanged)

public:
    using OpenTable = std::function<void(SplitCategory)>;
    ExercisesContentActions(ExercisesPageCubit &page, OpenTable openTable, QObject *parent = nullptr);

    double barShift() const;
    // The hub's page position (history 0, workout 1, exercises 2); 2 when
    // the page has no hub above it.
    void setPagePosition(double position);
    double pagePosition() const { return pagePosition_; }

    // A SplitCategory name, "all" and "custom" included; an unknown name
    // opens nothing.
    Q_INVOKABLE void openTable(const QString &group);

Q_SIGNALS:
    void barShiftChanged();

private:
    QPointer<ExercisesPageCubit> page_;
    OpenTable openTable_;
    double pagePosition_ = 2.0;
};

}  // namespace korvella
