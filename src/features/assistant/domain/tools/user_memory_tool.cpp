#include "features/assistant/domain/tools/user_memory_tool.h"

#include "core/clock.h"
#include "core/fixed_text.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "platform/cloud/document_database.h"

namespace korvella {

namespace {

// The section data as a bounded map, or the refusal for data of no usable form.
struct NormalisedMemoryData {
    Json data;
    std::optional<QString> refusal;
};

NormalisedMemoryData normaliseMemoryData(ToolArguments &arguments) {
    const ToolArgumentLimit &row = arguments.row("data");
    const Json &raw = arguments.raw("data");
    const auto decodeText = [&](const std::string &utf8, std::string_view argument) -> std::optional<Json> {
        const ToolArgumentLimit &textRow = arguments.row(argument);
        if (QString::fromStdString(utf8).size() > textRow.maxLength) {
            throw ToolArgumentError(ToolArgumentError::Reason::tooLong, std::string(argument),
                                    QString::fromUtf8(argument.data(), qsizetype(argument.size())) +
                                        QStringLiteral(" must be at most ") + QString::number(textRow.maxLength) +
                                        QStringLiteral(" characters."));
        }
        return parseJsonObject(utf8);
    };
    if (raw.is_object()) {
        const auto content = raw.find("content");
        if (content != raw.end() && content->is_string()) {
            if (auto decoded = decodeText(content->get_ref<const std::string &>(), "content")) {
                return {ToolArguments::boundedCopy(row, *decoded), std::nullopt};
            }
        }
        return {ToolArguments::boundedCopy(row, raw), std::nullopt};
    }
    if (raw.is_string()) {
        if (auto decoded = decodeText(raw.get_ref<const std::string &>(), "data")) {
            return {ToolArguments::boundedCopy(row, *decoded), std::nullopt};
        }
        return {Json(), QStringLiteral("data must be a valid JSON object.")};
    }
    return {Json(), QStringLiteral("data is required.")};
}

}  // namespace

const QStringList &UserMemoryTool::sections() {
    static const QStringList names = {QStringLiteral("goals"),       QStringLiteral("preferences"),
                                      QStringLiteral("injuries"),    QStringLiteral("mood_entries"),
                                      QStringLiteral("milestones"),  QStringLiteral("insights")};
    return names;
}

bool UserMemoryTool::isListSection(const QString &section) {
    return section == QLatin1String("injuries") || section == QLatin1String("mood_entries") ||
           section == QLatin1String("milestones") || section == QLatin1String("insights");
}

int UserMemoryTool::entryCap(const QString &section) {
    if (section == QLatin1String("mood_entries")) return 14;
    if (section == QLatin1String("insights") || section == QLatin1String("injuries")) return 10;
    return 20;  // milestones, goals, preferences
}

QString UserMemoryTool::documentPath(const QString &userId) {
    return settingsDocumentPath(userId, QStringLiteral("user_memory"));
}

UserMemoryTool::Arguments UserMemoryTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.action = arguments.text("action").value_or(QString());
    out.section = arguments.text("section").value_or(QString());
    if (out.action.isEmpty() || out.section.isEmpty()) {
        out.refusal = QStringLiteral("Both action and section are required.");
        return out;
    }
    NormalisedMemoryData data = normaliseMemoryData(arguments);
    if (data.refusal) {
        out.refusal = data.refusal;
        return out;
    }
    out.data = std::move(data.data);
    if (!sections().contains(out.section)) {
        out.refusal = QStringLiteral("Invalid section: ") + out.section + QStringLiteral(". Valid: ") +
                      sections().join(QStringLiteral(", "));
        return out;
    }
    if (out.action != QLatin1String("update_section") && out.action != QLatin1String("add_entry")) {
        out.refusal =
            QStringLiteral("Invalid action: ") + out.action + QStringLiteral(". Use update_section or add_entry.");
        return out;
    }
    if (out.action == QLatin1String("update_section") && isListSection(out.section)) {
        out.refusal = QStringLiteral("Section ") + out.section + QStringLiteral(" holds a list; use add_entry.");
        return out;
    }
    if (out.section == QLatin1String("mood_entries")) {
        // A mood entry holds its scores as a check-in stores them: whole
        // numbers from 1 to 5.
        ToolArguments scores(out.data, "log_mood_check_in");
        for (const char *key : {"energy", "mood", "sleep_quality"}) {
            if (auto score = scores.wholeNumber(key)) out.data[key] = *score;
        }
    }
    return out;
}

QCoro::Task<std::optional<Json>> UserMemoryTool::readMemory(DocumentDatabase &firestore, QString userId) {
    const DocumentSnapshot stored = co_await firestore.get(documentPath(userId));
    if (!stored.exists) co_return std::nullopt;
    co_return stored.data.is_object() ? stored.data : Json::object();
}

QCoro::Task<std::optional<Json>> UserMemoryTool::loadMemory(DocumentDatabase &firestore, QString userId) {
    try {
        co_return co_await readMemory(firestore, userId);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("UserMemoryTool.loadMemory: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
        co_return std::nullopt;
    }
}

QCoro::Task<Json> UserMemoryTool::execute(Json arguments, DocumentDatabase &firestore, QString userId) {
    try {
        ToolArguments reader(arguments, "update_user_memory");
        Arguments args = readArguments(reader);
        if (args.refusal) co_return toolError(*args.refusal);

        std::optional<Json> stored = co_await readMemory(firestore, userId);
        Json memory = stored ? std::move(*stored) : Json::object();
        const std::string section = args.section.toStdString();
        const QDateTime now = appClock().now();
        if (args.action == QLatin1String("update_section")) {
            args.data["updated_at"] = isoLocalDateTime(now).toStdString();
            memory[section] = std::move(args.data);
        } else {
            const auto date = args.data.find("date");
            if (date == args.data.end() || date->is_null()) {
                args.data["date"] = isoDate(now.toLocalTime().date()).toStdString();
            }
            const Json current = memory.value(section, Json());
            if (!current.is_null() && !current.is_array()) {
                throw std::runtime_error("section " + section + " does not hold a list");
            }
            Json entries = current.is_array() ? current : Json::array();
            entries.push_back(std::move(args.data));
            const std::size_t cap = std::size_t(entryCap(args.section));
            if (entries.size() > cap) entries.erase(entries.begin(), entries.begin() + long(entries.size() - cap));
            memory[section] = std::move(entries);
        }
        memory["last_updated"] = FieldValue::serverTimestamp();
        // Saved once this device holds it: offline the write waits in the queue.
        co_await firestore.setLocally(documentPath(userId), std::move(memory));

        Json result = toolSuccess();
        result["message"] = (QStringLiteral("Memory updated (") + args.section + QStringLiteral(").")).toStdString();
        result["section"] = args.section.toStdString();
        result["action"] = args.action.toStdString();
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to update memory: "), std::current_exception());
    }
}

}  // namespace korvella
