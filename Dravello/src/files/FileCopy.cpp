/*
 * Gives Qt callers the ink library's file replacement. Paths are converted to the local 8-bit
 * encoding before they reach it. Copies whose source and destination resolve to one file are
 * refused before anything is read or written.
 */
#include "FileCopy.h"

#include "FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

bool replaceFileWith(const QString& path, const QByteArray& content, Pelm::FileError* why)
{
    return Pelm::replaceFile(localPath(path), content.toStdString(), why);
}

bool copyFileChecked(const QString& source, const QString& destination, Pelm::FileError* why)
{
    // Copying a file onto itself is refused with EEXIST, so the replacement never reads the very
    // file it is about to replace.
    if (isSameFile(source, destination)) {
        if (why)
            why->code = EEXIST;
        return false;
    }
    return Pelm::replaceFileByCopy(localPath(destination), localPath(source), why);
}

bool isSameFile(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    // If either name is missing, the cleaned absolute paths are compared; for example "a/./b" and
    // "a/b" match.
    if (!a.exists() || !b.exists())
        return QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath());
    // Device and inode, after following links.
    std::error_code error;
    const bool same = std::filesystem::equivalent(QFile::encodeName(first).constData(),
                                                  QFile::encodeName(second).constData(), error);
    // An error from equivalent counts as two different files.
    return !error && same;
}
