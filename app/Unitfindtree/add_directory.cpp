// Adding a whole folder tree to the file list, depth first. Only regular files and links
// to them are added; folders whose names begin with a dot, folders reached through a link,
// FIFOs, devices and sockets are passed over, and nothing is opened but the folders.

#include "app/Unitfindtree.h"

#include "platform/core/Files.h"
#include "platform/core/StringRoutines.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/DirectoryListBox.h"
#include "platform/widgets/FileEntries.h"

#include <QApplication>
#include <QLabel>

#include <vector>

namespace {

// Pending messages are taken this often; the count and the current entry are repainted then.
constexpr auto PacePeriod = std::chrono::milliseconds(10);

// One folder of the walk and how far into its entries the walk has come.
struct TFolder {
    std::string prefix;  // the folder with its separator
    std::vector<DirectoryEntry> entries;
    std::size_t next = 0;
};

bool Enter(const std::string& directory, std::vector<TFolder>& walk)
{
    TFolder folder;
    folder.prefix = IncludeTrailingPathDelimiter(directory);
    if (!ListDirectory(folder.prefix, folder.entries))
        return false;
    walk.push_back(std::move(folder));
    return true;
}

}  // namespace

void Tfrmfindtree::Button6Click(TObject* /*Sender*/)
{
    if (Busy())
        return;
    const TBusyScope busy(*this);
    AddedCount = 0;
    AddDirectory(dlb1->Directory());
    AddedCount = 0;
}

void Tfrmfindtree::AddDirectory(const std::string& dir)
{
    m_lastPace = std::chrono::steady_clock::now();
    m_countChanged = false;
    m_lastAdded = -1;
    // An explicit stack keeps a deep tree off the call stack; the order is the recursive one.
    std::vector<TFolder> walk;
    Enter(dir, walk);
    while (!walk.empty()) {
        TFolder& folder = walk.back();
        if (folder.next == folder.entries.size()) {
            walk.pop_back();
            continue;
        }
        const DirectoryEntry entry = folder.entries[folder.next++];
        const std::string path = folder.prefix + entry.name;
        if (entry.kind == FileKind::Directory) {
            // "." and ".." and every dot-folder.
            if (entry.name.front() != '.')
                Enter(path, walk);  // invalidates Folder
        } else if (IsRegularEntry(path, entry.kind)) {
            AddScannedFile(path);
        }
        PaceScan(false);
    }
    PaceScan(true);
}

void Tfrmfindtree::AddScannedFile(const std::string& path)
{
    if (clbfile->IndexOf(path) >= 0)
        return;
    m_lastAdded = clbfile->Add(path);
    ++AddedCount;
    m_countChanged = true;
}

void Tfrmfindtree::PaceScan(bool finished)
{
    const auto now = std::chrono::steady_clock::now();
    if (!finished && now - m_lastPace < PacePeriod)
        return;
    // Making each new entry current would scroll the list once per file.
    if (m_lastAdded >= 0 && m_lastAdded < clbfile->Count())
        clbfile->SetItemIndex(m_lastAdded);
    m_lastAdded = -1;
    if (m_countChanged) {
        Label5->setText(QString::number(AddedCount));
        m_countChanged = false;
    }
    if (!finished) {
        Label5->repaint();
        QApplication::processEvents();
    }
    m_lastPace = std::chrono::steady_clock::now();
}
