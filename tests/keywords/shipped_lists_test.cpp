// The lists that ship with the programs, opened by tessick in a program folder of its own:
// one tab per shipped extension, and every keyword section found by its extension's tab.

#include "FormFixture.h"

#include "platform/core/QtCodePage.h"
#include "platform/core/StringRoutines.h"

#include <filesystem>
#include <set>

namespace {

using Lines = std::vector<std::string>;

const std::string ShippedDir = SHIPPED_DATA_DIR;

// The section names of an INI text, in file order.
Lines SectionNames(const std::string& text)
{
    Lines names;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = Trim(std::string_view(text).substr(start, end - start));
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
            names.push_back(line.substr(1, line.size() - 2));
        start = end + 1;
    }
    return names;
}

class ShippedLists : public FormFixture {
protected:
    void SetUp() override
    {
        for (const char* name : {"extention.txt", "reservedword.txt"})
            WriteRaw(Path(name), ReadRaw(ShippedDir + "/" + name));
    }
};

TEST_F(ShippedLists, EveryKeywordSectionIsFoundByItsExtensionsTab)
{
    const auto form = Open();
    const Lines tabs = TabNames(*form);
    ASSERT_FALSE(tabs.empty());
    const Lines sections = SectionNames(ReadRaw(Path("reservedword.txt")));
    ASSERT_FALSE(sections.empty());
    const std::set<std::string> sectionSet(sections.begin(), sections.end());
    EXPECT_EQ(sectionSet.size(), sections.size()) << "a section stands twice";
    for (const std::string& section : sections)
        EXPECT_NE(std::find(tabs.begin(), tabs.end(), section), tabs.end()) << section << " has no tab";

    std::set<std::string> withoutList;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        const std::string& tab = tabs[static_cast<std::size_t>(i)];
        SCOPED_TRACE(tab);
        if (i > 0)
            ClickTab(*form, i);
        ASSERT_EQ(form->tc1->TabIndex(), i);
        const Lines keywords = MemoLines(*form);
        EXPECT_EQ(keywords.empty(), sectionSet.count(tab) == 0);
        if (keywords.empty())
            withoutList.insert(tab);
        std::set<std::string> seen;
        for (const std::string& keyword : keywords) {
            // One word of GBK text each, and each once.
            EXPECT_FALSE(keyword.empty());
            EXPECT_EQ(keyword.find_first_of(" \t"), std::string::npos) << keyword;
            EXPECT_EQ(CodePage::FromUnicode(CodePage::ToUnicode(keyword)), keyword);
            EXPECT_TRUE(seen.insert(keyword).second) << keyword << " twice";
        }
    }
    // Only plain text and configuration files have no language.
    EXPECT_EQ(withoutList, (std::set<std::string>{".conf", ".ini", ".txt"}));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(ShippedLists, WebPagesListTheirTagsAndAttributes)
{
    const auto form = Open();
    ASSERT_EQ(TabNames(*form).front(), ".htm");
    const Lines keywords = MemoLines(*form);
    for (const char* wanted : {"html", "body", "table", "script", "href", "src", "class", "onclick"})
        EXPECT_NE(std::find(keywords.begin(), keywords.end(), wanted), keywords.end()) << wanted;
}

// The build puts the lists beside the program, which reads them from its own folder.
TEST(ShippedListsBuild, TheListsStandBesideTheProgram)
{
    const std::filesystem::path programDir = std::filesystem::path(TESSICK_PROGRAM).parent_path();
    for (const char* name : {"extention.txt", "reservedword.txt"})
        EXPECT_TRUE(std::filesystem::is_regular_file(programDir / name)) << name;
}

}  // namespace
