// The settings file's sections lastopened and MenuMenu, and the extension list
// extention.txt with the dialog filter built from it.

#include "app/MAIN.h"

#include "app/DocumentFile.h"
#include "common/Unitpub1.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringRoutines.h"

#include <QScreen>
#include <QWindow>

namespace {

constexpr char LastOpened[] = "lastopened";
constexpr char RecentMenu[] = "MenuMenu";
constexpr char OpenedSuffix[] = ".opened";
constexpr char CaptionSuffix[] = ".CC";
constexpr char PathSuffix[] = ".HH";

// Only plain text documents come back at start; the others are left to be opened by hand.
bool IsReopened(const std::string& path)
{
    return ExtractFileExt(path) == ".txt";
}

// The documents open at the last end, in their order.
void ReopenDocuments(TMainForm& form, const TIniFile& settings)
{
    // A missing key is an empty path, which is not reopened: only the keys present count.
    const int count = settings.ReadListCount(LastOpened, OpenedSuffix);
    const int present = settings.ListKeysEnd(LastOpened, OpenedSuffix, count);
    for (int i = 0; i < present; ++i) {
        const std::string path = settings.ReadString(LastOpened, IntToStr(i) + OpenedSuffix, "");
        // One document that cannot be loaded must not cost the rest of the start-up: the
        // recent list would otherwise be lost with the next save.
        if (IsReopened(path))
            CallHandled([&] { form.OpenDocument(path); });
    }
}

// The recent-files items as stored, without those whose file has gone.
void ReadRecentItems(TMainForm& form, const TIniFile& settings)
{
    // The count is read before the list is cleared of the items the reopened documents added.
    const int count = settings.ReadListCount(RecentMenu, PathSuffix);
    form.ClearRecentItems();
    // An entry without its path names no file and is dropped: only the paths present count.
    const int present = settings.ListKeysEnd(RecentMenu, PathSuffix, count);
    for (int i = 0; i < present; ++i) {
        const std::string key = IntToStr(i);
        const std::string caption = settings.ReadString(RecentMenu, key + CaptionSuffix, "");
        const std::string path = settings.ReadString(RecentMenu, key + PathSuffix, "");
        if (IsExistingFile(path))
            form.AppendRecentItem(caption, path);
    }
}

void ReadExtensions(const TIniFile& extensions)
{
    ExtensionList = std::make_unique<TStringList>();
    FilterList = std::make_unique<TStringList>();
    const int count = extensions.ReadListCount("real", "");
    // A missing key is an empty entry; those after the last key present are not looked up.
    const int extensionsEnd = extensions.ListKeysEnd("real", "", count);
    const int displaysEnd = extensions.ListKeysEnd("disp", "", count);
    for (int i = 0; i < count; ++i) {
        const std::string key = IntToStr(i);
        const std::string extension = i < extensionsEnd ? extensions.ReadString("real", key, "") : "";
        ExtensionList->Add(extension);
        const std::string display = i < displaysEnd ? extensions.ReadString("disp", key, "") : "";
        FilterList->Add(display + extension);
    }
    FileFilter.clear();
    for (int i = 0; i < FilterList->Count(); ++i) {
        if (i > 0)
            FileFilter += '|';
        FileFilter += FilterList->Strings(i);
    }
}

// The frame around the client area, as far as the window system has told it.
QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

}  // namespace

void TMainForm::FitToScreen()
{
    // The area that panels and docks leave free: a title bar under a panel cannot be
    // reached either.
    const QRect area = screen()->availableGeometry();
    const QMargins frame = FrameMargins(*this);
    m_fittedFrame = frame;
    m_fitPending = frame.isNull();
    resize(area.width() - 10 - frame.left() - frame.right(), area.height() - 30 - frame.top() - frame.bottom());
    // The frame's corner, even before the frame exists: a window manager that adds the
    // frame later puts the frame there, not the client area.
    const QPoint corner = area.topLeft() + QPoint(3, 1);
    if (QWindow* window = windowHandle())
        window->setFramePosition(corner);
    else
        move(corner);
}

void TMainForm::FitAgainWhenTheFrameIsKnown()
{
    // Only the frame's first arrival, and only for a window as placed: a window the user
    // has maximised, or a frame that merely changes later, is left alone.
    if (!m_fitPending || windowState() != Qt::WindowNoState)
        return;
    if (FrameMargins(*this) != m_fittedFrame)
        FitToScreen();
}

void TMainForm::LoadSettings()
{
    DocCounter = 0;
    FitToScreen();

    const TIniFile settings(GetIniFileName());
    const TIniFile extensions(GetExeDir() + "extention.txt");
    lbfile.clear();

    ReopenDocuments(*this, settings);
    ReadRecentItems(*this, settings);
    ReadExtensions(extensions);
    setWindowTitle(QString::fromUtf8(PlovrantTitle));
    m_settingsLoaded = true;
}

void TMainForm::SaveSettings()
{
    // A window that never read the settings must not replace them with its empty lists.
    if (!m_settingsLoaded)
        return;
    try {
        TIniFile settings(GetIniFileName());
        settings.WriteInteger(LastOpened, "count", static_cast<int>(lbfile.size()));
        for (std::size_t i = 0; i < lbfile.size(); ++i)
            settings.WriteString(LastOpened, IntToStr(static_cast<int>(i)) + OpenedSuffix, lbfile[i].Path);
        settings.WriteInteger(RecentMenu, "count", static_cast<int>(RecentItems.size()));
        for (std::size_t i = 0; i < RecentItems.size(); ++i) {
            const std::string key = IntToStr(static_cast<int>(i));
            settings.WriteString(RecentMenu, key + CaptionSuffix, RecentItems[i].Caption);
            settings.WriteString(RecentMenu, key + PathSuffix, RecentItems[i].Hint);
        }
        settings.UpdateFile();
    } catch (const std::exception& error) {
        // The settings are written twice at the end; the user hears of a failure once.
        if (!m_settingsFailed)
            HandleException(error);
        m_settingsFailed = true;
    }
}
