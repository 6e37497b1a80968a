#pragma once

// The running workout's items as texts, kept from one save to the next so
// that a change rewrites only the items it touched.
//
// The snapshot and the watch context each hold the whole workout, one entry
// of "workout_items" per item. WorkoutItemTexts keeps each item's text (in
// one form: the snapshot's or the watch's) and writes it again only when the
// item was reported changed; a workout whose item list is no longer the one
// the texts were made for (an item added, removed or moved) has every text
// written again. An item whose exercises' names or instructions differ from
// when its text was made is written again too: a catalogue lookup (a page
// showing the exercise, the watch context) refreshes them in place without
// anyone reporting it. Any other change made without being reported is not
// seen: whoever edits the workout reports the item, or reports everything.
//
// ItemListText is a document's text cut where its item list stands, with the
// items' texts in between; joined, it is the text jsonText gives for the
// whole map. The item texts are shared and never changed once made, so the
// join may run on another thread.

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvella {

class Workout;
class WorkoutItem;
using WorkoutItemPtr = std::shared_ptr<WorkoutItem>;

using SharedText = std::shared_ptr<const std::string>;

struct ItemListText {
    std::string head;  // up to and including the list's "["
    std::vector<SharedText> items;
    std::string tail;  // from the list's "]" on

    // head, the items separated by commas, tail.
    std::string joined() const;
};

// Cuts the text of `shell` at the empty list `listKey` inside its member
// `mapKey` (the one reached first in the text) and puts `items` there. The
// members written before that list must not be able to hold the text
// `"listKey":[]` outside a string: true of the workout maps, where only
// scalars and the clock's and record's maps come first. Throws
// std::logic_error when the list is not found.
ItemListText spliceItemTexts(const Json &shell, std::string_view mapKey, std::string_view listKey,
                             std::vector<SharedText> items);

// Looks each exercise of the item up in the catalogue, which refreshes its
// name and instructions in place (as a page or the watch context reading it
// does), so that a text made after it does not go stale at the next read.
void lookUpExercises(const WorkoutItem &item);

class WorkoutItemTexts {
public:
    using Write = std::function<std::string(const WorkoutItem &)>;

    explicit WorkoutItemTexts(Write write);

    // The item's text is written again at the next texts().
    void changed(const WorkoutItem &item);
    // Every text is written again at the next texts().
    void allChanged();
    // Forgets every text (a new session).
    void clear();

    // The texts of the workout's items, in order.
    std::vector<SharedText> texts(const Workout &workout);

private:
    // What a catalogue lookup refreshes of one exercise of the item.
    struct Looked {
        QString name;
        QStringList instructions;
        bool operator==(const Looked &) const = default;
    };
    struct Entry {
        WorkoutItemPtr item;  // held, so that its address names no other item
        SharedText text;
        std::vector<Looked> looked;  // as when the text was made
    };
    static std::vector<Looked> lookedOf(const WorkoutItem &item);

    Write write_;
    std::vector<Entry> entries_;
    std::vector<const WorkoutItem *> changed_;
    bool allChanged_ = true;
};

}  // namespace korvella
