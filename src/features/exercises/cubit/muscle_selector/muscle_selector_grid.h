#pragma once

// The muscle tile grid of the exercise table's filter sheet: the groups
// offered, in display order, over a selection list that belongs to the caller
// and is changed in place. A tap plays a selection click, removes the group
// from the list or appends it (no limit), then hands the same list to the
// change action.

#include "domain/domain_enums.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class Haptics;

class MuscleSelectorGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screen that embeds the grid")
    Q_PROPERTY(QStringList muscles READ muscles CONSTANT)
    Q_PROPERTY(QStringList selectedMuscles READ selectedMuscles NOTIFY selectedMusclesChanged)
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(double gridHeight READ gridHeight CONSTANT)
    Q_PROPERTY(double iconSize READ iconSize CONSTANT)
public:
    using ChangeAction = std::function<void(std::vector<SplitCategory> &)>;

    // `selected` is the caller's list; it must outlive the grid.
    MuscleSelectorGrid(std::vector<SplitCategory> muscles, std::vector<SplitCategory> &selected,
                       ChangeAction onChanged, Haptics *haptics, QObject *parent = nullptr);

    QStringList muscles() const;
    QStringList selectedMuscles() const;
    int rows() const { return 3; }
    double gridHeight() const { return 330; }
    double iconSize() const { return 60; }

    Q_INVOKABLE bool isSelected(const QString &group) const;
    Q_INVOKABLE QString label(const QString &group) const;
    void tap(SplitCategory group);
    Q_INVOKABLE void tap(const QString &group);

Q_SIGNALS:
    void selectedMusclesChanged();

private:
    std::vector<SplitCategory> muscles_;
    std::vector<SplitCategory> &selected_;
    ChangeAction onChanged_;
    Haptics &haptics_;
};

}  // namespace korvella
