// The batch find: every ticked file searched for the word, its hits listed under it.

#include "app/Unitfindtree.h"

#include "app/BatchSearch/CandidateLines.h"
#include "app/BatchSearch/ListedFile.h"
#include "app/Unitfindtree/Run.h"
#include "common/Unitpub1.h"
#include "platform/core/FromUtf8.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/TreeView.h"

namespace {

// How far a search runs through a large file before the run looks at the window again.
constexpr std::size_t SearchStretch = std::size_t{4} << 20;

}  // namespace

void Tfrmfindtree::Button2Click(TObject* /*Sender*/)
{
    // A run that is going keeps its Stop and its tree.
    if (Busy())
        return;
    TRun run(*this);
    Stop = false;
    std::string word;
    if (!TakeWord(cb1, word))
        return;
    FindWord = BatchSearch::Normalise(word, run.Options());
    if (clbfile->Count() == 0)
        return;
    tv1->Clear();
    // A word that trimming empties finds nothing.
    for (int i = 0; !FindWord.empty() && i < clbfile->Count() && !Stop; ++i) {
        if (clbfile->Checked(i))
            FindInFile(run, clbfile->Items(i));
    }
    run.ShowNow();
    PruneFileNodes();
    ShowMsg(CodePage::FromUtf8("查找完毕"), "^^", 0);
}

void Tfrmfindtree::FindInFile(TRun& run, const std::string& path)
{
    std::string bytes;
    TTreeNode* fileNode = StartFile(run, path, bytes);
    if (!fileNode)
        return;
    TCandidateLines lines(bytes, FindWord, run.Options().MatchCase);
    for (BatchSearch::TLineSpan line; run.KeepGoing();) {
        const TCandidateLines::TResult result = lines.Next(line, SearchStretch);
        if (result == TCandidateLines::TResult::End)
            break;
        if (result == TCandidateLines::TResult::Line)
            FindInLine(FindWord, bytes.substr(line.Begin, line.End - line.Begin), line.No, path, fileNode);
    }
}
