#pragma once

// The positions of the exercise table's list, with stable rows keyed by
// exercise id: a top gap, the search field, then either the exercise rows or
// the empty state, then a bottom gap. A row also carries what its button
// shows for the page's mode and picks.

#include "features/exercises/domain/exercise_mode.h"

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class ExerciseItem;

class ExerciseTableListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the table page")

public:
    enum Role {
        RowKeyRole = Qt::UserRole + 1,
        KindRole,               // "topGap", "search", "exercise", "empty", "bottomGap"
        NameRole,
        IsCustomRole,           // shows the "Custom" mark
        MusclesRole,            // primary muscle groups, for the icon tile
        SelectedRole,
        ButtonIconRole,         // "swap", "check" or "plus"
        ButtonHighlightedRole,  // blue while picked
    };
    Q_ENUM(Role)

    explicit ExerciseTableListModel(QObject *parent = nullptr);
    ~ExerciseTableListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows that kept their id stay; the rest are removed and inserted.
    void setExercises(const std::vector<std::shared_ptr<ExerciseItem>> &exercises);
    // The ids of the picked exercises.
    void setSelectedIds(const QStringList &ids);
    void setMode(ExerciseMode mode);
    // The exercise of an exercise row, else null.
    std::shared_ptr<ExerciseItem> exerciseAt(int row) const;
    Q_INVOKABLE QString rowKey(int row) const;

    static QString buttonIcon(ExerciseMode mode, bool selected);

private:
    struct Row {
        QString key;
        QString kind;
        std::shared_ptr<ExerciseItem> exercise;
    };
    static std::vector<Row> rowsFor(const std::vector<std::shared_ptr<ExerciseItem>> &exercises);
    void signalAll(const QList<int> &roles);

    std::vector<Row> rows_;
    QSet<QString> selected_;
    ExerciseMode mode_ = ExerciseMode::add_exercises;
};

}  // namespace korvella
