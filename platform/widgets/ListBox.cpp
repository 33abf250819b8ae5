#include "platform/widgets/ListBox.h"

#include <algorithm>

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {}

void TListBox::SetHorizontalExtent(int pixels)
{
    pixels = std::max(pixels, 0);
    if (pixels == m_horizontalExtent)
        return;
    m_horizontalExtent = pixels;
    // The extent counts pixels, so the bar must too; without one Qt's own mode comes back.
    if (pixels > 0)
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    else
        resetHorizontalScrollMode();
    // Lays the items out afresh, which sizes the contents from the items alone and then
    // comes through updateGeometries.
    doItemsLayout();
}

void TListBox::updateGeometries()
{
    // The contents are widened rather than the bar's range: Qt sets the range, and shows or
    // hides the bar, from the contents' size, and would undo a range set behind its back.
    const QSize contents = contentsSize();
    if (m_horizontalExtent > contents.width())
        resizeContents(m_horizontalExtent, contents.height());
    QListWidget::updateGeometries();
}
