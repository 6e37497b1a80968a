#pragma once

#include "shell/state/app_state.h"

#include "core/change_notifier.h"
#include "core/cubit.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class ExerciseServiceProtocol;
class UserServiceProtocol;

// Holds the app's language, unit system and text direction, following the
// signed-in user's account details.
class AppCubit : public Cubit<AppState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created once by the app root")
    // "pt_BR", "en"
    KORVELLA_STATE_PROPERTY(QString, localeName, s.locale.toString())
    KORVELLA_STATE_PROPERTY(bool, rightToLeft, s.textDirection == Qt::RightToLeft)
    KORVELLA_STATE_PROPERTY(bool, imperialUnits, s.unitSystem == UnitSystem::imperial)

public:
    // `exercises` (may be null) loads the catalogue of a newly chosen language.
    explicit AppCubit(UserServiceProtocol &userService, ExerciseServiceProtocol *exercises = nullptr,
                      QObject *parent = nullptr);
    ~AppCubit() override;

    // Derives the direction from the state's locale and emits it.
    void setTextDirection();

    // The locale of the user's language text: absent gives the platform's
    // locale; "pt-BR" (or "pt_BR") gives language pt with country BR,
    // "zh-Hant" language zh with script Hant; any other text is the language
    // alone.
    static AppLocale localeFromLanguage(const std::optional<QString> &language);
    // Right-to-left for ar, fa, he, ps and ur, deprecated codes read as their
    // current ones ("iw" counts as he).
    static Qt::LayoutDirection directionOf(const AppLocale &locale);

protected:
    void onClose() override;

private:
    void onUserServiceChanged();
    AppLocale userLocale() const;
    UnitSystem userUnitSystem() const;

    UserServiceProtocol &userService_;
    ExerciseServiceProtocol *exercises_;
    QMetaObject::Connection listener_;
};

}  // namespace korvella
