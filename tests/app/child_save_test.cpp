// What a document window's save writes: the file's own bytes while the plain page is as
// loaded, the plain page's lines with CR LF once it changed.

#include "ChildFixture.h"

#include "platform/core/Exceptions.h"

#include <QApplication>
#include <QClipboard>

using ChildSave = ChildFixture;

TEST_F(ChildSave, AnUnchangedPageIsWrittenBackByteForByte)
{
    const std::vector<std::string> files = {
        "one\r\ntwo\r\n",
        "one\ntwo\n",
        "one\rtwo\r",
        "mixed\r\nlf\nlone cr\rend",
        std::string("nul\0bytes\0\r\n", 13),
        "no final break",
        "lead byte last \xB0",
        "\xD6\xD0\xCE\xC4\r\n\x81\x7F\xFF\n",
        "",
        "\r\n\r\n",
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        TMDIChild& child = Loaded("doc.cpp", bytes);
        EXPECT_EQ(child.SaveBytes(), bytes);
        child.SaveTo(Path("copy.cpp"));
        EXPECT_EQ(ReadRaw(Path("copy.cpp")), bytes);
        // Still unchanged after the save: the same bytes again.
        EXPECT_EQ(child.SaveBytes(), bytes);
    }
}

TEST_F(ChildSave, TheStoreHoldsEveryBreakAsCrLfAfterALoad)
{
    TMDIChild& child = Loaded("doc.txt", "a\nb\rc\r\nd");
    EXPECT_EQ(child.Memo1->Text(), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(child.Memohun->Text(), "a\r\nb\r\nc\r\nd");
    // A load is not an edit that undo takes back.
    EXPECT_FALSE(child.Memo1->CanUndo());
}

TEST_F(ChildSave, AChangedPageIsWrittenAsLinesEachEndedByCrLf)
{
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"a\nb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"\r\n", "\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"", ""},
        {std::string("x\0y", 3), std::string("x\0y\r\n", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        TMDIChild& child = Loaded("doc.txt", "loaded\n");
        child.Memo1->SetText(c.text);
        EXPECT_EQ(child.SaveBytes(), c.written);
    }
}

TEST_F(ChildSave, AnEditTakenBackStillWritesLines)
{
    TMDIChild& child = Loaded("doc.txt", "a\nb");
    child.Memo1->SetSelStart(0);
    child.Memo1->Selection()->SetText("x");
    child.Memo1->Undo();
    EXPECT_EQ(child.Memo1->Text(), "a\r\nb");
    EXPECT_EQ(child.SaveBytes(), "a\r\nb\r\n");
}

TEST_F(ChildSave, ASavedPageIsTheNewBaseUntilItChanges)
{
    TMDIChild& child = Loaded("doc.txt", "a\nb");
    child.Memo1->SetText("c\nd");
    child.SaveTo(Path("doc.txt"));
    EXPECT_EQ(ReadRaw(Path("doc.txt")), "c\r\nd\r\n");
    EXPECT_EQ(child.SaveBytes(), "c\r\nd\r\n");
    child.Memo1->SetSelStart(0);
    child.Memo1->Selection()->SetText("e");
    EXPECT_EQ(child.SaveBytes(), "ec\r\nd\r\n");
}

TEST_F(ChildSave, AFailedWriteRaises)
{
    TMDIChild& child = Loaded("doc.txt", "old\n");
    child.Memo1->SetText("new");
    EXPECT_THROW(child.SaveTo(Path("missing/doc.txt")), EFCreateError);
}

TEST_F(ChildSave, AFileThatCannotBeReadLoadsNothing)
{
    TMDIChild& child = Child(Path("gone.txt"));
    EXPECT_THROW(child.LoadFile(Path("gone.txt")), EFOpenError);
    EXPECT_EQ(child.Memo1->TextLength(), 0);
    EXPECT_EQ(child.Memohun->TextLength(), 0);
}

// The plain page holds bytes: a character the code page cannot store never gets in, so a
// save can never write it as '?'.
TEST_F(ChildSave, PastingWhatTheCodePageCannotStoreIntoThePlainPageIsRefused)
{
    TMDIChild& child = Loaded("doc.txt", "keep\n");
    QApplication::clipboard()->setText(QString::fromUtf8("a\xF0\x9F\x98\x80"));
    child.Memo1->PasteFromClipboard();
    EXPECT_EQ(child.Memo1->Text(), "keep\r\n");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].shownText.find("U+1F600"), std::string::npos);
    EXPECT_EQ(child.SaveBytes(), "keep\n");
}
