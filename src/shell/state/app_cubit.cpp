#include "shell/state/app_cubit.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "core/async.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "core/locale_helpers.h"

#include <QStringList>

namespace korvella {

namespace {
// The exercise catalogue's locale text: language and country, or language
// and script for a locale that names a script and no country ("zh_Hant").
QString exerciseLocaleText(const AppLocale &locale) {
    if (locale.countryCode.isEmpty() && !locale.scriptCode.isEmpty())
        return locale.languageCode + u'_' + locale.scriptCode;
    return locale.toString();
}
}  // namespace

AppLocale AppCubit::localeFromLanguage(const std::optional<QString> &language) {
    if (!language) return getLocaleFromPlatform();
    // Settings store tags ("pt-BR", "zh-Hant"), older documents locale texts
    // ("pt_BR"): both split into language and country, except that a script
    // in the second place ("Hans", "Hant") stays a script.
    const QChar separator = language->contains(u'-') ? u'-' : u'_';
    if (language->contains(separator)) {
        const QStringList parts = language->split(separator);
        AppLocale locale;
        locale.languageCode = parts.at(0);
        const QString &second = parts.at(1);
        const bool script = second.size() == 4 && second.at(0).isUpper();
        (script ? locale.scriptCode : locale.countryCode) = second;
        return locale;
    }
    AppLocale locale;
    locale.languageCode = *language;
    return locale;
}

Qt::LayoutDirection AppCubit::directionOf(const AppLocale &locale) {
    static const QStringList rightToLeft{QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he"),
                                         QStringLiteral("ps"), QStringLiteral("ur")};
    return rightToLeft.contains(canonicalLanguageCode(locale.languageCode)) ? Qt::RightToLeft : Qt::LeftToRight;
}

AppCubit::AppCubit(UserServiceProtocol &userService, ExerciseServiceProtocol *exercises, QObject *parent)
    : Cubit(AppState{}, parent), userService_(userService), exercises_(exercises) {
    safeEmit(AppState{userLocale(), userUnitSystem(), Qt::LeftToRight});
    listener_ = connect(&userService_, &UserServiceProtocol::changed, this, [this] { onUserServiceChanged(); },
                        Qt::DirectConnection);
    setTextDirection();
}

AppCubit::~AppCubit() { onClose(); }

void AppCubit::onClose() {
    disconnect(listener_);
}

AppLocale AppCubit::userLocale() const {
    const auto user = userService_.currentUser();
    return localeFromLanguage(user && user->accountDetails ? user->accountDetails->language : std::nullopt);
}

UnitSystem AppCubit::userUnitSystem() const {
    const auto user = userService_.currentUser();
    return user ? user->unitSystem() : UnitSystem::metric;
}

void AppCubit::setTextDirection() { emit(state().copyWith(std::nullopt, std::nullopt, directionOf(state().locale))); }

void AppCubit::onUserServiceChanged() {
    const AppLocale locale = userLocale();
    const UnitSystem unitSystem = userUnitSystem();
    KorvellaLogger::log(QStringLiteral("Unit system: ") + describe(unitSystem));
    if (locale == state().locale && unitSystem == state().unitSystem) return;
    if (!(locale == state().locale) && exercises_) runDetached(exercises_->loadExerciseData(exerciseLocaleText(locale)));
    emit(AppState{locale, unitSystem, directionOf(locale)});
}

}  // namespace korvella
