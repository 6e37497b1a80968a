#pragma once

// Where the rank carousel draws the page it calls centred, for the tests
// that draw it.

#include "features/assistant/view/feed/input/custom/post_onboarding_gym_rank_model.h"
#include "support/view_harness.h"

#include <QQuickItem>

#include <cmath>

namespace korvella::test {

// How far the page nearest the carousel's `position` stands from the middle
// of the carousel, beyond where the position puts it, in pages: 0 when the
// page drawn in the middle is the one the model sees there. 99 without the
// carousel or its page.
inline double rankCentringError(QQuickItem *carousel, double position) {
    const int a = int(std::lround(position));
    QQuickItem *page = carousel ? ViewHarness::findIn(carousel, QStringLiteral("rankPage%1").arg(a)) : nullptr;
    if (!page || carousel->width() <= 0) return 99;
    const QPointF centre = page->mapToItem(carousel, QPointF(page->width() / 2, page->height() / 2));
    const double pageWidth = carousel->width() * PostOnboardingGymRankModel::pageFraction();
    return (centre.x() - carousel->width() / 2) / pageWidth - (a - position);
}

}  // namespace korvella::test
