#pragma once
// The window of tessick: one tab per extension of extention.txt, the current tab's
// keywords one per line, and a button that stores them as that extension's section of
// reservedword.txt. Both files live in the program's folder (GetExeDir).
//
// reservedword.txt: one section per extension, named exactly as the tab (".cpp"), with
// "count" = n and the keys "0" .. n-1 holding the keywords in order. Keys beyond count
// from a longer list stay in the file and are never read.

#include "platform/core/Persistent.h"

#include <QWidget>

// The program's title: the window's caption, the application's title and the caption of
// the program's own boxes.
inline constexpr char TessickTitle[] = "Tarnveld";

class QPushButton;
class QShowEvent;
class TMemo;
class TTabControl;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TTabControl* tc1;
    TMemo* Memo1;
    QWidget* Panel1;
    QPushButton* Button1;

    // OnShow: one tab per extension, then the first tab's list.
    void FormShow(TObject* Sender);
    // The current tab's list into the memo; edits not saved are dropped.
    void tc1Change(TObject* Sender);
    // "保存": the memo's lines as the current tab's section. A line holding a character
    // the code page cannot store is refused with a message naming it and quoting the line
    // as typed, before the file is touched; the file is replaced in one step, so a reader
    // sees the old list or the new.
    void Button1Click(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
};
