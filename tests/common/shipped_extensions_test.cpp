// The extention.txt that ships with the programs, read into plovrant's shared lists the way
// the main window's start reads it: every extension has a dialog filter entry, and every
// entry is a description and the pattern of its own extension.

#include "common/Unitpub1.h"

#include "platform/core/QtCodePage.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringRoutines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string ShippedList = std::string(SHIPPED_DATA_DIR) + "/extention.txt";

class ShippedExtensions : public testing::Test {
protected:
    // ExtensionList, FilterList and FileFilter as the start fills them from the file.
    void SetUp() override
    {
        const TIniFile ini(ShippedList);
        m_count = ini.ReadInteger("real", "count", 0);
        ExtensionList = std::make_unique<TStringList>();
        FilterList = std::make_unique<TStringList>();
        for (int i = 0; i < m_count; ++i) {
            ExtensionList->Add(ini.ReadString("real", IntToStr(i), ""));
            m_disp.push_back(ini.ReadString("disp", IntToStr(i), ""));
            FilterList->Add(m_disp.back() + ini.ReadString("real", IntToStr(i), ""));
        }
        FileFilter.clear();
        for (int i = 0; i < FilterList->Count(); ++i)
            FileFilter += FilterList->Strings(i) + "|";
        if (!FileFilter.empty())
            FileFilter.pop_back();
    }
    void TearDown() override
    {
        ExtensionList.reset();
        FilterList.reset();
        FileFilter.clear();
    }

    int m_count = 0;
    std::vector<std::string> m_disp;
};

TEST_F(ShippedExtensions, ListsTheExtensionsOfWebPagesSourcesConfigurationAndText)
{
    std::set<std::string> extensions;
    for (int i = 0; i < ExtensionList->Count(); ++i) {
        const std::string extension = ExtensionList->Strings(i);
        // With its dot, one word, and each once whatever its case: sections match without case.
        EXPECT_EQ(extension.rfind('.', 0), 0u) << extension;
        EXPECT_EQ(extension.find_first_of(" \t|*?/"), std::string::npos) << extension;
        EXPECT_TRUE(extensions.insert(LowerCase(extension)).second) << extension << " twice";
    }
    for (const char* wanted : {".htm", ".html", ".asp", ".php", ".js", ".css", ".xml", ".c", ".cpp", ".h",
                               ".pas", ".java", ".sql", ".ini", ".conf", ".txt"})
        EXPECT_EQ(extensions.count(wanted), 1u) << wanted;
}

TEST_F(ShippedExtensions, EveryExtensionHasAWellFormedFilterEntry)
{
    ASSERT_GT(m_count, 0);
    for (int i = 0; i < m_count; ++i) {
        const std::string extension = ExtensionList->Strings(i);
        const std::string entry = FilterList->Strings(i);
        SCOPED_TRACE(entry);
        ASSERT_FALSE(m_disp[static_cast<std::size_t>(i)].empty()) << "no disp entry for " << extension;
        // "description|*.ext": one separator, a description that names the pattern, the pattern.
        const std::size_t bar = entry.find('|');
        ASSERT_NE(bar, std::string::npos);
        EXPECT_EQ(entry.find('|', bar + 1), std::string::npos);
        const std::string description = entry.substr(0, bar);
        EXPECT_FALSE(Trim(description).empty());
        EXPECT_EQ(entry.substr(bar + 1), "*" + extension);
        EXPECT_NE(description.find("(*" + extension + ")"), std::string::npos);
        // Chinese descriptions are GBK text, shown as written.
        EXPECT_EQ(CodePage::FromUnicode(CodePage::ToUnicode(description)), description);
        for (const QChar c : CodePage::ToUnicode(description))
            EXPECT_FALSE(CodePage::IsEscape(c.unicode())) << "a byte that is no GBK text";
    }
    // The dialogs' filter: description and pattern in turn, with nothing empty between.
    const std::vector<std::string> parts = [] {
        std::vector<std::string> split;
        std::size_t start = 0;
        for (std::size_t bar; (bar = FileFilter.find('|', start)) != std::string::npos; start = bar + 1)
            split.push_back(FileFilter.substr(start, bar - start));
        split.push_back(FileFilter.substr(start));
        return split;
    }();
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(2 * m_count));
    for (int i = 0; i < m_count; ++i)
        EXPECT_EQ(parts[static_cast<std::size_t>(2 * i + 1)], "*" + ExtensionList->Strings(i));
}

}  // namespace
