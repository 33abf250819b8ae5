#pragma once
// The main window with documents opened from files, and their find and replace dialogs
// driven as a user drives them: typing into the boxes, clicking, Enter and Esc.

#include "DocumentsFixture.h"

#include "app/daohangtest.h"
#include "platform/core/QtCodePage.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

class FindDialogFixture : public DocumentsFixture {
protected:
    FindDialogFixture()
    {
        SearchText.clear();
        ReplaceText.clear();
        Open();
    }
    ~FindDialogFixture() override
    {
        SearchText.clear();
        ReplaceText.clear();
    }

    // A file of the program folder holding Bytes, opened: the active document.
    TMDIChild* OpenText(const std::string& name, const std::string& bytes)
    {
        OpenFiles({File(name, bytes)});
        return Active();
    }

    // "查找当前" and "替换当前" of the processing menu; the active document's dialog.
    Tfrmdaohangtest* FindCommand()
    {
        m_form->findcurrent->trigger();
        return DialogOf(Active());
    }
    Tfrmdaohangtest* ReplaceCommand()
    {
        m_form->replacecurrent->trigger();
        return DialogOf(Active());
    }

    static Tfrmdaohangtest* DialogOf(const TMDIChild* child)
    {
        if (!child || child->lstdaohang.empty())
            return nullptr;
        return qobject_cast<Tfrmdaohangtest*>(child->lstdaohang.front().Dialog.data());
    }

    // Edit's text typed over: what no key names arrives as a key event's text, as from an
    // input method.
    static void TypeInto(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const char32_t c : text.toUcs4()) {
            if (c >= 0x20 && c < 0x7F) {
                QTest::keyClick(edit, static_cast<char>(c));
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
                QApplication::sendEvent(edit, &press);
            }
        }
    }
    static void TypeInto(QLineEdit* edit, const char* utf8) { TypeInto(edit, QString::fromUtf8(utf8)); }

    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A check box clicked on its box.
    static void Click(QCheckBox* box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }

    // The coloured page's selection: where it starts (0-based) and its text.
    struct Selection {
        int start;
        std::string text;
        friend bool operator==(const Selection&, const Selection&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Selection& s)
        {
            return out << s.start << " \"" << s.text << "\"";
        }
    };
    static Selection SelectionOf(const TMDIChild* child)
    {
        const TSourceEdit& edit = *child->Memohun;
        const int start = edit.SelStart();
        return {start, edit.Text().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(edit.SelLength()))};
    }
    static const std::string& TextOf(const TMDIChild* child) { return child->Memohun->Text(); }

    // Lets the windows closed so far be freed.
    static void FreeClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
