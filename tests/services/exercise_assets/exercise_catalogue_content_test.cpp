// The content checker of the English exercise catalogue as it ships: the
// asset is read from the resources and decoded the way the app decodes it,
// and every rule of the catalogue is checked, naming each offending key.
// Also the build step (texts files merged over the English source, byte-stable
// gzip) on a small fixture, and the video key mapping.

#include "domain/domain_enums.h"
#include "domain/enums.h"
#include "domain/workout_plan/exercise_item.h"
#include "core/json.h"
#include "core/json_parse.h"
#include "services/workout_plan/exercise_service.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvella::exercise_catalogue_content_test {
namespace {

const QString assetPath = QStringLiteral(":/assets/exercise_descriptions/compressed/exercises_en.json.gz");
const QString mappingPath = QStringLiteral(":/assets/exercise_descriptions/video_key_mapping.json");

std::optional<QByteArray> readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// gzip (RFC 1952) decoding, as the catalogue service decodes its assets.
std::optional<QByteArray> gunzip(const QByteArray &bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    QByteArray out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) rc = Z_BUF_ERROR;
    }
    inflateEnd(&stream);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<Json> decodeAsset(const QByteArray &gz) {
    const std::optional<QByteArray> text = gunzip(gz);
    if (!text) return std::nullopt;
    return parseJsonObject(std::string_view(text->constData(), static_cast<size_t>(text->size())));
}

// The catalogue's own normalisations: the checker judges keys and names as
// the service will look them up.
using exercise_identity::normalizeDisplayName;
using exercise_identity::normalizeIdentity;

template <typename E> bool isValueName(const std::string &name) {
    const auto &names = EnumTraits<E>::names;
    return std::find(names.begin(), names.end(), std::string_view(name)) != names.end();
}

QString q(const std::string &s) { return QString::fromStdString(s); }

std::vector<std::string> strings(const Json &list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const Json &v : list)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

bool contains(const std::vector<std::string> &list, const std::string &value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Repeated keys in any object of a JSON text. The parsers keep one of the
// values, so the source text itself is scanned. Answers the repeated keys with
// the path of their object; an unreadable text answers "<malformed>".
class DuplicateKeyScanner {
public:
    explicit DuplicateKeyScanner(std::string_view text) : text_(text) {}

    std::vector<std::string> scan() {
        skipBlanks();
        if (!value("")) return {"<malformed>"};
        skipBlanks();
        if (pos_ != text_.size()) return {"<malformed>"};
        return found_;
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
    }
    bool string(std::string *out) {
        if (pos_ >= text_.size() || text_[pos_] != '"') return false;
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            if (text_[pos_] == '\\') ++pos_;
            if (out && pos_ < text_.size()) out->push_back(text_[pos_]);
            ++pos_;
        }
        if (pos_ >= text_.size()) return false;
        ++pos_;
        return true;
    }
    bool value(const std::string &path) {
        skipBlanks();
        if (pos_ >= text_.size()) return false;
        const char c = text_[pos_];
        if (c == '{') {
            ++pos_;
            std::set<std::string> keys;
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == '}') return ++pos_, true;
            for (;;) {
                skipBlanks();
                std::string key;
                if (!string(&key)) return false;
                if (!keys.insert(key).second) found_.push_back(path + "/" + key);
                skipBlanks();
                if (pos_ >= text_.size() || text_[pos_] != ':') return false;
                ++pos_;
                if (!value(path + "/" + key)) return false;
                skipBlanks();
                if (pos_ < text_.size() && text_[pos_] == ',') { ++pos_; continue; }
                if (pos_ < text_.size() && text_[pos_] == '}') return ++pos_, true;
                return false;
            }
        }
        if (c == '[') {
            ++pos_;
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == ']') return ++pos_, true;
            for (int i = 0;; ++i) {
                if (!value(path + "[" + std::to_string(i) + "]")) return false;
                skipBlanks();
                if (pos_ < text_.size() && text_[pos_] == ',') { ++pos_; continue; }
                if (pos_ < text_.size() && text_[pos_] == ']') return ++pos_, true;
                return false;
            }
        }
        if (c == '"') return string(nullptr);
        const size_t start = pos_;
        while (pos_ < text_.size() && std::string_view(",]} \n\r\t").find(text_[pos_]) == std::string_view::npos) ++pos_;
        return pos_ > start;
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::vector<std::string> found_;
};

// Collects the offending keys per rule and reports them all at once.
class Findings {
public:
    void add(const std::string &rule, const std::string &key) { byRule_[rule].push_back(key); }
    void check(bool ok, const std::string &rule, const std::string &key) {
        if (!ok) add(rule, key);
    }
    bool empty() const { return byRule_.empty(); }
    std::string report() const {
        std::string out;
        for (const auto &[rule, keys] : byRule_) {
            out += rule + ":";
            for (const std::string &k : keys) out += " " + k;
            out += "\n";
        }
        return out;
    }

private:
    std::map<std::string, std::vector<std::string>> byRule_;
};

const std::vector<std::string> drawnGroups{"abs", "biceps", "calves", "chest", "forearms", "glutes", "hamstrings", "lats",
                                           "lower_back", "middle_back", "obliques", "quadriceps", "shoulders", "traps", "triceps"};
const std::set<std::string> splitValues{"push", "pull", "legs", "upper", "lower", "core", "arms", "back", "full_body", "cardio"};
const std::set<std::string> requiredKeys{"name", "primaryMuscles", "secondaryMuscles", "splitCategories", "mainEquipment",
                                         "otherEquipment", "keywords", "exerciseCounterType", "exerciseMechanics",
                                         "instructionsArray", "benefitsArray", "tipsArray", "breathingInstructions",
                                         "difficulty", "metabolicEquivalent"};
const std::set<std::string> optionalKeys{"primaryMuscleFocus", "repSupplement"};
const std::set<std::string> unusedEquipment{"pullup_bar", "machines", "motion_capture"};
const std::set<std::string> cardioMachines{"spin_bike", "stairmaster", "stationary_bike", "treadmill", "elliptical_machine",
                                           "rowing_machine"};
const std::set<std::string> stations{"pull_up_bar", "tricep_dip_station", "gymnastics_rings", "parallettes", "stall_bar"};
const std::set<std::string> bodyweightTypes{"reps_only", "time_only", "time_and_sets", "time_and_weight"};
const std::set<std::string> distanceTypes{"time_and_distance", "time_and_distance_and_incline", "time_and_distance_and_elevation",
                                          "time_and_distance_and_laps", "time_and_distance_and_resistance"};
const std::map<std::string, std::string> aliases{{"leg_swings", "Standing_Leg_Swings_(Forward_and_Backward)"},
                                                 {"leg_curl_machine", "Seated_Leg_Curl"},
                                                 {"machine_leg_curl", "Seated_Leg_Curl"}};

std::set<std::string> allEquipmentProfile() {
    std::set<std::string> kinds;
    for (const auto &[title, group] : EquipmentExtension::equipmentArray())
        for (Equipment e : group) kinds.insert(std::string(toString(e)));
    return kinds;
}

bool isBodyweightOnly(const Json &r) {
    if (r.value("mainEquipment", std::string()) != "bodyweight") return false;
    for (const std::string &o : strings(r["otherEquipment"]))
        if (o != "exercise_mat") return false;
    return true;
}

bool isTitleCase(const QString &name) {
    static const QStringList minor{QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("of"), QStringLiteral("the"),
                                   QStringLiteral("to"), QStringLiteral("with"), QStringLiteral("on"), QStringLiteral("in"),
                                   QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("for"), QStringLiteral("at"),
                                   QStringLiteral("by")};
    const QStringList words = name.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = words[i];
        if (word.startsWith(QLatin1Char('('))) word.remove(0, 1);
        if (word.endsWith(QLatin1Char(')'))) word.chop(1);
        if (word.isEmpty()) return false;
        if (i > 0 && minor.contains(word)) continue;
        for (const QString &part : word.split(QLatin1Char('-'))) {
            if (part.isEmpty() || !(part[0].isUpper() || part[0].isDigit())) return false;
        }
    }
    return true;
}

bool isOneSentence(const QString &text) {
    static const QRegularExpression innerEnd(QStringLiteral("[.!?]\\s"));
    const QString t = text.trimmed();
    return !t.isEmpty() && (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char('!'))) && !innerEnd.match(t).hasMatch();
}

bool isTextList(const Json &list, size_t min, size_t max) {
    if (!list.is_array() || list.size() < min || list.size() > max) return false;
    for (const Json &v : list)
        if (!v.is_string() || QString::fromStdString(v.get<std::string>()).trimmed().isEmpty()) return false;
    return true;
}

class ExerciseCatalogueContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::optional<QByteArray> gz = readFile(assetPath);
        ASSERT_TRUE(gz.has_value()) << "no resource " << assetPath.toStdString();
        asset_ = new Json(decodeAsset(*gz).value_or(Json()));
    }
    static void TearDownTestSuite() {
        delete asset_;
        asset_ = nullptr;
    }
    const Json &catalogue() const { return *asset_; }

    static Json *asset_;
};
Json *ExerciseCatalogueContent::asset_ = nullptr;

TEST_F(ExerciseCatalogueContent, TheShippedAssetIsTheSourceDecoded) {
    ASSERT_TRUE(catalogue().is_object()) << "the shipped asset is not gzip JSON holding an object";
    const std::optional<QByteArray> source = readFile(QStringLiteral(KORVELLA_EXERCISE_SOURCE));
    ASSERT_TRUE(source.has_value());
    const std::optional<Json> parsed = parseJsonObject(std::string_view(source->constData(), static_cast<size_t>(source->size())));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(*parsed == catalogue()) << "the compressed asset is out of date with the source";

    // Entries sorted by key in the source.
    std::vector<std::string> keys;
    for (const auto &[key, record] : parsed->items()) keys.push_back(key);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST_F(ExerciseCatalogueContent, TheSourceRepeatsNoKey) {
    const std::optional<QByteArray> source = readFile(QStringLiteral(KORVELLA_EXERCISE_SOURCE));
    ASSERT_TRUE(source.has_value());
    const std::vector<std::string> repeated =
        DuplicateKeyScanner(std::string_view(source->constData(), static_cast<size_t>(source->size()))).scan();
    EXPECT_TRUE(repeated.empty()) << ::testing::PrintToString(repeated);

    // The scanner itself finds repeats at any depth, and only repeats.
    EXPECT_EQ(DuplicateKeyScanner(R"({"A": {"x": 1, "y": [1, {"z": "a\"b"}]}, "B": {}})").scan(), std::vector<std::string>{});
    EXPECT_EQ(DuplicateKeyScanner(R"({"A": {"x": 1}, "A": {"x": 2}})").scan(), std::vector<std::string>{"/A"});
    EXPECT_EQ(DuplicateKeyScanner(R"({"A": {"name": "a", "tipsArray": [], "name": "b"}})").scan(),
              std::vector<std::string>{"/A/name"});
    EXPECT_EQ(DuplicateKeyScanner(R"({"A": )").scan(), std::vector<std::string>{"<malformed>"});
}

TEST_F(ExerciseCatalogueContent, KeysAndRecordsFollowTheRules) {
    ASSERT_TRUE(catalogue().is_object());
    Findings f;
    std::map<QString, std::string> identities;
    std::map<QString, std::string> displayNames;
    static const QRegularExpression keyChars(QStringLiteral("^[A-Za-z0-9_()\\-]+$"));
    static const QRegularExpression numberedStep(QStringLiteral("^\\s*(\\d+\\s*[.):-]|step\\s*\\d)"),
                                                 QRegularExpression::CaseInsensitiveOption);

    for (const auto &[key, r] : catalogue().items()) {
        const QString k = q(key);
        if (!r.is_object()) {
            f.add("record is not an object", key);
            continue;
        }
        f.check(keyChars.match(k).hasMatch(), "key uses characters other than ASCII letters, digits, _ - ( )", key);
        const QString identity = normalizeIdentity(k);
        f.check(!aliases.count(identity.toStdString()), "key normalises to an alias", key);
        if (auto [it, fresh] = identities.emplace(identity, key); !fresh) f.add("keys normalise alike", it->second + "=" + key);

        for (const auto &[field, value] : r.items())
            f.check(requiredKeys.count(field) || optionalKeys.count(field), "record key not allowed (" + field + ")", key);
        for (const std::string &field : requiredKeys) f.check(r.contains(field), "record lacks " + field, key);

        const QString name = r.value("name", Json()).is_string() ? q(r["name"].get<std::string>()) : QString();
        f.check(!name.isEmpty() && isTitleCase(name), "name is not Title Case", key);
        f.check(normalizeIdentity(name) == identity, "key does not normalise as the name does", key);
        if (auto [it, fresh] = displayNames.emplace(normalizeDisplayName(name), key); !fresh)
            f.add("names normalise alike", it->second + "=" + key);

        const std::vector<std::string> primary = strings(r["primaryMuscles"]);
        const std::vector<std::string> secondary = strings(r["secondaryMuscles"]);
        f.check(!primary.empty() && primary.size() == r["primaryMuscles"].size(), "primaryMuscles empty or not texts", key);
        f.check(secondary.size() == r["secondaryMuscles"].size(), "secondaryMuscles not texts", key);
        for (const std::vector<std::string> *list : {&primary, &secondary}) {
            for (const std::string &m : *list) {
                const bool known = contains(drawnGroups, m) || m == "adductors" || m == "abductors" || m == "cardio";
                f.check(known, "unknown muscle (" + m + ")", key);
            }
        }
        for (const std::string &m : primary) f.check(!contains(secondary, m), "muscle in both lists (" + m + ")", key);

        const std::vector<std::string> splits = strings(r["splitCategories"]);
        f.check(!splits.empty() && splits.size() == r["splitCategories"].size(), "splitCategories empty or not texts", key);
        for (const std::string &s : splits) f.check(splitValues.count(s) > 0, "split category not allowed (" + s + ")", key);
        if (contains(splits, "cardio")) f.check(contains(primary, "cardio"), "cardio split without cardio primary", key);

        const std::string main = r.value("mainEquipment", std::string());
        const std::vector<std::string> other = strings(r["otherEquipment"]);
        f.check(isValueName<Equipment>(main) && !unusedEquipment.count(main), "mainEquipment not a usable Equipment", key);
        f.check(other.size() == r["otherEquipment"].size(), "otherEquipment not texts", key);
        for (const std::string &o : other) {
            f.check(isValueName<Equipment>(o) && !unusedEquipment.count(o), "otherEquipment not a usable Equipment (" + o + ")", key);
            f.check(o != main, "main equipment repeated in otherEquipment", key);
        }

        const std::string type = r.value("exerciseCounterType", std::string());
        f.check(isValueName<ExerciseCounterType>(type), "exerciseCounterType not a value name", key);
        f.check(isValueName<ExerciseMechanics>(r.value("exerciseMechanics", std::string())), "exerciseMechanics not a value name", key);
        if (main == "bodyweight" && key != "Long_Distance_Running")
            f.check(bodyweightTypes.count(type) || type == "time", "bodyweight entry with a type the load would rewrite", key);
        if (key != "Long_Distance_Running")
            f.check(!distanceTypes.count(type) || main != "bodyweight", "distance type on bodyweight", key);
        if (type == "bodyweight") f.check(stations.count(main) > 0, "bodyweight type off a station", key);

        const Json &difficulty = r["difficulty"];
        f.check(difficulty.is_number_integer() && difficulty.get<int>() >= 1 && difficulty.get<int>() <= 5,
                "difficulty not 1 to 5", key);
        const Json &met = r["metabolicEquivalent"];
        f.check(met.is_number() && std::isfinite(met.get<double>()) && met.get<double>() >= 1.0 && met.get<double>() <= 20.0,
                "metabolicEquivalent not a plausible MET", key);

        f.check(isTextList(r["instructionsArray"], 3, 8), "instructionsArray not 3 to 8 steps", key);
        for (const std::string &step : strings(r["instructionsArray"]))
            f.check(!numberedStep.match(q(step)).hasMatch(), "numbered instruction step", key);
        f.check(isTextList(r["benefitsArray"], 2, 4), "benefitsArray not 2 to 4", key);
        f.check(isTextList(r["tipsArray"], 2, 4), "tipsArray not 2 to 4", key);
        f.check(r["breathingInstructions"].is_string() && isOneSentence(q(r["breathingInstructions"].get<std::string>())),
                "breathingInstructions not one sentence", key);
        f.check(isTextList(r["keywords"], 2, 6), "keywords not 2 to 6", key);
        for (const std::string &w : strings(r["keywords"])) f.check(q(w) == q(w).toLower(), "keyword not lower case", key);

        if (r.contains("primaryMuscleFocus"))
            f.check(r["primaryMuscleFocus"].is_string() && !r["primaryMuscleFocus"].get<std::string>().empty(),
                    "primaryMuscleFocus not a text", key);
        if (r.contains("repSupplement")) {
            const std::string rep = r["repSupplement"].is_string() ? r["repSupplement"].get<std::string>() : std::string();
            f.check(rep == "each_side" || rep == "per_arm" || rep == "bar_plus_plates" || rep == "none",
                    "repSupplement not allowed", key);
        }

        if (!primary.empty() && primary.front() == "cardio") {
            f.check(contains(splits, "cardio"), "cardio entry without the cardio split", key);
            f.check(type.rfind("time", 0) == 0, "cardio entry without a timed type", key);
        }
    }
    EXPECT_TRUE(f.empty()) << f.report();
}

TEST_F(ExerciseCatalogueContent, CoverageCounts) {
    ASSERT_TRUE(catalogue().is_object());
    Findings f;
    const std::set<std::string> profile = allEquipmentProfile();
    ASSERT_EQ(profile.size(), 39u);

    std::map<std::string, int> firstPrimary, bodyweightOnly, dumbbell, heavyGear, typeCount;
    std::set<std::string> stretchGroups, namedEquipment, profileKinds, mechanics, machinesAsCardio;
    int stretches = 0, circuit = 0, bodyweightCardio = 0;
    std::vector<std::string> circuitKeys;
    // The weighted machines group of the equipment list (the cable machine included).
    const auto equipmentGroups = EquipmentExtension::equipmentArray();
    std::set<std::string> weightedMachines;
    for (Equipment e : equipmentGroups.at(2).second) weightedMachines.insert(std::string(toString(e)));

    for (const auto &[key, r] : catalogue().items()) {
        const std::vector<std::string> primary = strings(r["primaryMuscles"]);
        const std::vector<std::string> secondary = strings(r["secondaryMuscles"]);
        const std::vector<std::string> other = strings(r["otherEquipment"]);
        const std::string main = r.value("mainEquipment", std::string());
        const std::string first = primary.empty() ? std::string() : primary.front();
        const bool bw = isBodyweightOnly(r);
        ++firstPrimary[first];
        if (bw) ++bodyweightOnly[first];
        if (main == "dumbbell") ++dumbbell[first];
        if (main == "barbell" || weightedMachines.count(main)) ++heavyGear[first];
        ++typeCount[r.value("exerciseCounterType", std::string())];
        mechanics.insert(r.value("exerciseMechanics", std::string()));
        if (r.value("exerciseMechanics", std::string()) == "stretch") {
            ++stretches;
            stretchGroups.insert(first);
        }
        if (first == "cardio") {
            if (cardioMachines.count(main)) machinesAsCardio.insert(main);
            if (bw) ++bodyweightCardio;
        }
        if (bw && contains(secondary, "cardio") && !contains(primary, "cardio")) {
            ++circuit;
            circuitKeys.push_back(key);
        }
        namedEquipment.insert(main);
        namedEquipment.insert(other.begin(), other.end());
        bool allowed = profile.count(main) > 0;
        for (const std::string &o : other) allowed = allowed && profile.count(o) > 0;
        if (allowed) {
            profileKinds.insert(main);
            profileKinds.insert(other.begin(), other.end());
        }
    }

    f.check(catalogue().size() >= 250, "fewer than 250 entries", std::to_string(catalogue().size()));
    for (const std::string &g : drawnGroups) {
        f.check(firstPrimary[g] >= 10, "group first primary of fewer than 10", g);
        f.check(bodyweightOnly[g] >= 3, "group with fewer than 3 bodyweight-only", g);
        f.check(dumbbell[g] >= 2, "group with fewer than 2 dumbbell", g);
        f.check(heavyGear[g] >= 2, "group with fewer than 2 barbell, cable or weighted machine", g);
    }
    for (const std::string &g : std::vector<std::string>{"adductors", "abductors"}) {
        f.check(firstPrimary[g] >= 4, "fewer than 4 entries", g);
        f.check(bodyweightOnly[g] >= 2, "fewer than 2 bodyweight-only", g);
    }
    for (const std::string &m : cardioMachines) f.check(machinesAsCardio.count(m) > 0, "cardio machine without a cardio entry", m);
    f.check(bodyweightCardio >= 5, "fewer than 5 bodyweight-only cardio entries", std::to_string(bodyweightCardio));
    f.check(circuit >= 6, "circuit pool smaller than 6", std::to_string(circuit));
    for (const std::string &key : std::vector<std::string>{"Lateral_Shuffle", "Speed_Skaters", "Sprint_Against_Wall"})
        f.check(contains(circuitKeys, key), "drill fallback not in the circuit pool", key);
    for (const std::string_view m : EnumTraits<ExerciseMechanics>::names)
        f.check(mechanics.count(std::string(m)) > 0, "mechanics value unused", std::string(m));
    f.check(stretches >= 12, "fewer than 12 stretches", std::to_string(stretches));
    f.check(stretchGroups.size() >= 8, "stretches over fewer than 8 groups", std::to_string(stretchGroups.size()));
    for (const std::string &kind : profile)
        f.check(profileKinds.count(kind) > 0, "kind not usable under the all-equipment profile", kind);
    for (const std::string_view e : EnumTraits<Equipment>::names) {
        const std::string name(e);
        if (!unusedEquipment.count(name)) f.check(namedEquipment.count(name) > 0, "Equipment value named by no entry", name);
    }
    for (const std::string_view t : EnumTraits<ExerciseCounterType>::names) {
        const std::string name(t);
        if (name == "time") f.check(typeCount[name] == 1, "time not on exactly one entry", std::to_string(typeCount[name]));
        else f.check(typeCount[name] >= 2, "counter type on fewer than 2 entries", name);
    }
    EXPECT_TRUE(f.empty()) << f.report();
}

TEST_F(ExerciseCatalogueContent, TheLoadKeepsEveryWrittenCounterType) {
    ASSERT_TRUE(catalogue().is_object());
    Findings f;
    std::set<ExerciseCounterType> present;
    for (const auto &[key, r] : catalogue().items()) {
        ExerciseItem item(r, q(key));
        // The two fixes of the catalogue load.
        if (key == "Long_Distance_Running") item.exerciseCounterType = ExerciseCounterType::time_and_distance;
        else if (item.exerciseCounterType == ExerciseCounterType::time) item.exerciseCounterType = ExerciseCounterType::time_and_sets;
        present.insert(item.exerciseCounterType);
        const std::string written = r.value("exerciseCounterType", std::string());
        const std::string loaded(toString(item.exerciseCounterType));
        f.check(loaded == written || (written == "time" && loaded == "time_and_sets"),
                "type changed by the load (" + written + " -> " + loaded + ")", key);
        f.check(item.name == q(r.value("name", std::string())) && static_cast<size_t>(item.primaryMuscles.size()) == r["primaryMuscles"].size(),
                "record not read whole", key);
    }
    for (ExerciseCounterType t : EnumTraits<ExerciseCounterType>::values)
        if (t != ExerciseCounterType::time) f.check(present.count(t) > 0, "type absent after loading", std::string(toString(t)));
    EXPECT_TRUE(f.empty()) << f.report();
}

TEST_F(ExerciseCatalogueContent, TheKeysTheAppNames) {
    ASSERT_TRUE(catalogue().is_object());
    ASSERT_TRUE(catalogue().contains("Seated_Leg_Curl"));
    const Json &curl = catalogue()["Seated_Leg_Curl"];
    EXPECT_EQ(curl["name"], "Seated Leg Curl");
    EXPECT_EQ(strings(curl["primaryMuscles"]).front(), "hamstrings");
    EXPECT_EQ(curl["mainEquipment"], "leg_curl_machine");
    EXPECT_EQ(curl["exerciseCounterType"], "reps_and_weight");
    for (const char *key : {"Standing_Leg_Swings_(Forward_and_Backward)", "Long_Distance_Running", "Lateral_Shuffle",
                            "Speed_Skaters", "Sprint_Against_Wall"})
        EXPECT_TRUE(catalogue().contains(key)) << key;
    EXPECT_EQ(catalogue()["Standing_Leg_Swings_(Forward_and_Backward)"]["exerciseMechanics"], "stretch");
    const Json &run = catalogue()["Long_Distance_Running"];
    EXPECT_TRUE(isBodyweightOnly(run));
    EXPECT_EQ(strings(run["primaryMuscles"]).front(), "cardio");
}

TEST_F(ExerciseCatalogueContent, EveryMappingValueIsAKey) {
    ASSERT_TRUE(catalogue().is_object());
    const std::optional<QByteArray> text = readFile(mappingPath);
    ASSERT_TRUE(text.has_value());
    const std::optional<Json> mapping = parseJsonObject(std::string_view(text->constData(), static_cast<size_t>(text->size())));
    ASSERT_TRUE(mapping.has_value());
    Findings f;
    for (const auto &[from, to] : mapping->items()) {
        f.check(to.is_string() && catalogue().contains(to.get<std::string>()), "mapping value not a catalogue key", from);
        f.check(!to.is_string() || to.get<std::string>() != from, "mapping onto itself", from);
    }
    for (const auto &[alias, target] : aliases) f.check(mapping->value(alias, std::string()) == target, "alias not mapped", alias);
    EXPECT_TRUE(f.empty()) << f.report();
    EXPECT_TRUE(DuplicateKeyScanner(std::string_view(text->constData(), static_cast<size_t>(text->size()))).scan().empty());
}

// The build step on a fixture: a complete texts file ships, a partial one
// does not, the merge replaces only the texts, and the bytes are stable.
class ExerciseAssetBuild : public ::testing::Test {
protected:
    static QString fixtures() { return QStringLiteral(KORVELLA_TEST_DATA "/fixtures/merge"); }

    int run(const QStringList &args, QString *err = nullptr) {
        QProcess p;
        p.start(QStringLiteral(KORVELLA_PYTHON3), QStringList{QStringLiteral(KORVELLA_EXERCISE_ASSETS_TOOL)} + args);
        if (!p.waitForFinished(60000)) return -1;
        if (err) *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir out;
};

TEST_F(ExerciseAssetBuild, ACompleteTextsFileShipsMergedOverTheEnglishSource) {
    ASSERT_TRUE(out.isValid());
    QString err;
    ASSERT_EQ(run({QStringLiteral("--source"), fixtures(), QStringLiteral("--out"), out.path()}, &err), 0)
        << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("exercises_yy.texts.json"))) << "the partial language is not reported";
    EXPECT_TRUE(err.contains(QStringLiteral("exercises_ww.texts.json lacks \"keywords\"")))
        << "the language without keywords is not reported";
    const QStringList written = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, (QStringList{QStringLiteral("exercises_en.json.gz"), QStringLiteral("exercises_xx.json.gz")}));

    const std::optional<Json> en = decodeAsset(readFile(out.filePath(QStringLiteral("exercises_en.json.gz"))).value_or(QByteArray()));
    const std::optional<Json> xx = decodeAsset(readFile(out.filePath(QStringLiteral("exercises_xx.json.gz"))).value_or(QByteArray()));
    ASSERT_TRUE(en && xx);
    const QByteArray sourceText = readFile(fixtures() + QStringLiteral("/exercises_en.json")).value_or(QByteArray());
    EXPECT_EQ(*en, parseJsonObject(sourceText.toStdString()).value_or(Json()));

    // Texts replaced, everything else the English record's, keys in order.
    const Json &curl = (*xx)["Fixture_Curl"];
    EXPECT_EQ(curl["name"], "Xx Curl");
    EXPECT_EQ(curl["keywords"], Json::array({"xx curl"}));
    EXPECT_EQ(curl["breathingInstructions"], "Xx breath.");
    EXPECT_EQ(curl["primaryMuscleFocus"], "xx focus");
    for (const char *field : {"primaryMuscles", "secondaryMuscles", "splitCategories", "mainEquipment", "otherEquipment",
                              "exerciseCounterType", "exerciseMechanics", "difficulty", "metabolicEquivalent"})
        EXPECT_EQ(curl[field], (*en)["Fixture_Curl"][field]) << field;
    const Json &plank = (*xx)["Fixture_Plank"];
    EXPECT_EQ(plank["name"], "Xx Plank");
    EXPECT_EQ(plank["keywords"], Json::array({"xx plank", "xx hold"}));
    EXPECT_EQ(plank["tipsArray"], (*en)["Fixture_Plank"]["tipsArray"]);
    EXPECT_EQ(plank["instructionsArray"], (*en)["Fixture_Plank"]["instructionsArray"]);
    EXPECT_FALSE(plank.contains("primaryMuscleFocus"));

    QString listed;
    QProcess p;
    p.start(QStringLiteral(KORVELLA_PYTHON3), {QStringLiteral(KORVELLA_EXERCISE_ASSETS_TOOL), QStringLiteral("--source"), fixtures(),
                                               QStringLiteral("--list-outputs")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
              QStringLiteral("exercises_en.json.gz\nexercises_xx.json.gz"));
}

TEST_F(ExerciseAssetBuild, TheReportListsEachLanguageAndTheFieldsStillEnglish) {
    QProcess p;
    p.start(QStringLiteral(KORVELLA_PYTHON3), {QStringLiteral(KORVELLA_EXERCISE_ASSETS_TOOL), QStringLiteral("--source"),
                                               fixtures(), QStringLiteral("--report")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("exercise catalogue: 2 exercises; shipped besides en: 1 (xx)"),
                         QStringLiteral("ww: not shipped (exercises_ww.texts.json lacks \"keywords\" for 1 of 2 "
                                        "exercises); the app shows English"),
                         QStringLiteral("xx: shipped; name, keywords complete; still English: instructionsArray (1 of 2), "
                                        "benefitsArray (1 of 2), tipsArray (1 of 2)"),
                         QStringLiteral("yy: not shipped (exercises_yy.texts.json lacks 1 of 2 exercises); the app "
                                        "shows English"),
                     }));
}

// The content checks over a shipped language, one fault per case, each
// named by its exercise and rule; the clean file passes.
TEST_F(ExerciseAssetBuild, TheCheckerNamesEachFaultOfAShippedLanguage) {
    ASSERT_TRUE(out.isValid());
    QDir dir(out.path());
    ASSERT_TRUE(QFile::copy(fixtures() + QStringLiteral("/exercises_en.json"), dir.filePath(QStringLiteral("exercises_en.json"))));
    ASSERT_TRUE(dir.mkdir(QStringLiteral("lint")));
    auto write = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write(dir.filePath(QStringLiteral("lint/el.json")), R"({"forbidden_characters": ";"})");
    // A script variant's lint file is named as the message catalogue names it.
    write(dir.filePath(QStringLiteral("lint/zh_Hant.json")), R"({"forbidden_characters": "!"})");
    const QString kept = dir.filePath(QStringLiteral("kept.json"));
    struct Case {
        const char *what;
        const char *code;
        const char *texts;
        const char *kept;
        const char *finding;  // empty: the file passes
    };
    const char *plank = R"("Fixture_Plank": {"name": "Σανίδα", "keywords": ["σανίδα", "sanida"]})";
    const Case cases[] = {
        {"clean", "el", plank, "{}", ""},
        {"an empty name", "el", R"("Fixture_Curl": {"name": " ", "keywords": ["κάμψη"]}, )", "{}", "Fixture_Curl: no name [names]"},
        {"names alike", "el", R"("Fixture_Curl": {"name": "σανίδα", "keywords": ["κάμψη"]}, )", "{}",
         "Fixture_Plank: name 'Σανίδα' normalises like the name of Fixture_Curl [unique]"},
        {"another exercise's key", "el", R"("Fixture_Curl": {"name": "Fixture Plank", "keywords": ["κάμψη"]}, )",
         R"({"el": {}})", "Fixture_Curl: name 'Fixture Plank' normalises to the key of Fixture_Plank [unique]"},
        {"doubled spaces", "el", R"("Fixture_Curl": {"name": "Κάμψη  δικεφάλων", "keywords": ["κάμψη"]}, )", "{}",
         "Fixture_Curl: name 'Κάμψη  δικεφάλων' is not trimmed with single spaces [names]"},
        {"the English name", "el", R"("Fixture_Curl": {"name": "fixture curl", "keywords": ["κάμψη"]}, )", "{}",
         "Fixture_Curl: name 'fixture curl' is the English name and not on the reviewed list [english]"},
        {"a reviewed English name", "el", R"("Fixture_Curl": {"name": "Fixture Curl", "keywords": ["curl"]}, )",
         R"({"el": {"Fixture_Curl": "the gym says it so"}})", ""},
        {"a review no longer needed", "el", R"("Fixture_Curl": {"name": "Κάμψη", "keywords": ["κάμψη"]}, )",
         R"({"el": {"Fixture_Curl": "the gym says it so"}})",
         "Fixture_Curl: on the reviewed list, but its name 'Κάμψη' is no longer the English one [english]"},
        {"no letter of the script", "el", R"("Fixture_Curl": {"name": "Kampsi", "keywords": ["κάμψη"]}, )", "{}",
         "Fixture_Curl: name 'Kampsi' holds no letter of the greek script [script]"},
        {"a letter of another script", "el", R"("Fixture_Curl": {"name": "Кάμψη", "keywords": ["κάμψη"]}, )", "{}",
         "Fixture_Curl: name 'Кάμψη' holds 'К' (U+041A), a letter of another script [script]"},
        {"a misplaced final sigma", "el", R"("Fixture_Curl": {"name": "Κάμψη", "keywords": ["κάμψεις δικεφάλωσ"]}, )", "{}",
         "Fixture_Curl: keywords 'κάμψεις δικεφάλωσ': σ never ends a word and ς only ends one [sigma]"},
        {"a keyword in capitals", "el", R"("Fixture_Curl": {"name": "Κάμψη", "keywords": ["Κάμψη"]}, )", "{}",
         "Fixture_Curl: keyword 'Κάμψη' is not in lower case [keywords]"},
        {"no keywords", "el", R"("Fixture_Curl": {"name": "Κάμψη", "keywords": []}, )", "{}",
         "Fixture_Curl: keywords not a list of 1 to 10 texts [keywords]"},
        {"a forbidden character", "el", R"("Fixture_Curl": {"name": "Κάμψη;", "keywords": ["κάμψη"]}, )", "{}",
         "Fixture_Curl: name 'Κάμψη;' holds ';' (U+003B), which this language does not use [characters]"},
        {"a placeholder", "el", R"("Fixture_Curl": {"name": "Κάμψη", "keywords": ["κάμψη TODO"]}, )", "{}",
         "Fixture_Curl: keywords holds the placeholder word 'TODO' [leftovers]"},
        {"traditional Chinese, clean", "zh-Hant",
         R"("Fixture_Curl": {"name": "啞鈴彎舉", "keywords": ["彎舉"]}, "Fixture_Plank": {"name": "棒式", "keywords": ["平板"]})",
         "{}", ""},
        {"a simplified character in traditional Chinese", "zh-Hant",
         R"("Fixture_Curl": {"name": "哑铃彎舉", "keywords": ["彎舉"]}, "Fixture_Plank": {"name": "棒式", "keywords": ["平板"]})",
         "{}", "Fixture_Curl: name '哑铃彎舉' holds 哑, 铃, a simplified form [variant]"},
        {"a character the traditional lint file forbids", "zh-Hant",
         R"("Fixture_Curl": {"name": "啞鈴彎舉!", "keywords": ["彎舉"]}, "Fixture_Plank": {"name": "棒式", "keywords": ["平板"]})",
         "{}", "Fixture_Curl: name '啞鈴彎舉!' holds '!' (U+0021), which this language does not use [characters]"},
        {"traditional Chinese without a Chinese letter", "zh-Hant",
         R"("Fixture_Curl": {"name": "Curl EZ", "keywords": ["彎舉"]}, "Fixture_Plank": {"name": "棒式", "keywords": ["平板"]})",
         "{}", "Fixture_Curl: name 'Curl EZ' holds no letter of the cjk unified ideograph script [script]"},
        {"a traditional character in simplified Chinese", "zh",
         R"("Fixture_Curl": {"name": "哑铃彎举", "keywords": ["弯举"]}, "Fixture_Plank": {"name": "平板支撑", "keywords": ["平板"]})",
         "{}", "Fixture_Curl: name '哑铃彎举' holds 彎, a traditional form [variant]"},
    };
    for (const Case &c : cases) {
        for (const QString &previous : dir.entryList({QStringLiteral("exercises_*.texts.json")}, QDir::Files))
            ASSERT_TRUE(dir.remove(previous));
        const QString file = QStringLiteral("exercises_%1.texts.json").arg(QLatin1String(c.code));
        const QString texts = dir.filePath(file);
        QByteArray body = QByteArray("{") + c.texts;
        if (!QByteArray(c.texts).contains("Fixture_Curl"))
            body = QByteArray(R"({"Fixture_Curl": {"name": "Κάμψη", "keywords": ["κάμψη"]}, )") + c.texts;
        if (!QByteArray(c.texts).contains("Fixture_Plank")) body += plank;
        write(texts, body + "}");
        write(kept, c.kept);
        QProcess p;
        p.start(QStringLiteral(KORVELLA_PYTHON3),
                {QStringLiteral(KORVELLA_EXERCISE_ASSETS_TOOL), QStringLiteral("--source"), out.path(),
                 QStringLiteral("--check"), QStringLiteral("--lint"), dir.filePath(QStringLiteral("lint")),
                 QStringLiteral("--kept"), kept});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_TRUE(output.contains(QStringLiteral("shipped besides en: 1 (%1)").arg(QLatin1String(c.code))))
            << c.what << ": " << output.toStdString();
        if (*c.finding) {
            EXPECT_EQ(p.exitCode(), 1) << c.what << ": " << output.toStdString();
            EXPECT_TRUE(output.contains(file + QStringLiteral(": ") + QString::fromUtf8(c.finding)))
                << c.what << ": " << output.toStdString();
        } else {
            EXPECT_EQ(p.exitCode(), 0) << c.what << ": " << output.toStdString();
        }
    }
}

// The traditional-script Chinese texts are written under every code a Taiwan,
// Hong Kong or Macao locale asks for first, each the same bytes; the report
// names those codes.
TEST_F(ExerciseAssetBuild, TraditionalChineseIsWrittenUnderEachOfItsRegionCodes) {
    ASSERT_TRUE(out.isValid());
    QDir dir(out.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("source")));
    ASSERT_TRUE(QFile::copy(fixtures() + QStringLiteral("/exercises_en.json"),
                            dir.filePath(QStringLiteral("source/exercises_en.json"))));
    {
        QFile file(dir.filePath(QStringLiteral("source/exercises_zh-Hant.texts.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"Fixture_Curl": {"name": "啞鈴彎舉", "keywords": ["彎舉"]},
                       "Fixture_Plank": {"name": "棒式", "keywords": ["平板支撐"]}})");
    }
    const QString source = dir.filePath(QStringLiteral("source"));
    QString err;
    ASSERT_EQ(run({QStringLiteral("--source"), source, QStringLiteral("--out"), dir.filePath(QStringLiteral("out"))}, &err), 0)
        << err.toStdString();
    const QStringList codes{QStringLiteral("zh-Hant"),    QStringLiteral("zh-TW"),      QStringLiteral("zh-HK"),
                            QStringLiteral("zh-MO"),      QStringLiteral("zh-Hant-TW"), QStringLiteral("zh-Hant-HK"),
                            QStringLiteral("zh-Hant-MO")};
    QStringList expected{QStringLiteral("exercises_en.json.gz")};
    for (const QString &code : codes) expected << QStringLiteral("exercises_%1.json.gz").arg(code);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name),
              [&] { QStringList sorted = expected; sorted.sort(); return sorted; }());
    const QByteArray traditional =
        readFile(dir.filePath(QStringLiteral("out/exercises_zh-Hant.json.gz"))).value_or(QByteArray());
    const std::optional<Json> decoded = decodeAsset(traditional);
    ASSERT_TRUE(decoded);
    EXPECT_EQ((*decoded)["Fixture_Plank"]["name"], "棒式");
    for (const QString &code : codes)
        EXPECT_EQ(readFile(dir.filePath(QStringLiteral("out/exercises_%1.json.gz").arg(code))).value_or(QByteArray()),
                  traditional)
            << code.toStdString();

    QProcess p;
    p.start(QStringLiteral(KORVELLA_PYTHON3), {QStringLiteral(KORVELLA_EXERCISE_ASSETS_TOOL), QStringLiteral("--source"),
                                               source, QStringLiteral("--list-outputs")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')), expected);
    p.start(QStringLiteral(KORVELLA_PYTHON3), {QStringLiteral(KORVELLA_EXERCISE_ASSETS_TOOL), QStringLiteral("--source"),
                                               source, QStringLiteral("--report")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput())
                    .contains(QStringLiteral("zh-Hant: shipped (also written as zh-TW, zh-HK, zh-MO, zh-Hant-TW, "
                                             "zh-Hant-HK, zh-Hant-MO); name, keywords complete")));
}

TEST_F(ExerciseAssetBuild, TheBytesDependOnTheContentOnly) {
    ASSERT_TRUE(out.isValid());
    const QString first = out.filePath(QStringLiteral("a/exercises_xx.json.gz"));
    const QString second = out.filePath(QStringLiteral("b/exercises_xx.json.gz"));
    const QString en = fixtures() + QStringLiteral("/exercises_en.json");
    const QString xx = fixtures() + QStringLiteral("/exercises_xx.texts.json");
    ASSERT_EQ(run({QStringLiteral("--merge"), en, xx, first}), 0);
    ASSERT_EQ(run({QStringLiteral("--merge"), en, xx, second}), 0);
    const QByteArray a = readFile(first).value_or(QByteArray());
    ASSERT_GT(a.size(), 18);
    EXPECT_EQ(a, readFile(second).value_or(QByteArray()));
    // gzip header: no file name flag, time stamp zero.
    EXPECT_EQ(static_cast<unsigned char>(a[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(a[1]), 0x8b);
    EXPECT_EQ(a[3] & 0x08, 0) << "a file name is stored";
    EXPECT_EQ(a.mid(4, 4), QByteArray(4, '\0')) << "a time stamp is stored";

    // The shipped English asset carries the same header.
    const QByteArray shipped = readFile(assetPath).value_or(QByteArray());
    ASSERT_GT(shipped.size(), 18);
    EXPECT_EQ(shipped[3] & 0x08, 0);
    EXPECT_EQ(shipped.mid(4, 4), QByteArray(4, '\0'));
}

TEST_F(ExerciseAssetBuild, MalformedTextsFilesFailTheBuild) {
    ASSERT_TRUE(out.isValid());
    const QString en = fixtures() + QStringLiteral("/exercises_en.json");
    struct Case {
        const char *what;
        const char *texts;
        const char *message;
    };
    const Case cases[] = {
        {"a key the English source lacks", R"({"Fixture_Curl": {"name": "a"}, "Fixture_Plank": {}, "Nope": {"name": "b"}})", "Nope"},
        {"a field that is not a text key",
         R"({"Fixture_Curl": {"mainEquipment": "barbell"}, "Fixture_Plank": {}})", "mainEquipment"},
        {"a repeated key", R"({"Fixture_Curl": {"name": "a"}, "Fixture_Curl": {"name": "b"}, "Fixture_Plank": {}})",
         "more than once"},
        {"a partial file", R"({"Fixture_Curl": {"name": "a", "keywords": ["a"]}})", "Fixture_Plank"},
        {"a record without keywords",
         R"({"Fixture_Curl": {"name": "a", "keywords": ["a"]}, "Fixture_Plank": {"name": "b"}})", "Fixture_Plank"},
        {"not JSON", R"({"Fixture_Curl": )", "exercises_zz.texts.json"},
    };
    for (const Case &c : cases) {
        const QString texts = out.filePath(QStringLiteral("exercises_zz.texts.json"));
        QFile file(texts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.texts);
        file.close();
        const QString target = out.filePath(QStringLiteral("exercises_zz.json.gz"));
        QString err;
        EXPECT_NE(run({QStringLiteral("--merge"), en, texts, target}, &err), 0) << c.what;
        EXPECT_TRUE(err.contains(QLatin1String(c.message))) << c.what << ": " << err.toStdString();
        EXPECT_FALSE(QFile::exists(target)) << c.what;
    }
}

}  // namespace
}  // namespace korvella::exercise_catalogue_content_test
