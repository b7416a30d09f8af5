#ifndef DRAVELLO_DOCUMENT_SHAREDSKETCHREADS_H
#define DRAVELLO_DOCUMENT_SHAREDSKETCHREADS_H

#include "DocumentMetaData.h"
#include "FileStamp.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Reads of one sketch file that overlap in time, made one read: the first
// to ask for a file reads it, and whoever asks for the very same file (by
// its stamp) while that read runs waits for it and takes what it read, the
// same document and definitions. Any thread.
class SharedSketchReads {
public:
    struct Read {
        DocumentMetaData::DocumentPtr document;
        DocumentMetaData::DefinitionsPtr definitions;
    };

    static SharedSketchReads& instance();

    // With no read of the file running, runs `read` and hands what it
    // returns to those who waited meanwhile; otherwise waits for that read
    // and returns what it read. An empty document when the read failed or
    // `stopWaiting` became true first (checked whenever waiters are woken).
    Read read(const Pelm::FileStamp& file, const std::function<Read()>& read,
              const std::function<bool()>& stopWaiting);
    // Wakes the waiters, to look at their stopWaiting.
    void wakeWaiters();

private:
    struct Running;

    // The read is over: its waiters take the result.
    void finish(Running& running, const Read& result);

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::shared_ptr<Running>> m_running;
};

#endif
