#pragma once

// The icon-font glyphs of the body screens (Font Awesome 6, solid unless
// noted).

namespace korvella::body_icons {
inline constexpr char32_t weightScale = 0xF496;
inline constexpr char32_t ruler = 0xF545;
inline constexpr char32_t rulerCombined = 0xF546;
inline constexpr char32_t camera = 0xF030;
inline constexpr char32_t dumbbell = 0xF44B;
inline constexpr char32_t infinity = 0xF534;
inline constexpr char32_t plus = 0xF067;
inline constexpr char32_t sliders = 0xF1DE;
inline constexpr char32_t chevronLeft = 0xF053;
inline constexpr char32_t chevronRight = 0xF054;
inline constexpr char32_t chevronUp = 0xF077;
inline constexpr char32_t chevronDown = 0xF078;
inline constexpr char32_t arrowUp = 0xF062;
inline constexpr char32_t arrowDown = 0xF063;
inline constexpr char32_t fire = 0xF06D;
inline constexpr char32_t flag = 0xF024;   // solid and regular (outlined)
inline constexpr char32_t circleInfo = 0xF05A;
inline constexpr char32_t check = 0xF00C;
inline constexpr char32_t trendUp = 0xE098;
inline constexpr char32_t trendDown = 0xE097;
inline constexpr char32_t rightLeft = 0xF362;
inline constexpr char32_t shareNodes = 0xF1E0;
inline constexpr char32_t clock = 0xF017;  // regular

// Every solid glyph the body screens draw.
inline constexpr char32_t solid[] = {weightScale, ruler, rulerCombined, camera, dumbbell, infinity, plus, sliders,
                                     chevronLeft, chevronRight, chevronUp, chevronDown, arrowUp, arrowDown, fire,
                                     flag, circleInfo, check, trendUp, trendDown, rightLeft, shareNodes};
// Those drawn in the regular style.
inline constexpr char32_t regular[] = {flag, clock};
}  // namespace korvella::body_icons
