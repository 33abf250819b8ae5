// The word and the replacement as typed: code-page bytes, and the boxes' history.

#include "app/Unitfindtree.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/Unstorable.h"
#include "platform/widgets/UnstorableNotice.h"

#include <QComboBox>

bool Tfrmfindtree::TakeWord(QComboBox* box, std::string& word)
{
    const QString text = box->currentText();
    if (text.isEmpty())
        return false;
    // A word the code page cannot hold would be searched as '?'.
    const std::u32string unstorable = UnstorableCharacters(text);
    if (!unstorable.empty()) {
        MessageBoxUtf8(UnstorableNotice(unstorable, TRefusal::Typing), "", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (box->findText(text, Qt::MatchFixedString) < 0) {
        box->addItem(text);
        box->setCurrentText(text);
    }
    word = CodePage::FromUnicode(text);
    return true;
}
