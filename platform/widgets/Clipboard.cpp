/*
 * Converts text between the code page and the system clipboard's Unicode. When no GUI application
 * exists, it keeps the text in a string for the whole process.
 */
#include "platform/widgets/Clipboard.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/Unstorable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// The clipboard of a process without a GUI application.
std::string& ProcessText()
{
    static std::string text;
    return text;
}

}  // namespace

std::string TClipboard::AsText() const
{
    if (!qGuiApp)
        return ProcessText();
    return CodePage::FromUnicode(QGuiApplication::clipboard()->text());
}

void TClipboard::SetAsText(const std::string& text)
{
    if (!qGuiApp) {
        ProcessText() = text;
        return;
    }
    QGuiApplication::clipboard()->setText(CodePage::ToUnicode(text));
}

bool TClipboard::HasText() const
{
    // Without an application, empty text counts as no text.
    if (!qGuiApp)
        return !ProcessText().empty();
    // The clipboard may hold no data at all, so the pointer is checked.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::u32string TClipboard::UnstorableCharacters() const
{
    // Text kept inside the process reports no unstorable characters.
    if (!qGuiApp)
        return {};
    return ::UnstorableCharacters(QGuiApplication::clipboard()->text());
}

TClipboard& Clipboard()
{
    static TClipboard clipboard;
    return clipboard;
}
