#pragma once

// The add-set and edit-set sheets: a list of choices, each calling back to
// the set entry page and then closing the sheet. Which choices show is
// decided here.

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class SetOptionsSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the sheet's route")
    // Top to bottom: each {key, title, icon}.
    Q_PROPERTY(QVariantList options READ options CONSTANT)

public:
    struct Option {
        QString key;
        QString title;
        IconGlyph icon;
        std::function<void()> action;  // may be empty
    };

    SetOptionsSheet(std::vector<Option> options, std::function<void()> closeSheet, QObject *parent = nullptr);

    // Warm-up, working, drop (a working set outside a superset only) and note.
    static std::vector<Option> addSetOptions(std::function<void()> onAddWarmupSetPressed,
                                             std::function<void()> onAddWorkingSetPressed,
                                             std::function<void()> onAddDropSetPressed,
                                             std::function<void()> onAddNotesPressed,
                                             const ExerciseStandardSetPtr &currentSet);
    // Duplicate and delete.
    static std::vector<Option> editSetOptions(std::function<void()> onDuplicatePressed,
                                              std::function<void()> onDeletePressed);

    QVariantList options() const;
    QStringList keys() const;
    // Calls the choice's action, then closes the sheet.
    Q_INVOKABLE void select(const QString &key);

private:
    std::vector<Option> options_;
    std::function<void()> closeSheet_;
};

}  // namespace korvella
