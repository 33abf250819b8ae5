// Loading a file into both pages.

#include "app/CHILDWIN.h"

#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/Files.h"
#include "platform/core/UpdateGuard.h"
#include "platform/core/ValueScope.h"

#include <utility>

void TMDIChild::LoadFile(const std::string& path, const std::function<void()>& pause)
{
    const auto between = [&pause] {
        if (pause)
            pause();
    };
    // Set before the hold, so that it is gone again after the tokenizing that the hold's
    // end sets off.
    const ValueScope<TNotifyEvent> tokenizing(Memohun->OnParseProgress,
                                              pause ? TNotifyEvent([&pause](TObject*) { pause(); }) : TNotifyEvent());
    std::string bytes = ReadFileBytes(path);
    between();
    // Held over both texts and the keywords: the coloured page is tokenized once, when the
    // hold ends, not once for its text and again for every keyword.
    const UpdateGuard<TSyntaxColoring> hold(*Memohun->SyntaxColoring());
    Memo1->SetText(bytes);
    // Loading is not an edit that can be taken back.
    Memo1->ClearUndo();
    m_loadedVersion = Memo1->TextVersion();
    between();
    Memohun->SetText(bytes);
    // Before the coloured page is tokenized, so that a file held as the page holds it is not
    // in memory a third time meanwhile.
    RememberFileBytes(std::move(bytes));
    between();
    LoadKeywords();
}

void TMDIChild::RememberFileBytes(std::string bytes)
{
    // Most files are kept only as the plain page's text: that is what a save of them writes.
    const bool pageHoldsThem = static_cast<std::size_t>(Memo1->TextLength()) == bytes.size() && Memo1->TextAtIs(1, bytes);
    m_loadedBytes = pageHoldsThem ? std::string() : std::move(bytes);
}
