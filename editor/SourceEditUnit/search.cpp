// The find and replace engine of the colouring control.

#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/TextsEqual.h"

bool TextsEqual(std::string_view a, std::string_view b, bool /*caseSensitive*/)
{
    return a == b;
}

void TSourceEdit::SetSearchOptions(TSearchOptions value)
{
    m_searchOptions = value;
}

bool TSourceEdit::FindNext(const std::string& /*pattern*/)
{
    return false;
}

void TSourceEdit::Replace(const std::string& /*pattern*/, const std::string& /*replacement*/,
                          bool /*all*/)
{
}
