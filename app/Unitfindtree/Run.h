#pragma once
// One find or replace run of the batch window: it holds the one-run guard, the options
// read when it started, the count of files read, and the pace at which pending messages
// are processed.

#include "app/Unitfindtree.h"

#include "platform/core/AtomicWriteBatch.h"
#include "platform/core/ValueScope.h"

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>

class Tfrmfindtree::TRun {
public:
    // Takes the guard; the run buttons wait until the run ends, however it ends.
    explicit TRun(Tfrmfindtree& form);
    TRun(const TRun&) = delete;
    TRun& operator=(const TRun&) = delete;

    const TBatchOptions& Options() const { return *m_form.m_runOptions; }
    // Counts a file the run reaches and names it in the progress labels.
    void FileStarted(const std::string& path);
    int Count() const { return m_count; }
    // Checked at every line: false once Stop is set. Processes pending messages when
    // some milliseconds have passed since it last did, so the window repaints and Stop
    // can be pressed.
    bool KeepGoing();
    // Brings the tree and the labels up to date at once.
    void ShowNow();
    // The files a replace writes, replaced on the disk in groups and the last of them when
    // it ends, and the file node of each, for a file that could not be replaced after all.
    TAtomicWriteBatch& Writes() { return m_writes; }
    std::unordered_map<std::string, TTreeNode*>& WrittenNodes() { return m_writtenNodes; }

private:
    Tfrmfindtree& m_form;
    TBusyScope m_busy;
    ValueScope<std::optional<TBatchOptions>> m_options;
    std::chrono::steady_clock::time_point m_lastPump;
    std::string m_path;
    int m_count = 0;
    std::unordered_map<std::string, TTreeNode*> m_writtenNodes;
    TAtomicWriteBatch m_writes;
};
