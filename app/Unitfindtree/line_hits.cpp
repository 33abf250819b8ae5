// The hit nodes of one line: found, or replaced.

#include "app/Unitfindtree.h"

#include "platform/core/QtCodePage.h"

namespace {

QString HitText(const std::string& word, int lineNo, int col)
{
    // The word is converted from the code page to Unicode; line and column are filled in as
    // decimal numbers.
    return QString::fromUtf8("被找字：%1 在: 行： %2 列: %3").arg(CodePage::ToUnicode(word)).arg(lineNo).arg(col);
}

}  // namespace

void Tfrmfindtree::FindInLine(const std::string& word, const std::string& line, int lineNo,
                              const std::string& fileName, TTreeNode* fileNode)
{
    // The options fixed when the run started win. ReadOptions is still evaluated on every call as
    // value_or's argument, but its result is used only when no run holds options.
    const TBatchOptions options = m_runOptions.value_or(ReadOptions());
    // One hit node per column FindColumns returns; a line with no match adds none.
    for (const int col : BatchSearch::FindColumns(word, line, options))
        AddHitNode(fileNode, HitText(word, lineNo, col), fileName, lineNo, col, word);
}

std::string Tfrmfindtree::ReplaceInLine(const std::string& findWord, const std::string& replaceWord,
                                        const std::string& line, int lineNo, const std::string& fileName,
                                        TTreeNode* fileNode)
{
    // The caller compares the returned line with the one it passed in, and only a line that
    // differs counts as changed.
    const TBatchOptions options = m_runOptions.value_or(ReadOptions());
    BatchSearch::TReplacedLine replaced = BatchSearch::ReplaceLine(findWord, replaceWord, line, options);
    // Each hit gets its own node text and column, while the node records the find word for
    // selecting it later.
    for (const BatchSearch::TReplaceHit& hit : replaced.Hits)
        AddHitNode(fileNode, CodePage::ToUnicode(hit.Text), fileName, lineNo, hit.Col, findWord);
    return std::move(replaced.Line);
}
