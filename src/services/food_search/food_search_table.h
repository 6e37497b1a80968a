#pragma once

// The foods that the embedded "foodSearchFlow" answers from: a table of
// common generic foods with their energy and macronutrients per 100 g and a
// few typical servings, read once and searched in memory.
//
// Names are compared in their search form (searchTextOf): ICU case folding,
// diacritics removed, every character that is not a letter or a digit a
// blank, and words split at blanks. A food matches a query when every query
// word starts one word of its name, in the requested language or in
// English; "%" and "_" are plain characters (they are not letters, so they
// never match anything).

#include "core/json.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace korvella {

// The search form of a text: folded, without diacritics, punctuation as
// blanks, blanks collapsed, trimmed.
QString searchTextOf(const QString &text);

// One "foodSearchFlow" request as the embedded function reads it.
struct FoodSearchRequest {
    QString query;  // trimmed, at most 100 characters
    int limit = 10;  // 1..50
    int page = 0;    // 0 or more
    QStringList previousResults;
    QString languageCode;  // lower case, the part before "_" or "-"
    QString countryCode;

    static constexpr int maxQueryLength = 100;
    static constexpr int maxLimit = 50;

    // The request of the callable's data ({"inputData": {...}}). Throws
    // FunctionsError "invalid-argument" when "inputData" is missing or not a
    // map, or its "query" is not a text or longer than 100 characters.
    static FoodSearchRequest fromCallData(const Json &data);
};

class FoodSearchTable {
public:
    struct Serving {
        QString label;
        double grams = 0;
    };
    struct Entry {
        QString id;
        QString englishName;
        QHash<QString, QString> names;  // language code -> name, English not included
        double kcal = 0;
        double carbohydrate = 0;
        double protein = 0;
        double fat = 0;
        std::vector<Serving> servings;
        QString energyNote;  // why the energy differs from the macronutrients' sum, if it does
    };

    FoodSearchTable() = default;

    // The table of a document {"version": n, "foods": [...]}. Throws
    // RecordReadError when the document is not of that form, or a food lacks
    // its identifier, English name, a number, or a serving of a label and a
    // positive weight.
    static FoodSearchTable fromJson(const Json &document);
    // The shipped table (":/assets/json/foods.json"); throws when it cannot
    // be read.
    static FoodSearchTable shipped();

    int version() const { return version_; }
    const std::vector<Entry> &entries() const { return entries_; }

    // The answer to `request`: a list of food maps in the app's food-record
    // form ("name", "nutrition_per_hundred_grams", "servings",
    // "isCustomFood"), best match first. Foods whose shown name is among the
    // previous results are left out, and then the next `limit` are given;
    // without previous results the first page x limit matches are skipped.
    Json search(const FoodSearchRequest &request) const;

    // The food map of one entry under a language.
    Json foodRecord(const Entry &entry, const QString &languageCode) const;

private:
    struct IndexedName {
        QString text;        // search form
        QStringList words;   // its words
    };
    struct Indexed {
        IndexedName english;
        QHash<QString, IndexedName> names;
    };
    static IndexedName indexed(const QString &name);

    int version_ = 0;
    std::vector<Entry> entries_;
    std::vector<Indexed> index_;
};

}  // namespace korvella
