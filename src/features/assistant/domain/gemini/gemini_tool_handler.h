#pragma once

// Turns one function call of the coach's model into one tool run: picks the
// tool by the call's name from the dispatch table, hands it a fresh copy of
// the arguments and the services it needs, and returns its result map (which
// always holds "status"). Keeps the workout the coach is working on, and
// refuses the tools that write the user's cloud memory without a user.

#include "core/json.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "platform/ai/model_content.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace korvella {

class BodyTrackingServiceProtocol;
class DocumentDatabase;
class DocumentsFolder;
class ExerciseLogServiceProtocol;
class ExerciseService;
class GamificationServiceProtocol;
class HealthKitServiceProtocol;
class NutritionServiceProtocol;
class PhotoAnalysisServiceProtocol;
class ToolArguments;
class UserEquipmentProfile;
class UserEquipmentProfileServiceProtocol;
class UserServiceProtocol;
class Workout;
class WorkoutPlanGeneratorServiceProtocol;
class WorkoutPlanServiceProtocol;

class GeminiToolHandler {
public:
    // What a tool of the table is given, besides the argument map.
    enum class ToolInput {
        arguments,
        nutritionService,
        exerciseLogService,
        exerciseService,
        userService,
        workoutPlanService,
        planGenerator,
        gamificationService,
        healthService,
        bodyTrackingService,
        firestore,
        userId,
        currentWorkout,
        equipmentProfile,
        unitSystem,
        userMemory,
        photoAnalysis,
        documentsFolder,
    };

    // The services the handler holds; a null one is not in this build. Body
    // tracking and equipment profiles are looked up at the moment of the call.
    struct Services {
        NutritionServiceProtocol *nutrition = nullptr;
        ExerciseLogServiceProtocol *exerciseLogs = nullptr;
        ExerciseService *exercises = nullptr;
        UserServiceProtocol *users = nullptr;
        WorkoutPlanServiceProtocol *plans = nullptr;
        WorkoutPlanGeneratorServiceProtocol *planGenerator = nullptr;
        GamificationServiceProtocol *gamification = nullptr;
        HealthKitServiceProtocol *health = nullptr;
        DocumentDatabase *firestore = nullptr;
        std::function<BodyTrackingServiceProtocol *()> bodyTracking;
        std::function<UserEquipmentProfileServiceProtocol *()> equipmentProfiles;
        PhotoAnalysisServiceProtocol *photoAnalysis = nullptr;
        const DocumentsFolder *documents = nullptr;
    };

    // One row of the dispatch table.
    struct ToolRow {
        std::string_view name;       // the declared name
        std::string_view operation;  // the tool operation it runs
        std::vector<ToolInput> inputs;
        // "Failed to ...: " of the tool, for an input this build lacks.
        std::string_view failurePrefix;
        // The tool's pure argument step (throws ToolArgumentError).
        std::function<void(ToolArguments &)> readArguments;
        std::function<QCoro::Task<Json>(GeminiToolHandler &, Json)> run;
        // The workout tools instead: their result, whose workout becomes
        // the current one.
        std::function<QCoro::Task<WorkoutToolResult>(GeminiToolHandler &, Json)> runWorkout = {};
    };

    GeminiToolHandler(Services services, std::optional<QString> userId, std::shared_ptr<Workout> currentWorkout,
                      std::optional<Json> userMemory);

    // The result map of the call's tool. Refusals (no user, no workout to
    // edit, an unknown name, arguments too large) are results too. A failure
    // outside a tool (a "workout" that is not a map, a duration that is not
    // a whole number) is thrown.
    QCoro::Task<Json> handle(ModelFunctionCall call);

    const std::shared_ptr<Workout> &currentWorkout() const { return currentWorkout_; }
    void setCurrentWorkout(std::shared_ptr<Workout> workout) { currentWorkout_ = std::move(workout); }
    const std::optional<Json> &userMemory() const { return userMemory_; }
    const Services &services() const { return services_; }
    // A workout tool's result map; its workout, when present, becomes the
    // current workout (an absent one leaves it as it is).
    Json takeWorkoutResult(WorkoutToolResult result);
    // The user id the tools are given ("" when there is none; the tools
    // that need one are refused before).
    QString userIdText() const { return userId_.value_or(QString()); }
    // What ServiceUnavailable names for an input: "the nutrition service".
    static QString inputCapability(ToolInput input);

    // The dispatch table, in the order names are compared.
    static std::span<const ToolRow> toolTable();
    static const ToolRow *toolRow(std::string_view name);
    // The message of a tool refused without a user id, or none.
    static std::optional<QString> refusalWithoutUser(std::string_view name);

    // What create_workout and modify_workout build from: the "workout" map
    // when present and not null, else the whole map; a "workout" of another
    // kind throws ToolArgumentError.
    static Json workoutArguments(const Json &arguments);
    // create_workout's "workout_duration_minutes": none when absent or null;
    // a value that is not a whole number throws ToolArgumentError; clamped
    // by its row of the limits.
    static std::optional<int> targetDuration(const Json &arguments);
    // The duration as received (checked to be a whole number); none when
    // absent or null.
    static std::optional<double> requestedDuration(const Json &arguments);

    // The profile of the current workout, else of the active plan, else
    // "all_equipment", from the equipment profile service; null when the
    // lookup fails or the service is not in this build.
    std::shared_ptr<UserEquipmentProfile> activeEquipmentProfile() const;

private:
    friend struct GeminiToolHandlerProbe;  // tests

    bool hasUser() const { return userId_ && !userId_->isEmpty(); }
    bool hasInput(ToolInput input) const;

    Services services_;
    std::optional<QString> userId_;
    std::shared_ptr<Workout> currentWorkout_;
    std::optional<Json> userMemory_;
};

}  // namespace korvella
