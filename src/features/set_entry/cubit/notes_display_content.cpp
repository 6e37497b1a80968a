#include "features/set_entry/cubit/notes_display_content.h"

#include "domain/workout_plan/workout_exercise.h"
#include "core/extensions.h"

namespace korvella {

namespace {

const QColor kAppColor(0x2D, 0x2D, 0x68);
const QColor kDefaultText(0x1E, 0x21, 0x3E);
constexpr char32_t kEditNote = 0xE745;  // material

}  // namespace

NotesDisplayContent::Options NotesDisplayContent::setEntryOptions(bool keyboardOpen) {
    Options options;
    options.isHidden = keyboardOpen;
    options.isTappable = true;
    return options;
}

NotesDisplayContent::Options NotesDisplayContent::workoutListOptions() {
    return Options{.isHidden = false,
                   .isTappable = false,
                   .backgroundColor = ColorBrightness::lighten(kAppColor, 0.3),
                   .textColor = QColor(Qt::white)};
}

NotesDisplayContent::Options NotesDisplayContent::exerciseHistoryOptions() {
    return Options{.isHidden = false,
                   .isTappable = true,
                   .backgroundColor = ColorBrightness::lighten(kAppColor, 0.2),
                   .textColor = QColor(Qt::white)};
}

NotesDisplayContent::NotesDisplayContent(std::shared_ptr<WorkoutExercise> exercise, Options options,
                                         std::function<void(std::shared_ptr<WorkoutExercise>)> openNotes,
                                         QObject *parent)
    : QObject(parent),
      exercise_(std::move(exercise)),
      openNotes_(std::move(openNotes)),
      background_(options.backgroundColor.value_or(ColorBrightness::lighten(kAppColor, 0.5))),
      text_(options.textColor.value_or(kDefaultText)),
      hidden_(options.isHidden),
      tappable_(options.isTappable) {
    if (!exercise_) return;
    notes_ = exercise_->trackedNotes;
    listener_ = exercise_->addListener([this](const std::optional<QString> &) { readNotes(); });
}

NotesDisplayContent::~NotesDisplayContent() {
    if (exercise_ && listener_) exercise_->removeListener(listener_);
}

IconGlyph NotesDisplayContent::icon() const { return IconFonts::icon(IconStyle::material, kEditNote, 18); }

void NotesDisplayContent::readNotes() {
    if (exercise_->trackedNotes == notes_) return;
    notes_ = exercise_->trackedNotes;
    Q_EMIT notesChanged();
}

void NotesDisplayContent::setHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    Q_EMIT hiddenChanged();
}

void NotesDisplayContent::tap() {
    if (tappable_ && openNotes_ && exercise_) openNotes_(exercise_);
}

}  // namespace korvella
