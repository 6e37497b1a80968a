#pragma once

// The guided muscle question's answer: one large button summing up the chosen
// groups (a count, a figure and a name chip per group, in selection order)
// that opens the muscle selector sheet. Each saved choice replaces the
// selection, is reported, and shows Next when it is not empty or hides it
// when it is. A dismissed sheet, or one that closes after the view has gone,
// changes nothing.

#include "domain/domain_enums.h"
#include "core/async.h"
#include "core/cubit.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

struct MuscleSelectionState {
    std::vector<SplitCategory> selection;
    bool picking = false;
    bool operator==(const MuscleSelectionState &) const = default;
};

// What the host hands the view.
struct MuscleSelectionInputs {
    std::vector<SplitCategory> initialMuscles{};
    // Every saved choice (the gathered target muscles).
    std::function<void(const std::vector<SplitCategory> &selection)> onChanged{};
    // The coach's Next button (AssistantCubit.showNextButton / hideNextButton).
    std::function<void()> showNextButton{};
    std::function<void()> hideNextButton{};
    // Opens the muscle selector sheet on the current selection; the saved
    // list, or none when the sheet was dismissed.
    std::function<QCoro::Task<std::optional<std::vector<SplitCategory>>>(std::vector<SplitCategory>)> pickMuscles{};
};

class MuscleSelectionModel : public Cubit<MuscleSelectionState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guided input's host")
    KORVELLA_STATE_PROPERTY(QString, title, titleOf(s))
    // The stored group names, in selection order (for the figures).
    KORVELLA_STATE_PROPERTY(QStringList, muscleNames, storedNames(s.selection))
    // The groups' display labels, in the same order.
    KORVELLA_STATE_PROPERTY(QStringList, labels, labelsOf(s))
    KORVELLA_STATE_PROPERTY(bool, hasSelection, !s.selection.empty())
    KORVELLA_STATE_PROPERTY(bool, picking, s.picking)
    Q_PROPERTY(bool canPick READ canPick CONSTANT)
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)
    Q_PROPERTY(QColor chipColor READ chipColor CONSTANT)

public:
    explicit MuscleSelectionModel(MuscleSelectionInputs inputs, QObject *parent = nullptr);

    const std::vector<SplitCategory> &selection() const { return state().selection; }
    bool canPick() const { return bool(pickMuscles_); }
    QColor buttonColor() const;
    QColor chipColor() const;
    static QString titleOf(const MuscleSelectionState &s);
    static QStringList labelsOf(const MuscleSelectionState &s);

    // The view is gone: a sheet that closes later changes nothing.
    Q_INVOKABLE void hidden();
    // The summary button: opens the sheet (once at a time).
    Q_INVOKABLE void pick();

private:
    GuardedTask runPick(std::vector<SplitCategory> current);
    void saved(std::vector<SplitCategory> selection);

    std::function<void(const std::vector<SplitCategory> &)> onChanged_;
    std::function<void()> showNextButton_;
    std::function<void()> hideNextButton_;
    std::function<QCoro::Task<std::optional<std::vector<SplitCategory>>>(std::vector<SplitCategory>)> pickMuscles_;
    bool gone_ = false;
};

}  // namespace korvella
