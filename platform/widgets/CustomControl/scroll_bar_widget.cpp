#include "platform/widgets/CustomControl/ScrollBarWidget.h"

#include <QStyle>
#include <QStyleOptionSlider>

void ScrollBarWidget::sliderChange(SliderChange change)
{
    if (m_hasPainted && Now() == m_painted)
        return;
    QScrollBar::sliderChange(change);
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
