#include "platform/widgets/CustomControl/ScrollBarWidget.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace {

class ClippedBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->save();
        painter->setClipRect(option->rect, Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }
};

// One for all bars, a second instance of the application's style under the proxy (a proxy
// owns its base style, and the application's own is not ours to give). None when that style
// cannot be made by its name: the bar then draws in the application's style unclipped.
QStyle* BarStyle()
{
    static QPointer<QStyle> shared;
    if (!shared) {
        if (QStyle* base = QStyleFactory::create(QApplication::style()->name())) {
            shared = new ClippedBarStyle(base);
            shared->setParent(qApp);
        }
    }
    return shared;
}

}  // namespace

ScrollBarWidget::ScrollBarWidget(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    if (QStyle* style = BarStyle())
        setStyle(style);
}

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
