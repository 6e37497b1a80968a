#include "domain/record_reading.h"

#include "domain/shared_record_texts.h"
#include "core/korvella_logger.h"
#include "core/helper_functions.h"

#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

namespace korvella {

namespace {
std::string describeProblem(std::string_view record, std::string_view key, std::string_view problem) {
    std::string message(record);
    message += ": \"";
    message += key;
    message += "\" ";
    message += problem;
    return message;
}
}  // namespace

// --- Shared texts (shared_record_texts.h) ---

namespace {
// Longer texts (notes, links) seldom repeat; ids and names do.
constexpr std::size_t kLongestSharedText = 64;
// Past this many distinct texts a table only answers from what it holds.
constexpr std::size_t kSharedTextsPerTable = 4096;

thread_local SharedRecordTexts *openTexts = nullptr;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
}  // namespace

// Lists of texts (an exercise's muscles and instructions) up to this many
// characters in all are shared whole; a bounded number of them.
constexpr std::size_t kLongestSharedList = 8192;
constexpr std::size_t kSharedListsPerTable = 1024;

struct SharedRecordTexts::Table {
    std::unordered_map<std::string, QString, TextHash, std::equal_to<>> texts;
    // Keyed by the list's texts, each ended by a zero byte.
    std::unordered_map<std::string, QStringList, TextHash, std::equal_to<>> lists;
};

SharedRecordTexts::SharedRecordTexts() : table_(std::make_unique<Table>()) {}
SharedRecordTexts::~SharedRecordTexts() = default;

SharedRecordTexts::Use::Use(SharedRecordTexts &texts) : outer_(openTexts) { openTexts = &texts; }
SharedRecordTexts::Use::~Use() { openTexts = outer_; }

QString SharedRecordTexts::shared(std::string_view utf8) {
    if (utf8.size() > kLongestSharedText) return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    if (const auto it = table_->texts.find(utf8); it != table_->texts.end()) return it->second;
    QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    if (table_->texts.size() < kSharedTextsPerTable) table_->texts.emplace(std::string(utf8), text);
    return text;
}

QStringList SharedRecordTexts::sharedList(const Json &list) {
    std::string key;
    for (const Json &e : list) {
        if (!e.is_string()) continue;
        key += e.get_ref<const std::string &>();
        key += '\0';
        if (key.size() > kLongestSharedList) return textsOf(list);
    }
    if (const auto it = table_->lists.find(key); it != table_->lists.end()) return it->second;
    QStringList texts;
    texts.reserve(list.size());
    for (const Json &e : list) {
        if (e.is_string()) texts << shared(e.get_ref<const std::string &>());
    }
    if (table_->lists.size() < kSharedListsPerTable) table_->lists.emplace(std::move(key), texts);
    return texts;
}

QStringList SharedRecordTexts::textsOf(const Json &list) {
    QStringList texts;
    for (const Json &e : list) {
        if (e.is_string()) texts << shared(e.get_ref<const std::string &>());
    }
    return texts;
}

QStringList sharedTextsAt(const Json &map, std::string_view key) {
    const Json &value = jsonAt(map, key);
    if (!openTexts || !value.is_array()) return textsAt(map, key);
    return openTexts->sharedList(value);
}

std::optional<QString> sharedTextAt(const Json &map, std::string_view key) {
    const Json &value = jsonAt(map, key);
    if (!openTexts || !value.is_string()) return tryCastAt<QString>(map, key);
    return openTexts->shared(value.get_ref<const std::string &>());
}

RecordReadError::RecordReadError(std::string_view record, std::string_view key, std::string_view problem)
    : FormatError(describeProblem(record, key, problem)) {}

namespace record {

std::optional<QString> text(const Json &map, std::string_view key) { return tryCastAt<QString>(map, key); }

std::optional<std::int64_t> integer(const Json &map, std::string_view key) {
    return tryCastAt<std::int64_t>(map, key);
}

int integerOr(const Json &map, std::string_view key, int fallback) {
    return integerIn(map, key, INT_MIN, INT_MAX, fallback);
}

int integerIn(const Json &map, std::string_view key, int min, int max, int fallback) {
    const Json &v = jsonAt(map, key);
    if (!v.is_number_integer()) return fallback;
    const auto value = tryCast<std::int64_t>(v);
    if (value && *value >= min && *value <= max) return static_cast<int>(*value);
    KorvellaLogger::log(QStringLiteral("The stored integer \"%1\" is out of range (%2): read as %3")
                            .arg(QString::fromUtf8(key.data(), qsizetype(key.size())), QString::fromStdString(v.dump()))
                            .arg(fallback),
                        EKorvellaLoggerLevels::warning);
    return fallback;
}

std::optional<double> real(const Json &map, std::string_view key) { return numberAt(map, key); }

double realOr(const Json &map, std::string_view key, double fallback) { return real(map, key).value_or(fallback); }

std::optional<bool> boolean(const Json &map, std::string_view key) { return tryCastAt<bool>(map, key); }

bool booleanOr(const Json &map, std::string_view key, bool fallback) { return boolean(map, key).value_or(fallback); }

QStringList textList(const Json &map, std::string_view key) { return textsAt(map, key); }

std::vector<int> strictIntegerList(const Json &map, std::string_view key, std::string_view recordName) {
    std::vector<int> out;
    const Json *list = strictList(map, key, recordName);
    if (!list) return out;
    for (const Json &e : *list) {
        if (e.is_number_integer()) out.push_back(static_cast<int>(e.get<std::int64_t>()));
    }
    return out;
}

Json textListValue(const QStringList &list) {
    Json out = Json::array();
    for (const QString &s : list) out.push_back(s.toStdString());
    return out;
}

namespace {
// The entry under `key` when it is of the wanted kind; null when missing or
// null; a value of another kind throws.
const Json *strictEntry(const Json &map, std::string_view key, std::string_view recordName,
                        bool (Json::*isWanted)() const noexcept, std::string_view problem) {
    const Json &v = jsonAt(map, key);
    if (v.is_null()) return nullptr;
    if (!(v.*isWanted)()) throw RecordReadError(recordName, key, problem);
    return &v;
}
}  // namespace

std::optional<QString> strictText(const Json &map, std::string_view key, std::string_view recordName) {
    const Json *v = strictEntry(map, key, recordName, &Json::is_string, "is not a text");
    if (!v) return std::nullopt;
    return QString::fromStdString(v->get_ref<const std::string &>());
}

std::optional<double> strictReal(const Json &map, std::string_view key, std::string_view recordName) {
    const Json *v = strictEntry(map, key, recordName, &Json::is_number, "is not a number");
    if (!v) return std::nullopt;
    return v->get<double>();
}

std::optional<bool> strictBoolean(const Json &map, std::string_view key, std::string_view recordName) {
    const Json *v = strictEntry(map, key, recordName, &Json::is_boolean, "is not a boolean");
    if (!v) return std::nullopt;
    return v->get<bool>();
}

const Json *strictMap(const Json &map, std::string_view key, std::string_view recordName) {
    return strictEntry(map, key, recordName, &Json::is_object, "is not a map");
}

const Json *strictList(const Json &map, std::string_view key, std::string_view recordName) {
    return strictEntry(map, key, recordName, &Json::is_array, "is not a list");
}

std::optional<QDateTime> date(const Json &map, std::string_view key, std::string_view recordName) {
    const Json &v = jsonAt(map, key);
    if (!v.is_string()) return std::nullopt;
    const QString text = QString::fromStdString(v.get_ref<const std::string &>());
    auto parsed = Constants::tryParseDatabaseDate(text);
    if (!parsed) throw RecordReadError(recordName, key, "is not a stored date: " + text.toStdString());
    return parsed;
}

std::optional<QDateTime> tryDate(const Json &map, std::string_view key) {
    const Json &v = jsonAt(map, key);
    if (!v.is_string()) return std::nullopt;
    return Constants::tryParseDatabaseDate(QString::fromStdString(v.get_ref<const std::string &>()));
}

std::optional<StoredDateTime> storedDate(const Json &map, std::string_view key, std::string_view recordName) {
    const Json &v = jsonAt(map, key);
    if (!v.is_string()) return std::nullopt;
    const std::string &text = v.get_ref<const std::string &>();
    auto parsed = StoredDateTime::fromStoredText(text);
    if (!parsed) {
        // The message names the text as it reads (invalid bytes replaced).
        throw RecordReadError(recordName, key, "is not a stored date: " + QString::fromStdString(text).toStdString());
    }
    return parsed;
}

std::optional<StoredDateTime> tryStoredDate(const Json &map, std::string_view key) {
    const Json &v = jsonAt(map, key);
    if (!v.is_string()) return std::nullopt;
    return StoredDateTime::fromStoredText(v.get_ref<const std::string &>());
}

Json optionalText(const std::optional<QString> &value) {
    return value ? Json(value->toStdString()) : Json();
}

Json dateValue(const QDateTime &value) { return Json(Constants::formatDatabaseDate(value).toStdString()); }

Json optionalDate(const std::optional<QDateTime> &value) { return value ? dateValue(*value) : Json(); }

Json dateValue(const StoredDateTime &value) {
    std::string text;
    value.appendStoredText(text);
    return Json(std::move(text));
}

Json optionalDate(const std::optional<StoredDateTime> &value) { return value ? dateValue(*value) : Json(); }

void addEntries(Json &map, const Json &entries) {
    for (auto it = entries.begin(); it != entries.end(); ++it) map[it.key()] = it.value();
}

}  // namespace record
}  // namespace korvella
