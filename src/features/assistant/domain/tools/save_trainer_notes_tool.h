#pragma once

// save_trainer_notes: appends a note to the coach's trainer notes, one free
// text of at most 3,000 UTF-16 units kept in users/{uid}/settings/trainer_notes.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>

namespace korvella {

class DocumentDatabase;
class ToolArguments;

class SaveTrainerNotesTool {
public:
    SaveTrainerNotesTool() = delete;

    static constexpr int kMaxNotesUnits = 3000;

    struct Arguments {
        QString notes;  // cut to kMaxNotesUnits, without control characters but line feeds
    };
    // The pure argument step; throws ToolArgumentError.
    static Arguments readArguments(ToolArguments &arguments);

    // Never throws. The user id is present (the handler refuses the call
    // without one).
    static QCoro::Task<Json> execute(Json arguments, DocumentDatabase &firestore, QString userId);
    // The stored notes; none when the document is missing, has no "notes"
    // text or cannot be read. Never throws.
    static QCoro::Task<std::optional<QString>> loadNotes(DocumentDatabase &firestore, QString userId);
};

}  // namespace korvella
