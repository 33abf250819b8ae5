// Loading a file into both pages.

#include "app/CHILDWIN.h"

#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/Files.h"
#include "platform/core/UpdateGuard.h"

#include <utility>

void TMDIChild::LoadFile(const std::string& path)
{
    std::string bytes = ReadFileBytes(path);
    // Held over both texts and the keywords: the coloured page is tokenized once, when the
    // hold ends, not once for its text and again for every keyword.
    const UpdateGuard<TSyntaxColoring> hold(*Memohun->SyntaxColoring());
    Memo1->SetText(bytes);
    // Loading is not an edit that can be taken back.
    Memo1->ClearUndo();
    m_loadedVersion = Memo1->TextVersion();
    m_loadedBytes = std::move(bytes);
    Memohun->SetText(m_loadedBytes);
    LoadKeywords();
}
