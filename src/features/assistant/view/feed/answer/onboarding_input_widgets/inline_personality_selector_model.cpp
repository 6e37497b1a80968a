#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_personality_selector_model.h"

#include "platform/apple/haptics.h"
#include "domain/enums.h"

#include <QUrl>

namespace korvella {

namespace {

const auto &personalities() { return EnumTraits<TrainerPersonality>::values; }

template <typename F>
QStringList eachPersonality(F &&text) {
    QStringList out;
    for (auto p : personalities()) out << text(p);
    return out;
}

}  // namespace

InlinePersonalitySelectorModel::InlinePersonalitySelectorModel(std::function<void(const AnswerValue &)> onSelected,
                                                               Haptics *haptics, QObject *parent)
    : Cubit(InlinePersonalitySelectorState{}, parent), onSelected_(std::move(onSelected)), haptics_(requiredHaptics(haptics, "InlinePersonalitySelectorModel")) {}

QStringList InlinePersonalitySelectorModel::names() const { return eachPersonality(TrainerPersonalityExtension::displayName); }

QStringList InlinePersonalitySelectorModel::descriptions() const {
    return eachPersonality(TrainerPersonalityExtension::shortDescription);
}

QStringList InlinePersonalitySelectorModel::quotes() const { return eachPersonality(TrainerPersonalityExtension::sampleQuote); }

QStringList InlinePersonalitySelectorModel::accessibleNames() const {
    return eachPersonality([](TrainerPersonality p) {
        return TrainerPersonalityExtension::displayName(p) + QStringLiteral(". ") +
               TrainerPersonalityExtension::sampleQuote(p);
    });
}

QStringList InlinePersonalitySelectorModel::portraits() const {
    QStringList out;
    for (const char *n : {"tough_love", "hype_man", "chill_coach", "data_driven", "unfiltered"})
        out << QStringLiteral("qrc:/assets/images/personalities/%1.webp").arg(QLatin1String(n));
    return out;
}

QVariantList InlinePersonalitySelectorModel::opacitiesOf(const InlinePersonalitySelectorState &s) {
    QVariantList out;
    for (int i = 0; i < int(personalities().size()); ++i)
        out << (s.chosen >= 0 && s.chosen != i ? kDimmedOpacity : 1.0);
    return out;
}

QVariantList InlinePersonalitySelectorModel::portraitSources() const {
    QVariantList out;
    for (const QString &u : portraits()) out << QUrl(u);
    return out;
}

void InlinePersonalitySelectorModel::choose(int index) {
    if (state().chosen >= 0 || state().ageDialogOpen || index < 0 || index >= int(personalities().size())) return;
    const TrainerPersonality p = personalities()[size_t(index)];
    if (p == TrainerPersonality::unfiltered) {
        emit(InlinePersonalitySelectorState{.chosen = -1, .ageDialogOpen = true});
        return;
    }
    answer(p, false);
}

void InlinePersonalitySelectorModel::cancelAgeDialog() {
    if (!state().ageDialogOpen) return;
    emit(InlinePersonalitySelectorState{});
}

void InlinePersonalitySelectorModel::confirmAge() {
    if (!state().ageDialogOpen) return;
    answer(TrainerPersonality::unfiltered, true);
}

void InlinePersonalitySelectorModel::answer(TrainerPersonality p, bool ageConfirmed) {
    haptics_.mediumImpact();
    emit(InlinePersonalitySelectorState{.chosen = int(p), .ageDialogOpen = false});
    if (!onSelected_) return;
    onSelected_(AnswerValue::map({{QStringLiteral("ageConfirmed"), AnswerValue::flag(ageConfirmed)},
                                  {QStringLiteral("personality"), AnswerValue::of(p, QStringLiteral("TrainerPersonality"))}}));
}

}  // namespace korvella
