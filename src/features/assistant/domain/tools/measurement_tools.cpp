#include "features/assistant/domain/tools/measurement_tools.h"

#include "domain/body/body_tracking_records.h"
#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/body/body_tracking_service_protocol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>

namespace korvella {

namespace measurement_tools_impl {
namespace {

constexpr qint64 kDaySecs = 24 * 60 * 60;

// The refused ranges of a logged value, by its unit ("cm" is the table's own row).
constexpr std::array<ToolArgumentLimit, 2> kValueLimits = {{
    {.tool = "log_measurement", .argument = "value", .kind = ToolArgumentKind::number, .rule = ToolArgumentRule::refuse,
     .low = 2, .high = 120, .unit = "in"},
    {.tool = "log_measurement", .argument = "value", .kind = ToolArgumentKind::number, .rule = ToolArgumentRule::refuse,
     .low = 2, .high = 75, .unit = "%"},
}};

double rounded(double value, int decimals) { return fixedDecimals(value, decimals).toDouble(); }

long long wholeDaysBetween(const QDateTime &from, const QDateTime &to) { return from.secsTo(to) / kDaySecs; }

std::string typeName(BodyMeasurementType type) { return BodyMeasurementTypeExtension::storedKey(type).toStdString(); }

QString allTypeNames() {
    QStringList names;
    for (BodyMeasurementType type : EnumTraits<BodyMeasurementType>::values) {
        names << BodyMeasurementTypeExtension::storedKey(type);
    }
    return names.join(QStringLiteral(", "));
}

QString typeNames(const std::vector<BodyMeasurementType> &types) {
    QStringList names;
    for (BodyMeasurementType type : types) names << BodyMeasurementTypeExtension::storedKey(type);
    return names.join(QStringLiteral(", "));
}

// The type whose stored name is exactly `name`.
std::optional<BodyMeasurementType> typeNamed(const QString &name) {
    for (BodyMeasurementType type : EnumTraits<BodyMeasurementType>::values) {
        if (BodyMeasurementTypeExtension::storedKey(type) == name) return type;
    }
    return std::nullopt;
}

bool lowerIsBetter(BodyMeasurementType type) {
    return type == BodyMeasurementType::waist || type == BodyMeasurementType::hips ||
           type == BodyMeasurementType::bodyFatPercentage;
}

std::string unitText(BodyMeasurementType type, UnitSystem system) {
    if (type == BodyMeasurementType::bodyFatPercentage) return "%";
    return system == UnitSystem::metric ? "cm" : "in";
}

const char *regionName(BodyRegion region) {
    switch (region) {
    case BodyRegion::upperBody: return "upperBody";
    case BodyRegion::core: return "core";
    case BodyRegion::lowerBody: return "lowerBody";
    case BodyRegion::composition: return "composition";
    }
    return "core";
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

std::shared_ptr<KorvellaUser> requireUser(UserServiceProtocol &users) {
    auto user = users.currentUser();
    if (!user || !user->bodyMetrics) throw std::runtime_error("the user is not loaded");
    return user;
}

// One type's summary from its entries, newest first (at least one).
Json typeData(BodyMeasurementType type, const std::vector<MeasurementEntry> &entries,
              const BodyTrackingPreferences &prefs, UnitSystem system, const QDateTime &now, bool recentEntries) {
    const MeasurementEntry &newest = entries.front();
    const MeasurementEntry &oldest = entries.back();
    const double current = newest.displayValue(system);
    const double first = oldest.displayValue(system);
    const long long days = wholeDaysBetween(oldest.dateAdded, newest.dateAdded);
    Json data = Json::object();
    data["type"] = typeName(type);
    data["region"] = regionName(BodyMeasurementTypeExtension::region(type));
    data["current_value"] = rounded(current, 1);
    data["first_recorded_value"] = rounded(first, 1);
    data["total_change"] = rounded(current - first, 1);
    data["days_tracked"] = days;
    data["entry_count"] = entries.size();
    data["weekly_streak"] = AnalyzeBodyMeasurementsTool::weeklyStreak(entries, now);
    data["unit"] = unitText(type, system);
    if (const auto goal = prefs.goalForType(type)) {
        data["goal_value"] = *goal;
        data["distance_to_goal"] = rounded(*goal - current, 1);
    }
    if (days >= 7 && entries.size() >= 2) data["weekly_rate"] = rounded((current - first) / (double(days) / 7.0), 2);
    if (recentEntries) {
        Json recent = Json::array();
        for (std::size_t i = 0; i < entries.size() && i < 10; ++i) {
            recent.push_back(Json{{"value", rounded(entries[i].displayValue(system), 1)},
                                  {"date", isoDate(entries[i].dateAdded.toLocalTime().date()).toStdString()}});
        }
        data["recent_entries"] = std::move(recent);
    }
    return data;
}

const char *unitSystemName(UnitSystem system) { return system == UnitSystem::metric ? "metric" : "imperial"; }

Json overview(const BodyTrackingServiceProtocol &body, UnitSystem system, const QDateTime &now) {
    const BodyTrackingPreferences &prefs = body.preferences();
    Json measurements = Json::array();
    long long total = 0;
    int increasing = 0;
    int decreasing = 0;
    int stable = 0;
    for (BodyMeasurementType type : prefs.orderedMeasurements()) {
        const auto entries = body.entriesForType(type);
        if (entries.empty()) continue;
        Json data = typeData(type, entries, prefs, system, now, false);
        total += data["entry_count"].get<long long>();
        const double change = data["total_change"].get<double>();
        if (change == 0 || std::abs(change) < 0.5) {
            ++stable;
        } else if (change > 0) {
            ++increasing;
        } else {
            ++decreasing;
        }
        measurements.push_back(std::move(data));
    }
    Json result = toolSuccess();
    result["focus"] = "overview";
    result["has_data"] = !measurements.empty();
    result["unit_system"] = unitSystemName(system);
    result["tracked_count"] = prefs.trackedMeasurements.size();
    result["total_entries"] = total;
    result["types_increasing"] = increasing;
    result["types_decreasing"] = decreasing;
    result["types_stable"] = stable;
    result["measurements"] = std::move(measurements);
    return result;
}

Json recomposition(const BodyTrackingServiceProtocol &body, UnitSystem system, const QDateTime &now) {
    using T = BodyMeasurementType;
    const BodyTrackingPreferences &prefs = body.preferences();
    const auto &tracked = prefs.trackedMeasurements;
    const auto indicators = [&](std::initializer_list<T> types, bool &significant, bool muscle) {
        Json list = Json::array();
        for (T type : types) {
            if (std::find(tracked.begin(), tracked.end(), type) == tracked.end()) continue;
            const auto entries = body.entriesForType(type);
            if (entries.empty()) continue;
            Json data = typeData(type, entries, prefs, system, now, false);
            const double change = data["total_change"].get<double>();
            if (muscle ? change > 0.5 : change < -0.5) significant = true;
            list.push_back(std::move(data));
        }
        return list;
    };
    bool growth = false;
    bool loss = false;
    Json muscle = indicators({T::chest, T::biceps, T::shoulders, T::forearms, T::thighs, T::calves}, growth, true);
    Json fat = indicators({T::waist, T::hips, T::bodyFatPercentage}, loss, false);
    Json result = toolSuccess();
    result["focus"] = "recomposition";
    if (muscle.empty() && fat.empty()) {
        result["has_data"] = false;
        result["message"] = "Not enough measurement data for recomposition analysis. Track muscle measurements (chest, "
                            "biceps, shoulders) and fat-loss indicators (waist, body fat %) to get insights.";
        return result;
    }
    result["has_data"] = true;
    result["unit_system"] = unitSystemName(system);
    result["recomposition_status"] = growth && loss ? "recomposition_detected"
                                     : growth       ? "muscle_growth_only"
                                     : loss         ? "fat_loss_only"
                                                    : "no_significant_changes";
    result["muscle_indicators"] = std::move(muscle);
    result["fat_loss_indicators"] = std::move(fat);
    return result;
}

Json specific(const BodyTrackingServiceProtocol &body, const std::optional<QString> &name, UnitSystem system,
              const QDateTime &now) {
    if (!name || name->isEmpty()) {
        return toolError(QStringLiteral("measurement_type is required when focus is ") +
                         quoted(QStringLiteral("specific_measurement")) + QStringLiteral(". Available types: ") +
                         typeNames(body.preferences().trackedMeasurements));
    }
    const auto type = typeNamed(*name);
    if (!type) {
        return toolError(QStringLiteral("Unknown measurement type ") + quoted(*name) +
                         QStringLiteral(". Available types: ") + allTypeNames());
    }
    const auto entries = body.entriesForType(*type);
    Json result = toolSuccess();
    result["focus"] = "specific_measurement";
    if (entries.empty()) {
        result["measurement_type"] = typeName(*type);
        result["has_data"] = false;
        result["message"] = "No entries found for " + typeName(*type) + ".";
        return result;
    }
    result["has_data"] = true;
    result["unit_system"] = unitSystemName(system);
    result["measurement"] = typeData(*type, entries, body.preferences(), system, now, true);
    return result;
}

QString consistencyScore(const UserBodyMetrics &metrics, const BodyTrackingServiceProtocol &body, const QDateTime &now) {
    int points = 0;
    int maximum = 0;
    const QDateTime weekAgo = now.addSecs(-7 * kDaySecs);
    if (!metrics.weightHistory.empty()) {
        maximum += 3;
        int recent = 0;
        for (const auto &entry : metrics.weightHistory) {
            if (entry && entry->dateAdded.dateTime() > weekAgo) ++recent;
        }
        points += recent >= 5 ? 3 : recent >= 3 ? 2 : recent >= 1 ? 1 : 0;
    }
    if (!body.measurements().empty()) {
        maximum += 2;
        const auto recent = std::count_if(body.measurements().begin(), body.measurements().end(),
                                          [&](const MeasurementEntry &e) { return e.dateAdded > weekAgo; });
        points += recent >= 3 ? 2 : recent >= 1 ? 1 : 0;
    }
    if (!body.photos().empty()) {
        maximum += 2;
        const QDateTime twoWeeksAgo = now.addSecs(-14 * kDaySecs);
        const auto recent = std::count_if(body.photos().begin(), body.photos().end(),
                                          [&](const ProgressPhoto &p) { return p.dateTaken > twoWeeksAgo; });
        points += recent >= 2 ? 2 : recent >= 1 ? 1 : 0;
    }
    if (maximum == 0) return QStringLiteral("No data");
    const double ratio = double(points) / double(maximum);
    if (ratio >= 0.8) return QStringLiteral("Excellent");
    if (ratio >= 0.6) return QStringLiteral("Good");
    if (ratio >= 0.4) return QStringLiteral("Fair");
    return QStringLiteral("Needs work");
}

// The newest entry of a type in centimetres, when above 0.
std::optional<double> newestCm(const BodyTrackingServiceProtocol &body, BodyMeasurementType type) {
    const auto entries = body.entriesForType(type);
    if (entries.empty()) return std::nullopt;
    const auto cm = entries.front().measurement.toCmValue();
    if (!cm || *cm <= 0) return std::nullopt;
    return cm;
}

}  // namespace
}  // namespace measurement_tools_impl

using namespace measurement_tools_impl;

LogMeasurementTool::Arguments LogMeasurementTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.measurementType = arguments.text("measurement_type");
    out.unit = arguments.text("unit");
    const Json &raw = arguments.raw("value");
    if (raw.is_null()) return out;
    // The range depends on the unit, known only with the user's unit
    // system: the tool reads a positive value through its row.
    if (raw.is_number() && !raw.is_boolean() && std::isfinite(raw.get<double>())) {
        out.value = raw.get<double>();
    } else {
        out.value = arguments.number("value");  // throws: not a number
    }
    return out;
}

QCoro::Task<Json> LogMeasurementTool::execute(Json arguments, BodyTrackingServiceProtocol &body,
                                              UserServiceProtocol &users) {
    try {
        ToolArguments reader(arguments, "log_measurement");
        const Arguments args = readArguments(reader);
        if (!args.measurementType || args.measurementType->isEmpty()) {
            co_return toolError(QStringLiteral("Missing measurement_type. Valid types: ") + allTypeNames() +
                                QLatin1Char('.'));
        }
        if (!args.value || *args.value <= 0) {
            co_return toolError(QStringLiteral("Invalid measurement value. Must be a positive number."));
        }
        const auto type = typeNamed(*args.measurementType);
        if (!type) {
            co_return toolError(QStringLiteral("Unknown measurement type ") + quoted(*args.measurementType) +
                                QStringLiteral(". Valid types: ") + allTypeNames() + QLatin1Char('.'));
        }
        UnitSystem system = requireUser(users)->unitSystem();
        if (args.unit == QLatin1String("cm")) system = UnitSystem::metric;
        if (args.unit == QLatin1String("in")) system = UnitSystem::imperial;
        // A fact about the user: refused outside its range, nothing stored.
        const Json valueOnly{{"value", *args.value}};
        if (*type == BodyMeasurementType::bodyFatPercentage) {
            ToolArguments(valueOnly, "log_measurement", std::span(kValueLimits).subspan(1, 1)).number("value");
        } else if (system == UnitSystem::imperial) {
            ToolArguments(valueOnly, "log_measurement", std::span(kValueLimits).subspan(0, 1)).number("value");
        } else {
            ToolArguments(valueOnly, "log_measurement").number("value");
        }
        co_await body.addMeasurement(MeasurementEntry::create(*type, system, *args.value));
        const std::string unit = unitText(*type, system);
        Json result = toolSuccess();
        result["measurement_type"] = typeName(*type);
        result["value"] = arguments["value"];
        result["unit"] = unit;
        result["message"] =
            "Logged " + typeName(*type) + ": " + fixedDecimals(*args.value, 1).toStdString() + " " + unit;
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to log measurement: "), std::current_exception());
    }
}

AnalyzeBodyMeasurementsTool::Arguments AnalyzeBodyMeasurementsTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto focus = arguments.text("focus")) out.focus = *focus;
    out.measurementType = arguments.text("measurement_type");
    return out;
}

int AnalyzeBodyMeasurementsTool::weeklyStreak(const std::vector<MeasurementEntry> &entries, const QDateTime &now) {
    if (entries.empty()) return 0;
    const int weekday = now.date().dayOfWeek();
    int streak = 0;
    for (int i = 0; i < 52; ++i) {
        const QDateTime start = now.addSecs(-qint64(weekday + 7 * i) * kDaySecs);
        const QDateTime end = start.addSecs(7 * kDaySecs);
        const QDateTime endWithOverlap = end.addSecs(kDaySecs);
        const bool hit = std::any_of(entries.begin(), entries.end(), [&](const MeasurementEntry &e) {
            return e.dateAdded > start && e.dateAdded < endWithOverlap;
        });
        if (hit) {
            ++streak;
        } else if (i > 0) {
            break;
        }
    }
    return streak;
}

QCoro::Task<Json> AnalyzeBodyMeasurementsTool::execute(Json arguments, BodyTrackingServiceProtocol &body,
                                                       UserServiceProtocol &users) {
    try {
        ToolArguments reader(arguments, "analyze_body_measurements");
        const Arguments args = readArguments(reader);
        const UnitSystem system = requireUser(users)->unitSystem();
        const QDateTime now = appClock().now();
        const BodyTrackingPreferences &prefs = body.preferences();
        if (prefs.trackedMeasurements.empty()) {
            Json result = toolSuccess();
            result["focus"] = args.focus.toStdString();
            result["has_data"] = false;
            result["message"] = "No body measurements are being tracked yet. The user should set up measurements in "
                                "the Body section first.";
            co_return result;
        }
        if (body.measurements().empty()) {
            Json result = toolSuccess();
            result["focus"] = args.focus.toStdString();
            result["has_data"] = false;
            Json names = Json::array();
            for (BodyMeasurementType type : prefs.trackedMeasurements) names.push_back(typeName(type));
            result["tracked_types"] = std::move(names);
            result["message"] = "Measurements are set up but no entries have been logged yet.";
            co_return result;
        }
        if (args.focus == QLatin1String("specific_measurement")) co_return specific(body, args.measurementType, system, now);
        if (args.focus == QLatin1String("recomposition")) co_return recomposition(body, system, now);
        co_return overview(body, system, now);
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to analyze body measurements: "), std::current_exception());
    }
}

std::optional<double> AssessBodyCompositionTool::navyBodyFat(const BodyTrackingServiceProtocol &body,
                                                            const UserBodyMetrics &metrics) {
    try {
        if (!metrics.height || !metrics.height->measurement) return std::nullopt;
        const auto heightCm = metrics.height->measurement->toCmValue();
        if (!heightCm || *heightCm <= 0) return std::nullopt;
        const auto waistCm = newestCm(body, BodyMeasurementType::waist);
        const auto neckCm = newestCm(body, BodyMeasurementType::neck);
        if (!waistCm || !neckCm || *waistCm <= *neckCm) return std::nullopt;
        const double height = *heightCm / 2.54;
        const double waist = *waistCm / 2.54;
        const double neck = *neckCm / 2.54;
        double estimate = 0;
        if (metrics.gender == UserGender::female) {
            const auto hipsCm = newestCm(body, BodyMeasurementType::hips);
            if (!hipsCm) return std::nullopt;
            const double hips = *hipsCm / 2.54;
            if (waist + hips - neck <= 0) return std::nullopt;
            estimate = 163.205 * std::log10(waist + hips - neck) - 97.684 * std::log10(height) - 78.387;
        } else {
            estimate = 86.010 * std::log10(waist - neck) - 70.041 * std::log10(height) + 36.76;
        }
        if (!std::isfinite(estimate)) return std::nullopt;
        return std::clamp(estimate, 3.0, 60.0);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QCoro::Task<Json> AssessBodyCompositionTool::execute(BodyTrackingServiceProtocol &body, UserServiceProtocol &users) {
    try {
        const auto user = requireUser(users);
        const UserBodyMetrics &metrics = *user->bodyMetrics;
        const UnitSystem system = user->unitSystem();
        const QDateTime now = appClock().now();
        const bool hasWeight = !metrics.weightHistory.empty();
        const bool hasMeasurements = !body.measurements().empty();
        const bool hasPhotos = !body.photos().empty();
        if (!hasWeight && !hasMeasurements && !hasPhotos) {
            Json result = toolSuccess();
            result["has_data"] = false;
            result["message"] = "No body data found. Start tracking weight, measurements, or photos to get a "
                                "comprehensive body assessment.";
            co_return result;
        }
        Json result = toolSuccess();
        result["has_data"] = true;
        result["unit"] = system == UnitSystem::metric ? "kg" : "lb";

        if (hasWeight) {
            const auto weekly =
                WeightTrendCalculator::weeklyChange(WeightTrendCalculator::compute(metrics.weightHistory, system));
            result["weight_trend"] = weekly && *weekly < -0.1 ? "losing" : weekly && *weekly > 0.1 ? "gaining" : "stable";
            if (weekly) result["weekly_rate"] = rounded(*weekly, 2);
            const auto valueOf = [&](const TrackedValuePtr &v) -> std::optional<double> {
                if (!v || !v->measurement || v->measurement->unit().type() != UnitType::mass) return std::nullopt;
                return v->returnValue(system);
            };
            const auto current = valueOf(metrics.weightHistory.back());
            if (current) result["current_weight"] = rounded(*current, 1);
            const auto target = valueOf(metrics.targetWeight);
            const auto first = valueOf(metrics.weightHistory.front());
            if (current && target && first) {
                const double start = std::abs(*first - *target);
                if (start > 0) {
                    result["goal_progress"] =
                        rounded(std::clamp((start - std::abs(*current - *target)) / start, 0.0, 1.0), 2);
                }
            }
        }

        if (hasMeasurements) {
            Json fatLoss = Json::array();
            Json growth = Json::array();
            for (BodyMeasurementType type : EnumTraits<BodyMeasurementType>::values) {
                const auto entries = body.entriesForType(type);
                if (entries.size() < 2) continue;
                const double change = entries.front().displayValue(system) - entries.back().displayValue(system);
                if (std::abs(change) < 0.1) continue;
                if (lowerIsBetter(type)) {
                    if (change < 0) fatLoss.push_back(typeName(type));
                } else if (change > 0) {
                    growth.push_back(typeName(type));
                }
            }
            const bool both = !fatLoss.empty() && !growth.empty();
            result["fat_loss_types"] = std::move(fatLoss);
            result["muscle_growth_types"] = std::move(growth);
            result["recomposition_detected"] = both;
        }

        if (const auto fat = navyBodyFat(body, metrics)) {
            result["estimated_body_fat"] = rounded(*fat, 1);
            result["body_fat_method"] = "navy";
        }

        long long daysSincePhoto = 0;
        if (hasPhotos) {
            const auto &photos = body.photos();
            daysSincePhoto = wholeDaysBetween(body.latestPhoto()->dateTaken, now);
            result["days_since_last_photo"] = daysSincePhoto;
            result["total_photos"] = photos.size();
            result["has_comparison_potential"] =
                photos.size() >= 2 && wholeDaysBetween(photos.back().dateTaken, photos.front().dateTaken) >= 14;
        }

        result["consistency_score"] = consistencyScore(metrics, body, now).toStdString();

        Json areas = Json::array();
        if (!hasWeight) {
            areas.push_back("Start logging your weight regularly");
        } else if (metrics.weightHistory.size() < 7) {
            areas.push_back("Log weight more consistently for better trend data");
        }
        if (!hasMeasurements) areas.push_back("Track body measurements to see where changes are happening");
        if (hasPhotos) {
            if (daysSincePhoto > 14) {
                areas.push_back("Take a new progress photo (last one was " + std::to_string(daysSincePhoto) +
                                " days ago)");
            }
            std::set<PhotoPose> poses;
            for (const ProgressPhoto &photo : body.photos()) poses.insert(photo.pose);
            if (poses.size() < 3) {
                QStringList missing;
                for (PhotoPose pose : {PhotoPose::front, PhotoPose::side, PhotoPose::back}) {
                    if (!poses.contains(pose)) missing << PhotoPoseExtension::storedKey(pose);
                }
                if (!missing.isEmpty()) {
                    areas.push_back("Add " + missing.join(QStringLiteral(" and ")).toStdString() +
                                    " pose photos for better comparison");
                }
            }
        } else {
            areas.push_back("Take progress photos to visually track your transformation");
        }
        result["areas_to_improve"] = std::move(areas);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to assess body composition: "), std::current_exception());
    }
}

}  // namespace korvella
