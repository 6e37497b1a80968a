#include "ui/section_tabs_layout.h"

#include "core/extensions.h"

#include <algorithm>

namespace korvella {

void SectionTabsLayout::setTabCount(int count) {
    count = std::max(0, count);
    if (count == tabCount_) return;
    tabCount_ = count;
    Q_EMIT geometryChanged();
}

void SectionTabsLayout::setSelectedIndex(int index) {
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    Q_EMIT geometryChanged();
}

void SectionTabsLayout::setAvailableWidth(double width) {
    if (width == availableWidth_) return;
    availableWidth_ = width;
    Q_EMIT geometryChanged();
}

void SectionTabsLayout::setRightToLeft(bool rtl) {
    if (rtl == rightToLeft_) return;
    rightToLeft_ = rtl;
    Q_EMIT geometryChanged();
}

double SectionTabsLayout::sharedWidth() const {
    if (tabCount_ <= 0) return 0;
    return std::max(0.0, availableWidth_ - kGap * (tabCount_ - 1) - 2 * kSidePadding);
}

double SectionTabsLayout::tileWidth(int index) const {
    return sharedWidth() * (index == selectedIndex_ ? 0.6 : 0.2);
}

double SectionTabsLayout::tileX(int index) const {
    double x = 0;
    for (int i = 0; i < index; ++i) x += tileWidth(i) + kGap;
    if (!rightToLeft_) return x;
    double row = 0;
    for (int i = 0; i < tabCount_; ++i) row += tileWidth(i) + (i > 0 ? kGap : 0);
    return row - x - tileWidth(index);
}

QVariantList SectionTabsLayout::tileWidths() const {
    QVariantList out;
    for (int i = 0; i < tabCount_; ++i) out.append(tileWidth(i));
    return out;
}

QVariantList SectionTabsLayout::tileXs() const {
    QVariantList out;
    for (int i = 0; i < tabCount_; ++i) out.append(tileX(i));
    return out;
}

QVariantList SectionTabsLayout::tileColors() const {
    QVariantList out;
    for (int i = 0; i < tabCount_; ++i) out.append(tileColor(i == selectedIndex_));
    return out;
}

QColor SectionTabsLayout::tileColor(bool selected) {
    return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), selected ? 0.3 : 0.2);
}

QVariantList SectionTabsLayout::animationCurve() { return {0.4, 0.0, 0.2, 1.0, 1.0, 1.0}; }

double SectionTabsLayout::titleOpacity(double v) const { return std::clamp((v - 0.7) / 0.3, 0.0, 1.0); }

}  // namespace korvella
