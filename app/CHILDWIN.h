#pragma once
// The window of one open document: a plain page, which is what saving writes, and a
// coloured page, read-only to the keyboard, with the keyword list of the document's
// extension. Both pages are loaded from the file when the document opens and are not
// kept in step afterwards. The window sits in the main window's frame (MAIN.h).

#include "platform/core/Persistent.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCloseEvent;
class QMenu;
class QShowEvent;
class QTabWidget;
class TMemoComponent;
class TSourceEdit;

// The line numbers of the plain page as loaded: "0", "1", ... up to Count - 1.
class TLineNumbers {
public:
    int Count() const { return m_count; }
    std::string Strings(int index) const { return std::to_string(index); }
    void Clear() { m_count = 0; }
    void Fill(int count) { m_count = count; }

private:
    int m_count = 0;
};

// The link to the document's find and replace dialog: empty, or its id and dialog.
struct TDialogLink {
    std::string Id;
    QPointer<QWidget> Dialog;
};

class TMDIChild : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TMDIChild(QWidget* parent = nullptr);
    ~TMDIChild() override;

    // Components.
    QWidget* Panel3 = nullptr;
    QTabWidget* PageControl1 = nullptr;  // "正常编辑", then "高亮显示"
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    std::unique_ptr<TMemoComponent> Memo1;  // the plain page
    std::unique_ptr<TSourceEdit> Memohun;   // the coloured page
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;  // "复制"
    QAction* N2 = nullptr;  // "剪切"
    QAction* N3 = nullptr;  // "张贴"
    TLineNumbers memohang;

    // What ties the window to the rest of the program.
    std::string Edit1;        // the document id, in decimal
    std::string edtfilename;  // the path as opened, or "NONAME"
    std::string edtedt;       // "*" when the document is modified
    std::vector<TDialogLink> lstdaohang;

    // The caption: a file name (file-system bytes) and, once activated, its suffix.
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);

    // Loads the file into both pages, as bytes, and then LoadKeywords; the colouring is
    // held over the three so that the text is tokenized once. EFOpenError when the file
    // cannot be read. Pause, when given, runs between the steps and now and then while the
    // coloured page is tokenized, to let the windows repaint; it must not touch the pages.
    void LoadFile(const std::string& path, const std::function<void()>& pause = {});
    // The bytes a save writes: the plain page's lines, each followed by CR LF; the file's
    // own bytes while the plain page holds what was loaded from it.
    std::string SaveBytes() const;
    // Writes SaveBytes to Path atomically and takes Path as what the page now holds;
    // raises on failure, leaving the file as it was.
    void SaveTo(const std::string& path);

    void LoadKeywords();

    // Marks the document modified, and says so in the caption at once: the caption, the
    // mark and the close question built from the caption agree.
    void MarkModified();
    // Clears the mark; a caption that shows the modified suffix shows the saved one instead.
    void MarkSaved();

    // Handlers.
    void MemohunChange(TObject* Sender);
    void Memo1Change(TObject* Sender);
    void FormActivate(TObject* Sender);
    // The close question of a modified document; false when the window must stay.
    bool FormCloseQuery();
    void FormClose(TObject* Sender);
    void FormShow(TObject* Sender);
    void N1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The form's settings of the two pages, and their change events.
    void SetUpPlainPage();
    void SetUpColouredPage();
    // The plain page's lines as a memo counts them: an empty last line after a final
    // break is not a line.
    int PlainLineCount() const;

    std::string m_caption;
    // The file as last loaded or saved, the plain page's text version then. The bytes are
    // kept only where they differ from that text (breaks other than CR LF, no final break
    // after an edit); empty when the text is them.
    void RememberFileBytes(std::string bytes);
    std::string m_loadedBytes;
    unsigned m_loadedVersion = 0;
    bool m_shown = false;
};
