#include "platform/widgets/CustomControl/ScrollBarWidget.h"

#include <QStyle>
#include <QStyleOptionSlider>

void ScrollBarWidget::sliderChange(SliderChange change)
{
    if (!m_hasPainted) {
        QScrollBar::sliderChange(change);
        return;
    }
    const Shown now = Now();
    if (now == m_painted)
        return;
    if (now.AtMinimum != m_painted.AtMinimum || now.AtMaximum != m_painted.AtMaximum) {
        QScrollBar::sliderChange(change);
        return;
    }
    // Only the thumb moved: the groove does not depend on where it stands, so only the
    // rectangle round the thumb's old and new places is drawn again. The margin takes in a
    // frame or shadow drawn round the thumb.
    const QMargins around(ThumbMargin, ThumbMargin, ThumbMargin, ThumbMargin);
    update(m_painted.Thumb.marginsAdded(around).united(now.Thumb.marginsAdded(around)));
}

void ScrollBarWidget::paintEvent(QPaintEvent* event)
{
    m_painted = Now();
    m_hasPainted = true;
    QScrollBar::paintEvent(event);
}

ScrollBarWidget::Shown ScrollBarWidget::Now() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    Shown shown;
    shown.Thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    shown.AtMinimum = value() == minimum();
    shown.AtMaximum = value() == maximum();
    return shown;
}
