#ifndef PELM_FILEERROR_H
#define PELM_FILEERROR_H

namespace Pelm {

// Why reading, writing, copying or replacing a file failed: the errno of the
// first call that failed, or one of the reasons below, which have none.
struct FileError {
    // The path names something other than a regular file (a FIFO, a
    // device, a socket, a folder).
    static constexpr int notRegularFile = -1;
    // The file was written whole but failed the check made before it took
    // its name (a copy that differs from its source, a save that does not
    // read back).
    static constexpr int rejectedByCheck = -2;
    // The content would be more than the program's own readers accept, so
    // it was not written (a sketch merged from several large ones).
    static constexpr int beyondReaderLimits = -3;

    int code = 0;

    bool failed() const { return code != 0; }
};

} // namespace Pelm

#endif
