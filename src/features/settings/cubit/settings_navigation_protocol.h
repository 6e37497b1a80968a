#pragma once

// What the settings pages ask of the router: whether a route has a page, a
// push of a route without arguments, the sign-up sheet, the modal sheets
// shown on the overlay navigator, above everything, and the return to the
// start after a log out or a deletion.

#include <QString>

#include <functional>
#include <memory>

namespace korvella {

class ModalSheetPresenterProtocol;

class SettingsNavigationProtocol {
public:
    virtual ~SettingsNavigationProtocol() = default;
    virtual bool hasPage(const QString &routeName) const = 0;
    // Pushes the route on the root router without waiting for it.
    virtual void push(const QString &routeName) = 0;
    // The sign-in sheet in its sign-up view.
    virtual void pushSignUp() = 0;
    // Closes the page's own route (the picker's sheet).
    virtual void pop() = 0;
    virtual std::shared_ptr<ModalSheetPresenterProtocol> sheets() const = 0;
    // Closes the settings page and puts home, at its first page, in place of
    // the root's top route. It holds the root navigator itself, so it may
    // run after the page has gone.
    virtual std::function<void()> returnToStartAction() const = 0;
};

}  // namespace korvella
