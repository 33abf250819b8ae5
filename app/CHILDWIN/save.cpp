// What a save writes, and the write.

#include "app/CHILDWIN.h"

#include "editor/MemoComponentUnit.h"
#include "platform/core/Files.h"

namespace {

bool EndsWithBreak(const TMemoComponent& memo)
{
    const int n = memo.TextLength();
    return n >= 2 && memo.CharAt(n - 1) == '\r' && memo.CharAt(n) == '\n';
}

}  // namespace

int TMDIChild::PlainLineCount() const
{
    if (Memo1->TextLength() == 0)
        return 0;
    return Memo1->LineCount() - (EndsWithBreak(*Memo1) ? 1 : 0);
}

std::string TMDIChild::SaveBytes() const
{
    // The page stores every break as CR LF; bytes it has not changed are written as the
    // file held them, whatever breaks and bytes those were.
    if (Memo1->TextVersion() == m_loadedVersion && !m_loadedBytes.empty())
        return m_loadedBytes;
    if (Memo1->TextVersion() == m_loadedVersion)
        return Memo1->TextSpan(1, Memo1->TextLength());
    // Each line followed by CR LF: the text with a break after its last line.
    std::string bytes = Memo1->TextSpan(1, Memo1->TextLength());
    if (!bytes.empty() && !EndsWithBreak(*Memo1))
        bytes += "\r\n";
    return bytes;
}

void TMDIChild::SaveTo(const std::string& path)
{
    std::string bytes = SaveBytes();
    WriteFileAtomic(path, bytes);
    m_loadedVersion = Memo1->TextVersion();
    RememberFileBytes(std::move(bytes));
}
