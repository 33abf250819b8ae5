#pragma once
// What the tests set in a memo that only a window or a running drag would set otherwise:
// the view's size in lines and columns, the cell size, the width-changing styles and the
// drag flag. The memo names this struct as its friend; nothing else reaches its data.

#include "editor/MemoComponentUnit.h"

struct MemoTestSeam {
    static void SetView(TMemoComponent& memo, int lines, int cols)
    {
        memo.m_visibleLines = lines;
        memo.m_visibleCols = cols;
    }
    static void SetCell(TMemoComponent& memo, int charWidth, int lineHeight)
    {
        memo.m_charWidth = charWidth;
        memo.m_lineHeight = lineHeight;
    }
    static void SetWidthChangingStyles(TMemoComponent& memo, TFontStyles styles)
    {
        memo.m_widthChangingStyles = styles;
    }
    static void SetDragMoving(TMemoComponent& memo, bool value) { memo.m_dragMoving = value; }
};
