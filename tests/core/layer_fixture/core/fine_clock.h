#pragma once
// Fixture of the layer check: core's own process-wide clock, not the platform's.
class Clock {};
Clock &appClock();
