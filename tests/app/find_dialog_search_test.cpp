// The find and replace dialog at work on its document's coloured page: Find, Find next,
// Replace, Replace next and Replace all, the shared word of two dialogs, the document a
// dialog works on, and the words it refuses.

#include "FindDialogFixture.h"

#include "platform/widgets/UnstorableNotice.h"

using FindDialogSearch = FindDialogFixture;

TEST_F(FindDialogSearch, FindStartsOverAndFindNextWalksOnThroughTheLastMatch)
{
    TMDIChild* child = OpenText("a.txt", "abc abc abc\r\n");
    Tfrmdaohangtest* dialog = FindCommand();
    TypeInto(dialog->Edit1, "abc");

    Click(dialog->BitBtn1);
    EXPECT_EQ(SelectionOf(child), (Selection{0, "abc"}));
    EXPECT_EQ(SearchText, "abc");
    // Find builds the options again: the search starts at the scope's edge each time.
    Click(dialog->BitBtn1);
    EXPECT_EQ(SelectionOf(child), (Selection{0, "abc"}));

    Click(dialog->BitBtn2);
    EXPECT_EQ(SelectionOf(child), (Selection{4, "abc"}));
    Click(dialog->BitBtn2);
    EXPECT_EQ(SelectionOf(child), (Selection{8, "abc"}));
    // After the last match the selection collapses to its end; then the first comes again.
    Click(dialog->BitBtn2);
    EXPECT_EQ(SelectionOf(child), (Selection{11, ""}));
    Click(dialog->BitBtn2);
    EXPECT_EQ(SelectionOf(child), (Selection{0, "abc"}));

    // A word that is not there leaves the selection.
    TypeInto(dialog->Edit1, "zzz");
    Click(dialog->BitBtn1);
    EXPECT_EQ(SelectionOf(child), (Selection{0, "abc"}));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(FindDialogSearch, TheDirectionAndTheCaretChooseTheMatch)
{
    TMDIChild* child = OpenText("a.txt", "abc abc abc\r\n");
    Tfrmdaohangtest* dialog = FindCommand();
    TypeInto(dialog->Edit1, "abc");

    // Downwards from the caret: a second Find finds the same match, as the scope begins at
    // the selection's start; Find next goes on.
    child->Memohun->SetSelStart(2);
    Click(dialog->CheckBox10);
    Click(dialog->BitBtn1);
    EXPECT_EQ(SelectionOf(child), (Selection{4, "abc"}));
    Click(dialog->BitBtn1);
    EXPECT_EQ(SelectionOf(child), (Selection{4, "abc"}));
    Click(dialog->BitBtn2);
    EXPECT_EQ(SelectionOf(child), (Selection{8, "abc"}));

    // Upwards over the whole text: from the last match back.
    Click(dialog->CheckBox11);
    Click(dialog->CheckBox4);
    Click(dialog->BitBtn1);
    EXPECT_EQ(SelectionOf(child), (Selection{8, "abc"}));
    Click(dialog->BitBtn2);
    EXPECT_EQ(SelectionOf(child), (Selection{4, "abc"}));
}

TEST_F(FindDialogSearch, ReplaceTakesTheFoundMatchAndReplaceNextTheFollowingOnes)
{
    TMDIChild* child = OpenText("a.txt", "abc abc abc\r\n");
    Tfrmdaohangtest* dialog = ReplaceCommand();
    TypeInto(dialog->Edit1, "abc");
    TypeInto(dialog->Edit2, "X");
    Click(dialog->BitBtn1);
    child->edtedt.clear();

    Click(dialog->Button1);
    EXPECT_EQ(TextOf(child), "X abc abc\r\n");
    EXPECT_EQ(SelectionOf(child), (Selection{1, ""}));
    EXPECT_EQ(ReplaceText, "X");
    EXPECT_EQ(child->edtedt, "*");

    // Each Replace next replaces the next match at once.
    Click(dialog->Button2);
    EXPECT_EQ(TextOf(child), "X X abc\r\n");
    Click(dialog->Button2);
    EXPECT_EQ(TextOf(child), "X X X\r\n");
    Click(dialog->Button2);
    EXPECT_EQ(TextOf(child), "X X X\r\n");
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(FindDialogSearch, ReplaceNextGoesOnAfterTheReplacementNotBackToTheSkippedMatches)
{
    TMDIChild* child = OpenText("a.txt", "abc abc abc abc\r\n");
    Tfrmdaohangtest* dialog = ReplaceCommand();
    TypeInto(dialog->Edit1, "abc");
    TypeInto(dialog->Edit2, "X");
    Click(dialog->BitBtn1);
    Click(dialog->BitBtn2);  // the second match: the first is skipped

    Click(dialog->Button1);
    EXPECT_EQ(TextOf(child), "abc X abc abc\r\n");
    Click(dialog->Button2);
    EXPECT_EQ(TextOf(child), "abc X X abc\r\n");
    Click(dialog->Button2);
    EXPECT_EQ(TextOf(child), "abc X X X\r\n");
}

TEST_F(FindDialogSearch, ReplaceLeavesASelectionThatIsNoMatchAndReplacesTheNextMatch)
{
    TMDIChild* child = OpenText("a.txt", "xx abc abc\r\n");
    Tfrmdaohangtest* dialog = ReplaceCommand();
    child->Memohun->SetSelStart(0);
    child->Memohun->SetSelLength(2);
    TypeInto(dialog->Edit1, "abc");
    TypeInto(dialog->Edit2, "Z");

    Click(dialog->Button1);
    EXPECT_EQ(TextOf(child), "xx Z abc\r\n");
}

// Every match of the scope once, never the replacement's own text; the document is marked
// modified also when there was nothing to replace.
TEST_F(FindDialogSearch, ReplaceAllReplacesEveryMatchOnceAndMarksTheDocument)
{
    struct Row {
        const char* text;
        const char* word;
        const char* replacement;
        const char* result;
    };
    const Row rows[] = {
        {"abc abc abc", "abc", "abcabc", "abcabc abcabc abcabc"},
        {"aXa", "a", "ba", "baXba"},
        {"aXa", "a", "", "X"},
        {"ABC abc", "abc", "d", "d d"},
        {"xyz", "abc", "Q", "xyz"},
    };
    TMDIChild* child = OpenText("a.txt", "");
    Tfrmdaohangtest* dialog = ReplaceCommand();
    Click(dialog->CheckBox6);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text + std::string(" / ") + row.word);
        child->Memohun->SetText(row.text);
        child->edtedt.clear();
        TypeInto(dialog->Edit1, row.word);
        TypeInto(dialog->Edit2, row.replacement);
        Click(dialog->Button1);
        EXPECT_EQ(TextOf(child), row.result);
        EXPECT_EQ(child->edtedt, "*");
    }
}

TEST_F(FindDialogSearch, AnEmptyWordDoesNothing)
{
    TMDIChild* child = OpenText("a.txt", "abc abc\r\n");
    Tfrmdaohangtest* dialog = ReplaceCommand();
    TypeInto(dialog->Edit1, "abc");
    Click(dialog->BitBtn1);
    child->edtedt.clear();

    TypeInto(dialog->Edit1, "");
    TypeInto(dialog->Edit2, "X");
    Click(dialog->BitBtn1);
    EXPECT_TRUE(SearchText.empty());
    Click(dialog->BitBtn2);
    Click(dialog->Button2);
    Click(dialog->Button1);
    EXPECT_EQ(SelectionOf(child), (Selection{0, "abc"}));
    EXPECT_EQ(TextOf(child), "abc abc\r\n");
    EXPECT_EQ(child->edtedt, "");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(FindDialogSearch, TwoDialogsShareTheWordAndTheReplacement)
{
    TMDIChild* a = OpenText("a.txt", "one two one\r\n");
    Tfrmdaohangtest* dialogA = ReplaceCommand();
    TypeInto(dialogA->Edit1, "one");
    Click(dialogA->BitBtn1);
    EXPECT_EQ(SelectionOf(a), (Selection{0, "one"}));

    TMDIChild* b = OpenText("b.txt", "two one two\r\n");
    Tfrmdaohangtest* dialogB = ReplaceCommand();
    ASSERT_NE(dialogA, dialogB);
    TypeInto(dialogB->Edit1, "two");
    TypeInto(dialogB->Edit2, "2");
    Click(dialogB->Button1);
    EXPECT_EQ(TextOf(b), "2 one two\r\n");

    // A's commands take the words B stored, on A's own document, where A's last Find left.
    Click(dialogA->BitBtn2);
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(SelectionOf(a), (Selection{4, "two"}));
    Click(dialogA->Button2);
    EXPECT_EQ(TextOf(a), "one 2 one\r\n");
    EXPECT_EQ(TextOf(b), "2 one two\r\n");
    EXPECT_EQ(dialogA->Edit1->text(), QString::fromUtf8("one"));
}

TEST_F(FindDialogSearch, ADialogWorksOnItsOwnDocumentWhenAnotherIsActive)
{
    TMDIChild* a = OpenText("a.txt", "abc abc\r\n");
    Tfrmdaohangtest* dialog = FindCommand();
    TMDIChild* b = OpenText("b.txt", "abc abc\r\n");
    ASSERT_EQ(Active(), b);

    TypeInto(dialog->Edit1, "abc");
    Click(dialog->BitBtn2);  // Find next without a word stored: nothing but the focus
    EXPECT_EQ(Active(), a);
    ClickTab(1);
    ASSERT_EQ(Active(), b);
    Click(dialog->BitBtn1);
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(SelectionOf(a), (Selection{0, "abc"}));
    EXPECT_EQ(SelectionOf(b), (Selection{0, ""}));
    EXPECT_EQ(m_form->pg1->TabIndex(), 0);
}

TEST_F(FindDialogSearch, ACommandShowsTheColouredPageTheUserHadLeft)
{
    TMDIChild* child = OpenText("a.txt", "abc abc\r\n");
    Tfrmdaohangtest* dialog = ReplaceCommand();
    TypeInto(dialog->Edit1, "abc");
    TypeInto(dialog->Edit2, "X");
    QTabBar* pages = child->PageControl1->tabBar();
    const auto plainPage = [&] {
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(0).center());
        ASSERT_EQ(child->PageControl1->currentIndex(), 0);
    };

    plainPage();
    Click(dialog->BitBtn1);
    EXPECT_EQ(child->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(child->Memohun->Focused());
    EXPECT_EQ(SelectionOf(child), (Selection{0, "abc"}));
    plainPage();
    Click(dialog->Button1);
    EXPECT_EQ(child->PageControl1->currentIndex(), 1);
    EXPECT_EQ(TextOf(child), "X abc\r\n");
    EXPECT_TRUE(m_errors.empty());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(FindDialogSearch, TheWordIsSearchedInTheCodePage)
{
    TMDIChild* child = OpenText("a.txt", Gbk("中文 文中\r\n"));
    Tfrmdaohangtest* dialog = FindCommand();
    TypeInto(dialog->Edit1, "文");
    Click(dialog->BitBtn1);
    EXPECT_EQ(SearchText, Gbk("文"));
    EXPECT_EQ(SelectionOf(child), (Selection{2, Gbk("文")}));
}

// A character the code page cannot hold is refused with the notice: nothing is stored,
// searched or replaced.
TEST_F(FindDialogSearch, AWordTheCodePageCannotHoldIsRefused)
{
    TMDIChild* child = OpenText("a.txt", "abc abc\r\n");
    Tfrmdaohangtest* dialog = ReplaceCommand();
    TypeInto(dialog->Edit1, "abc");
    Click(dialog->BitBtn1);
    child->edtedt.clear();
    const std::string notice = UnstorableNotice(U"😀", TRefusal::Typing);

    TypeInto(dialog->Edit1, "a😀");
    Click(dialog->BitBtn1);
    TypeInto(dialog->Edit1, "abc");
    TypeInto(dialog->Edit2, "😀");
    Click(dialog->Button1);

    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{notice, notice}));
    EXPECT_EQ(SearchText, "abc");
    EXPECT_TRUE(ReplaceText.empty());
    EXPECT_EQ(TextOf(child), "abc abc\r\n");
    EXPECT_EQ(SelectionOf(child), (Selection{0, "abc"}));
    EXPECT_EQ(child->edtedt, "");
}
