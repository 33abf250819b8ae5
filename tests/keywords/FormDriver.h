#pragma once
// tessick's window driven as a user drives it: tabs clicked, the memo typed over, 保存
// pressed. The program folder is the caller's to set.

#include "keywords/Unit1.h"

#include "platform/widgets/Memo.h"
#include "platform/widgets/TabControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

struct FormDriver {
    // A shown window, as the program makes it; its OnShow has run.
    static std::unique_ptr<TForm1> Open()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        return form;
    }

    static std::vector<std::string> MemoLines(const TForm1& form)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < form.Memo1->Lines()->Count(); ++i)
            lines.push_back(form.Memo1->Lines()->Strings(i));
        return lines;
    }

    static std::vector<std::string> TabNames(const TForm1& form)
    {
        std::vector<std::string> names;
        for (int i = 0; i < form.tc1->Tabs()->Count(); ++i)
            names.push_back(form.tc1->Tabs()->Strings(i));
        return names;
    }

    static void ClickTab(TForm1& form, int index)
    {
        QTest::mouseClick(form.tc1, Qt::LeftButton, {}, form.tc1->tabRect(index).center());
    }

    static void ClickSave(TForm1& form)
    {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }

    // The memo's text replaced as a user would: everything selected, then typed over.
    static void TypeOver(TForm1& form, const QString& text)
    {
        form.Memo1->setFocus();
        form.Memo1->selectAll();
        QTest::keyClick(form.Memo1, Qt::Key_Delete);
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(form.Memo1, Qt::Key_Return);
            for (QChar c : lines[i]) {
                if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
                    QTest::keyClick(form.Memo1, static_cast<char>(c.unicode()));
                } else {
                    // What no key names arrives as the text of a key event, as from an input method.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(form.Memo1, &press);
                }
            }
        }
    }

};

// "已经保存，请手动去检查" and "谢谢" in the code page.
inline const std::string SavedNotice = "\xD2\xD1\xBE\xAD\xB1\xA3\xB4\xE6\xA3\xAC\xC7\xEB\xCA\xD6\xB6\xAF\xC8\xA5\xBC\xEC\xB2\xE9";
inline const std::string SavedCaption = "\xD0\xBB\xD0\xBB";
