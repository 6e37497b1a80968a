#pragma once

// update_user_memory: replaces a section of the coach's structured memory of
// the user, or appends an entry to it, in users/{uid}/settings/user_memory.
// Also the memory's loader and its strict read.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace korvella {

class DocumentDatabase;
class ToolArguments;

class UserMemoryTool {
public:
    UserMemoryTool() = delete;

    // The six sections, in their documented order.
    static const QStringList &sections();
    // The sections that hold lists of entries.
    static bool isListSection(const QString &section);
    // How many entries add_entry keeps in a section.
    static int entryCap(const QString &section);

    struct Arguments {
        QString action;
        QString section;
        Json data;  // a map, bounded (nesting, keys per level, text units)
        // A refusal the tool answers itself, as {"status": "error", "message": it}.
        std::optional<QString> refusal;
    };
    // The pure argument step; throws ToolArgumentError.
    static Arguments readArguments(ToolArguments &arguments);

    // Never throws. The user id is present.
    static QCoro::Task<Json> execute(Json arguments, DocumentDatabase &firestore, QString userId);
    // A modifiable copy of the memory document's data (an empty map for a
    // document without data); none when it does not exist or cannot be read.
    // Never throws.
    static QCoro::Task<std::optional<Json>> loadMemory(DocumentDatabase &firestore, QString userId);
    // The same, but a failed read throws: none only for a missing document.
    static QCoro::Task<std::optional<Json>> readMemory(DocumentDatabase &firestore, QString userId);
    static QString documentPath(const QString &userId);
};

}  // namespace korvella
