// The word and the replacement as typed: code-page bytes, and the boxes' history.

#include "app/Unitfindtree.h"

#include "platform/widgets/Unstorable.h"

#include <QComboBox>

#include <utility>

bool Tfrmfindtree::TakeWord(QComboBox* box, std::string& word)
{
    const QString text = box->currentText();
    if (text.isEmpty())
        return false;
    // A word the code page cannot hold would be searched as '?'.
    std::string bytes;
    if (!TypedTextBytes(text, bytes))
        return false;
    if (box->findText(text, Qt::MatchFixedString) < 0) {
        box->addItem(text);
        box->setCurrentText(text);
    }
    word = std::move(bytes);
    return true;
}
