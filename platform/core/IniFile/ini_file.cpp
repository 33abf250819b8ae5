#include "platform/core/IniFile.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

#include <cerrno>
#include <exception>
#include <sys/stat.h>

namespace {

// Nothing is there to lose: a dangling link counts, as writing creates its target.
bool NothingAt(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace

TIniFile::TIniFile(std::string fileName)
    : m_fileName(std::move(fileName))
{
    std::string bytes;
    try {
        // A FIFO in the file's place would block the read for ever: it reads as unreadable.
        bytes = ReadRegularFileBytes(m_fileName);
    } catch (const EFOpenError& error) {
        // A missing file reads as empty; a file we could not read must not be replaced.
        if (!NothingAt(m_fileName)) {
            m_readFailed = true;
            m_readError = error.Message();
        }
    }
    Load(bytes);
}

TIniFile::~TIniFile() noexcept(false)
{
    // An operation cut short by an exception stores none of its writes: half a list (a count
    // without all its keys) would be worse than the old one.
    if (!m_dirty || std::uncaught_exceptions() > m_exceptionsAtStart)
        return;
    UpdateFile();
}

void TIniFile::UpdateFile()
{
    if (!m_dirty)
        return;
    if (m_readFailed)
        throw EIniFileException("Cannot store the changes to " + PathForMessage(m_fileName)
                                + ": the file could not be read (" + m_readError
                                + "), so it is left as it was");
    try {
        WriteFileAtomic(m_fileName, JoinLines());
    } catch (const EFCreateError& error) {
        throw EIniFileException("Cannot store the changes to " + PathForMessage(m_fileName) + ": "
                                + error.Message());
    }
    m_dirty = false;
}
