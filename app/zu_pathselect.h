#pragma once
// An empty form, made at start-up and never shown.

#include <QWidget>

class Tfrmselpath : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmselpath(QWidget* parent = nullptr) : QWidget(parent)
    {
        setWindowTitle(QStringLiteral("frmselpath"));
    }
};
