#pragma once

// The app-wide progress overlay as the code below the frame uses it: shown
// with a style and a text, dismissed again.

#include <QtCore/QString>

namespace korvella {

enum class ProgressOverlayStyle { loading, success, failure, toast };

class ProgressOverlayProtocol {
public:
    virtual ~ProgressOverlayProtocol() = default;
    virtual void show(ProgressOverlayStyle style, const QString &text) = 0;
    virtual void dismiss() = 0;
};

}  // namespace korvella
