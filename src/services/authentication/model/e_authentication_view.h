#pragma once

#include <QString>

namespace korvella {

// Which form the authentication sheet opens on; fixed for the sheet's life.
enum class EAuthenticationView { login, signup };

inline QString toString(EAuthenticationView view) {
    return view == EAuthenticationView::signup ? QStringLiteral("signup") : QStringLiteral("login");
}

}  // namespace korvella
