#pragma once

// The exercise catalogue of the app's language and the user's custom
// exercises: loading, lookups by identifier and name, the filters the
// generator and the exercise screens use, and the custom-exercise store.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "core/change_notifier.h"
#include "core/json.h"
#include "services/workout_plan/user_data_listeners.h"

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class AssetSource;
class DataServiceProtocol;
class KorvellaUser;
class UserEquipmentProfile;
class UserServiceProtocol;
class WorkoutExercise;

using MutableExerciseItemPtr = std::shared_ptr<ExerciseItem>;
using ExerciseItemList = std::vector<MutableExerciseItemPtr>;

// The catalogue asset could not be read (bad gzip, UTF-8 or JSON, or a value
// that is not a record).
class CatalogueAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The texts that lookups compare, shared with the content checks of the
// shipped catalogue.
namespace exercise_identity {
// Trimmed, lower-case, runs of blanks and "-" as one "_", only a-z, 0-9 and
// "_" kept, runs of "_" collapsed, one leading and one trailing "_" removed.
QString normalizeIdentity(const QString &text);
// Trimmed, lower-case, runs of blanks as one space.
QString normalizeDisplayName(const QString &text);
// The texts a display name is looked up by: the trimmed name, the name
// without its parenthesised parts, then each parenthesised part.
QStringList displayNameLookupCandidates(const QString &name);
// The catalogue code a locale code is loaded by ("es_419" -> "es",
// "en_US" -> "en-US"), and its language.
std::pair<QString, QString> catalogueCodes(const QString &localeCode);
}  // namespace exercise_identity

class ExerciseService : public QObject, public ExerciseServiceProtocol {
    Q_OBJECT
public:
    // `assets` null: the app's resources. Registers its three user-service
    // listeners at once.
    ExerciseService(DataServiceProtocol &dataService, UserServiceProtocol &userService,
                    std::shared_ptr<AssetSource> assets = nullptr, QObject *parent = nullptr);
    ~ExerciseService() override;

    // --- State ---
    // Catalogue entries and custom exercises, one per id, sorted by name.
    const ExerciseItemList &exerciseItemsArray() const { return exerciseItemsArray_; }
    ExerciseItemList allExerciseItems() const override { return exerciseItemsArray_; }
    // Custom exercises (never one without a name).
    const ExerciseItemList &customExerciseItemsArray() const { return customExerciseItemsArray_; }
    // Keeps the named ones, merges them into the combined list and notifies.
    void setCustomExerciseItemsArray(ExerciseItemList exercises);
    bool isExerciseDataLoaded() const { return isExerciseDataLoaded_; }
    const std::optional<QString> &loadedLanguageCode() const { return loadedLanguageCode_; }
    const std::optional<QString> &loadedAssetLanguageCode() const { return loadedAssetLanguageCode_; }
    std::uint64_t exerciseDataLoadGeneration() const { return exerciseDataLoadGeneration_; }
    bool hasLoadedLocalCustomExercises() const { return hasLoadedLocalCustomExercises_; }
    bool hasLoadedServerCustomExercises() const { return hasLoadedServerCustomExercises_; }
    // Rises whenever either list is replaced.
    std::uint64_t revision() const { return revision_; }

    // --- Loading the catalogue ---
    // The newest call wins; a call for the loaded language returns at once.
    // A malformed asset throws CatalogueAssetError and changes nothing.
    QCoro::Task<void> loadExerciseData(QString locale) override;
    // gzip (RFC 1952) decoding on a worker thread; throws CatalogueAssetError.
    static QCoro::Task<QByteArray> decompressGzip(QByteArray bytes);
    static QByteArray gunzip(const QByteArray &bytes);
    // Decodes, checks and parses an asset: the top-level object. Throws
    // CatalogueAssetError. Pure; runs on any thread.
    static Json decodeCatalogue(const QByteArray &compressed);
    // The entries of a parsed catalogue, counter types fixed; throws
    // CatalogueAssetError for a value that is not an object.
    static ExerciseItemList buildCatalogueEntries(const Json &catalogue);

    // --- Lookups (never fail; blank or unknown texts give null) ---
    std::shared_ptr<const ExerciseItem> returnExerciseItem(const WorkoutExercise &exercise) const override;
    MutableExerciseItemPtr returnExerciseItemEntry(const WorkoutExercise &exercise) const;
    MutableExerciseItemPtr returnSingleExerciseItem(const QString &id) const override;
    // A catalogue entry (never a custom exercise) by name, keyword or id.
    MutableExerciseItemPtr returnSingleExerciseItemByDisplayName(const QString &name) const;
    // An entry made from what the workout exercise keeps; in no list.
    MutableExerciseItemPtr createCustomExercise(const WorkoutExercise &exercise) const;
    const MeasurementUnit *returnTrackedUnit(ExerciseCounterType counterType) const override;

    // --- Filters ---
    // Entries training the primary categories (once per category matched),
    // then those with the secondary ones among their secondary muscles,
    // minus those touching the widened exclusions. Entries are never
    // changed; the Matched form says for which category each was taken.
    using Matched = std::vector<std::pair<MutableExerciseItemPtr, SplitCategory>>;
    Matched filterExercisesBySplitCategoryMatched(const std::vector<SplitCategory> &exclusions,
                                                  const std::vector<SplitCategory> &primary,
                                                  const std::vector<SplitCategory> &secondary) const;
    ExerciseItemList filterExercisesBySplitCategory(const std::vector<SplitCategory> &exclusions,
                                                    const std::vector<SplitCategory> &primary,
                                                    const std::vector<SplitCategory> &secondary) const override;
    static std::vector<SplitCategory> expandExclusions(const std::vector<SplitCategory> &categories);
    // The exercises usable with the profile, in order, one per id.
    static ExerciseItemList returnExercises(const UserEquipmentProfile &profile, const ExerciseItemList &exercises);
    // The muscle groups trained first or otherwise, by label, cardio last.
    static std::vector<SplitCategory> returnAllPrimaryMuscleGroups(const ExerciseItemList &exercises);

    // --- Custom exercises ---
    static MutableExerciseItemPtr createCustomExerciseFrom(const QString &identifier, const QDateTime &dateAdded,
                                                           const QString &description, const QString &counterTypeName,
                                                           const QString &equipment, const QString &name,
                                                           const QString &primaryTargetMuscle,
                                                           const QStringList &secondaryTargetMuscles,
                                                           const std::optional<QString> &userId,
                                                           const QStringList &instructionsArray = {});
    void setCustomExercises(ExerciseItemList exercises);
    void saveCustomExercise(MutableExerciseItemPtr exercise);
    void deleteCustomExercise(MutableExerciseItemPtr exercise);
    QCoro::Task<void> localCustomExercisesDataLoad();
    QCoro::Task<void> customExercisesDataLoad();

    // Sign-out: the custom exercises leave both lists and both load flags
    // clear, so the next account's events load its own; the catalogue stays.
    void reset() override;
    // Removes the three user-service listeners.
    void dispose();

Q_SIGNALS:
    void changed(const QString &property);

private:
    void notify();
    void userServiceListener();
    void userDataLoadedFromLocalListener();
    void userDataLoadedFromServerListener();
    void replaceCombined(ExerciseItemList combined);
    MutableExerciseItemPtr findByDisplayName(const QString &candidate) const;

    DataServiceProtocol &dataService_;
    UserServiceProtocol &userService_;
    std::shared_ptr<AssetSource> assets_;
    std::shared_ptr<KorvellaUser> cachedUser_;
    ExerciseItemList exerciseItemsArray_;
    ExerciseItemList customExerciseItemsArray_;
    bool isExerciseDataLoaded_ = false;
    std::optional<QString> loadedLanguageCode_;
    std::optional<QString> loadedAssetLanguageCode_;
    std::uint64_t exerciseDataLoadGeneration_ = 0;
    bool hasLoadedLocalCustomExercises_ = false;
    bool hasLoadedServerCustomExercises_ = false;
    std::uint64_t revision_ = 0;
    // Rises at reset, so that custom loads started before it drop their result.
    std::uint64_t accountGeneration_ = 0;
    UserDataListeners listeners_;
};

}  // namespace korvella
