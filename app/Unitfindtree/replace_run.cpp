// The batch replace: every ticked file rewritten with the word replaced, the changed
// lines listed under it. Only a file in which a line changed is written.

#include "app/Unitfindtree.h"

#include "app/BatchSearch/CandidateLines.h"
#include "app/BatchSearch/ListedFile.h"
#include "app/Unitfindtree/Run.h"
#include "common/Unitpub1.h"
#include "platform/core/FromUtf8.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/TreeView.h"

#include <QLabel>

#include <utility>
#include <vector>

namespace {

constexpr std::size_t SearchStretch = std::size_t{4} << 20;

// The file's lines, the changed ones replaced, each ending in CR LF. Changed is in line order.
std::string Rewritten(std::string_view bytes, const std::vector<std::pair<int, std::string>>& changed)
{
    std::vector<std::string> lines;
    auto next = changed.begin();
    for (const BatchSearch::TLineSpan& span : BatchSearch::SplitLines(bytes)) {
        if (next != changed.end() && next->first == span.No)
            lines.push_back(std::move((next++)->second));
        else
            lines.emplace_back(bytes.substr(span.Begin, span.End - span.Begin));
    }
    return BatchSearch::JoinLines(lines);
}

}  // namespace

void Tfrmfindtree::Button3Click(TObject* /*Sender*/)
{
    if (Busy())
        return;
    TRun run(*this);
    if (ShowMsg(CodePage::FromUtf8("确定要替换吗？"), CodePage::FromUtf8("提醒"), 1) != IDYES)
        return;
    Stop = false;
    std::string word;
    if (!TakeWord(cb1, word))
        return;
    FindWord = word;
    if (clbfile->Count() == 0)
        return;
    std::string replacement;
    if (!TakeWord(cb4, replacement))
        return;
    ReplaceWord = replacement;
    FindWord = BatchSearch::Normalise(FindWord, run.Options());
    tv1->Clear();
    // An empty word replaces nothing: no file is read or written.
    for (int i = 0; !FindWord.empty() && i < clbfile->Count() && !Stop; ++i) {
        if (clbfile->Checked(i))
            ReplaceInFile(run, clbfile->Items(i));
    }
    // The notice comes once the new files are on the disk.
    const bool durable = run.Writes().Finish();
    MarkFailedWrites(run);
    run.ShowNow();
    // Written after the last file's name, so that it is what the run ends showing.
    if (!durable)
        Label7->setText(QString::fromUtf8("写入磁盘时出错：替换过的文件可能没有全部存到磁盘上"));
    ShowMsg(CodePage::FromUtf8("替换完毕"), "^^", 0);
}

void Tfrmfindtree::ReplaceInFile(TRun& run, const std::string& path)
{
    std::string bytes;
    TFileIdentity read;
    TTreeNode* fileNode = StartFile(run, path, bytes, &read);
    if (!fileNode)
        return;
    // Outside whole words a line that holds the replacement is listed too.
    const std::string_view also = run.Options().WholeWord ? std::string_view() : std::string_view(ReplaceWord);
    TCandidateLines lines(bytes, FindWord, run.Options().MatchCase, also);
    std::vector<std::pair<int, std::string>> changed;
    for (BatchSearch::TLineSpan line; run.KeepGoing();) {
        const TCandidateLines::TResult result = lines.Next(line, SearchStretch);
        if (result == TCandidateLines::TResult::End)
            break;
        if (result != TCandidateLines::TResult::Line)
            continue;
        const std::string before = bytes.substr(line.Begin, line.End - line.Begin);
        std::string after = ReplaceInLine(FindWord, ReplaceWord, before, line.No, path, fileNode);
        if (after != before)
            changed.emplace_back(line.No, std::move(after));
    }
    // A file without a change keeps its bytes, its time and its line breaks.
    if (changed.empty())
        return;
    std::string reason;
    if (!WriteListedFile(path, Rewritten(bytes, changed), read, run.Writes(), reason)) {
        MarkFailed(fileNode, "无法写入", reason);
        MarkFailedWrites(run);
        return;
    }
    run.WrittenNodes()[path] = fileNode;
    MarkFailedWrites(run);
}

void Tfrmfindtree::MarkFailedWrites(TRun& run)
{
    for (const TWriteFailure& failure : run.Writes().TakeFailures()) {
        TTreeNode* node = run.WrittenNodes()[failure.Path];
        if (!node)
            continue;
        if (failure.Changed)
            MarkFailed(node, QString::fromUtf8("文件已被改动，没有替换"));
        else
            MarkFailed(node, "无法写入", failure.Reason);
    }
}
