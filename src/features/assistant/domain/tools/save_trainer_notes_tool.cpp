#include "features/assistant/domain/tools/save_trainer_notes_tool.h"

#include "core/korvella_logger.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "platform/cloud/document_database.h"

namespace korvella {

namespace {

QString trainerNotesPath(const QString &userId) {
    return settingsDocumentPath(userId, QStringLiteral("trainer_notes"));
}

}  // namespace

SaveTrainerNotesTool::Arguments SaveTrainerNotesTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.notes = withoutControlCharacters(arguments.text("notes").value_or(QString()));
    return out;
}

QCoro::Task<Json> SaveTrainerNotesTool::execute(Json arguments, DocumentDatabase &firestore, QString userId) {
    try {
        ToolArguments reader(arguments, "save_trainer_notes");
        const Arguments args = readArguments(reader);
        if (args.notes.isEmpty()) co_return toolError(QStringLiteral("No notes provided to save."));

        const QString path = trainerNotesPath(userId);
        const DocumentSnapshot stored = co_await firestore.get(path);
        QString text = args.notes;
        if (stored.exists) {
            const Json &previous = stored.data.is_object() ? stored.data.value("notes", Json()) : Json();
            if (!previous.is_null() && !previous.is_string()) {
                throw std::runtime_error("the stored notes are not text");
            }
            const QString before =
                previous.is_string() ? QString::fromStdString(previous.get_ref<const std::string &>()) : QString();
            text = trailingUnits(before + QLatin1Char('\n') + args.notes, kMaxNotesUnits);
        }
        Json document = Json::object();
        document["notes"] = text.toStdString();
        document["updatedAt"] = FieldValue::serverTimestamp();
        // Saved once this device holds it: offline the write waits in the queue.
        co_await firestore.setLocally(path, std::move(document));
        Json result = toolSuccess();
        result["message"] = "Trainer notes saved. I will remember this across sessions.";
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to save trainer notes: "), std::current_exception());
    }
}

QCoro::Task<std::optional<QString>> SaveTrainerNotesTool::loadNotes(DocumentDatabase &firestore, QString userId) {
    try {
        const DocumentSnapshot stored = co_await firestore.get(trainerNotesPath(userId));
        if (!stored.exists || !stored.data.is_object()) co_return std::nullopt;
        const auto it = stored.data.find("notes");
        if (it == stored.data.end() || !it->is_string()) co_return std::nullopt;
        co_return QString::fromStdString(it->get_ref<const std::string &>());
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("SaveTrainerNotesTool.loadNotes: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
        co_return std::nullopt;
    }
}

}  // namespace korvella
