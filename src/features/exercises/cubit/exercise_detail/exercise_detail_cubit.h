#pragma once

// One exercise in full: the detail page's state holder (made anew, with the
// exercise looked up again, on every build of the page) and the rules the
// description content shows by: which exercise, whether the video shows,
// the muscle groups of the figures and chips.

#include "core/cubit.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class ExerciseItem;
class ExerciseServiceProtocol;

struct ExerciseDetailState {
    std::shared_ptr<const ExerciseItem> exerciseItem;
    bool operator==(const ExerciseDetailState &) const = default;
};

namespace exercise_description {
// The detail page: the catalogue's entry of the id, else the given item.
std::shared_ptr<const ExerciseItem> forDetail(std::shared_ptr<const ExerciseItem> given,
                                              const ExerciseServiceProtocol &catalogue);
// The description sheet: a custom exercise as given; any other by id, else as given.
std::shared_ptr<const ExerciseItem> forDescription(std::shared_ptr<const ExerciseItem> given,
                                                   const ExerciseServiceProtocol &catalogue);
// The video in the description: asked for, a catalogue exercise, a non-empty id.
bool showsVideo(bool showVideo, const ExerciseItem *exercise);
// The primary and secondary groups, in the exercise's order, as SplitCategory names.
QStringList primaryGroups(const ExerciseItem *exercise);
QStringList secondaryGroups(const ExerciseItem *exercise);
}  // namespace exercise_description

class ExerciseDetailCubit : public Cubit<ExerciseDetailState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the detail page on every build")
    KORVELLA_STATE_PROPERTY(QString, name, nameOf(s))
    KORVELLA_STATE_PROPERTY(QString, exerciseId, idOf(s))
    // The page's own video, above the sheet: never for a custom exercise.
    KORVELLA_STATE_PROPERTY(bool, showsVideo, exercise_description::showsVideo(true, s.exerciseItem.get()))
    KORVELLA_STATE_PROPERTY(QStringList, primaryGroups, exercise_description::primaryGroups(s.exerciseItem.get()))
    KORVELLA_STATE_PROPERTY(QStringList, secondaryGroups, exercise_description::secondaryGroups(s.exerciseItem.get()))

public:
    // Writes the debug line "ExerciseDetailCubit <name>".
    explicit ExerciseDetailCubit(std::shared_ptr<const ExerciseItem> exerciseItem, QObject *parent = nullptr);

    static QString nameOf(const ExerciseDetailState &s);
    static QString idOf(const ExerciseDetailState &s);
};

}  // namespace korvella
