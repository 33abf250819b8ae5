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
        bytes = ReadFileBytes(m_fileName);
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
    if (!m_dirty)
        return;
    if (std::uncaught_exceptions() == 0) {
        UpdateFile();
        return;
    }
    // Raising now would end the program; the exception already on its way tells of the failure.
    try {
        UpdateFile();
    } catch (...) {
    }
}

void TIniFile::UpdateFile()
{
    if (!m_dirty)
        return;
    if (m_readFailed)
        throw EIniFileException("Cannot store the changes to " + m_fileName
                                + ": the file could not be read (" + m_readError
                                + "), so it is left as it was");
    try {
        WriteFileAtomic(m_fileName, JoinLines());
    } catch (const EFCreateError& error) {
        throw EIniFileException("Cannot store the changes to " + m_fileName + ": "
                                + error.Message());
    }
    m_dirty = false;
}
