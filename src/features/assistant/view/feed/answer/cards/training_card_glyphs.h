#pragma once

// The Material code points the training cards draw (briefing, exercise
// suggestions, training analysis, mood check-in).

namespace korvella::training_glyphs {

inline constexpr char32_t dumbbell = 0xEB43;       // fitness_center
inline constexpr char32_t couch = 0xE16B;          // weekend
inline constexpr char32_t calendarCheck = 0xE614;  // event_available
inline constexpr char32_t flame = 0xEF55;          // local_fire_department
inline constexpr char32_t cutlery = 0xE56C;        // restaurant
inline constexpr char32_t scales = 0xF039;         // monitor_weight
inline constexpr char32_t bullseye = 0xE8E1;       // track_changes
inline constexpr char32_t chartLine = 0xE6E1;      // show_chart
inline constexpr char32_t arrowUp = 0xE5D8;        // arrow_upward
inline constexpr char32_t arrowDown = 0xE5DB;      // arrow_downward
inline constexpr char32_t warning = 0xE002;        // warning
inline constexpr char32_t ruler = 0xE41C;          // straighten
inline constexpr char32_t camera = 0xE412;         // photo_camera
inline constexpr char32_t note = 0xE06F;           // note
inline constexpr char32_t bolt = 0xEA0B;           // bolt
inline constexpr char32_t forward = 0xE01F;        // fast_forward
inline constexpr char32_t trophy = 0xEA23;         // emoji_events
inline constexpr char32_t balance = 0xEAF6;        // balance
inline constexpr char32_t checkCircle = 0xE86C;    // check_circle
inline constexpr char32_t trendingUp = 0xE8E5;     // trending_up
inline constexpr char32_t arrowForward = 0xE5C8;   // arrow_forward
inline constexpr char32_t healing = 0xE3F3;        // healing
// The equipment groups.
inline constexpr char32_t band = 0xE260;           // linear_scale
inline constexpr char32_t cable = 0xEFE6;          // cable
inline constexpr char32_t machine = 0xF049;        // precision_manufacturing
inline constexpr char32_t kettlebell = 0xEB43;     // fitness_center (no own glyph)
inline constexpr char32_t bench = 0xE903;          // event_seat
inline constexpr char32_t cardio = 0xE566;         // directions_run
inline constexpr char32_t bodyweight = 0xE84E;     // accessibility
inline constexpr char32_t ball = 0xEA31;           // sports_volleyball
inline constexpr char32_t rack = 0xE8F3;           // view_week
inline constexpr char32_t bar = 0xF108;            // horizontal_rule
inline constexpr char32_t link = 0xE157;           // link

}  // namespace korvella::training_glyphs
