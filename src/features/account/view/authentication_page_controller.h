#pragma once

// The sign-in and sign-up sheet around its state holder: everything the
// sheet decides (its entrance, its size and drag-to-close, its title, the
// delete-data button, and how it reacts to each new state of the holder) as
// pure functions, and the roads it starts (success, forgot-password, the
// deletion of a guest's data).

#include "features/account/cubit/authentication_cubit.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class CoachPresenceProtocol;
class Haptics;
class ProgressOverlayProtocol;

// What the sheet does to the world around it.
struct AuthenticationPageActions {
    // Pops the sheet's own route with the value (invalid: no result).
    std::function<void(QVariant)> popSheet = nullptr;
    // Whether the sheet's own route is still the top one: after a pop, it
    // is when the sheet took the place of the page under it (the guest's
    // sign-up over everything) and has nothing to go back to.
    std::function<bool()> sheetStillOnTop = nullptr;
    // Opens the password-reset sheet with the address.
    std::function<void(QString)> pushForgotPassword = nullptr;
    // Replaces the root router's current route with the home page (first
    // page), or with the landing page.
    std::function<void()> replaceRootWithHome = nullptr;
    std::function<void()> replaceRootWithLanding = nullptr;
    // Asks for access to the health store; the answer does not matter here.
    std::function<QCoro::Task<bool>()> authorizeHealthKit = nullptr;
    std::shared_ptr<AdaptiveDialogPresenterProtocol> dialogs = nullptr;
    ProgressOverlayProtocol *overlay = nullptr;
    std::shared_ptr<CoachPresenceProtocol> coach = nullptr;
    Haptics *haptics = nullptr;  // required
};

struct AuthenticationPageOptions {
    std::optional<QString> customTitle = std::nullopt;
    bool preventDismiss = false;
};

// How the sheet answers a change of its holder's state.
struct SheetReaction {
    enum class Kind { none, loading, toast, dismiss, success };
    Kind kind = Kind::none;
    QString text;  // the loading or toast text
    friend bool operator==(const SheetReaction &, const SheetReaction &) = default;
};

// The sheet's size and entrance, given what the preferences hold.
struct SheetLayout {
    double entranceStart = 0;  // the slide's start offset, in sheet heights
    double initialExtent = 0.85;
    double minExtent = 0.65;
    bool showsDeleteButton = false;
    friend bool operator==(const SheetLayout &, const SheetLayout &) = default;
};

class AuthenticationPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the sign-in sheet's page builder")
    Q_PROPERTY(korvella::AuthenticationCubit *cubit READ cubit CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString submitLabel READ submitLabel CONSTANT)
    // The password field's autofill hint: "password" or "newPassword".
    Q_PROPERTY(QString passwordAutofillHint READ passwordAutofillHint CONSTANT)
    Q_PROPERTY(double entranceStart READ entranceStart CONSTANT)
    Q_PROPERTY(int entranceDelay READ entranceDelay CONSTANT)
    Q_PROPERTY(int entranceDuration READ entranceDuration CONSTANT)
    Q_PROPERTY(double initialExtent READ initialExtent CONSTANT)
    Q_PROPERTY(double minExtent READ minExtent CONSTANT)
    Q_PROPERTY(bool showsDeleteButton READ showsDeleteButton CONSTANT)
    Q_PROPERTY(double characterRoom READ characterRoom CONSTANT)
    // The marks before the texts of the Apple and the Google button.
    Q_PROPERTY(korvella::IconGlyph appleMark READ appleMark CONSTANT)
    Q_PROPERTY(korvella::IconGlyph googleMark READ googleMark CONSTANT)
    // False once the holder is closed (the Google button).
    Q_PROPERTY(bool providerButtonsEnabled READ providerButtonsEnabled NOTIFY providerButtonsEnabledChanged)
    // The same for the Apple button, which is also off where Apple sign-in
    // does not exist.
    Q_PROPERTY(bool appleButtonEnabled READ appleButtonEnabled NOTIFY providerButtonsEnabledChanged)
public:
    static constexpr int kEntranceDelayMs = 1000;
    static constexpr int kEntranceDurationMs = 1500;
    // The closed coach's character stands at the bottom centre of this page
    // (20 above the edge, 70 across, in width-scaled units): the sheet's
    // scrolling content ends this far above the bottom, so no row of it
    // lies under the character.
    static constexpr double kCharacterRoom = 20 + 70 + 10;

    // Takes the holder (it is released when the sheet goes). `localUserId`
    // is what "UnauthenticatedUserId" holds as the sheet builds.
    AuthenticationPageController(AuthenticationCubit *cubit, AuthenticationPageOptions options,
                                 std::optional<QString> localUserId, AuthenticationPageActions actions,
                                 QObject *parent = nullptr);
    ~AuthenticationPageController() override;

    static IconGlyph appleMark() { return IconFonts::icon(IconStyle::brands, icons::apple, 22); }
    static IconGlyph googleMark() { return IconFonts::icon(IconStyle::brands, icons::google, 20); }

    // --- The sheet's rules ---
    static SheetLayout layoutFor(bool localIdStored, bool preventDismiss);
    static bool dragCloses(bool preventDismiss, bool localIdStored, double extent, double minExtent);
    static QString titleFor(const std::optional<QString> &customTitle, EAuthenticationView view);
    static SheetReaction reactionTo(const AuthenticationState &before, const AuthenticationState &after);
    // The address the password-reset sheet starts with.
    static QString forgotPasswordAddress(const AuthenticationState &state);

    AuthenticationCubit *cubit() const { return cubit_; }
    QString title() const;
    QString submitLabel() const;
    QString passwordAutofillHint() const;
    double entranceStart() const { return layout_.entranceStart; }
    int entranceDelay() const { return kEntranceDelayMs; }
    int entranceDuration() const { return kEntranceDurationMs; }
    double initialExtent() const { return layout_.initialExtent; }
    double minExtent() const { return layout_.minExtent; }
    bool showsDeleteButton() const { return layout_.showsDeleteButton; }
    double characterRoom() const { return kCharacterRoom; }
    bool providerButtonsEnabled() const { return cubit_ && !cubit_->isClosed(); }
    bool appleButtonEnabled() const { return providerButtonsEnabled() && cubit_->offersAppleSignIn(); }

    // The sheet was dragged to its minimum size: pops it when the rules allow.
    Q_INVOKABLE void pop();
    Q_INVOKABLE void forgotPassword();
    // The delete-data button: the dialog, then the deletion.
    Q_INVOKABLE void deleteData();

    // The sheet has gone: the holder is released, this object deleted.
    void sheetClosed();

Q_SIGNALS:
    void providerButtonsEnabledChanged();
    // Asks the view to take the keyboard focus off the fields.
    void focusRemoved();

private:
    void follow(const AuthenticationState &next);

    QPointer<AuthenticationCubit> cubit_;
    AuthenticationPageOptions options_;
    bool localIdStored_ = false;
    SheetLayout layout_;
    AuthenticationPageActions actions_;
    AuthenticationState last_;
};

}  // namespace korvella
