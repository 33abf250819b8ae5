// Message boxes as ShowMsg shows them: the toolkit's standard buttons in Chinese, and a
// title bar with no minimise or maximise button.

#include "common/Unitpub1.h"

#include "platform/widgets/MessageBox.h"
#include "platform/widgets/ToolkitTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs Action on the box once it shows, from inside its own loop, then clicks its first
// button, so that ShowMsg returns whatever Action found.
void WhenBoxShows(std::function<void(QMessageBox*)> action, int triesLeft = 500)
{
    QTimer::singleShot(10, [action = std::move(action), triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            action(box);
            box->buttons().front()->click();
        } else if (triesLeft > 0) {
            WhenBoxShows(action, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no message box showed";
        }
    });
}

// The buttons' texts without their mnemonic ("是(&Y)" is "是"), sorted: the order on
// screen is the platform's.
QStringList ButtonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons()) {
        QString text = button->text();
        text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
        texts.push_back(text.trimmed());
    }
    texts.sort();
    return texts;
}

QStringList Texts(std::initializer_list<const char*> utf8)
{
    QStringList texts;
    for (const char* text : utf8)
        texts.push_back(QString::fromUtf8(text));
    texts.sort();
    return texts;
}

TEST(ShownBoxes, TheStandardButtonsReadInChineseWhateverTheLocale)
{
    const TToolkitTranslations translations;
    ASSERT_TRUE(translations.Installed());
    const struct {
        int kind;
        QStringList texts;
    } cases[] = {
        {0, Texts({"确定"})},
        {1, Texts({"是", "否"})},
        {6, Texts({"是", "否", "取消"})},
        {7, Texts({"中止", "重试", "忽略"})},
    };
    for (const auto& c : cases) {
        QStringList shown;
        WhenBoxShows([&](QMessageBox* box) { shown = ButtonTexts(box); });
        ShowMsg("x", "y", c.kind);
        EXPECT_EQ(shown, c.texts) << "kind " << c.kind << ": " << shown.join('/').toStdString();
    }
}

TEST(ShownBoxes, ABoxHasNoMinimiseOrMaximiseButtonAndKeepsItsSize)
{
    for (int kind : {0, 1, 6}) {
        Qt::WindowFlags flags;
        bool fixed = false;
        WhenBoxShows([&](QMessageBox* box) {
            flags = box->windowFlags();
            fixed = box->minimumSize() == box->maximumSize();
        });
        ShowMsg("x", "y", kind);
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << "kind " << kind;
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << "kind " << kind;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << "kind " << kind;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << "kind " << kind;
        EXPECT_TRUE(fixed) << "kind " << kind;
    }
}

}  // namespace
