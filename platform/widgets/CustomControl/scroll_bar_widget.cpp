#include "platform/widgets/CustomControl/ScrollBarWidget.h"

#include "platform/core/ValueScope.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTransform>

#include <algorithm>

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
        if (Banded(*option, *painter))
            DrawInBands(option, painter, widget);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }

private:
    // Rows of a band: the engine keeps a fill of fewer than 96 rows on this thread.
    static constexpr int BandRows = 90;

    static bool Banded(const QStyleOptionComplex& option, const QPainter& painter)
    {
        return !(option.state & State_Horizontal) && option.rect.height() > BandRows &&
               painter.device() && painter.device()->devicePixelRatioF() == 1.0 &&
               painter.worldTransform().type() <= QTransform::TxTranslate;
    }

    // A long bar is drawn a band of rows at a time into an image of the band, each band the
    // whole bar clipped to it, and the bands are copied into place: the engine gets no fill
    // or line of more rows than a band.
    // Bands outside the part being painted are skipped.
    void DrawInBands(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
    {
        const QRect r = option->rect;
        const auto* bar = dynamic_cast<const ScrollBarWidget*>(widget);
        const QRect painted = bar ? bar->Painted() : r;
        QImage band(r.width(), BandRows, QImage::Format_ARGB32_Premultiplied);
        for (int top = r.top(); top <= r.bottom(); top += BandRows) {
            const int rows = std::min(BandRows, r.bottom() + 1 - top);
            if (!painted.intersects(QRect(r.left(), top, r.width(), rows)))
                continue;
            band.fill(Qt::transparent);
            {
                QPainter bandPainter(&band);
                bandPainter.setRenderHints(painter->renderHints());
                bandPainter.setFont(painter->font());
                bandPainter.setPen(painter->pen());
                bandPainter.setBrush(painter->brush());
                bandPainter.setClipRect(QRect(0, 0, r.width(), rows));
                bandPainter.translate(-r.left(), -top);
                QProxyStyle::drawComplexControl(CC_ScrollBar, option, &bandPainter, widget);
            }
            painter->drawImage(QPoint(r.left(), top), band, QRect(0, 0, r.width(), rows));
        }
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
    m_paintedRect = event->rect();
    const ValueScope painting(m_inPaint, true);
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
