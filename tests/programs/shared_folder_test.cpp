// plovrant and tessick run from one folder and meet only through the lists kept there: a
// list tessick saves is the one the next document plovrant opens is coloured with.

#include "tests/app/DocumentsFixture.h"
#include "tests/keywords/FormDriver.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> ShippedLists = {"extention.txt", "reservedword.txt"};

class SharedFolder : public DocumentsFixture {
protected:
    // The folder as the build leaves it: the lists as they ship, beside both programs.
    SharedFolder()
    {
        for (const std::string& list : ShippedLists)
            std::filesystem::copy_file(std::string(SHIPPED_DATA_DIR) + "/" + list, Path(list));
    }

    // tessick, started from the folder: the tab of Extension typed over with Text and saved.
    void SaveWithTessick(const std::string& extension, const QString& text)
    {
        SetApplicationExeName(Path("tessick"));
        {
            const auto form = FormDriver::Open();
            const std::vector<std::string> tabs = FormDriver::TabNames(*form);
            const auto tab = std::find(tabs.begin(), tabs.end(), extension);
            ASSERT_NE(tab, tabs.end()) << extension << " has no tab";
            FormDriver::ClickTab(*form, static_cast<int>(tab - tabs.begin()));
            FormDriver::TypeOver(*form, text);
            FormDriver::ClickSave(*form);
        }
        SetApplicationExeName(Path("plovrant"));
    }

    // The words of the active document's coloured page that it shows as keywords.
    std::vector<std::string> ColouredKeywords() const
    {
        std::vector<std::string> words;
        for (const TSyntaxRange* range = Active()->Memohun->FirstRange(); range; range = range->Next()) {
            if (dynamic_cast<const TWordListRange*>(range))
                words.push_back(range->GetText());
        }
        return words;
    }
};

TEST_F(SharedFolder, AListSavedWithTessickColoursTheNextDocumentPlovrantOpens)
{
    const std::string text = "frobnicate widget;\r\nint x = 1;\r\n";
    Open();
    OpenFiles({File("before.cpp", text)});
    ASSERT_NE(Active(), nullptr);
    // The shipped list knows int, and neither made-up word.
    EXPECT_EQ(ColouredKeywords(), std::vector<std::string>{"int"});

    SaveWithTessick(".cpp", QStringLiteral("frobnicate\nwidget"));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, SavedNotice);

    OpenFiles({File("after.cpp", text)});
    ASSERT_NE(Active(), nullptr);
    ASSERT_EQ(Active()->edtfilename, Path("after.cpp"));
    EXPECT_EQ(ColouredKeywords(), (std::vector<std::string>{"frobnicate", "widget"}));
    EXPECT_TRUE(m_errors.empty());
}

// The build puts both programs in one folder, with the lists beside them.
TEST(ProgramFolder, BothProgramsAndTheShippedListsStandInOneFolder)
{
    const std::filesystem::path plovrant(PLOVRANT_PROGRAM);
    const std::filesystem::path tessick(TESSICK_PROGRAM);
    EXPECT_EQ(plovrant.parent_path(), tessick.parent_path());
    for (const std::string& list : ShippedLists) {
        EXPECT_TRUE(std::filesystem::is_regular_file(plovrant.parent_path() / list)) << list;
        EXPECT_TRUE(std::filesystem::is_regular_file(tessick.parent_path() / list)) << list;
    }
}

}  // namespace
