#pragma once
// Many files replaced atomically, each as WriteFileAtomic replaces one, at a lower cost per
// file: a folder is searched for abandoned temporaries once, not at every write, and the
// new files reach the disk with one sync of their file systems in Finish instead of one
// flush each. Every file is still replaced whole by a rename, so a reader sees its old
// bytes or its new ones; a machine that goes down before Finish may lose the newest.

#include <map>
#include <string>
#include <string_view>
#include <vector>

class TAtomicWriteBatch {
public:
    TAtomicWriteBatch() = default;
    TAtomicWriteBatch(const TAtomicWriteBatch&) = delete;
    TAtomicWriteBatch& operator=(const TAtomicWriteBatch&) = delete;
    // Finishes, when Finish was not called.
    ~TAtomicWriteBatch();

    // EFCreateError as WriteFileAtomic, the old file kept.
    void Write(const std::string& path, std::string_view bytes);
    // Syncs the file systems written to; false when the system reports that written data
    // may not have reached the disk.
    bool Finish();

private:
    std::map<std::string, std::vector<std::string>> m_temporaryNames;  // by folder
    std::vector<std::string> m_folders;                                  // written to, to sync
    bool m_finished = true;
};
