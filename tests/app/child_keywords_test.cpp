// The keyword list and line numbers a document window takes when it loads.

#include "ChildFixture.h"

#include "platform/core/StringList.h"

#include <set>
#include <sstream>

namespace {

// Every syntax range as "<class> <start>-<end> L<level>", with its keyword list's index.
std::vector<std::string> Describe(const TSourceEdit& edit)
{
    // Walks the range chain from FirstRange through Next. Word-list ranges also give their list's
    // index, or -1 when they have none.
    std::vector<std::string> lines;
    for (const TSyntaxRange* range = edit.FirstRange(); range; range = range->Next()) {
        std::ostringstream line;
        line << range->ClassName() << ' ' << range->RStart() << '-' << range->REnd() << " L"
             << range->ParenthesisLevel();
        if (const auto* word = dynamic_cast<const TWordListRange*>(range))
            line << " list " << (word->WordList() ? word->WordList()->Index() : -1);
        lines.push_back(line.str());
    }
    return lines;
}

// One section per extension, each holding a count and then numbered keys.
constexpr char KeywordFile[] =
    "[.c]\r\ncount=2\r\n0=int\r\n1=return\r\n"
    "[.cpp]\r\ncount=3\r\n0=class\r\n1=int\r\n2=void\r\n"
    "[.htm]\r\ncount=1\r\n0=body\r\n"
    "[.txt]\r\ncount=1\r\n0=never\r\n";

}  // namespace

using ChildKeywords = ChildFixture;

TEST_F(ChildKeywords, TheExtensionChoosesTheSectionAndWhetherCaseMatters)
{
    struct Case {
        std::string name;
        std::vector<std::string> words;
        bool caseSensitive;
        std::string status;
    };
    // A list that starts case-sensitive shows where the load leaves it alone.
    const std::vector<Case> cases = {
        {"a.c", {"int", "return"}, true, "return"},
        {"a.C", {"int", "return"}, false, "return"},
        {"b.cpp", {"class", "int", "void"}, true, "void"},
        {"b.CPP", {"class", "int", "void"}, false, "void"},
        {"p.htm", {"body"}, false, "body"},
        {"n.txt", {}, true, "before"},
        {"no-extension", {}, true, "before"},
        {"other.pas", {}, false, "before"},
    };
    Keywords(KeywordFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_form->SetStatusText("before");
        WriteRaw(Path(c.name), "int x;\n");
        TMDIChild& child = Child(Path(c.name));
        // Set before the load, so a case that leaves the flag alone shows true.
        KeywordList(child).SetCaseSensitive(true);
        child.LoadFile(Path(c.name));
        EXPECT_EQ(Words(child), c.words);
        EXPECT_EQ(KeywordList(child).CaseSensitive(), c.caseSensitive);
        EXPECT_EQ(m_form->StatusText(), c.status);
    }
}

TEST_F(ChildKeywords, AKeywordListIsReplacedNotAddedTo)
{
    Keywords(KeywordFile);
    WriteRaw(Path("a.htm"), "x");
    TMDIChild& child = Child(Path("a.htm"));
    // A leftover word that a load adding to the list would keep.
    KeywordList(child).Words()->Add("stale");
    child.LoadKeywords();
    EXPECT_EQ(Words(child), std::vector<std::string>{"body"});
}

TEST_F(ChildKeywords, ATxtDocumentOrAVanishedFileKeepsTheListItHas)
{
    Keywords(KeywordFile);
    // A .txt document, a file that does not exist and an unnamed document all skip the load, so
    // "kept" survives.
    for (const std::string name : {"a.txt", "gone.cpp", "NONAME"}) {
        SCOPED_TRACE(name);
        // NONAME is passed as it stands, not as a path in the test folder.
        TMDIChild& child = Child(name == "NONAME" ? name : Path(name));
        if (name == "a.txt")
            WriteRaw(Path(name), "x");
        KeywordList(child).Words()->Add("kept");
        child.LoadKeywords();
        EXPECT_EQ(Words(child), std::vector<std::string>{"kept"});
    }
}

TEST_F(ChildKeywords, WithoutAKeywordFileTheListEndsEmpty)
{
    WriteRaw(Path("a.cpp"), "int x;");
    TMDIChild& child = Child(Path("a.cpp"));
    // With no keyword file, the old word is removed, and the text still loads.
    KeywordList(child).Words()->Add("old");
    child.LoadFile(Path("a.cpp"));
    EXPECT_TRUE(Words(child).empty());
    EXPECT_EQ(child.Memohun->Text(), "int x;");
}

TEST_F(ChildKeywords, ThePathIsTrimmedBeforeItsExtensionIsTaken)
{
    Keywords(KeywordFile);
    WriteRaw(Path("a.htm"), "x");
    // Leading blanks and a trailing \r\n are trimmed, both for the stored name and for finding the
    // extension.
    TMDIChild& child = Child(" \t" + Path("a.htm") + " \r\n");
    child.LoadKeywords();
    EXPECT_EQ(child.edtfilename, Path("a.htm"));
    EXPECT_EQ(Words(child), std::vector<std::string>{"body"});
}

// memohang holds one number string per line, starting from "0". A final line break does not start
// a new line, and empty bytes give none.
TEST_F(ChildKeywords, TheLineNumbersCountThePlainPagesLines)
{
    struct Case {
        std::string bytes;
        int lines;
    };
    const std::vector<Case> cases = {
        {"a\r\nb\r\nc", 3},
        {"a\nb\nc\n", 3},
        {"a\r\n\r\n", 2},
        {"\n", 1},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        TMDIChild& child = Loaded("doc.txt", c.bytes);
        ASSERT_EQ(child.memohang.Count(), c.lines);
        for (int i = 0; i < c.lines; ++i)
            EXPECT_EQ(child.memohang.Strings(i), std::to_string(i));
    }
}

// The load holds the colouring over both texts and every keyword: the ranges it ends with
// are those of a text coloured keyword by keyword.
TEST_F(ChildKeywords, OneHeldLoadColoursAsKeywordByKeyword)
{
    Keywords(KeywordFile);
    const std::string text = "class A { int f(void) { return (1 + 2) * 3; } };\nint x = 42; // void\n";
    TMDIChild& loaded = Loaded("a.cpp", text);

    // The reference sets its text first and then adds the words one at a time. Those are the
    // ranges that the held load has to match.
    TSourceEdit reference;
    reference.SyntaxColoring()->WordLists()->Add();
    TWordList& list = *reference.SyntaxColoring()->WordLists()->GetItem(0);
    reference.SetText(text);
    for (const char* word : {"class", "int", "void"})
        list.Words()->Add(word);

    EXPECT_EQ(Words(loaded), (std::vector<std::string>{"class", "int", "void"}));
    // An update counter of 0 shows that the load released every hold it took.
    EXPECT_EQ(loaded.Memohun->SyntaxColoring()->UpdateCounter(), 0);
    const std::vector<std::string> ranges = Describe(*loaded.Memohun);
    EXPECT_EQ(ranges, Describe(reference));
    std::set<std::string> classes;
    for (const std::string& line : ranges)
        classes.insert(line.substr(0, line.find(' ')));
    // Keywords, symbols, numbers and parentheses all took part.
    EXPECT_GE(classes.size(), 4u);
}

TEST_F(ChildKeywords, MissingKeysAreEmptyKeywordsAsFarAsTheSectionCouldHoldThem)
{
    struct Case {
        const char* name;
        std::string section;
        std::vector<std::string> words;
        std::string status;
    };
    // count=5 with only keys 0 and 2 gives three empty words. Sorted, they come first, and the
    // status is empty because the last key loaded is empty. With a count too large for the
    // section, only the key that is present is loaded.
    const std::vector<Case> cases = {
        // The list keeps its words sorted.
        {"a gap and missing keys at the end", "[.htm]\r\ncount=5\r\n0=a\r\n2=c\r\n", {"", "", "", "a", "c"}, ""},
        {"a count the section cannot hold", "[.htm]\r\ncount=2147483647\r\n0=body\r\n", {"body"}, "body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keywords(c.section);
        m_form->SetStatusText("before");
        TMDIChild& child = Loaded("a.htm", "body");
        EXPECT_EQ(Words(child), c.words);
        EXPECT_EQ(m_form->StatusText(), c.status);
        // The load leaves the keyword file as it was written.
        EXPECT_EQ(ReadRaw(Path("reservedword.txt")), c.section);
    }
}
