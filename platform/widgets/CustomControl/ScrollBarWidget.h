#pragma once
// The Qt scroll bar of a control window. A change of its range, page or position repaints it
// only when what it shows moves, and then only where the thumb stood and stands: on a long
// text the thumb stands still for many lines, and the bar is synced after every scroll and
// edit.
//
// It draws in the application's style through a proxy that clips the bar to its own
// rectangle: the pixels are the style's, but with a clip rectangle set the raster engine
// writes the style's lines straight into the image, where without one it hands a line's
// pixels to its thread pool as spans of one pixel each, at a cost far above the drawing. A
// fill of many rows goes to that pool too: a tall vertical bar is drawn in bands of rows.

#include <QRect>
#include <QScrollBar>

class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(Qt::Orientation orientation, QWidget* parent);

    // The part of the bar that the paint under way draws; the whole bar outside a paint.
    QRect Painted() const { return m_inPaint ? m_paintedRect : rect(); }

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the bar's picture depends on of its value: where the thumb stands and whether an
    // end is reached (an arrow may show disabled there).
    struct Shown {
        QRect Thumb;
        bool AtMinimum = false;
        bool AtMaximum = false;
        bool operator==(const Shown&) const = default;
    };
    Shown Now() const;

    static constexpr int ThumbMargin = 2;

    Shown m_painted;
    bool m_hasPainted = false;
    bool m_inPaint = false;
    QRect m_paintedRect;
};
