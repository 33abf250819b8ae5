/*
 * Turns typed text into code-page bytes, or refuses all of it with the typing notice when any
 * character has no code-page form.
 */
#include "platform/widgets/Unstorable.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/UnstorableNotice.h"

bool TypedTextBytes(QStringView text, std::string& bytes)
{
    const std::u32string unstorable = UnstorableCharacters(text);
    if (!unstorable.empty()) {
        MessageBoxUtf8(UnstorableNotice(unstorable, TRefusal::Typing), "", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    bytes = CodePage::FromUnicode(text);
    return true;
}
