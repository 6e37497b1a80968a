#include "features/assistant/domain/tools/mood_check_in_tool.h"

#include "core/clock.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "features/assistant/domain/tools/user_memory_tool.h"
#include "platform/cloud/document_database.h"

#include <algorithm>

namespace korvella {

namespace {

// An entry's score; a missing or non-numeric one counts as 3.
double moodScore(const Json &entry, const char *key) {
    if (!entry.is_object()) return 3;
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return 3;
    return it->get<double>();
}

struct MoodAverages {
    double energy = 0;
    double mood = 0;
};

MoodAverages moodAverages(const Json &entries, std::size_t from, std::size_t to) {
    MoodAverages out;
    if (to <= from) return out;
    for (std::size_t i = from; i < to; ++i) {
        out.energy += moodScore(entries[i], "energy");
        out.mood += moodScore(entries[i], "mood");
    }
    out.energy /= double(to - from);
    out.mood /= double(to - from);
    return out;
}

QString moodDirection(double recent, double previous) {
    const double change = recent - previous;
    if (change > 0.3) return QStringLiteral("improving");
    if (change < -0.3) return QStringLiteral("declining");
    return QStringLiteral("stable");
}

}  // namespace

MoodCheckInTool::Arguments MoodCheckInTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto energy = arguments.wholeNumber("energy")) out.energy = int(*energy);
    if (auto mood = arguments.wholeNumber("mood")) out.mood = int(*mood);
    if (auto sleep = arguments.wholeNumber("sleep_quality")) out.sleepQuality = int(*sleep);
    if (auto notes = arguments.text("notes")) {
        const QString cleaned = withoutControlCharacters(*notes);
        if (!cleaned.isEmpty()) out.notes = cleaned;
    }
    return out;
}

QString MoodCheckInTool::recommendation(int energy) {
    if (energy <= 2) {
        return QStringLiteral("Low energy today. Consider a lighter workout with reduced volume, or an active "
                              "recovery session (walking, stretching, mobility).");
    }
    if (energy == 3) {
        return QStringLiteral("Moderate energy. Stick to your planned workout but listen to your body "
                              "\u2014 drop volume by a set or two if needed.");
    }
    return QStringLiteral("High energy! Great day for intensity \u2014 push for progressive overload or tackle a "
                          "challenging workout.");
}

QString MoodCheckInTool::computeTrend(const Json &entries) {
    const std::size_t n = entries.is_array() ? entries.size() : 0;
    if (n < 2) return QStringLiteral("Not enough data for trend analysis yet.");
    const std::size_t recentStart = n > 7 ? n - 7 : 0;
    const MoodAverages recent = moodAverages(entries, recentStart, n);
    const QString count = QString::number(qulonglong(n));
    if (n <= 7) {
        return QStringLiteral("Average energy: ") + fixedDecimals(recent.energy, 1) + QStringLiteral("/5, mood: ") +
               fixedDecimals(recent.mood, 1) + QStringLiteral("/5 (") + count + QStringLiteral(" entries).");
    }
    const std::size_t previousStart = n > 14 ? n - 14 : 0;
    const MoodAverages previous = moodAverages(entries, previousStart, n - 7);
    return QStringLiteral("Energy: ") + fixedDecimals(recent.energy, 1) + QStringLiteral("/5 (") +
           moodDirection(recent.energy, previous.energy) + QStringLiteral("), mood: ") +
           fixedDecimals(recent.mood, 1) + QStringLiteral("/5 (") + moodDirection(recent.mood, previous.mood) +
           QStringLiteral("). Based on ") + count + QStringLiteral(" entries.");
}

QCoro::Task<Json> MoodCheckInTool::execute(Json arguments, DocumentDatabase &firestore, QString userId) {
    try {
        ToolArguments reader(arguments, "log_mood_check_in");
        const Arguments args = readArguments(reader);

        const std::string today = isoDate(appClock().now().toLocalTime().date()).toStdString();
        Json entry = Json::object();
        entry["date"] = today;
        entry["energy"] = args.energy;
        entry["mood"] = args.mood;
        if (args.sleepQuality) entry["sleep_quality"] = *args.sleepQuality;
        if (args.notes) entry["notes"] = args.notes->toStdString();

        // A failed read throws here: nothing is written over a document
        // that could not be read.
        std::optional<Json> stored = co_await UserMemoryTool::readMemory(firestore, userId);
        Json memory = stored ? std::move(*stored) : Json::object();
        const Json current = memory.value("mood_entries", Json());
        if (!current.is_null() && !current.is_array()) throw std::runtime_error("mood_entries does not hold a list");
        Json entries = Json::array();
        if (current.is_array()) {
            for (const Json &old : current) {
                const bool sameDay = old.is_object() && old.value("date", Json()) == Json(today);
                if (!sameDay) entries.push_back(old);
            }
        }
        entries.push_back(entry);
        if (entries.size() > std::size_t(kMaxEntries)) {
            entries.erase(entries.begin(), entries.begin() + long(entries.size() - std::size_t(kMaxEntries)));
        }
        const QString trend = computeTrend(entries);
        Json recent = Json::array();
        for (std::size_t i = entries.size() > 7 ? entries.size() - 7 : 0; i < entries.size(); ++i) {
            recent.push_back(entries[i]);
        }
        memory["mood_entries"] = std::move(entries);
        memory["last_updated"] = FieldValue::serverTimestamp();
        // Saved once this device holds it: offline the write waits in the queue.
        co_await firestore.setLocally(UserMemoryTool::documentPath(userId), std::move(memory));

        Json result = toolSuccess();
        result["entry"] = std::move(entry);
        result["trend_summary"] = trend.toStdString();
        result["recommendation"] = recommendation(args.energy).toStdString();
        result["recent_entries"] = std::move(recent);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to log mood check-in: "), std::current_exception());
    }
}

}  // namespace korvella
