#pragma once

// The inline answer of the onboarding's height step: whole centimetres on one
// wheel, or feet and inches on two, toggled by two unit chips. A switch sets
// the other system's wheels from the height shown, so the answer is always
// the height the user sees. Confirm reports {"heightCm": real,
// "unitSystem": the system shown} once.

#include "domain/domain_enums.h"
#include "core/cubit.h"
#include "core/json.h"
#include "platform/apple/haptics.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace korvella {

struct InlineHeightPickerState {
    UnitSystem unitSystem = UnitSystem::metric;
    bool submitted = false;
    int centimetres = 170;
    int feet = 5;
    int inches = 7;
    // Bumped when a unit switch moves the wheels: the view puts them there.
    int wheelGeneration = 0;
    bool operator==(const InlineHeightPickerState &) const = default;
};

struct InlineHeightPickerInputs {
    std::function<void(const Json &answer)> onSubmit{};
    UnitSystem unitSystem = UnitSystem::metric;
    std::optional<double> initialHeightCm{};  // non-finite counts as none
};

class InlineHeightPickerModel : public Cubit<InlineHeightPickerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's host")
    KORVELLA_STATE_PROPERTY(bool, isImperial, s.unitSystem == UnitSystem::imperial)
    KORVELLA_STATE_PROPERTY(QString, heightDisplay, displayOf(s))
    KORVELLA_STATE_PROPERTY(int, centimetresIndex, s.centimetres - kMinCm)
    KORVELLA_STATE_PROPERTY(int, feetIndex, s.feet - kMinFeet)
    KORVELLA_STATE_PROPERTY(int, inchesIndex, s.inches)
    KORVELLA_STATE_PROPERTY(int, wheelGeneration, s.wheelGeneration)
    KORVELLA_STATE_PROPERTY(bool, submitted, s.submitted)
    Q_PROPERTY(QStringList centimetreRows READ centimetreRows CONSTANT)
    Q_PROPERTY(QStringList feetRows READ feetRows CONSTANT)
    Q_PROPERTY(QStringList inchesRows READ inchesRows CONSTANT)
    Q_PROPERTY(QString metricLabel READ metricLabel CONSTANT)
    Q_PROPERTY(QString imperialLabel READ imperialLabel CONSTANT)

public:
    static constexpr int kMinCm = 120;
    static constexpr int kMaxCm = 230;
    static constexpr int kMinFeet = 3;
    static constexpr int kMaxFeet = 7;

    explicit InlineHeightPickerModel(InlineHeightPickerInputs inputs, Haptics *haptics,
                                     QObject *parent = nullptr);

    QStringList centimetreRows() const;
    QStringList feetRows() const;
    QStringList inchesRows() const;
    QString metricLabel() const;
    QString imperialLabel() const;
    double heightCm() const;

    Q_INVOKABLE void chooseUnit(bool imperial);
    Q_INVOKABLE void selectCentimetresRow(int row);
    Q_INVOKABLE void selectFeetRow(int row);
    Q_INVOKABLE void selectInchesRow(int row);
    Q_INVOKABLE void submit();

    // Centimetres, feet and inches of a height by the first-show rule.
    static void fromCentimetres(double cm, int &centimetres, int &feet, int &inches);

private:
    QString displayOf(const InlineHeightPickerState &s) const;
    void click() const { haptics_.selectionClick(); }

    InlineHeightPickerInputs inputs_;
    Haptics &haptics_;
};

}  // namespace korvella
