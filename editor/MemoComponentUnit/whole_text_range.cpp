/*
 * The end offset follows the memo's text length, or is 0 without a memo.
 */
#include "editor/MemoComponentUnit/WholeTextRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"

int TWholeTextRange::GetREnd() const
{
    return Memo() ? Memo()->TextLength() : 0;
}
