#include "features/workout/cubit/workout_session/workout_item_texts.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/json_write.h"

#include <algorithm>
#include <stdexcept>

namespace korvella {

std::string ItemListText::joined() const {
    std::size_t size = head.size() + tail.size() + items.size();
    for (const auto &item : items) size += item->size();
    std::string text;
    text.reserve(size);
    text += head;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        text += *items[i];
    }
    text += tail;
    return text;
}

ItemListText spliceItemTexts(const Json &shell, std::string_view mapKey, std::string_view listKey,
                             std::vector<SharedText> items) {
    const std::string text = jsonText(shell);
    // Outside strings a quote is never escaped, so the member names found
    // here are the maps' own, not the contents of a text.
    const std::string mapMember = '"' + std::string(mapKey) + "\":{";
    const std::string listMember = '"' + std::string(listKey) + "\":[]";
    const std::size_t map = text.find(mapMember);
    const std::size_t list = map == std::string::npos ? map : text.find(listMember, map + mapMember.size());
    if (list == std::string::npos) {
        throw std::logic_error("the shell has no empty list \"" + std::string(listKey) + "\" in \"" +
                               std::string(mapKey) + "\"");
    }
    const std::size_t close = list + listMember.size() - 1;  // the list's "]"
    return ItemListText{text.substr(0, close), std::move(items), text.substr(close)};
}

WorkoutItemTexts::WorkoutItemTexts(Write write) : write_(std::move(write)) {}

void WorkoutItemTexts::changed(const WorkoutItem &item) {
    if (!allChanged_) changed_.push_back(&item);
}

void WorkoutItemTexts::allChanged() {
    allChanged_ = true;
    changed_.clear();
}

void WorkoutItemTexts::clear() {
    entries_.clear();
    allChanged();
}

namespace {
// The exercises of an item: the item itself or the superset's members.
template <typename Visit>
void forEachExerciseIn(const WorkoutItem &item, Visit visit) {
    if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(&item)) {
        visit(*exercise);
    } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(&item)) {
        for (const auto &member : superSet->exercises) {
            if (member) visit(*member);
        }
    }
}
}  // namespace

void lookUpExercises(const WorkoutItem &item) {
    forEachExerciseIn(item, [](const WorkoutExercise &exercise) { exercise.exerciseItem(); });
}

std::vector<WorkoutItemTexts::Looked> WorkoutItemTexts::lookedOf(const WorkoutItem &item) {
    std::vector<Looked> looked;
    forEachExerciseIn(item, [&](const WorkoutExercise &exercise) {
        looked.push_back(Looked{exercise.exerciseName, exercise.exerciseInstructionsArray});
    });
    return looked;
}

std::vector<SharedText> WorkoutItemTexts::texts(const Workout &workout) {
    const std::vector<WorkoutItemPtr> &items = workout.workoutItems();
    // Another list than the one the texts were made for: an item added,
    // removed or moved (which renumbers the items) writes every text again.
    const bool sameList = entries_.size() == items.size() &&
                          std::equal(items.begin(), items.end(), entries_.begin(),
                                     [](const WorkoutItemPtr &item, const Entry &entry) { return item == entry.item; });
    if (!sameList) {
        entries_.clear();
        for (const auto &item : items) entries_.push_back(Entry{item, nullptr, {}});
    }
    std::vector<SharedText> out;
    out.reserve(entries_.size());
    for (Entry &entry : entries_) {
        std::vector<Looked> looked = lookedOf(*entry.item);
        const bool stale = !entry.text || allChanged_ || looked != entry.looked ||
                           std::find(changed_.begin(), changed_.end(), entry.item.get()) != changed_.end();
        if (stale) {
            entry.text = std::make_shared<const std::string>(write_(*entry.item));
            // Writing may have looked the exercises up: what it wrote is what counts.
            entry.looked = lookedOf(*entry.item);
        }
        out.push_back(entry.text);
    }
    allChanged_ = false;
    changed_.clear();
    return out;
}

}  // namespace korvella
