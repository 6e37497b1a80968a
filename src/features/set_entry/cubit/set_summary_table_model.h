#pragma once

// The rows of one exercise's set summary table (SetSummary::rowsFor) for the
// table's view, rebuilt when the unit system changes. A rebuild changes the
// rows in place: only the rows, roles and lines whose values differ are
// signalled, so the views of the rest stay as they are. A tapped check mark
// logs its line's set through the Workout tab's holder, during a session only.

#include "features/set_entry/cubit/set_summary_rows.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class SetLoggingProtocol;
class WorkoutExercise;
class WorkoutSuperSet;

// The lines of one row (the set's, then its drop sets'), each as a map
// {name, color, values, checkmarkShown, ...}; kept by its row across rebuilds.
class SetSummaryLinesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a set summary table")

public:
    enum Role { LineRole = Qt::UserRole + 1 };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes `lines`: changed lines are signalled, extra ones removed or added.
    void setLines(const std::vector<SetSummaryLine> &lines);
    static QVariantMap lineMap(const SetSummaryLine &line);

private:
    std::vector<SetSummaryLine> lines_;
};

class SetSummaryTableModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for an exercise row")

public:
    enum Role { BackgroundRole = Qt::UserRole + 1, VerticalPaddingRole, LinesRole };
    Q_ENUM(Role)

    // `logger` (may be null): the holder a check mark logs through.
    SetSummaryTableModel(std::shared_ptr<WorkoutExercise> exercise, std::shared_ptr<WorkoutSuperSet> superSet,
                         WorkoutViewMode mode, UnitSystem unitSystem, SetLoggingProtocol *logger,
                         QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the records again (after a set was logged or edited).
    Q_INVOKABLE void rebuild();
    // The app state's unit system; a change rebuilds every row.
    void setUnitSystem(UnitSystem unitSystem);
    // The check mark of `line` in `row` was tapped.
    Q_INVOKABLE void tapCheckmark(int row, int line);
    const std::vector<SetSummaryRow> &rows() const { return rows_; }

private:
    SetSummaryLinesModel *linesModel(int row);

    std::shared_ptr<WorkoutExercise> exercise_;
    std::shared_ptr<WorkoutSuperSet> superSet_;
    WorkoutViewMode mode_;
    UnitSystem unitSystem_;
    SetLoggingProtocol *logger_;
    std::vector<SetSummaryRow> rows_;
    // One per row, made when its view first asks for it.
    std::vector<SetSummaryLinesModel *> lines_;
};

}  // namespace korvella
