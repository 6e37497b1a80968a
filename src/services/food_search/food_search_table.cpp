#include "services/food_search/food_search_table.h"

#include "core/json_parse.h"
#include "domain/record_reading.h"
#include "platform/cloud/cloud_functions.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace korvella {

namespace {

constexpr std::string_view kTable = "FoodSearchTable";

[[noreturn]] void tableError(std::string_view key, std::string_view problem) {
    throw RecordReadError(kTable, key, problem);
}

QString textOf(const Json &value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

double amountOf(const Json &food, const char *key) {
    const auto it = food.find(key);
    if (it == food.end() || !it->is_number()) tableError(key, "is not a number");
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < 0) tableError(key, "is not a finite amount of 0 or more");
    return value;
}

QString requiredText(const Json &map, const char *key) {
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string() || it->get<std::string>().empty()) tableError(key, "is not a text");
    return QString::fromStdString(it->get<std::string>());
}

// The first "_"- or "-"-part of a locale text, lower case.
QString languageOf(const QString &code) {
    qsizetype cut = code.size();
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == QLatin1Char('_') || code[i] == QLatin1Char('-')) {
            cut = i;
            break;
        }
    }
    return code.left(cut).trimmed().toLower();
}

// The integer of a request value, or none for anything but a finite number.
std::optional<double> numberOf(const Json &map, const char *key) {
    const auto it = map.find(key);
    if (it == map.end() || !it->is_number()) return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    return std::trunc(value);
}

bool wordsMatch(const QStringList &queryWords, const QStringList &nameWords) {
    for (const QString &q : queryWords) {
        bool found = false;
        for (const QString &w : nameWords) {
            if (w.startsWith(q)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

}  // namespace

QString searchTextOf(const QString &text) {
    if (text.isEmpty()) return {};
    icu::UnicodeString folded(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(folded, status) : folded;
    if (U_FAILURE(status)) decomposed = folded;
    QString out;
    out.reserve(decomposed.length());
    bool blank = true;  // no leading blank
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        const int8_t type = u_charType(c);
        if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK) continue;
        if (u_isalnum(c)) {
            if (c > 0xFFFF) {
                out.append(QChar(U16_LEAD(c)));
                out.append(QChar(U16_TRAIL(c)));
            } else {
                out.append(QChar(char16_t(c)));
            }
            blank = false;
        } else if (!blank) {
            out.append(QLatin1Char(' '));
            blank = true;
        }
    }
    if (out.endsWith(QLatin1Char(' '))) out.chop(1);
    return out;
}

FoodSearchRequest FoodSearchRequest::fromCallData(const Json &data) {
    const auto invalid = [](const QString &message) {
        return FunctionsError(QStringLiteral("invalid-argument"), message);
    };
    if (!data.is_object()) throw invalid(QStringLiteral("The request must be a map with \"inputData\"."));
    const auto input = data.find("inputData");
    if (input == data.end() || !input->is_object()) throw invalid(QStringLiteral("\"inputData\" must be a map."));
    const Json &map = *input;
    const auto query = map.find("query");
    if (query == map.end() || !query->is_string()) throw invalid(QStringLiteral("\"query\" must be a text."));
    FoodSearchRequest request;
    request.query = textOf(*query).trimmed();
    if (request.query.size() > maxQueryLength) {
        throw invalid(QStringLiteral("\"query\" must not be longer than %1 characters.").arg(maxQueryLength));
    }
    if (const auto limit = numberOf(map, "limit")) request.limit = int(std::clamp(*limit, 1.0, double(maxLimit)));
    if (const auto page = numberOf(map, "page")) request.page = int(std::clamp(*page, 0.0, 1'000'000.0));
    if (const auto previous = map.find("previousResults"); previous != map.end() && previous->is_array()) {
        for (const Json &name : *previous) {
            if (name.is_string()) request.previousResults.append(textOf(name));
        }
    }
    if (const auto language = map.find("language_code"); language != map.end()) {
        request.languageCode = languageOf(textOf(*language));
    }
    if (const auto country = map.find("country_code"); country != map.end()) request.countryCode = textOf(*country);
    return request;
}

FoodSearchTable::IndexedName FoodSearchTable::indexed(const QString &name) {
    IndexedName n;
    n.text = searchTextOf(name);
    n.words = n.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return n;
}

FoodSearchTable FoodSearchTable::fromJson(const Json &document) {
    if (!document.is_object()) tableError("document", "is not a map");
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) tableError("version", "is not an integer");
    const auto foods = document.find("foods");
    if (foods == document.end() || !foods->is_array()) tableError("foods", "is not a list");
    FoodSearchTable table;
    table.version_ = version->get<int>();
    table.entries_.reserve(foods->size());
    table.index_.reserve(foods->size());
    for (const Json &food : *foods) {
        if (!food.is_object()) tableError("foods", "holds an element that is not a map");
        Entry entry;
        entry.id = requiredText(food, "id");
        const auto names = food.find("names");
        if (names == food.end() || !names->is_object()) tableError("names", "is not a map");
        entry.englishName = requiredText(*names, "en");
        for (auto it = names->begin(); it != names->end(); ++it) {
            if (it.key() == "en") continue;
            if (!it.value().is_string() || it.value().get<std::string>().empty()) tableError("names", "holds a name that is not a text");
            entry.names.insert(QString::fromStdString(it.key()), textOf(it.value()));
        }
        const auto per100 = food.find("per_100g");
        if (per100 == food.end() || !per100->is_object()) tableError("per_100g", "is not a map");
        entry.kcal = amountOf(*per100, "kcal");
        entry.carbohydrate = amountOf(*per100, "carbohydrate");
        entry.protein = amountOf(*per100, "protein");
        entry.fat = amountOf(*per100, "fat");
        const auto servings = food.find("servings");
        if (servings == food.end() || !servings->is_array() || servings->empty()) tableError("servings", "is not a list of servings");
        for (const Json &serving : *servings) {
            if (!serving.is_object()) tableError("servings", "holds an element that is not a map");
            Serving s{requiredText(serving, "label"), amountOf(serving, "grams")};
            if (!(s.grams > 0)) tableError("grams", "is not above 0");
            entry.servings.push_back(std::move(s));
        }
        if (const auto note = food.find("energy_note"); note != food.end()) entry.energyNote = textOf(*note);
        Indexed index;
        index.english = indexed(entry.englishName);
        for (auto it = entry.names.cbegin(); it != entry.names.cend(); ++it) index.names.insert(it.key(), indexed(it.value()));
        table.entries_.push_back(std::move(entry));
        table.index_.push_back(std::move(index));
    }
    return table;
}

FoodSearchTable FoodSearchTable::shipped() {
    QFile file(QStringLiteral(":/assets/json/foods.json"));
    if (!file.open(QIODevice::ReadOnly)) tableError("document", "cannot be opened");
    const QByteArray bytes = file.readAll();
    const std::optional<Json> document = parseJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!document) tableError("document", "is not JSON");
    return fromJson(*document);
}

Json FoodSearchTable::foodRecord(const Entry &entry, const QString &languageCode) const {
    const auto localName = entry.names.constFind(languageCode);
    const QString &name = localName != entry.names.cend() ? *localName : entry.englishName;
    Json servings = Json::array();
    for (const Serving &s : entry.servings) {
        servings.push_back(Json::object({{"name", s.label.toStdString()}, {"grams", s.grams}}));
    }
    return Json::object({
        {"name", name.toStdString()},
        {"nutrition_per_hundred_grams", Json::object({{"calories", entry.kcal},
                                                      {"total_carbohydrates", entry.carbohydrate},
                                                      {"protein", entry.protein},
                                                      {"total_fat", entry.fat}})},
        {"servings", std::move(servings)},
        {"isCustomFood", false},
    });
}

Json FoodSearchTable::search(const FoodSearchRequest &request) const {
    Json answer = Json::array();
    const QString query = searchTextOf(request.query);
    if (query.isEmpty()) return answer;
    const QStringList queryWords = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool english = request.languageCode.isEmpty() || request.languageCode == QLatin1String("en");

    struct Hit {
        std::tuple<int, int, qsizetype, qsizetype> rank;
        const QString *shown;  // search form of the shown name
        std::size_t entry;
    };
    std::vector<Hit> hits;
    for (std::size_t i = 0; i < index_.size(); ++i) {
        const Indexed &food = index_[i];
        const IndexedName *local = nullptr;
        if (!english) {
            const auto it = food.names.constFind(request.languageCode);
            if (it != food.names.cend()) local = &*it;
        }
        const IndexedName *matched = nullptr;
        if (local && wordsMatch(queryWords, local->words)) {
            matched = local;
        } else if (wordsMatch(queryWords, food.english.words)) {
            matched = &food.english;
        }
        if (!matched) continue;
        const IndexedName &shown = local ? *local : food.english;
        hits.push_back(Hit{{matched->text == query ? 0 : 1, matched->text.startsWith(query) ? 0 : 1,
                            matched->words.size(), matched->text.size()},
                           &shown.text, i});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (*a.shown != *b.shown) return *a.shown < *b.shown;
        return a.entry < b.entry;
    });

    std::size_t skip = 0;
    QSet<QString> previous;
    for (const QString &name : request.previousResults) previous.insert(searchTextOf(name));
    if (previous.isEmpty()) skip = std::size_t(request.page) * std::size_t(request.limit);
    for (const Hit &hit : hits) {
        if (answer.size() >= std::size_t(request.limit)) break;
        if (!previous.isEmpty() && previous.contains(*hit.shown)) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        answer.push_back(foodRecord(entries_[hit.entry], request.languageCode));
    }
    return answer;
}

}  // namespace korvella
