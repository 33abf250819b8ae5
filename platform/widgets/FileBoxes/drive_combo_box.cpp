/*
 * Lists the roots of mounted, ready file systems whose root is an existing directory, sorted and
 * without duplicates, each with its root bytes in the item data. Linked to a directory list box,
 * it follows that box's DirectoryChanged signal, selecting the root that holds the directory and
 * adding that root when the list lacks it. When the user picks an entry, SetDrive moves the
 * directory box to that root unless its directory already lies on it. The box's change then comes
 * back through FollowDirectory.
 */
#include "platform/widgets/DriveComboBox.h"

#include "platform/core/QtFileName.h"
#include "platform/core/StringRoutines.h"
#include "platform/widgets/DirectoryListBox.h"

#include <QStorageInfo>

#include <algorithm>

namespace {

constexpr int RootRole = Qt::UserRole;

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent)
{
    // A long entry must not widen the panel that holds the box.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width is set for eight characters, not for the longest root.
    setMinimumContentsLength(8);
    Reload();
    connect(this, &QComboBox::activated, this, &TDriveComboBox::UserChose);
}

std::string TDriveComboBox::Drive() const
{
    // With no current entry this gives an empty string.
    return currentData(RootRole).toByteArray().toStdString();
}

std::vector<std::string> TDriveComboBox::Drives() const
{
    std::vector<std::string> roots;
    for (int i = 0; i < count(); ++i)
        roots.push_back(itemData(i, RootRole).toByteArray().toStdString());
    return roots;
}

std::string TDriveComboBox::RootOf(const std::string& path)
{
    const QStorageInfo storage(FileNameToUnicode(path));
    // When the path's file system cannot be found, "/" is used.
    return storage.isValid() ? FileNameFromUnicode(storage.rootPath()) : std::string("/");
}

void TDriveComboBox::Reload()
{
    std::vector<std::string> roots;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        // A file mounted over another file is no root to browse from.
        const std::string root = FileNameFromUnicode(storage.rootPath());
        if (storage.isValid() && storage.isReady() && DirectoryExists(root))
            roots.push_back(root);
    }
    std::sort(roots.begin(), roots.end());
    // Sorting first lets unique drop a root that is mounted more than once.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    // Reload runs only from the constructor here, so a root mounted later appears only through
    // FollowDirectory's addition.
    clear();
    for (const std::string& root : roots)
        addItem(FileNameToUnicode(root), QByteArray::fromStdString(root));
}

int TDriveComboBox::IndexOfRoot(const std::string& root) const
{
    return findData(QByteArray::fromStdString(root), RootRole, Qt::MatchExactly);
}

void TDriveComboBox::SetDirList(TDirectoryListBox* dirList)
{
    // This drops every connection from the old directory box to this box before linking the new
    // one.
    if (m_dirList)
        m_dirList->disconnect(this);
    m_dirList = dirList;
    if (!m_dirList)
        return;
    connect(m_dirList, &TDirectoryListBox::DirectoryChanged, this, &TDriveComboBox::FollowDirectory);
    // The box shows the directory's root at once, not only after the next change.
    FollowDirectory();
}

void TDriveComboBox::FollowDirectory()
{
    // A directory box with no directory yet leaves the choice as it is.
    if (!m_dirList || m_dirList->Directory().empty())
        return;
    const std::string root = RootOf(m_dirList->Directory());
    int index = IndexOfRoot(root);
    // A root can be missing because it was mounted after Reload or failed Reload's checks.
    if (index < 0) {
        addItem(FileNameToUnicode(root), QByteArray::fromStdString(root));
        index = count() - 1;
    }
    // setCurrentIndex does not emit activated, so this never loops back into UserChose.
    setCurrentIndex(index);
}

void TDriveComboBox::SetDrive(const std::string& root)
{
    const int index = IndexOfRoot(root);
    if (index < 0)
        return;
    setCurrentIndex(index);
    // SetDirectory on the directory box emits DirectoryChanged, and FollowDirectory then selects
    // this same root again. If the root is not an existing directory, the directory box stays as
    // it was.
    if (m_dirList && RootOf(m_dirList->Directory()) != root)
        m_dirList->SetDirectory(root);
}

void TDriveComboBox::UserChose(int index)
{
    // A negative index means no entry was chosen.
    if (index >= 0)
        SetDrive(itemData(index, RootRole).toByteArray().toStdString());
}
