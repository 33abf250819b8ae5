#pragma once
// INI files with the behaviour of the Windows profile functions: names match without ASCII
// case, a missing key gives the caller's default, a write updates the first matching key in
// place or adds it at the end of its section (a new section at the end of the file), and
// nothing is ever deleted; other lines stay as they were.
//
// One object serves one operation. Writes are kept in memory and reach the disk in one
// atomic replacement of the file by UpdateFile, or when the object is released.

#include <string>
#include <string_view>
#include <vector>

class TIniFile {
public:
    explicit TIniFile(std::string fileName);
    // Stores pending writes. A failure raises EIniFileException, unless another exception
    // is already unwinding the stack (then the file is left as it was).
    ~TIniFile() noexcept(false);
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return m_fileName; }

    // The value with blanks trimmed, up to 2047 bytes; Default when the key is missing.
    std::string ReadString(std::string_view section, std::string_view ident,
                           std::string_view defaultValue) const;
    // Decimal or hexadecimal ("$" or "0x"); Default when missing or not a number.
    int ReadInteger(std::string_view section, std::string_view ident, int defaultValue) const;
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;

    // A value is one line: a value, section or key holding CR or LF raises EIniFileException,
    // as do a section name holding ']' and a key name holding '=' or starting with '[' or ';'.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, int value);

    // Writes pending changes atomically; EIniFileException when the file cannot be written.
    void UpdateFile();

private:
    struct Line {
        std::string bytes;   // the line without its break
        std::string ending;  // "\r\n", "\n", "\r" or "" for a last line without one
    };
    // Each line keeps its own break, so lines left alone are written back as they were.
    static std::vector<Line> SplitLines(std::string_view bytes);
    std::string JoinLines() const;

    // -1 when absent.
    int FindSection(std::string_view section) const;
    int FindKey(int sectionLine, std::string_view ident) const;
    // Where a new key of the section goes: just after its last non-blank line.
    int SectionEnd(int sectionLine) const;

    // The break of new lines: LF when the first line ends in a lone LF, else CR LF.
    std::string NewLineEnding() const;
    // Inserts a line before Index; a last line without a break gets one first.
    void InsertLine(int index, std::string bytes);

    std::string m_fileName;
    std::vector<Line> m_lines;
    bool m_readFailed = false;  // the file exists but could not be read: never overwrite it
    std::string m_readError;    // why it could not be read
    bool m_dirty = false;
};
