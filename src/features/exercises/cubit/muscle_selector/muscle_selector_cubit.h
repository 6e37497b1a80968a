#pragma once

// The muscle selector's state holder: toggles groups under the selection
// limit, turns the figure and clears the selection. The page (and the
// exercises page's figure) binds to what it shows.

#include "features/exercises/cubit/muscle_selector/muscle_selector_state.h"

#include "core/cubit.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class Haptics;

class MuscleSelectorCubit : public Cubit<MuscleSelectorState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
    // The selection as SplitCategory names, in the order of picking.
    KORVELLA_STATE_PROPERTY(QStringList, selectedMuscles, namesOf(s.selectedMuscles))
    KORVELLA_STATE_PROPERTY(QString, perspective, perspectiveName(s.perspective))
    // "None Selected", "1 Selected", "N Selected".
    KORVELLA_STATE_PROPERTY(QString, countText, countTextFor(s))
    // The cancel icon after the count: only while something is selected.
    KORVELLA_STATE_PROPERTY(bool, showsClear, !s.selectedMuscles.empty())
    // The figure's selection map: [group, 1.0] per selected group, in order.
    KORVELLA_STATE_PROPERTY(QVariantList, selectionMap, selectionMapOf(s))

public:
    // `haptics` is required.
    MuscleSelectorCubit(int requiredNumberOfMuscles, std::vector<SplitCategory> preSelectedMuscles,
                        Haptics *haptics, QObject *parent = nullptr);

    void toggleMuscle(SplitCategory muscle);
    Q_INVOKABLE void toggleMuscle(const QString &muscle);
    Q_INVOKABLE void togglePerspective();
    Q_INVOKABLE void clearSelectedMuscles();

    // The selection after a tap on `muscle` under `limit` (the first rule
    // that matches: remove, no limit, room left, single choice, unchanged).
    static std::vector<SplitCategory> toggled(const std::vector<SplitCategory> &selection, int limit,
                                              SplitCategory muscle);

    static QStringList namesOf(const std::vector<SplitCategory> &groups);
    static QString perspectiveName(MuscleViewPerspective perspective);
    static QString countTextFor(const MuscleSelectorState &s);
    static QVariantList selectionMapOf(const MuscleSelectorState &s);

private:
    Haptics &haptics() const;
    Haptics &haptics_;
};

}  // namespace korvella
