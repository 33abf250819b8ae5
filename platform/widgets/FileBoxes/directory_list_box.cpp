/*
 * Fills a list with the way from the root down to one directory, then that directory's subfolders,
 * each indented by its depth and carrying its full path in the item data. SetDirectory normalizes
 * and checks the path, rebuilds the list through Reload, passes the directory to the linked file
 * list and signals only a real change. Activating an entry feeds its stored path back into
 * SetDirectory, so the list is rebuilt around the chosen folder.
 */
#include "platform/widgets/DirectoryListBox.h"

#include "platform/core/QtFileName.h"
#include "platform/core/StringRoutines.h"
#include "platform/widgets/FileEntries.h"
#include "platform/widgets/FileListBox.h"

#include <QListWidgetItem>

#include <algorithm>
#include <vector>

namespace {

// The path is stored as raw bytes, so it comes back exactly as the file system gave it, whatever
// the shown text makes of it.
constexpr int PathRole = Qt::UserRole;
constexpr int IndentPerLevel = 2;

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : TListBox(parent)
{
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* entry) {
        SetDirectory(entry->data(PathRole).toByteArray().toStdString());
    });
}

std::string TDirectoryListBox::Normalized(const std::string& path)
{
    // For example, "/usr//" becomes "/usr", "/" stays "/" because the loop keeps one character,
    // and "usr" gives empty.
    if (path.empty() || path.front() != '/')
        return {};
    std::string result = path;
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    return result;
}

bool TDirectoryListBox::SetDirectory(const std::string& directory)
{
    const std::string path = Normalized(directory);
    if (path.empty() || !DirectoryExists(path))
        return false;
    // Reload and the file list update run even when the path is unchanged, which refreshes both.
    // The signal fires only on a change.
    const bool changed = path != m_directory;
    m_directory = path;
    Reload();
    if (m_fileList)
        m_fileList->SetDirectory(m_directory);
    if (changed)
        emit DirectoryChanged();
    return true;
}

void TDirectoryListBox::SetFileList(TFileListBox* fileList)
{
    m_fileList = fileList;
    if (m_fileList && !m_directory.empty())
        m_fileList->SetDirectory(m_directory);
}

std::string TDirectoryListBox::ItemPath(int index) const
{
    // There is no range check: Index must be an existing row.
    return item(index)->data(PathRole).toByteArray().toStdString();
}

void TDirectoryListBox::AddEntry(const std::string& path, const std::string& name, int depth)
{
    // Each level of depth adds two spaces.
    const QString indent(depth * IndentPerLevel, u' ');
    auto* entry = new QListWidgetItem(indent + FileNameToUnicode(name));
    entry->setData(PathRole, QByteArray::fromStdString(path));
    addItem(entry);
}

void TDirectoryListBox::Reload()
{
    clear();
    // The way down: "/", then each folder of the path.
    AddEntry("/", "/", 0);
    int depth = 0;
    std::size_t slash = 0;
    // For "/usr/lib": slash 0 finds next 4 and adds "/usr" named "usr" at depth 1. Slash 4 finds
    // npos and adds "/usr/lib" named "lib" at depth 2. Then slash is npos and the loop stops. For
    // "/" the loop never runs.
    while (slash != std::string::npos && slash + 1 < m_directory.size()) {
        const std::size_t next = m_directory.find('/', slash + 1);
        const std::string path = m_directory.substr(0, next);
        AddEntry(path, path.substr(slash + 1), ++depth);
        slash = next;
    }
    // The last entry of the way down is the directory itself.
    m_directoryIndex = count() - 1;

    std::vector<DirectoryEntry> entries;
    std::vector<std::string> names;
    const std::string prefix = IncludeTrailingPathDelimiter(m_directory);
    // If the listing fails, only the way down is shown.
    if (ListDirectory(m_directory, entries)) {
        for (const DirectoryEntry& entry : entries) {
            // A link that ends at a directory is listed as a folder.
            if (entry.name != "." && entry.name != ".." && IsDirectoryEntry(prefix + entry.name, entry.kind))
                names.push_back(entry.name);
        }
    }
    // This is plain byte order, so "Zoo" sorts before "apple".
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        AddEntry(prefix + name, name, depth + 1);
    setCurrentRow(m_directoryIndex);
}
