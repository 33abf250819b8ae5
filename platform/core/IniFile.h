#pragma once
// INI files: names match without ASCII case, a missing key gives the caller's default, a
// write updates the first matching key in place or adds it at the end of its section (a new
// section at the end of the file), and nothing is ever deleted; other lines stay as they
// were, so comments and keys written by hand survive every save.
//
// One object serves one operation. Writes are kept in memory and reach the disk in one
// atomic replacement of the file by UpdateFile, or when the object is released.

#include <cstddef>
#include <optional>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TIniFile {
public:
    explicit TIniFile(std::string fileName);
    // Stores pending writes; a failure raises EIniFileException. While an exception unwinds
    // the stack, the writes are dropped and the file is left as it was.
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

    // Lists: a section with a key "count" and one key per entry, named by the entry's index
    // in decimal from 0 followed by Suffix ("3.opened"). A count is taken as it stands while
    // the section's bytes could hold that many keys (each takes its index, its suffix, '='
    // and a line break), and a key missing below it is an empty entry. A larger count cannot
    // be the file's: the list then ends after the last key present below that bound. 0 for
    // a count that is missing, not a number or negative.
    int ReadListCount(std::string_view section, std::string_view suffix) const;
    // One past the highest index below Limit whose key is present; 0 when there is none.
    // Every key from there up to Limit is missing: a reader need not look them up.
    int ListKeysEnd(std::string_view section, std::string_view suffix, int limit) const;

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
    // The lines of one section, its header first. The lines before the first header make
    // a block of their own, which has no header and no keys.
    struct Section {
        std::vector<Line> lines;
        // Folded key name -> the first line of that key.
        std::unordered_map<std::string, std::size_t> keys;
        // Just after the last non-blank line: where a new key goes. Only blank lines follow,
        // so inserting there moves no key.
        std::size_t end = 0;
    };

    // Each line keeps its own break, so lines left alone are written back as they were.
    static std::vector<Line> SplitLines(std::string_view bytes);
    std::string JoinLines() const;

    // Splits the file into sections and indexes them; each line is parsed here only.
    void Load(std::string_view bytes);
    // Adds a line to the indexes. The lines before it are indexed and only blank lines
    // follow it in its section.
    void IndexLine(std::size_t section, std::size_t line);
    // Two names are the same under SameText exactly when their folded forms are equal.
    static std::string Fold(std::string_view name);

    // The first section of the name; nothing when absent.
    std::optional<std::size_t> FindSection(std::string_view section) const;
    // The first line of the key in the section; nothing when absent.
    static std::optional<std::size_t> FindKey(const Section& section, std::string_view ident);

    // The break of new lines: LF when the first line ends in a lone LF, else CR LF.
    std::string NewLineEnding() const;
    // Inserts a line before Index of the section; a last line of the file without a break
    // gets one first.
    void InsertLine(std::size_t section, std::size_t index, std::string bytes);

    std::string m_fileName;
    std::vector<Section> m_sections;  // the block before the first header comes first
    // Folded section name -> the first section of that name.
    std::unordered_map<std::string, std::size_t> m_sectionIndex;
    bool m_readFailed = false;  // the file exists but could not be read: never overwrite it
    std::string m_readError;    // why it could not be read
    bool m_dirty = false;
    int m_exceptionsAtStart = std::uncaught_exceptions();
};
