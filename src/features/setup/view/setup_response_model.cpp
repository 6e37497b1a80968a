#include "features/setup/view/setup_response_model.h"

#include "features/setup/view/setup_palette.h"
#include "features/setup/view/setup_step_models.h"
#include "l10n/translations.h"

namespace korvella {

namespace {

QString text(const QString &key) { return Translations().plainText(key.toStdString()).value_or(key); }

struct ResponseRow {
    const char *answer;
    const char *emoji;
};

// The boxes and proof line of a known answer: the keys are
// "<prefix><answer>_title", "_problem", "_problem_desc", "_solution",
// "_solution_desc" and "_proof".
constexpr ResponseRow kPrevAttempts[] = {
    {"lack_of_plan", "⭐"}, {"no_guidance", "🏆"}, {"gave_up_alone", "🤝"}, {"inconsistent", "🔄"}, {"first_time", "🚀"},
};
constexpr ResponseRow kInactionCost[] = {
    {"confidence", "💪"}, {"health", "🛡️"}, {"energy", "⚡"}, {"opportunities", "🚪"},
};

}  // namespace

SetupResponseModel::SetupResponseModel(Kind kind, const SetupAnswers &answers, QObject *parent)
    : QObject(parent), kind_(kind) {
    switch (kind) {
    case Kind::prevAttempts:
        if (answers.prevAttempts) buildPrevAttempts(*answers.prevAttempts);
        break;
    case Kind::inactionCost:
        if (answers.inactionCost) buildInactionCost(*answers.inactionCost);
        break;
    case Kind::equipmentFlexibility:
        buildEquipmentFlexibility();
        break;
    }
}

QColor SetupResponseModel::proofBackground() const { return setup_palette::white(0.05); }
QColor SetupResponseModel::proofBorder() const { return setup_palette::white(0.1); }
QColor SetupResponseModel::titleColor() const { return setup_palette::white(); }

void SetupResponseModel::buildPrevAttempts(const QString &answer) {
    shows_ = true;
    for (const ResponseRow &row : kPrevAttempts) {
        if (answer != QLatin1String(row.answer)) continue;
        const QString prefix = QStringLiteral("prev_") + answer;
        titleKey_ = prefix + QStringLiteral("_title");
        boxes_ = {infoBoxData(text(prefix + QStringLiteral("_problem")), text(prefix + QStringLiteral("_problem_desc")),
                              InfoBoxType::problem),
                  infoBoxData(text(prefix + QStringLiteral("_solution")),
                              text(prefix + QStringLiteral("_solution_desc")), InfoBoxType::solution)};
        proofEmoji_ = QString::fromUtf8(row.emoji);
        proofText_ = text(prefix + QStringLiteral("_proof"));
        title_ = text(titleKey_);
        return;
    }
    titleKey_ = QStringLiteral("prev_attempts_default_title");
    title_ = text(titleKey_);
    boxes_ = {infoBoxData(Translations().setupCoveredTitle(), Translations().setupCoveredDesc(), InfoBoxType::info,
                          QStringLiteral("💪"))};
}

void SetupResponseModel::buildInactionCost(const QString &answer) {
    shows_ = true;
    for (const ResponseRow &row : kInactionCost) {
        if (answer != QLatin1String(row.answer)) continue;
        const QString prefix = QStringLiteral("inaction_") + answer;
        titleKey_ = prefix + QStringLiteral("_title");
        boxes_ = {infoBoxData(text(prefix + QStringLiteral("_problem")), text(prefix + QStringLiteral("_problem_desc")),
                              InfoBoxType::problem),
                  infoBoxData(text(prefix + QStringLiteral("_solution")),
                              text(prefix + QStringLiteral("_solution_desc")), InfoBoxType::solution)};
        proofEmoji_ = QString::fromUtf8(row.emoji);
        proofText_ = text(prefix + QStringLiteral("_proof"));
        title_ = text(titleKey_);
        return;
    }
    titleKey_ = QStringLiteral("inaction_cost_default_title");
    title_ = text(titleKey_);
    // The default answer's one box: a solution box without an emoji of its own.
    QVariantMap box = infoBoxData(Translations().setupWhyActionTitle(), Translations().setupWhyActionDesc(),
                                  InfoBoxType::solution, QString());
    boxes_ = {box};
}

void SetupResponseModel::buildEquipmentFlexibility() {
    shows_ = true;
    const AppLocalizations &t = Translations();
    titleKey_ = QStringLiteral("equipment_flexibility_title");
    title_ = t.equipment_flexibility_title();
    boxes_ = {infoBoxData(t.equipment_flexibility_problem_title(), t.equipment_flexibility_problem_desc(),
                          InfoBoxType::problem, QStringLiteral("🚨")),
              infoBoxData(t.equipment_flexibility_solution_title(), t.equipment_flexibility_solution_desc(),
                          InfoBoxType::solution, QStringLiteral("✅"))};
    proofEmoji_ = QStringLiteral("🔄");
    proofText_ = t.equipment_flexibility_proof();
}

}  // namespace korvella
