#pragma once

// The two summary cards of the onboarding, which only show what they are
// given. The progress card lists the four training answers so far (goal,
// coach, equipment, schedule) under an "n/4" badge, rows entering 90 ms
// apart; the preview card shows five emoji lines of the plan to come (split,
// nutrition, briefings, goal, starting rank), 120 ms apart.

#include "domain/domain_enums.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

struct PlanProgressCardInputs {
    QString goalText;
    TrainerPersonality personality = TrainerPersonality::dataDriven;
    std::vector<OnboardingEquipment> equipment;
    int days = 0;
    int minutes = 0;
};

class OnboardingPlanProgressCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding card's host")
    Q_PROPERTY(QStringList rows READ rows CONSTANT)
    Q_PROPERTY(QString badge READ badge CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    // One IconGlyph per row: target, chat bubble, dumbbell, calendar.
    Q_PROPERTY(QVariantList rowIcons READ rowIcons CONSTANT)

public:
    static constexpr int kStaggerMs = 90;

    explicit OnboardingPlanProgressCardModel(PlanProgressCardInputs inputs, QObject *parent = nullptr);

    QStringList rows() const;
    QString badge() const { return QStringLiteral("%1/4").arg(rows().size()); }
    QVariantList rowIcons() const;
    QString title() const;
    Q_INVOKABLE int entranceDelay(int index) const { return index * kStaggerMs; }

private:
    PlanProgressCardInputs inputs_;
};

struct PlanPreviewCardInputs {
    int days = 0;
    int minutes = 0;
    int calories = 0;
    int protein = 0;
    int carbs = 0;
    int fat = 0;
    QString goalText;
};

class PlanPreviewCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding card's host")
    Q_PROPERTY(QStringList emojis READ emojis CONSTANT)
    Q_PROPERTY(QStringList lines READ lines CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    static constexpr int kStaggerMs = 120;

    explicit PlanPreviewCardModel(PlanPreviewCardInputs inputs, QObject *parent = nullptr);

    QStringList emojis() const;
    QStringList lines() const;
    QString title() const;
    Q_INVOKABLE int entranceDelay(int index) const { return index * kStaggerMs; }

private:
    PlanPreviewCardInputs inputs_;
};

}  // namespace korvella
