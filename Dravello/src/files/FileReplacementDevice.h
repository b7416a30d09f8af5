#ifndef DRAVELLO_FILES_FILEREPLACEMENTDEVICE_H
#define DRAVELLO_FILES_FILEREPLACEMENTDEVICE_H

#include "FileError.h"
#include "FileReplacement.h"

#include <QIODevice>
#include <QString>

#include <string>

// A write-only device whose bytes replace the file at a path: they go to the
// ink library's file replacement as they come (a small buffer at a time, the
// file's content never held whole in memory), and the file takes the new
// content only at commit(). Writes go on at the end: the device cannot seek
// back. A device dropped uncommitted leaves the file as it was.
class FileReplacementDevice : public QIODevice {
public:
    explicit FileReplacementDevice(const QString& path);

    // Opens for writing only; false when the target is refused (not a
    // regular file, a folder without room for the temporary file).
    bool open(OpenMode mode) override;
    // Ends writing and puts the file in place; false when a write failed,
    // nothing was written or the replacement did not take place.
    bool commit();
    // Why opening, a write or the commit failed; no failure while none did.
    Pelm::FileError error() const { return {m_replacement.error()}; }

    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeBuffered();

    Pelm::FileReplacement m_replacement;
    std::string m_buffer;
};

#endif
