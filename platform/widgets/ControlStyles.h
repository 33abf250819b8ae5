#pragma once
// Settings that several controls share, as the forms store them.

// Which scroll bars a control shows.
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A control's border: none, or a single one (sunken with the 3-D look).
enum class TBorderStyle { bsNone, bsSingle };
