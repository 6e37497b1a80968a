#include "features/settings/cubit/coach_personality_picker_model.h"

#include "core/korvella_logger.h"
#include "domain/enums.h"
#include "domain/user/korvella_user.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "l10n/translations.h"
#include "l10n/translations_changes.h"
#include "platform/apple/haptics.h"
#include "services/user/user_service.h"

#include <QVariantMap>

namespace korvella {

namespace {
const char *portraitName(TrainerPersonality p) {
    switch (p) {
    case TrainerPersonality::toughLove: return "tough_love";
    case TrainerPersonality::hypeMan: return "hype_man";
    case TrainerPersonality::chillCoach: return "chill_coach";
    case TrainerPersonality::dataDriven: return "data_driven";
    case TrainerPersonality::unfiltered: return "unfiltered";
    }
    return "data_driven";
}
}  // namespace

CoachPersonalityPickerModel::CoachPersonalityPickerModel(Services services, QObject *parent)
    : QObject(parent), services_(std::move(services)) {
    const auto user = services_.users.currentUser();
    if (user && user->accountDetails) selected_ = user->accountDetails->trainerPersonality;
    connect(&translationsChanges(), &TranslationsChanges::changed, this, [this] {
        Q_EMIT textsChanged();
        Q_EMIT cardsChanged();
    });
}

bool CoachPersonalityPickerModel::ageVerified() const {
    const auto user = services_.users.currentUser();
    return user && user->accountDetails && user->accountDetails->ageVerifiedFor17Plus;
}

QString CoachPersonalityPickerModel::title() const { return Translations().choose_your_coach(); }
QString CoachPersonalityPickerModel::ageTitle() const { return Translations().age_verification_title(); }
QString CoachPersonalityPickerModel::ageMessage() const { return Translations().age_verification_message(); }
QString CoachPersonalityPickerModel::cancelText() const { return Translations().cancel(); }
QString CoachPersonalityPickerModel::confirmText() const { return Translations().confirm(); }

QVariantList CoachPersonalityPickerModel::cards() const {
    QVariantList list;
    const bool verified = ageVerified();
    for (TrainerPersonality p : EnumTraits<TrainerPersonality>::values) {
        list.append(QVariantMap{
            {QStringLiteral("name"), TrainerPersonalityExtension::displayName(p)},
            {QStringLiteral("quote"), QLatin1Char('"') + TrainerPersonalityExtension::sampleQuote(p) + QLatin1Char('"')},
            {QStringLiteral("portrait"),
             QStringLiteral("qrc:/assets/images/personalities/%1.webp").arg(QLatin1String(portraitName(p)))},
            {QStringLiteral("chosen"), p == selected_},
            {QStringLiteral("locked"), p == TrainerPersonality::unfiltered && !verified},
        });
    }
    return list;
}

void CoachPersonalityPickerModel::setAskingAge(bool asking) {
    if (askingAge_ == asking) return;
    askingAge_ = asking;
    Q_EMIT askingAgeChanged();
}

void CoachPersonalityPickerModel::select(int index) {
    const auto &values = EnumTraits<TrainerPersonality>::values;
    if (index < 0 || index >= int(values.size()) || askingAge_) return;
    const TrainerPersonality p = values[size_t(index)];
    if (p == TrainerPersonality::unfiltered && !ageVerified()) {
        setAskingAge(true);
        return;
    }
    applyPersonality(p);
}

void CoachPersonalityPickerModel::cancelAge() { setAskingAge(false); }

void CoachPersonalityPickerModel::pop() {
    if (services_.close) services_.close();
}

void CoachPersonalityPickerModel::confirmAge() {
    if (!askingAge_) return;
    setAskingAge(false);
    const auto user = services_.users.currentUser();
    if (user && user->accountDetails) user->accountDetails->ageVerifiedFor17Plus = true;
    applyPersonality(TrainerPersonality::unfiltered);
}

void CoachPersonalityPickerModel::applyPersonality(TrainerPersonality p) {
    services_.haptics.mediumImpact();
    selected_ = p;
    Q_EMIT cardsChanged();
    const auto user = services_.users.currentUser();
    if (user && user->accountDetails) user->accountDetails->trainerPersonality = p;
    services_.users.saveUserInDatabase();
    services_.users.notifyListeners();
    try {
        if (services_.coach) services_.coach->invalidateGeminiService();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[CoachPersonalityPickerModel.applyPersonality] the coach could not be told: ") +
                                describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    if (services_.close) services_.close();
}

}  // namespace korvella
