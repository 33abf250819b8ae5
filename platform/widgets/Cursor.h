#pragma once
// The mouse cursors a window can show.

enum class TCursor { crDefault, crIBeam, crDrag };
