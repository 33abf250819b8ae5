#include "platform/widgets/MessageBox.h"

#include "platform/core/FromUtf8.h"
#include "platform/core/QtCodePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <utility>

namespace {

MessageBoxHook& CurrentHook()
{
    static MessageBoxHook hook;
    return hook;
}

std::vector<int> ButtonsOf(unsigned style)
{
    switch (style & 0xF) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        // OK, and any set we do not know: a box always has a way out.
        return {IDOK};
    }
}

MessageIcon IconOf(unsigned style)
{
    switch (style & 0xF0) {
    case MB_ICONHAND:
        return MessageIcon::Error;
    case MB_ICONQUESTION:
        return MessageIcon::Question;
    case MB_ICONEXCLAMATION:
        return MessageIcon::Warning;
    case MB_ICONINFORMATION:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}

// The answer of Escape or the close button: Cancel, else the only button, else 0 for a box
// that can only be closed by choosing a button (Yes No, Abort Retry Ignore).
int EscapeAnswer(const MessageBoxRequest& request)
{
    const auto& buttons = request.buttons;
    if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end())
        return IDCANCEL;
    return buttons.size() == 1 ? buttons.front() : 0;
}

QMessageBox::StandardButton StandardButtonOf(int id)
{
    switch (id) {
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDABORT:
        return QMessageBox::Abort;
    case IDRETRY:
        return QMessageBox::Retry;
    case IDIGNORE:
        return QMessageBox::Ignore;
    case IDYES:
        return QMessageBox::Yes;
    case IDNO:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon QtIconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box without Cancel and with more than one button cannot be closed: Escape does nothing
// and the close request is refused (Qt would otherwise pick No or Abort for it).
class MessageDialog : public QMessageBox {
public:
    MessageDialog(QWidget* parent, bool closable) : QMessageBox(parent), m_closable(closable)
    {
        if (!m_closable)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_closable && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (!m_closable) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_closable;
};

int ShowBox(const MessageBoxRequest& request)
{
    const int escapeAnswer = EscapeAnswer(request);
    // Held by a guard: the owner may go away while the box runs, taking the box with it.
    QPointer<MessageDialog> box = new MessageDialog(QApplication::activeWindow(), escapeAnswer != 0);
    box->setIcon(QtIconOf(request.icon));
    box->setWindowTitle(CodePage::ToUnicode(request.caption));
    // File names and document text are shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromUtf8(request.shownText));

    std::map<QAbstractButton*, int> answers;
    for (int id : request.buttons) {
        QPushButton* button = box->addButton(StandardButtonOf(id));
        answers[button] = id;
        if (id == request.defaultButton)
            box->setDefaultButton(button);
        if (id == escapeAnswer)
            box->setEscapeButton(button);
    }

    box->exec();

    // Without a button pressed (the box was destroyed under us) the answer is what
    // closing gives, or the default button where the box cannot be closed.
    int answer = escapeAnswer != 0 ? escapeAnswer : request.defaultButton;
    if (box) {
        const auto found = answers.find(box->clickedButton());
        if (found != answers.end())
            answer = found->second;
        delete box;
    }
    return answer;
}

int ShowOrHook(const MessageBoxRequest& request)
{
    // A copy: the hook may replace itself while it runs.
    const MessageBoxHook hook = CurrentHook();
    if (hook)
        return hook(request);
    return ShowBox(request);
}

}  // namespace

MessageBoxRequest DescribeMessageBox(std::string_view text, std::string_view caption, unsigned style)
{
    MessageBoxRequest request;
    request.text = std::string(text);
    request.caption = std::string(caption);
    request.shownText = CodePage::ToUnicode(text).toStdString();
    request.icon = IconOf(style);
    request.buttons = ButtonsOf(style);
    const std::size_t index = std::min<std::size_t>((style >> 8) & 0xF, request.buttons.size() - 1);
    request.defaultButton = request.buttons[index];
    return request;
}

int MessageBox(std::string_view text, std::string_view caption, unsigned style)
{
    return ShowOrHook(DescribeMessageBox(text, caption, style));
}

int MessageBoxUtf8(std::string_view text, std::string_view caption, unsigned style)
{
    MessageBoxRequest request = DescribeMessageBox(CodePage::FromUtf8(text), CodePage::FromUtf8(caption), style);
    request.shownText = std::string(text);
    return ShowOrHook(request);
}

void SetMessageBoxHook(MessageBoxHook hook)
{
    CurrentHook() = std::move(hook);
}
