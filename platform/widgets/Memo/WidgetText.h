#pragma once
// The memo's text as the widget holds it: one '\n' between lines, whatever break the
// bytes or the pasted text carried.

#include <QString>
#include <string_view>

namespace MemoText {

// Code-page bytes to widget text; CR LF, a lone CR and a lone LF each end a line.
QString FromBytes(std::string_view bytes);
// Unicode text to widget text; CR LF, CR, LF and the Unicode line and paragraph
// separators each end a line.
QString Normalized(QString text);

}  // namespace MemoText
