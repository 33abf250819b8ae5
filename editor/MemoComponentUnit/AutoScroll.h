#pragma once
// The timer that scrolls the view while a mouse selection or a drag runs and the pointer
// is held outside the client area.

constexpr unsigned AutoScrollTimer = 1;
constexpr int AutoScrollPeriod = 50;
// One line or column per started AutoScrollStep pixels outside, at every tick.
constexpr int AutoScrollStep = 10;
