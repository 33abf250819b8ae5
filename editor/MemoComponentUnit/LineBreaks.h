#pragma once
// How inserted text is made fit for the store.

#include <string>

// Every line break becomes CR LF: a CR LF pair stays, every other CR and every other LF
// becomes CR LF. A CR or LF is always a line break, also after a lead byte of the code
// page, so a line ending in an odd high byte keeps its break.
std::string NormalizeLineBreaks(const std::string& s);
