#pragma once
// The temporary file an atomic write fills before renaming it over its target.
//
// It is named ".<name>.atomic.XXXXXX" beside the target and holds an exclusive flock from
// its creation until it is renamed or removed. The kernel drops that lock when the writer
// dies however it dies, so a temporary of the target whose lock can be taken is one that
// nobody writes any more: a leftover of a writer that was killed.
//
// A flock belongs to the open file, not to a process id: a reused pid cannot make a dead
// writer look alive, nor a live one dead, and two writes in one process still keep each
// other off. (A record lock would be dropped when the process closes any descriptor of the
// file, so a remover in the same process would free the writer's lock.)

#include "platform/core/Files/FileDescriptor.h"

#include <string>
#include <vector>

class AtomicTemporary {
public:
    AtomicTemporary() = default;
    AtomicTemporary(const AtomicTemporary&) = delete;
    AtomicTemporary& operator=(const AtomicTemporary&) = delete;
    // Removes the file unless it was renamed, then lets the lock go.
    ~AtomicTemporary();

    // Makes and locks a new temporary for the file Name in Directory (empty or ending in
    // '/'); false with errno set when it cannot be made.
    bool Create(const std::string& directory, const std::string& name);

    const std::string& Path() const { return m_path; }
    // The descriptor to write through.
    int Descriptor() const { return m_file.Get(); }
    // Closes the write descriptor, telling whether a delayed write error showed; the file
    // stays locked until it is renamed.
    bool CloseDescriptor() { return m_file.Close(); }
    // The file was renamed over its target: there is nothing left to remove or to lock.
    void Renamed() { Forget(); }

private:
    enum class Outcome { Made, Failed, Taken };
    Outcome CreateOnce(const std::string& directory, const std::string& name);
    // Lets the file go without removing it: its name is no longer ours.
    void Forget();

    std::string m_path;
    FileDescriptor m_file;
    // A second descriptor of the same open file, so the lock outlives CloseDescriptor.
    FileDescriptor m_lock;
};

// Removes the temporaries of the file Name in Directory whose writers are gone. Nothing else
// in the folder is touched, nor a temporary that is still locked; failures are ignored.
void RemoveAbandonedTemporaries(const std::string& directory, const std::string& name);

// The names in Directory that may be temporaries of some file, for a writer of many files
// of one folder that lists it once.
std::vector<std::string> TemporaryNamesIn(const std::string& directory);
// As above, over Names listed by TemporaryNamesIn instead of a new listing.
void RemoveAbandonedTemporaries(const std::string& directory, const std::string& name,
                                const std::vector<std::string>& names);
