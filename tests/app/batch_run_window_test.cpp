// The batch window's runs, driven through its buttons: the tree they build, the files a
// replace writes and those it leaves alone, failures, Stop, the one-run guard, and
// opening a hit in a document.

#include "BatchRunFixture.h"

#include "platform/core/Files.h"
#include "platform/core/QtCodePage.h"

#include <QTabWidget>
#include <QTimer>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using namespace std::string_literals;

// Turns GBK bytes into UTF-8 through the code page, so an expected tree text can be built from the
// bytes that a file holds.
std::string U8(const std::string& gbk)
{
    return CodePage::ToUnicode(gbk).toStdString();
}

class BatchRunWindow : public BatchRunFixture {};

// Only a and b are ticked; c has a hit but is left out. b has none, so its node is dropped. The
// typed ABC is stored as abc, and it matches without regard to case across both \r\n and \n line
// ends.
TEST_F(BatchRunWindow, FindListsTheHitsOfTheTickedFilesAndDropsFilesWithout)
{
    const std::string a = File("a.txt", "xAbc\r\nnone\nabc ABC\n");
    const std::string b = File("b.txt", "nothing here\r\n");
    const std::string c = File("c.txt", "abc\r\n");
    List({a, b, c}, {c});
    Word("ABC");
    Find();

    // Columns start at 1 and count bytes: "xAbc" gives column 2, and the second hit of "abc ABC"
    // is at column 5.
    EXPECT_EQ(Tree(), (std::vector<std::string>{a, "  被找字：abc 在: 行： 1 列: 2", "  被找字：abc 在: 行： 3 列: 1",
                                                "  被找字：abc 在: 行： 3 列: 5"}));
    const TTreeNode* last = Batch().tv1->Top(0)->Item(2);
    EXPECT_EQ(Record(last).FileName, a);
    EXPECT_EQ(Record(last).Line, 3);
    EXPECT_EQ(Record(last).Col, 5);
    EXPECT_EQ(Record(last).Word, "abc");
    EXPECT_EQ(Batch().Panel2->text().toStdString(), a);
    EXPECT_EQ(Batch().Label6->text(), "4");
    EXPECT_EQ(Batch().FindWord, "abc");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"查找完毕"}));
    // The word went into the history box once.
    EXPECT_EQ(Batch().cb1->count(), 1);
    EXPECT_TRUE(m_errors.empty());
}

// Characters whose second byte is a capital: without case they are found and replaced all
// the same, and their second byte is never folded.
TEST_F(BatchRunWindow, CaseNotTickedFindsAndReplacesCharactersWhoseSecondByteIsACapital)
{
    // Each case is a lead byte followed by an ASCII capital. The list is cleared every round, so
    // only the new a.txt is searched.
    for (const std::string& gbk : {"\xB0" "A"s, "\x81" "A"s, "\x82" "Z"s}) {
        SCOPED_TRACE(testing::PrintToString(gbk));
        const std::string a = File("a.txt", "x " + gbk + " y\r\n");
        Batch().clbfile->Clear();
        List({a});
        Word(U8(gbk).c_str());
        Find();
        // Column 3 is where the two-byte character begins, after "x ".
        EXPECT_EQ(Tree(), (std::vector<std::string>{a, "  被找字：" + U8(gbk) + " 在: 行： 1 列: 3"}));

        Replacement("Q");
        Replace();
        EXPECT_EQ(ReadRaw(a), "x Q y\r\n");
        m_boxes.clear();
    }
}

// The runs end early for four reasons in turn: no word, no files, No to the question, and an empty
// replacement. Only the two replaces ask their question. The empty replacement is turned down
// after its question, and no run shows a done message.
TEST_F(BatchRunWindow, EmptyWordsListsAndAnswersEndTheRunsSilently)
{
    const std::string a = File("a.txt", "foo\r\n");
    Find();  // no word
    Word("foo");
    Find();  // no files
    List({a});
    Replace(IDNO);
    Replacement("");
    Replace();  // no replacement
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "确定要替换吗？"}));
    EXPECT_EQ(ReadRaw(a), "foo\r\n");
    EXPECT_EQ(Batch().tv1->Count(), 0);
    // Every way out gives the guard back.
    EXPECT_FALSE(Batch().Busy());
    EXPECT_TRUE(Batch().Button2->isEnabled());
    EXPECT_TRUE(Batch().Button3->isEnabled());
}

// U+1F600 has no GBK form. The run stops with a box naming the code point, and the word is not
// added to the history box.
TEST_F(BatchRunWindow, AWordTheCodePageCannotHoldIsRefusedWithANotice)
{
    List({File("a.txt", "foo\r\n")});
    Word("foo😀");
    Find();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].shownText.find("U+1F600"), std::string::npos);
    EXPECT_EQ(Batch().tv1->Count(), 0);
    EXPECT_EQ(Batch().cb1->count(), 0);
}

// Age sets each file's modified time to the value checked below, so an unwritten file shows it
// unchanged.
TEST_F(BatchRunWindow, ReplaceWritesOnlyTheFilesInWhichALineChanged)
{
    const std::string changed = File("changed.txt", "Foo foo\nbar\rBar\n");
    const std::string odd = File("odd.bin", "a\0foo\r\nabc\xB0"s);
    const std::string untouched = File("untouched.txt", "no hit\nhere");
    for (const std::string& path : {changed, odd, untouched})
        Age(path);
    List({changed, odd, untouched});
    Word("foo");
    Replacement("Bar");
    Replace();

    // Matching ignores case, so Foo is replaced as well. Every line of a written file ends in
    // \r\n, and a lone \r counts as a line end.
    EXPECT_EQ(ReadRaw(changed), "Bar Bar\r\nbar\r\nBar\r\n");
    // The NUL is kept, the trailing lead byte with no partner stays as it is, and a \r\n is added
    // after the last line.
    EXPECT_EQ(ReadRaw(odd), "a\0Bar\r\nabc\xB0\r\n"s);
    EXPECT_EQ(ReadRaw(untouched), "no hit\nhere");
    EXPECT_EQ(ModifiedAt(untouched), 1000000000);
    EXPECT_NE(ModifiedAt(changed), 1000000000);
    // Every file reached keeps its node; a line holding the replacement is listed too.
    EXPECT_EQ(Tree(), (std::vector<std::string>{changed, "  Bar Bar", "  Bar", odd, U8("  a\0Bar"s), untouched}));
    // Without whole word, a line node's record has column 0; compare the whole-word test, where
    // each hit records a column.
    EXPECT_EQ(Record(Batch().tv1->Top(0)->Item(0)).Col, 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "替换完毕"}));
    EXPECT_EQ(Batch().ReplaceWord, "Bar");
}

// With whole word, abc is not touched, and each replaced hit gets its own node showing the line up
// to that point.
TEST_F(BatchRunWindow, WholeWordReplaceListsEachReplacedHit)
{
    const std::string a = File("a.txt", "ab abc ab\r\n");
    List({a});
    Batch().chkquanzi->setChecked(true);
    Word("ab");
    Replacement("X");
    Replace();
    EXPECT_EQ(ReadRaw(a), "X abc X\r\n");
    EXPECT_EQ(Tree(), (std::vector<std::string>{a, "  X abc ab", "  X abc X"}));
    // Column 7 counts in the line after the first replacement: in "X abc ab", the second ab starts
    // at byte 7, while in the original line it started at byte 8.
    EXPECT_EQ(Record(Batch().tv1->Top(0)->Item(1)).Col, 7);
}

// Trimming turns "   " into an empty word. The run still asks and reports done, but it changes and
// lists nothing.
TEST_F(BatchRunWindow, AWordThatTrimmingEmptiesReplacesNothing)
{
    const std::string a = File("a.txt", "a   b\r\n");
    List({a});
    Batch().chkspace->setChecked(true);
    Word("   ");
    Replacement("x");
    Replace();
    EXPECT_EQ(ReadRaw(a), "a   b\r\n");
    EXPECT_EQ(Batch().tv1->Count(), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "替换完毕"}));
}

TEST_F(BatchRunWindow, FilesThatCannotBeReadOrWrittenAreReportedInTheTreeAndTheRunGoesOn)
{
    const std::string gone = File("gone.txt", "foo\r\n");
    const std::string fifo = Path("fifo.txt");
    // A named pipe that the run has to report as unreadable. The test only finishes if the run
    // does not wait on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string readOnly = File("readonly.txt", "foo\n");
    ::chmod(readOnly.c_str(), 0444);
    const std::string good = File("good.txt", "foo\n");
    List({gone, fifo, readOnly, good});
    // The file is removed after it is listed, so the list still names a path that is gone.
    std::filesystem::remove(gone);
    Word("foo");
    Replacement("bar");
    Replace();

    EXPECT_EQ(ReadRaw(readOnly), "foo\n");
    EXPECT_EQ(ReadRaw(good), "bar\r\n");
    // Six entries: the two read failures, readonly with its hit line, and good with its hit line.
    const std::vector<std::string> tree = Tree();
    ASSERT_EQ(tree.size(), 6u);
    EXPECT_EQ(tree[0].rfind(gone + "  【无法读取：", 0), 0u) << tree[0];
    EXPECT_EQ(tree[1].rfind(fifo + "  【无法读取：", 0), 0u) << tree[1];
    EXPECT_EQ(tree[2].rfind(readOnly + "  【无法写入：", 0), 0u) << tree[2];
    EXPECT_EQ(tree[4], good);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "替换完毕"}));
    // Each failure went into the tree and none into the error log, and the run went on to
    // good.txt.
    EXPECT_TRUE(m_errors.empty());

    // A find keeps the failed file nodes when it drops those without hits.
    Word("nothing");
    Find();
    // Only gone and fifo are left. readonly can now be read, has no hit, and so is dropped like
    // any file without hits.
    EXPECT_EQ(Batch().tv1->TopCount(), 2);
    EXPECT_EQ(Batch().Label6->text(), "2");
}

// The hook lambda captures nothing, so it reaches the window through this global.
Tfrmfindtree* StoppedWindow = nullptr;

TEST_F(BatchRunWindow, StopDuringAReplaceLeavesEveryFileOldOrWholeAndTouchesNoLaterFile)
{
    std::vector<std::string> files;
    for (int i = 0; i < 3; ++i)
        files.push_back(File("f" + std::to_string(i) + ".txt", "foo\nfoo\n"));
    List(files);
    Word("foo");
    Replacement("bar");
    // Stop is pressed while the first file is half written.
    StoppedWindow = &Batch();
    // The hook runs inside each file's atomic write. Pressing Stop there still lets the first file
    // finish whole, and no later file is opened.
    SetWriteFileAtomicHook([](const std::string&) { StoppedWindow->Button4->click(); });
    Replace();
    SetWriteFileAtomicHook(nullptr);

    EXPECT_EQ(ReadRaw(files[0]), "bar\r\nbar\r\n");
    EXPECT_EQ(ReadRaw(files[1]), "foo\nfoo\n");
    EXPECT_EQ(ReadRaw(files[2]), "foo\nfoo\n");
    // Only the first file got a node.
    EXPECT_EQ(Batch().tv1->TopCount(), 1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "替换完毕"}));
}

// A file long enough that the run processes pending messages while it goes.
std::string ManyLines(const std::string& line, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += line + "\n";
    return bytes;
}

// A timer with interval 0 fires whenever the run handles pending events. Once the tree holds a hit
// as well as the file node, it presses Stop and ends itself.
TEST_F(BatchRunWindow, StopInTheMiddleOfAFileWritesItWithItsFirstLinesReplaced)
{
    constexpr int lines = 100000;
    const std::string big = File("big.txt", ManyLines("foo", lines));
    const std::string later = File("later.txt", "foo\n");
    List({big, later});
    Word("foo");
    Replacement("bar");
    // Stop is pressed at the first pending messages after some lines were replaced.
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (Batch().tv1->Count() > 1) {
            Batch().Button4->click();
            stopper.stop();
        }
    });
    stopper.start(0);
    Replace();

    const std::string written = ReadRaw(big);
    // Each replaced line is "bar\r\n", 5 bytes, so the offset of the first foo divided by 5 gives
    // the number of replaced lines; for example, 3 replaced lines put foo at byte 15.
    const std::size_t replaced = written.find("foo") / 5;
    ASSERT_GT(replaced, 0u);
    ASSERT_LT(replaced, static_cast<std::size_t>(lines));
    std::string expected;
    for (int i = 0; i < lines; ++i)
        expected += (static_cast<std::size_t>(i) < replaced ? "bar" : "foo") + "\r\n"s;
    EXPECT_EQ(written, expected);
    // The file after the stopped one is never reached.
    EXPECT_EQ(ReadRaw(later), "foo\n");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "替换完毕"}));
}

// The single shot fires at the first events the Find handles. It ticks case and then starts a find
// and a replace while the first run is still going.
TEST_F(BatchRunWindow, ARunStartedWhileOneGoesDoesNothingAndTheOptionsStayAsTheRunRead)
{
    constexpr int lines = 30000;
    const std::string big = File("big.txt", ManyLines("FOO", lines));
    List({big});
    Word("foo");
    bool sawBusy = false;
    QTimer::singleShot(0, &Batch(), [&] {
        sawBusy = Batch().Busy();
        Batch().chkdaxiao->setChecked(true);
        Batch().Button2Click(nullptr);
        // Yes is queued so that a replace could not stop at its question. None was shown, which
        // means the guard turns the run down before it asks.
        AnswerBoxes({IDYES});
        Batch().Button3Click(nullptr);
    });
    Find();

    EXPECT_TRUE(sawBusy);
    EXPECT_FALSE(Batch().Busy());
    // The second runs neither cleared the tree nor reset Stop, and case stayed folded.
    EXPECT_EQ(Batch().tv1->Top(0)->Count(), lines);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"查找完毕"}));
    EXPECT_EQ(ReadRaw(big), ManyLines("FOO", lines));
}

// Another program appends to a file while the replace works through it: what it wrote
// stays, and the file's node says that the file was left.
TEST_F(BatchRunWindow, AFileChangedWhileTheReplaceRunsKeepsWhatTheOtherProgramWrote)
{
    const std::string a = File("a.txt", ManyLines("foo", 50));
    const std::string b = File("b.txt", "foo\n");
    List({a, b});
    Word("foo");
    Replacement("bar");
    // Each new node is selected as the run adds it: the first hit of a.txt is the moment.
    const auto shown = Batch().tv1->OnChange;
    bool appended = false;
    Batch().tv1->OnChange = [&](TTreeNode* node) {
        shown(node);
        // The first node at level 1 is a.txt's first hit. The append happens only once.
        if (!appended && node && node->Level() == 1) {
            std::ofstream(a, std::ios::app | std::ios::binary) << ManyLines("appended", 300);
            appended = true;
        }
    };
    Replace();

    EXPECT_TRUE(appended);
    // The appended lines are still there and no foo was replaced, so the changed file was left as
    // the other program wrote it.
    EXPECT_TRUE(ReadRaw(a) == ManyLines("foo", 50) + ManyLines("appended", 300));
    EXPECT_EQ(ReadRaw(b), "bar\r\n");
    EXPECT_EQ(Batch().tv1->Top(0)->Text().toStdString(), a + "  【文件已被改动，没有替换】");
    EXPECT_EQ(Batch().tv1->Top(1)->Text().toStdString(), b);
    // No temporary file with ".atomic." in its name is left in the test folder.
    for (const auto& entry : std::filesystem::directory_iterator(Path("")))
        EXPECT_EQ(entry.path().filename().string().find(".atomic."), std::string::npos) << entry.path();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "替换完毕"}));
}

// A disk with room for each new file but not for all of them waiting together.
int FullDiskWrites = 0;

TEST_F(BatchRunWindow, ADiskTooFullForAllTheWaitingFilesTakesThemOneAtATime)
{
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i)
        files.push_back(File("f" + std::to_string(i) + ".txt", "foo\n"));
    List(files);
    Word("foo");
    Replacement("bar");
    // Every file after the first finds the disk full until the waiting ones are committed.
    FullDiskWrites = 0;
    // Even-numbered attempts fail with ENOSPC. Attempts 1, 3, 5 and 7 succeed and 2, 4 and 6 fail,
    // yet all four files end up replaced, so each failed file was tried again.
    SetWriteFileAtomicFailure([](const std::string&) { return ++FullDiskWrites % 2 == 0 ? ENOSPC : 0; });
    Replace();
    SetWriteFileAtomicFailure(nullptr);

    for (const std::string& file : files)
        EXPECT_EQ(ReadRaw(file), "bar\r\n") << file;
    EXPECT_EQ(Tree(), (std::vector<std::string>{files[0], "  bar", files[1], "  bar", files[2], "  bar", files[3], "  bar"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "替换完毕"}));
}

TEST_F(BatchRunWindow, AFolderRemovedBeforeTheCommitIsReportedAndTheWarningStaysInSight)
{
    const std::string a = File("x/a.txt", "foo\n");
    const std::string b = File("y/b.txt", "foo\n");
    List({a, b});
    Word("foo");
    Replacement("bar");
    // The folder of a.txt goes while b.txt is replaced, before the commit.
    const auto shown = Batch().tv1->OnChange;
    // When b.txt's hit node comes in, a.txt's folder is removed. a.txt was already replaced by
    // then but had not been committed.
    Batch().tv1->OnChange = [&](TTreeNode* node) {
        shown(node);
        if (node && node->Level() == 1 && std::any_cast<const THitRecord&>(node->Data()).FileName == b)
            std::filesystem::remove_all(Path("x"));
    };
    Replace();

    // a.txt's node carries the system's text for ENOENT.
    EXPECT_EQ(Batch().tv1->Top(0)->Text().toStdString(), a + "  【无法写入：" + std::strerror(ENOENT) + "】");
    EXPECT_EQ(ReadRaw(b), "bar\r\n");
    // After the run, Label7 holds the disk warning instead of a file name.
    EXPECT_EQ(Batch().Label7->text().toStdString(), "写入磁盘时出错：替换过的文件可能没有全部存到磁盘上");
    EXPECT_EQ(Batch().Label6->text(), "2");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"确定要替换吗？", "替换完毕"}));
}

// The progress labels tell of the files a run reaches: a run that reaches none leaves them.
TEST_F(BatchRunWindow, ARunThatReachesNoFileLeavesTheProgressLabelsAsTheyWere)
{
    const std::string a = File("a.txt", "foo\n");
    List({a});
    Replacement("bar");
    // Unticks the only file, so both runs reach no file.
    Batch().clbfile->SetChecked(0, false);
    Word("foo");
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "find");
        Batch().Label6->setText("7");
        Batch().Label7->setText("earlier.txt");
        if (replace)
            Replace();
        else
            Find();
        EXPECT_EQ(Batch().Label6->text(), "7");
        EXPECT_EQ(Batch().Label7->text(), "earlier.txt");
        EXPECT_EQ(Batch().tv1->Count(), 0);
    }
    // The find still reports done, and the replace still asks and reports done.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"查找完毕", "确定要替换吗？", "替换完毕"}));
    EXPECT_EQ(ReadRaw(a), "foo\n");
}

class BatchRunOpenHit : public BatchRunFixture {
protected:
    // Finds the word and selects the last hit of the first file.
    void FindAndSelectLastHit(const std::string& path, const char* word)
    {
        List({path});
        Word(word);
        Find();
        const TTreeNode* file = Batch().tv1->Top(0);
        // Selects the last hit. The file node has to have at least one hit, or the index would be
        // -1.
        Batch().tv1->Select(file->Item(file->Count() - 1));
    }
    // N1 is the popup action that opens the selected hit.
    void OpenHit() { Batch().N1->trigger(); }
};

TEST_F(BatchRunOpenHit, ANewDocumentSelectsTheWordOnItsPlainPage)
{
    const std::string a = File("a.txt", "0123456789\r\n\r\nabcdfoo\r\n");
    FindAndSelectLastHit(a, "FOO");
    OpenHit();

    TMDIChild* child = Active();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->edtfilename, a);
    EXPECT_EQ(child->PageControl1->currentIndex(), 0);
    // Offset 18 counts two characters for each \r\n: 10 digits plus 2, then an empty line of 2,
    // then "abcd" of 4. The length 3 is the matched FOO.
    EXPECT_EQ(child->Memo1->SelStart(), 18);
    EXPECT_EQ(child->Memo1->SelLength(), 3);
    // With a document open, Save is enabled.
    EXPECT_TRUE(m_form->FileSaveItem->isEnabled());
}

TEST_F(BatchRunOpenHit, ADocumentOpenAlreadyIsActivatedWithoutTheDuplicateMessage)
{
    const std::string a = File("a.txt", "x foo\r\n");
    const std::string other = File("other.txt", "other\r\n");
    FindAndSelectLastHit(a, "foo");
    OpenHit();
    TMDIChild* first = Active();
    // Switches to page 1 and activates another document, so the reopen must bring back both the
    // window and the plain page.
    first->PageControl1->setCurrentIndex(1);
    OpenFiles({other});
    ASSERT_NE(Active(), first);
    m_boxes.clear();

    OpenHit();
    EXPECT_EQ(Active(), first);
    EXPECT_EQ(m_form->MDIChildCount(), 2);
    // No box was shown, so a duplicate open gave no message.
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(first->PageControl1->currentIndex(), 0);
    // Offset 2 is just after "x ".
    EXPECT_EQ(first->Memo1->SelStart(), 2);
    EXPECT_EQ(first->Memo1->SelLength(), 3);
}

TEST_F(BatchRunOpenHit, ALinePastTheEndSelectsTheEnd)
{
    const std::string a = File("a.txt", "a\r\nb\r\nfoo\r\n");
    FindAndSelectLastHit(a, "foo");
    WriteRaw(a, "ab\r\n");
    OpenHit();
    EXPECT_EQ(Active()->Memo1->SelStart(), Active()->Memo1->TextLength());
    EXPECT_EQ(Active()->Memo1->SelLength(), 0);
}

TEST_F(BatchRunOpenHit, LongPathsAndWordsAreKeptWhole)
{
    const std::string word(300, 'w');
    const std::string a = File(std::string(200, 'd') + "/" + std::string(200, 'f') + ".txt", "x " + word + "\r\n");
    FindAndSelectLastHit(a, word.c_str());
    EXPECT_EQ(Record(Batch().tv1->Selected()).FileName, a);
    EXPECT_EQ(Record(Batch().tv1->Selected()).Word, word);
    OpenHit();
    EXPECT_EQ(Active()->edtfilename, a);
    EXPECT_EQ(Active()->Memo1->SelLength(), 300);
}

TEST_F(BatchRunOpenHit, ThePopupOffersToOpenOnlyAHitNode)
{
    const std::string a = File("a.txt", "foo\r\n");
    // Sends a context-menu event at (5,5) in the viewport, notes whether the popup showed and
    // whether N1 was enabled, and hides the popup again. The popup has to show every time.
    const auto offered = [this] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), Batch().tv1->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Batch().tv1->viewport(), &event);
        const bool shown = Batch().PopupMenu1->isVisible();
        const bool enabled = Batch().N1->isEnabled();
        Batch().PopupMenu1->hide();
        EXPECT_TRUE(shown);
        return enabled;
    };
    EXPECT_FALSE(offered());
    List({a});
    Word("foo");
    Find();
    // The run selects each node as it adds it, so the last hit is selected and N1 is enabled.
    EXPECT_TRUE(offered());
    Batch().tv1->Select(Batch().tv1->Top(0));
    EXPECT_FALSE(offered());
    // A right click on a node neither selects it nor opens anything.
    Batch().tv1->Select(nullptr);
    // Flushed so that the row has geometry to click on.
    Batch().tv1->Flush();
    const QRect row = Batch().tv1->visualRect(Batch().tv1->IndexOf(Batch().tv1->Top(0)));
    QTest::mouseClick(Batch().tv1->viewport(), Qt::RightButton, {}, row.center());
    EXPECT_EQ(Batch().tv1->Selected(), nullptr);
    EXPECT_FALSE(offered());
}

}  // namespace

class BatchRunOpenHitInView : public BatchRunOpenHit {
protected:
    // 300 lines, with the only "target" on line 213 at column 5, after a long run of blanks
    // when Far is set, so that the view has to move both ways.
    std::string FileWithLateHit(bool far)
    {
        std::string bytes;
        for (int line = 1; line <= 300; ++line) {
            if (line == 213)
                bytes += (far ? std::string(400, ' ') : std::string()) + "abc target\r\n";
            else
                bytes += "line " + std::to_string(line) + "\r\n";
        }
        return File(far ? "far.txt" : "late.txt", bytes);
    }

    void ActivateBatch()
    {
        // The batch window is made active, so opening a hit has to move activation back to the
        // main window.
        Batch().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Batch()));
    }

    // The word selected, shown whole on the plain page, which has the keys, in the main
    // window, which is the active one.
    void ExpectHitInViewWithTheFocus(int line, int col)
    {
        TMDIChild* child = Active();
        ASSERT_NE(child, nullptr);
        TMemoComponent& memo = *child->Memo1;
        EXPECT_EQ(memo.SelLength(), 6);
        const TVisibleRange& view = *memo.VisibleRange();
        // More than one visible line shows that the memo has a real size to check the view
        // against.
        ASSERT_GT(memo.VisibleLines(), 1);
        EXPECT_LE(view.TopRow(), line);
        EXPECT_GE(view.TopRow() + memo.VisibleLines() - 1, line);
        EXPECT_LE(view.LeftCol(), col);
        EXPECT_GE(view.LeftCol() + memo.VisibleCols() - 1, col + 6 - 1);
        // Activation goes through the window system, which answers later.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
        EXPECT_EQ(QApplication::activeWindow(), m_form.get());
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == memo.Widget() || memo.Widget()->isAncestorOf(focus)));
    }
};

TEST_F(BatchRunOpenHitInView, ANewDocumentShowsTheHitAndTakesTheKeys)
{
    for (const bool far : {false, true}) {
        SCOPED_TRACE(far ? "far right" : "near the left");
        const std::string path = FileWithLateHit(far);
        // Both lists are cleared so that each case finds only its own file.
        Batch().tv1->Clear();
        Batch().clbfile->Clear();
        FindAndSelectLastHit(path, "target");
        ActivateBatch();
        OpenHit();
        ExpectHitInViewWithTheFocus(213, far ? 405 : 5);
    }
}

TEST_F(BatchRunOpenHitInView, ADocumentOpenAlreadyIsBroughtBackToTheHit)
{
    const std::string path = FileWithLateHit(false);
    FindAndSelectLastHit(path, "target");
    OpenHit();
    TMDIChild* child = Active();
    child->Memo1->SetSelStart(0);
    child->Memo1->VisibleRange()->SetTopRow(1);
    OpenFiles({File("other.txt", "other\r\n")});
    ASSERT_NE(Active(), child);

    ActivateBatch();
    OpenHit();
    EXPECT_EQ(Active(), child);
    ExpectHitInViewWithTheFocus(213, 5);
}
