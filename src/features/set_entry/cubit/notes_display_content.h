#pragma once

// What a notes preview shows: the exercise's notes (followed as they change),
// its colours (the caller's or the defaults), whether it is hidden (drawn
// transparent, keeping its place) and whether a tap opens the notes sheet.

#include "ui/icons/icon_fonts.h"

#include "core/change_notifier.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class WorkoutExercise;

class NotesDisplayContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page that shows the preview")
    Q_PROPERTY(QString notes READ notes NOTIFY notesChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
    Q_PROPERTY(bool tappable READ tappable CONSTANT)
    Q_PROPERTY(korvella::IconGlyph icon READ icon CONSTANT)

public:
    struct Options {
        bool isHidden = false;
        bool isTappable = false;
        std::optional<QColor> backgroundColor;  // the app colour lightened by 0.5 when absent
        std::optional<QColor> textColor;        // #1E213E when absent
    };
    // The callers' settings: the set entry page (tappable, default colours),
    // a workout list row and an exercise history row.
    static Options setEntryOptions(bool keyboardOpen);
    static Options workoutListOptions();
    static Options exerciseHistoryOptions();

    // `openNotes` (may be empty) opens the notes sheet for the exercise.
    NotesDisplayContent(std::shared_ptr<WorkoutExercise> exercise, Options options,
                        std::function<void(std::shared_ptr<WorkoutExercise>)> openNotes, QObject *parent = nullptr);
    ~NotesDisplayContent() override;

    QString notes() const { return notes_; }
    QColor backgroundColor() const { return background_; }
    QColor textColor() const { return text_; }
    bool hidden() const { return hidden_; }
    bool tappable() const { return tappable_; }
    IconGlyph icon() const;
    void setHidden(bool hidden);
    // Opens the sheet when the preview is tappable; otherwise nothing.
    Q_INVOKABLE void tap();

Q_SIGNALS:
    void notesChanged();
    void hiddenChanged();

private:
    void readNotes();

    std::shared_ptr<WorkoutExercise> exercise_;
    std::function<void(std::shared_ptr<WorkoutExercise>)> openNotes_;
    ChangeNotifier::ListenerId listener_ = 0;
    QString notes_;
    QColor background_;
    QColor text_;
    bool hidden_;
    bool tappable_;
};

}  // namespace korvella
