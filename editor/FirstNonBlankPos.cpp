/*
 * Finds where a line's text begins after its TAB and space indentation.
 */
#include "editor/FirstNonBlankPos.h"

int FirstNonBlankPos(std::string_view s)
{
    const auto first = s.find_first_not_of("\t ");
    return first == std::string_view::npos ? static_cast<int>(s.size()) + 1 : static_cast<int>(first) + 1;
}
