#include "services/workout_plan/exercise_service.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "services/workout_plan/exercise_asset_source.h"

#include <qcoro/qcorofuture.h>

#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <tuple>
#include <unordered_set>

namespace korvella {

// --- Normalisations ---

namespace exercise_identity {

QString normalizeIdentity(const QString &text) {
    const QString lower = text.trimmed().toLower();
    QString out;
    out.reserve(lower.size());
    bool inSeparatorRun = false;
    for (const QChar c : lower) {
        if (c.isSpace() || c == QLatin1Char('-')) {
            if (!inSeparatorRun) out.append(QLatin1Char('_'));
            inSeparatorRun = true;
            continue;
        }
        inSeparatorRun = false;
        out.append(c);
    }
    QString kept;
    kept.reserve(out.size());
    for (const QChar c : out) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (!allowed) continue;
        if (u == u'_' && !kept.isEmpty() && kept.back() == QLatin1Char('_')) continue;
        kept.append(c);
    }
    if (kept.startsWith(QLatin1Char('_'))) kept.remove(0, 1);
    if (kept.endsWith(QLatin1Char('_'))) kept.chop(1);
    return kept;
}

QString normalizeDisplayName(const QString &text) {
    const QString lower = text.trimmed().toLower();
    QString out;
    out.reserve(lower.size());
    bool inSpaceRun = false;
    for (const QChar c : lower) {
        if (c.isSpace()) {
            if (!inSpaceRun) out.append(QLatin1Char(' '));
            inSpaceRun = true;
            continue;
        }
        inSpaceRun = false;
        out.append(c);
    }
    return out;
}

QStringList displayNameLookupCandidates(const QString &name) {
    static const QRegularExpression parenthesisedWithBlank(QStringLiteral("\\s*\\([^)]*\\)"));
    static const QRegularExpression parenthesised(QStringLiteral("\\(([^)]+)\\)"));
    QStringList out;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return out;
    out.append(trimmed);
    const QString stripped = QString(trimmed).remove(parenthesisedWithBlank).trimmed();
    if (!stripped.isEmpty() && stripped != trimmed) out.append(stripped);
    for (auto it = parenthesised.globalMatch(trimmed); it.hasNext();) {
        const QString inner = it.next().captured(1).trimmed();
        if (!inner.isEmpty()) out.append(inner);
    }
    return out;
}

std::pair<QString, QString> catalogueCodes(const QString &localeCode) {
    QString code = QString(localeCode).replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString language = code.section(QLatin1Char('-'), 0, 0);
    if (code.contains(QLatin1Char('-'))) {
        const QString last = code.section(QLatin1Char('-'), -1);
        const bool digits = !last.isEmpty() && std::all_of(last.begin(), last.end(), [](QChar c) {
            return c.unicode() >= u'0' && c.unicode() <= u'9';
        });
        if (digits) code = language;
    }
    return {code, language};
}

}  // namespace exercise_identity

namespace {

using exercise_identity::normalizeDisplayName;
using exercise_identity::normalizeIdentity;

// Identifiers that stand for another entry's key, by normalised form.
MutableExerciseItemPtr firstWithId(const ExerciseItemList &list, const QString &id) {
    for (const auto &item : list) {
        if (item->id == id) return item;
    }
    return nullptr;
}

bool byName(const MutableExerciseItemPtr &a, const MutableExerciseItemPtr &b) {
    return QString::compare(a->name, b->name, Qt::CaseSensitive) < 0;
}

// `list` with later duplicates of an id dropped, sorted by name.
ExerciseItemList uniqueSortedByName(ExerciseItemList list) {
    ExerciseItemList out;
    out.reserve(list.size());
    QSet<QString> seen;
    seen.reserve(qsizetype(list.size()));
    for (auto &item : list) {
        if (seen.contains(item->id)) continue;
        seen.insert(item->id);
        out.push_back(std::move(item));
    }
    std::stable_sort(out.begin(), out.end(), byName);
    return out;
}

// What the worker hands back: the parsed catalogue, or the error that the UI
// thread throws.
struct DecodedCatalogue {
    Json catalogue;
    std::exception_ptr error;
};

DecodedCatalogue decodeOnWorker(QByteArray compressed) {
    DecodedCatalogue out;
    try {
        out.catalogue = ExerciseService::decodeCatalogue(compressed);
    } catch (...) {
        out.error = std::current_exception();
    }
    return out;
}

std::pair<QByteArray, std::exception_ptr> gunzipOnWorker(QByteArray bytes) {
    try {
        return {ExerciseService::gunzip(bytes), nullptr};
    } catch (...) {
        return {QByteArray(), std::current_exception()};
    }
}

}  // namespace

// --- Construction and lifecycle ---

ExerciseService::ExerciseService(DataServiceProtocol &dataService, UserServiceProtocol &userService,
                                 std::shared_ptr<AssetSource> assets, QObject *parent)
    : QObject(parent),
      dataService_(dataService),
      userService_(userService),
      assets_(assets ? std::move(assets) : std::make_shared<ResourceAssetSource>()),
      listeners_(
          userService, [this] { userServiceListener(); }, [this] { userDataLoadedFromServerListener(); },
          [this] { userDataLoadedFromLocalListener(); }) {}

ExerciseService::~ExerciseService() { dispose(); }

void ExerciseService::dispose() { listeners_.remove(); }

void ExerciseService::notify() { Q_EMIT changed(QString()); }

void ExerciseService::userServiceListener() { cachedUser_ = userService_.currentUser(); }

void ExerciseService::replaceCombined(ExerciseItemList combined) {
    exerciseItemsArray_ = std::move(combined);
    ++revision_;
}

void ExerciseService::reset() {
    ExerciseItemList kept;
    kept.reserve(exerciseItemsArray_.size());
    for (const auto &item : exerciseItemsArray_) {
        const bool custom = std::any_of(customExerciseItemsArray_.begin(), customExerciseItemsArray_.end(),
                                        [&](const auto &c) { return c == item; });
        if (!custom) kept.push_back(item);
    }
    customExerciseItemsArray_.clear();
    replaceCombined(std::move(kept));
    hasLoadedLocalCustomExercises_ = false;
    hasLoadedServerCustomExercises_ = false;
    ++accountGeneration_;
    notify();
}

// --- Loading the catalogue ---

QByteArray ExerciseService::gunzip(const QByteArray &bytes) {
    if (bytes.isEmpty()) throw CatalogueAssetError("The catalogue asset is empty");
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw CatalogueAssetError("zlib could not start");
    QByteArray out;
    std::array<char, 64 * 1024> chunk{};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            const std::string message = stream.msg ? stream.msg : "truncated or corrupt data";
            inflateEnd(&stream);
            throw CatalogueAssetError("The catalogue asset is not valid gzip data: " + message);
        }
        out.append(chunk.data(), qsizetype(chunk.size() - stream.avail_out));
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            inflateEnd(&stream);
            throw CatalogueAssetError("The catalogue asset is not valid gzip data: it ends early");
        }
    }
    const bool trailing = stream.avail_in != 0;
    inflateEnd(&stream);
    if (trailing) throw CatalogueAssetError("The catalogue asset has bytes after its gzip data");
    return out;
}

QCoro::Task<QByteArray> ExerciseService::decompressGzip(QByteArray bytes) {
    QFuture<std::pair<QByteArray, std::exception_ptr>> running = QtConcurrent::run(&gunzipOnWorker, bytes);
    std::pair<QByteArray, std::exception_ptr> result = co_await running;
    if (result.second) std::rethrow_exception(result.second);
    co_return result.first;
}

Json ExerciseService::decodeCatalogue(const QByteArray &compressed) {
    const QByteArray text = gunzip(compressed);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8.decode(text);
    if (utf8.hasError()) throw CatalogueAssetError("The catalogue asset is not valid UTF-8");
    std::string error;
    auto parsed = parseJson(std::string_view(text.constData(), std::size_t(text.size())), &error);
    if (!parsed) throw CatalogueAssetError("The catalogue asset is not JSON: " + error);
    if (!parsed->is_object()) throw CatalogueAssetError("The catalogue asset's top level is not an object");
    return std::move(*parsed);
}

ExerciseItemList ExerciseService::buildCatalogueEntries(const Json &catalogue) {
    ExerciseItemList entries;
    entries.reserve(catalogue.size());
    for (const auto &[key, value] : catalogue.items()) {
        if (!value.is_object()) {
            throw CatalogueAssetError("The catalogue entry \"" + key + "\" is not an object");
        }
        auto item = std::make_shared<ExerciseItem>(value, QString::fromStdString(key));
        if (item->id == QLatin1String("Long_Distance_Running")) {
            item->exerciseCounterType = ExerciseCounterType::time_and_distance;
        } else if (item->exerciseCounterType == ExerciseCounterType::time) {
            item->exerciseCounterType = ExerciseCounterType::time_and_sets;
        }
        entries.push_back(std::move(item));
    }
    return entries;
}

QCoro::Task<void> ExerciseService::loadExerciseData(QString locale) {
    QPointer<ExerciseService> self(this);
    const std::pair<QString, QString> codes = exercise_identity::catalogueCodes(locale);
    const QString requested = codes.first;
    const QString language = codes.second;
    if (isExerciseDataLoaded_ &&
        (requested == loadedLanguageCode_ || requested == loadedAssetLanguageCode_ ||
         language == loadedAssetLanguageCode_)) {
        co_return;
    }
    const std::uint64_t generation = ++exerciseDataLoadGeneration_;

    std::optional<QByteArray> bytes;
    QString winner;
    std::shared_ptr<AssetSource> assets = assets_;
    const QStringList candidates{requested, language, QStringLiteral("en")};
    for (const QString &candidate : candidates) {
        bytes = co_await assets->readCatalogueAsset(candidate);
        if (!self) co_return;
        if (bytes) {
            winner = candidate;
            break;
        }
    }
    if (generation != exerciseDataLoadGeneration_) co_return;
    // A malformed asset leaves the catalogue as it was, and the codes that
    // describe it, so that the next request for the language reads again.
    const auto previousCodes = std::make_pair(loadedLanguageCode_, loadedAssetLanguageCode_);
    loadedLanguageCode_ = requested;
    loadedAssetLanguageCode_ = bytes ? winner : requested;
    if (!bytes) co_return;
    const auto restoreCodes = [this, &previousCodes] {
        std::tie(loadedLanguageCode_, loadedAssetLanguageCode_) = previousCodes;
    };

    // Named, not a temporary of the co_await expression: GCC 12 can destroy
    // such temporaries twice.
    QFuture<DecodedCatalogue> decoding = QtConcurrent::run(&decodeOnWorker, *bytes);
    DecodedCatalogue decoded = co_await decoding;
    if (!self || generation != exerciseDataLoadGeneration_) co_return;
    if (decoded.error) {
        restoreCodes();
        std::rethrow_exception(decoded.error);
    }

    // Built aside: a malformed record throws before anything is replaced.
    ExerciseItemList combined;
    try {
        combined = buildCatalogueEntries(decoded.catalogue);
    } catch (...) {
        restoreCodes();
        throw;
    }
    combined.insert(combined.end(), customExerciseItemsArray_.begin(), customExerciseItemsArray_.end());
    replaceCombined(uniqueSortedByName(std::move(combined)));
    isExerciseDataLoaded_ = true;
    loadedLanguageCode_ = requested;
    loadedAssetLanguageCode_ = winner;
    notify();
}

// --- Lookups ---

MutableExerciseItemPtr ExerciseService::returnSingleExerciseItem(const QString &id) const {
    const QString text = id.trimmed();
    if (text.isEmpty()) return nullptr;
    if (auto found = firstWithId(exerciseItemsArray_, text)) return found;
    if (auto found = firstWithId(customExerciseItemsArray_, text)) return found;

    const QString normalized = normalizeIdentity(text);
    static const std::array<std::pair<const char *, const char *>, 3> aliases{{
        {"leg_swings", "Standing_Leg_Swings_(Forward_and_Backward)"},
        {"leg_curl_machine", "Seated_Leg_Curl"},
        {"machine_leg_curl", "Seated_Leg_Curl"},
    }};
    for (const auto &[alias, target] : aliases) {
        if (normalized == QLatin1String(alias)) return returnSingleExerciseItem(QString::fromLatin1(target));
    }
    if (normalized.isEmpty()) return nullptr;
    for (const auto &item : exerciseItemsArray_) {
        if (!item->isCustomExercise() && normalizeIdentity(item->id) == normalized) return item;
    }
    for (const auto &item : customExerciseItemsArray_) {
        if (normalizeIdentity(item->id) == normalized) return item;
    }
    return nullptr;
}

MutableExerciseItemPtr ExerciseService::findByDisplayName(const QString &candidate) const {
    if (auto found = returnSingleExerciseItem(candidate)) return found;
    const QString wanted = normalizeDisplayName(candidate);
    if (wanted.isEmpty()) return nullptr;
    for (const auto &item : exerciseItemsArray_) {
        if (!item->isCustomExercise() && normalizeDisplayName(item->name) == wanted) return item;
    }
    for (const auto &item : exerciseItemsArray_) {
        if (item->isCustomExercise()) continue;
        for (const QString &keyword : item->keywords) {
            if (normalizeDisplayName(keyword) == wanted) return item;
        }
    }
    return nullptr;
}

MutableExerciseItemPtr ExerciseService::returnSingleExerciseItemByDisplayName(const QString &name) const {
    for (const QString &candidate : exercise_identity::displayNameLookupCandidates(name)) {
        if (auto found = findByDisplayName(candidate)) return found;
    }
    return nullptr;
}

MutableExerciseItemPtr ExerciseService::returnExerciseItemEntry(const WorkoutExercise &exercise) const {
    if (auto found = returnSingleExerciseItem(exercise.exerciseId)) return found;
    if (auto found = returnSingleExerciseItemByDisplayName(exercise.exerciseName)) return found;
    return isExerciseDataLoaded_ ? createCustomExercise(exercise) : nullptr;
}

std::shared_ptr<const ExerciseItem> ExerciseService::returnExerciseItem(const WorkoutExercise &exercise) const {
    return returnExerciseItemEntry(exercise);
}

MutableExerciseItemPtr ExerciseService::createCustomExercise(const WorkoutExercise &exercise) const {
    auto item = std::make_shared<ExerciseItem>(Json::object(), exercise.exerciseId);
    item->name = exercise.exerciseName;
    item->mainEquipment = exercise.exerciseEquipment;
    item->primaryMuscles = exercise.exercisePrimaryMuscles;
    item->secondaryMuscles = exercise.exerciseSecondaryMuscles;
    item->primaryMuscleFocus = exercise.exercisePrimaryMuscleFocus;
    item->exerciseCounterType = exercise.exerciseCounterType.value_or(ExerciseCounterType::reps_and_weight);
    item->instructionsArray = exercise.exerciseInstructionsArray;
    return item;
}

const MeasurementUnit *ExerciseService::returnTrackedUnit(ExerciseCounterType counterType) const {
    const bool imperial = cachedUser_ && cachedUser_->unitSystem() == UnitSystem::imperial;
    using T = ExerciseCounterType;
    switch (counterType) {
    case T::time_and_distance_and_laps:
        return imperial ? static_cast<const MeasurementUnit *>(&UnitFeet::instance()) : &UnitMeters::instance();
    case T::time:
    case T::time_only:
    case T::time_and_distance:
    case T::time_and_distance_and_incline:
    case T::time_and_distance_and_elevation:
    case T::time_and_floors_and_steps:
    case T::time_and_distance_and_resistance:
        return imperial ? static_cast<const MeasurementUnit *>(&UnitMiles::instance()) : &UnitKilometers::instance();
    default:
        return imperial ? static_cast<const MeasurementUnit *>(&UnitPounds::instance()) : &UnitKilograms::instance();
    }
}

}  // namespace korvella
