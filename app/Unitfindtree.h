#pragma once
// The batch window: a list of files with a check mark each, filled from a folder tree or
// from the files of one folder and ticked by extension, and a find or a replace of one word
// over every ticked file, whose hits arrive in a tree of file > line and column.
//
// Paths are file-system bytes and compare exactly. While a scan or a run goes, the list,
// its commands, the add buttons and the run buttons wait; only Stop acts.

#include "app/BatchSearch.h"
#include "platform/core/AtomicWriteBatch.h"
#include "platform/core/Persistent.h"
#include "platform/core/ValueScope.h"

#include <QWidget>

#include <chrono>
#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QSplitter;
class TCheckListBox;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFilterComboBox;
class TTreeNode;
class TTreeView;

class Tfrmfindtree : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit Tfrmfindtree(QWidget* parent = nullptr);
    ~Tfrmfindtree() override;

    // The file side.
    QFrame* Panel5 = nullptr;
    QGroupBox* GroupBox3 = nullptr;  // "方式一添加"
    TDriveComboBox* dcb1 = nullptr;
    TDirectoryListBox* dlb1 = nullptr;
    TFileListBox* flb1 = nullptr;
    TFilterComboBox* fcb1 = nullptr;
    QPushButton* Button6 = nullptr;  // "从目录中添加添加"
    QPushButton* Button5 = nullptr;  // "从文件列表中添加"
    QLabel* Label5 = nullptr;        // files added
    QLabel* Label3 = nullptr;        // files ticked by extension
    QLabel* Label2 = nullptr;        // "筛选:"
    QComboBox* cb3 = nullptr;        // the extension that ticks files
    TCheckListBox* clbfile = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* N2 = nullptr;  // "全选"
    QAction* N3 = nullptr;  // "反选"
    QAction* N4 = nullptr;  // "删除所选"
    QAction* N5 = nullptr;  // "删除未选"
    QAction* N6 = nullptr;  // "清空"
    QSplitter* Splitter2 = nullptr;

    // The find side.
    QFrame* Panel6 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;  // "要找的字："
    QComboBox* cb1 = nullptr;  // the word, with its history
    QLabel* Label4 = nullptr;  // "要替换的字"
    QComboBox* cb4 = nullptr;  // the replacement, with its history
    QLabel* Label6 = nullptr;  // files read so far
    QLabel* Label7 = nullptr;  // the file being read
    QCheckBox* chkquanzi = nullptr;  // "全字匹配 "
    QCheckBox* chkspace = nullptr;   // "忽略被查找字的空格"
    QCheckBox* chkdaxiao = nullptr;  // "区别大小写"
    QPushButton* Button2 = nullptr;  // "开始批量查找"
    QPushButton* Button3 = nullptr;  // "批量替换"
    QPushButton* Button4 = nullptr;  // "停止"
    QSplitter* Splitter1 = nullptr;
    TTreeView* tv1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;  // "打开定位"

    QLabel* Panel2 = nullptr;  // the path of the selected hit

    // The word and replacement of the current or last run; set by Stop.
    std::string FindWord;
    std::string ReplaceWord;
    bool Stop = false;
    // Files added so far by the running folder scan.
    int AddedCount = 0;

    bool Busy() const { return m_busy; }

    // The window and its file side.
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender);
    void LoadBatchSettings();
    void SaveBatchSettings();
    void AddDirectory(const std::string& dir);
    void Button6Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void cb3Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N4Click(TObject* Sender);
    void N5Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void fcb1Change(TObject* Sender);
    void FormResize(TObject* Sender);

    // The runs and their results.
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void FindInLine(const std::string& word, const std::string& line, int lineNo,
                    const std::string& fileName, TTreeNode* fileNode);
    std::string ReplaceInLine(const std::string& findWord, const std::string& replaceWord,
                              const std::string& line, int lineNo, const std::string& fileName,
                              TTreeNode* fileNode);
    void Button4Click(TObject* Sender);
    void tv1Change(TTreeNode* node);
    void PopupMenu1Popup(TObject* Sender);
    void N1Click(TObject* Sender);
    void chkdaxiaoClick(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Marks the window busy while it lives: the controls follow as it starts and however it
    // ends. A handler that changes the list or runs over it refuses first when Busy(), then
    // makes one of these.
    class TBusyScope {
    public:
        explicit TBusyScope(Tfrmfindtree& form);
        TBusyScope(const TBusyScope&) = delete;
        TBusyScope& operator=(const TBusyScope&) = delete;

    private:
        // Declared before the flag so that it updates the controls after the flag is back.
        struct TRefresh {
            Tfrmfindtree& form;
            ~TRefresh() { form.UpdateBusyControls(); }
        } m_refresh;
        ValueScope<bool> m_busy;
    };

    // form.cpp lays out the window and the file side; find_side.cpp fills Panel6.
    void BuildFileSide();
    void BuildFindSide();
    void BuildFileBoxes();
    void BuildListPopup();
    // Enables the list, its commands, the add and the run buttons exactly when not busy.
    void UpdateBusyControls();

    // The folder scan: appends one file, and keeps the window responsive and its count shown.
    void AddScannedFile(const std::string& path);
    void PaceScan(bool finished);
    // The extension that ticks files: the bytes of cb3's entry; empty when none is chosen.
    std::string TickExtension() const;

    bool m_busy = false;
    bool m_shown = false;
    // The scan shows its progress (count, current entry) and takes pending messages at
    // this pace rather than after every file.
    std::chrono::steady_clock::time_point m_lastPace;
    bool m_countChanged = false;
    int m_lastAdded = -1;

    // The find side's (find_side.cpp and the files split from it).
    class TRun;
    friend class TRun;
    // The options as the three boxes stand.
    TBatchOptions ReadOptions() const;
    // The box's text as code-page bytes, false when it is empty or holds a character the
    // code page cannot store (which is told); the text joins the box's history.
    bool TakeWord(QComboBox* box, std::string& word);
    TTreeNode* AddFileNode(const std::string& path);
    void AddHitNode(TTreeNode* fileNode, const QString& text, const std::string& fileName, int line, int col,
                    const std::string& word);
    void MarkFailed(TTreeNode* fileNode, const char* utf8What, const std::string& reason);
    // The same with a mark of its own, "【...】" around it.
    void MarkFailed(TTreeNode* fileNode, const QString& mark);
    // Counts and names the file, gives it its node and reads it; nil, the node marked, when
    // it cannot be read. Read tells the file as it was read.
    TTreeNode* StartFile(TRun& run, const std::string& path, std::string& bytes, TFileIdentity* read = nullptr);
    void FindInFile(TRun& run, const std::string& path);
    void ReplaceInFile(TRun& run, const std::string& path);
    // Marks the file nodes of the files the last commit of the run could not replace.
    void MarkFailedWrites(TRun& run);
    void PruneFileNodes();
    void ShowProgress(int count, const std::string& path);

    // The options of the run going, read when it started.
    std::optional<TBatchOptions> m_runOptions;
};

// The batch window made last.
extern Tfrmfindtree* frmfindtree;

// Selects a hit in the active document's plain page: line and byte column from 1.
void SelectHit(int line, int col, const std::string& word);
