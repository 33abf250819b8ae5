#pragma once
// plovrant's About box: the product name and version, and two labels that act as links,
// one opening the mail client with the contact address, the other the web page in the
// browser. Made for one showing, modal.

#include "platform/core/Persistent.h"

#include <QDialog>

#include <string>

class QEvent;
class QFrame;
class QLabel;
class QPushButton;
class QShowEvent;

class TAboutBox : public QDialog, public TObject {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Components.
    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;  // "Product Name" until shown
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;    // the notice
    QLabel* Comments = nullptr;     // the author label: opens ContactAddress
    QLabel* Label1 = nullptr;       // the company label: opens WebAddress
    QPushButton* OKButton = nullptr;

    // What the labels open: the addresses of AboutAddresses.h, code-page bytes. A box
    // may be given others (tests give it empty ones).
    std::string ContactAddress;
    std::string WebAddress;

    void FormShow(TObject* Sender);
    void CommentsClick(TObject* Sender);
    void Label1Click(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    // The labels' clicks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPanel();
    QLabel* AddLinkLabel(const char* caption);
};
