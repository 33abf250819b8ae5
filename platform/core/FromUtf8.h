#pragma once
// The texts written in the sources, UTF-8, in the code page. Needs no Qt to call, so code
// free of Qt can word its messages.

#include <string>
#include <string_view>

namespace CodePage {

// A character GBK cannot hold becomes '?', as in FromUnicode (QtCodePage.h).
std::string FromUtf8(std::string_view utf8);

}  // namespace CodePage
