#pragma once
// A list box that can be given a horizontal scroll extent: it then scrolls sideways over
// that many pixels whatever its items' widths.

#include <QListWidget>

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    int HorizontalExtent() const { return m_horizontalExtent; }
    void SetHorizontalExtent(int pixels);

protected:
    void updateGeometries() override;

private:
    int m_horizontalExtent = 0;
};
