// Opening the window: tabs from extention.txt, lists from reservedword.txt, switching tabs.

#include "FormFixture.h"

#include "../support/FifoWatchdog.h"

#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

class KeywordsForm : public FormFixture {};

TEST_F(KeywordsForm, MakesOneTabPerExtensionAndShowsTheFirstList)
{
    // Key 1 is missing: its tab has an empty name. Names match sections without case.
    WriteRaw(Path("extention.txt"), "[real]\r\ncount=3\r\n0=.cpp\r\n2=.htm\r\n[disp]\r\n0=C++|*\r\n");
    WriteRaw(Path("reservedword.txt"), "[.CPP]\r\ncount=2\r\n0=int\r\n1=char\r\n[.htm]\r\ncount=1\r\n0=body\r\n");
    const auto form = Open();
    // count=3 gives three tabs although only keys 0 and 2 exist, and no tab comes from the [disp]
    // section.
    EXPECT_EQ(TabNames(*form), (Lines{".cpp", "", ".htm"}));
    // The first tab is current at opening, so its section, matched to [.CPP], fills the memo.
    EXPECT_EQ(form->tc1->TabIndex(), 0);
    EXPECT_EQ(MemoLines(*form), (Lines{"int", "char"}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarnveld"));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(KeywordsForm, ACountLargerThanTheKeysGivesEmptyLinesForTheMissingOnes)
{
    WriteExtensions({".cpp"});
    // With count=4 and only keys 0 and 2 present, keys 1 and 3 read as empty lines.
    WriteRaw(Path("reservedword.txt"), "[.cpp]\r\ncount=4\r\n0=int\r\n2=char\r\n");
    const auto form = Open();
    EXPECT_EQ(MemoLines(*form), (Lines{"int", "", "char", ""}));
}

TEST_F(KeywordsForm, ACountTheFileCannotHoldEndsAfterTheLastKeyPresent)
{
    // A count at the int maximum must neither make that many tabs or lines nor hang: reading stops
    // after the last key present.
    const std::string extensions = "[real]\r\ncount=2147483647\r\n0=.htm\r\n";
    const std::string keywords = "[.htm]\r\ncount=2147483647\r\n0=body\r\n";
    WriteRaw(Path("extention.txt"), extensions);
    WriteRaw(Path("reservedword.txt"), keywords);
    const auto form = Open();
    EXPECT_EQ(TabNames(*form), Lines{".htm"});
    EXPECT_EQ(MemoLines(*form), Lines{"body"});
    // Opening writes nothing: both files stay byte for byte as written.
    EXPECT_EQ(ReadRaw(Path("extention.txt")), extensions);
    EXPECT_EQ(ReadRaw(Path("reservedword.txt")), keywords);
}

TEST_F(KeywordsForm, ListFilesThatAreFifosReadAsEmptyAtOnce)
{
    // A tab whose keyword file is a FIFO shows an empty list.
    WriteExtensions({".cpp"});
    // The keyword file becomes a FIFO. RunsFreely fails if opening blocks waiting for a writer.
    FifoWatchdog keywords({Path("reservedword.txt")});
    ASSERT_TRUE(keywords.Made());
    EXPECT_TRUE(keywords.RunsFreely([&] {
        const auto form = Open();
        EXPECT_EQ(TabNames(*form), Lines{".cpp"});
        EXPECT_EQ(form->Memo1->Lines()->Count(), 0);
    })) << "a read waited for a writer";
    // Afterwards the path must still be a FIFO, so the form has not replaced it with a file.
    EXPECT_TRUE(keywords.StillFifos());

    ::unlink(Path("extention.txt").c_str());
    FifoWatchdog extensions({Path("extention.txt")});
    ASSERT_TRUE(extensions.Made());
    EXPECT_TRUE(extensions.RunsFreely([&] {
        const auto form = Open();
        EXPECT_EQ(form->tc1->Tabs()->Count(), 0);
    })) << "a read waited for a writer";
    EXPECT_TRUE(extensions.StillFifos());
    // Neither FIFO led to a reported error.
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(KeywordsForm, WithoutAnExtensionListThereAreNoTabsAndSavingDoesNothing)
{
    // No extention.txt is written, so there are no tabs and no section is current.
    WriteRaw(Path("reservedword.txt"), "[.cpp]\r\ncount=1\r\n0=int\r\n");
    const auto form = Open();
    EXPECT_EQ(form->tc1->Tabs()->Count(), 0);
    EXPECT_EQ(form->Memo1->Lines()->Count(), 0);
    TypeOver(*form, QStringLiteral("typed"));
    // With no current tab, saving shows no box and no error, and the file keeps its bytes.
    ClickSave(*form);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_errors.empty());
    EXPECT_EQ(ReadRaw(Path("reservedword.txt")), "[.cpp]\r\ncount=1\r\n0=int\r\n");
}

TEST_F(KeywordsForm, SwitchingTabsDropsUnsavedEditsAndShowsTheStoredLists)
{
    WriteExtensions({".cpp", ".htm"});
    const std::string stored = "[.cpp]\r\ncount=2\r\n0=int\r\n1=char\r\n[.htm]\r\ncount=1\r\n0=body\r\n";
    WriteRaw(Path("reservedword.txt"), stored);
    const auto form = Open();

    TypeOver(*form, QStringLiteral("edited\nlist"));
    // Changing tabs without saving drops the typed lines. The memo is refilled from the file.
    ClickTab(*form, 1);
    EXPECT_EQ(MemoLines(*form), Lines{"body"});
    ClickTab(*form, 0);
    EXPECT_EQ(MemoLines(*form), (Lines{"int", "char"}));
    // Save was never clicked, so the file is exactly as stored.
    EXPECT_EQ(ReadRaw(Path("reservedword.txt")), stored);
    EXPECT_TRUE(m_boxes.empty());
}

// The file is read when a tab is chosen: a list saved by another window shows on return.
TEST_F(KeywordsForm, ChoosingATabReadsTheFileAsItIsNow)
{
    WriteExtensions({".cpp", ".htm"});
    WriteRaw(Path("reservedword.txt"), "[.cpp]\r\ncount=1\r\n0=int\r\n");
    const auto form = Open();
    ClickTab(*form, 1);
    // Tab 1 is .htm, which has no section here, so its list is empty.
    EXPECT_EQ(form->Memo1->Lines()->Count(), 0);
    // The file changes while tab 1 is current. Returning to tab 0 shows the new key, so the file
    // is read again on each choice.
    WriteRaw(Path("reservedword.txt"), "[.cpp]\r\ncount=1\r\n0=long\r\n");
    ClickTab(*form, 0);
    EXPECT_EQ(MemoLines(*form), Lines{"long"});
}

}  // namespace
