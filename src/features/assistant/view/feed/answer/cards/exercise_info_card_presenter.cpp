#include "features/assistant/view/feed/answer/cards/exercise_info_card_presenter.h"

#include "domain/domain_enums.h"
#include "domain/enums.h"
#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "features/assistant/view/feed/answer/cards/training_card_glyphs.h"

#include <QVariantMap>

#include <initializer_list>

namespace korvella {

namespace {


struct EquipmentIconGroup {
    const char *group;
    char32_t glyph;
};

bool equipmentKeyContains(const QString &key, std::initializer_list<const char *> parts) {
    for (const char *part : parts) {
        if (key.contains(QLatin1String(part), Qt::CaseSensitive)) return true;
    }
    return false;
}

// The icon group of an equipment key: the first rule that holds, in order.
EquipmentIconGroup equipmentIcon(const QString &key) {
    if (equipmentKeyContains(key, {"band"})) return {"band", training_glyphs::band};
    if (equipmentKeyContains(key, {"cable"})) return {"cable", training_glyphs::cable};
    if (equipmentKeyContains(key, {"machine"})) return {"machine", training_glyphs::machine};
    if (equipmentKeyContains(key, {"barbell", "EZ_bar", "dumbbell"})) return {"freeWeight", training_glyphs::dumbbell};
    if (equipmentKeyContains(key, {"kettlebell"})) return {"kettlebell", training_glyphs::kettlebell};
    if (equipmentKeyContains(key, {"bench"})) return {"bench", training_glyphs::bench};
    if (equipmentKeyContains(key, {"bike", "treadmill", "elliptical", "rowing", "stairmaster"})) return {"cardio", training_glyphs::cardio};
    if (key == QLatin1String("bodyweight")) return {"bodyweight", training_glyphs::bodyweight};
    if (equipmentKeyContains(key, {"ball"})) return {"ball", training_glyphs::ball};
    if (equipmentKeyContains(key, {"rack"})) return {"rack", training_glyphs::rack};
    if (equipmentKeyContains(key, {"bar", "pullup"})) return {"bar", training_glyphs::bar};
    if (equipmentKeyContains(key, {"rope", "attachment"})) return {"rope", training_glyphs::link};
    return {"freeWeight", training_glyphs::dumbbell};
}

// The label of a known equipment value, else the key written as words.
QString equipmentLabel(const QString &key) {
    if (key.isEmpty()) return {};
    const std::string name = key.toStdString();
    const auto &names = EnumTraits<Equipment>::names;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != name) continue;
        const QString label = EquipmentExtension::returnLabel(EnumTraits<Equipment>::values[i]);
        if (!label.isEmpty()) return label;
        break;
    }
    QStringList pieces = QString(key).replace(QLatin1Char('_'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &piece : pieces) piece[0] = piece[0].toUpper();
    return pieces.join(QLatin1Char(' '));
}

QVariantMap exerciseChip(const QString &label, const QColor &color) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("color"), color}};
}

}  // namespace

ExerciseInfoCardPresenter::ExerciseInfoCardPresenter(const ExerciseInfoCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("ExerciseInfoCardWidget"), parent) {
    showCard = !d.exercises.empty();
    int i = 0;
    for (const ExerciseInfoItem &item : d.exercises) {
        QVariantList chips;
        for (const QString &muscle : item.primaryMuscles) chips << exerciseChip(muscle, card_look::blue);
        const QString label = equipmentLabel(item.equipment);
        if (!label.isEmpty()) chips << exerciseChip(label, card_look::amber);
        QVariantList dots;
        for (int dot = 0; dot < kDots; ++dot) dots << (dot < item.difficulty);
        const EquipmentIconGroup icon = equipmentIcon(item.equipment);
        rows << QVariantMap{{QStringLiteral("name"), item.name},
                            {QStringLiteral("icon"), QVariant::fromValue(card_look::icon(icon.glyph, 20))},
                            {QStringLiteral("iconGroup"), QString::fromLatin1(icon.group)},
                            {QStringLiteral("chips"), chips},
                            {QStringLiteral("dots"), dots},
                            {QStringLiteral("delay"), i++ * kRowStep}};
    }
}

}  // namespace korvella
