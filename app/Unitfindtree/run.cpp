// The guard, options and pacing of one run.

#include "app/Unitfindtree/Run.h"

#include "app/BatchSearch/ListedFile.h"
#include "platform/widgets/TreeView.h"

#include <QCoreApplication>

namespace {

// Pending messages wait at most this long; a repaint comes well within 50 ms.
constexpr auto PumpInterval = std::chrono::milliseconds(10);

}  // namespace

Tfrmfindtree::TRun::TRun(Tfrmfindtree& form)
    : m_form(form),
      m_busy(form),
      m_options(form.m_runOptions, form.ReadOptions()),
      m_lastPump(std::chrono::steady_clock::now())
{
}

void Tfrmfindtree::TRun::FileStarted(const std::string& path)
{
    ++m_count;
    m_path = path;
}

bool Tfrmfindtree::TRun::KeepGoing()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastPump >= PumpInterval) {
        ShowNow();
        QCoreApplication::processEvents();
        m_lastPump = std::chrono::steady_clock::now();
    }
    return !m_form.Stop;
}

void Tfrmfindtree::TRun::ShowNow()
{
    m_form.tv1->Flush();
    // The labels tell of the files reached; a run that reaches none leaves them as they are.
    if (m_count > 0)
        m_form.ShowProgress(m_count, m_path);
}

TTreeNode* Tfrmfindtree::StartFile(TRun& run, const std::string& path, std::string& bytes, TFileIdentity* read)
{
    run.FileStarted(path);
    TTreeNode* fileNode = AddFileNode(path);
    std::string reason;
    if (!ReadListedFile(path, bytes, reason, read)) {
        MarkFailed(fileNode, "无法读取", reason);
        return nullptr;
    }
    return fileNode;
}
