/*
 * Chooses the parent folder by lifetime and has makePrivateFolder() create a new folder under it,
 * whose name starts with a time stamp.
 */
#include "HandOffFolder.h"

#include "FixedPaths.h"
#include "PrivateFolder.h"

#include <QDir>
#include <QFile>

QString makeHandOffFolder(const QDateTime& now, HandOffLifetime lifetime, Pelm::FileError* why)
{
    const std::string parent = lifetime == HandOffLifetime::WhileTheProgramRuns ? Platform::handOffFilesFolder()
                                                                                 : Platform::temporaryFolder();
    // An unknown parent gives an empty path and leaves why as it was.
    if (parent.empty())
        return QString();
    const QByteArray stamp = now.toString(QStringLiteral("ddMMyyyyhhmmsszzz")).toLatin1() + '-';
    const std::string folder = Platform::makePrivateFolder(parent, stamp.toStdString(), why);
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder)));
}
