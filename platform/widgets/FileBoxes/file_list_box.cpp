/*
 * Lists the regular files, and links that end at one, of one directory whose names match a mask,
 * sorted by their bytes, each carrying its raw name in the item data. SetDirectory and SetMask
 * each store their value and rebuild the list at once. An empty directory gives an empty list.
 * MatchesMask splits a mask at ';' into patterns, converts each from code-page text to file-system
 * bytes and tests it with fnmatch.
 */
#include "platform/widgets/FileListBox.h"

#include "platform/core/QtCodePage.h"
#include "platform/core/QtFileName.h"
#include "platform/core/StringRoutines.h"
#include "platform/widgets/FileEntries.h"

#include <QListWidgetItem>

#include <algorithm>

#include <fnmatch.h>

namespace {

constexpr int NameRole = Qt::UserRole;

// A pattern of the mask in file-system bytes: the mask is code-page text.
std::string PatternBytes(const std::string& pattern)
{
    // The pattern is trimmed before conversion, so blanks after a ';' do not become part of it.
    return FileNameFromUnicode(CodePage::ToUnicode(Trim(pattern)));
}

}  // namespace

TFileListBox::TFileListBox(QWidget* parent) : TListBox(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
}

void TFileListBox::SetDirectory(const std::string& directory)
{
    m_directory = directory;
    Reload();
}

void TFileListBox::SetMask(const std::string& mask)
{
    m_mask = mask;
    Reload();
}

int TFileListBox::Count() const
{
    return count();
}

std::string TFileListBox::Items(int index) const
{
    // There is no range check: Index must be an existing row.
    return item(index)->data(NameRole).toByteArray().toStdString();
}

bool TFileListBox::Selected(int index) const
{
    return item(index)->isSelected();
}

void TFileListBox::SetSelected(int index, bool selected)
{
    item(index)->setSelected(selected);
}

bool TFileListBox::MatchesMask(const std::string& name, const std::string& mask)
{
    // A blank mask lets every file through.
    if (Trim(mask).empty())
        return true;
    std::size_t start = 0;
    // The "<=" lets the part after the last ';' be tested. For "*.txt;*.doc", start 0 gives
    // "*.txt", start 6 gives "*.doc", and start 12 stops the loop. An empty part, such as one
    // after a trailing ';', is skipped.
    while (start <= mask.size()) {
        const std::size_t end = std::min(mask.find(';', start), mask.size());
        const std::string pattern = PatternBytes(mask.substr(start, end - start));
        // "*.*" names every file, those without a dot too.
        if (pattern == "*.*" || (!pattern.empty() && ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0))
            return true;
        // fnmatch runs with flags 0, so a '*' also matches a leading dot.
        start = end + 1;
    }
    return false;
}

void TFileListBox::Reload()
{
    clear();
    if (m_directory.empty())
        return;
    std::vector<DirectoryEntry> entries;
    // If the listing fails, the list stays empty.
    if (!ListDirectory(m_directory, entries))
        return;
    const std::string prefix = IncludeTrailingPathDelimiter(m_directory);
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : entries) {
        if (IsRegularEntry(prefix + entry.name, entry.kind) && MatchesMask(entry.name, m_mask))
            names.push_back(entry.name);
    }
    // This is plain byte order, the same as the directory box uses.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        auto* entry = new QListWidgetItem(FileNameToUnicode(name));
        entry->setData(NameRole, QByteArray::fromStdString(name));
        addItem(entry);
    }
}
