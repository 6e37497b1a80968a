#pragma once

// A fixed English catalogue for record tests, installed for the lifetime of
// the object. Texts not listed read as "<key>" so a wrong key shows up.

#include "domain/record_texts.h"

#include <QHash>
#include <QString>

namespace korvella::test {

class FakeRecordTexts : public RecordTexts {
public:
    FakeRecordTexts() {
        texts_ = {
            {"centimetersSymbol", "cm"}, {"metersSymbol", "m"},  {"kilometersSymbol", "km"},
            {"milesSymbol", "mi"},       {"feetSymbol", "ft"},   {"yardsSymbol", "yd"},
            {"inchesSymbol", "in"},      {"gramsSymbol", "g"},   {"kilogramsSymbol", "kg"},
            {"ouncesSymbol", "oz"},      {"poundsSymbol", "lb"}, {"caloriesSymbol", "kcal"},
            {"set", "Set"},              {"super_set", "Superset"},
            {"x_light", "x light"},      {"light", "light"},     {"medium", "medium"},
            {"heavy", "heavy"},          {"x_heavy", "x heavy"}, {"x_x_heavy", "xx heavy"},
            {"weight", "weight"},        {"added_weight", "added weight"}, {"reps", "reps"},
            {"time", "time"},            {"distance", "distance"}, {"floors", "floors"},
            {"steps", "steps"},          {"laps", "laps"},       {"elevation", "elevation"},
            {"resistance", "resistance"}, {"incline", "incline"},
            {"resistance_band_strength", "band strength"}, {"rest_time", "rest time"},
            {"my_workout_plan", "My Workout Plan"}, {"copy", "Copy"}, {"custom_workout", "Custom Workout"},
        };
        setRecordTexts(this);
    }
    ~FakeRecordTexts() override { setRecordTexts(nullptr); }
    FakeRecordTexts(const FakeRecordTexts &) = delete;
    FakeRecordTexts &operator=(const FakeRecordTexts &) = delete;

    QString text(std::string_view key) const override {
        const QString k = QString::fromUtf8(key.data(), qsizetype(key.size()));
        return texts_.value(k, QLatin1Char('<') + k + QLatin1Char('>'));
    }
    QString countText(std::string_view key, double count, const QString &formatted) const override {
        const bool one = count == 1;
        if (key == "repCount") return formatted + (one ? " rep" : " reps");
        if (key == "setCount") return formatted + (one ? " set" : " sets");
        if (key == "stepCount") return formatted + (one ? " step" : " steps");
        if (key == "lapCount") return formatted + (one ? " lap" : " laps");
        if (key == "floorCount") return formatted + (one ? " floor" : " floors");
        return QLatin1Char('<') + QString::fromUtf8(key.data(), qsizetype(key.size())) + QLatin1Char('>');
    }
    // 0 -> "0s", 60 -> "1m", 61 -> "1m 1s", 3600 -> "1h", 3660 -> "1h 1m", 3661 -> "1h 1m 1s".
    QString durationText(long long seconds) const override {
        const long long h = seconds / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
        if (h == 0) {
            if (m == 0) return QString::number(s) + "s";
            if (s == 0) return QString::number(m) + "m";
            return QString::number(m) + "m " + QString::number(s) + "s";
        }
        if (m == 0) return QString::number(h) + "h";
        if (s == 0) return QString::number(h) + "h " + QString::number(m) + "m";
        return QString::number(h) + "h " + QString::number(m) + "m " + QString::number(s) + "s";
    }

private:
    QHash<QString, QString> texts_;
};

}  // namespace korvella::test
