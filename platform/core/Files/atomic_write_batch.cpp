#include "platform/core/AtomicWriteBatch.h"

#include "platform/core/Files/AtomicTemporary.h"
#include "platform/core/Files/AtomicWrite.h"
#include "platform/core/Files/FileDescriptor.h"

#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

TAtomicWriteBatch::~TAtomicWriteBatch()
{
    Finish();
}

void TAtomicWriteBatch::Write(const std::string& path, std::string_view bytes)
{
    m_finished = false;
    WriteAtomically(
        path, bytes,
        [this](const std::string& directory, const std::string& name) {
            auto found = m_temporaryNames.find(directory);
            if (found == m_temporaryNames.end()) {
                found = m_temporaryNames.emplace(directory, TemporaryNamesIn(directory)).first;
                m_folders.push_back(directory);
            }
            RemoveAbandonedTemporaries(directory, name, found->second);
        },
        false);
}

bool TAtomicWriteBatch::Finish()
{
    if (m_finished)
        return true;
    m_finished = true;
    // One sync per file system, through any folder written to on it.
    std::set<dev_t> synced;
    bool ok = true;
    for (const std::string& folder : m_folders) {
        const FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat info {};
        if (dir.Get() < 0 || ::fstat(dir.Get(), &info) != 0) {
            ::sync();
            continue;
        }
        if (synced.insert(info.st_dev).second && ::syncfs(dir.Get()) != 0)
            ok = false;
    }
    m_folders.clear();
    m_temporaryNames.clear();
    return ok;
}
