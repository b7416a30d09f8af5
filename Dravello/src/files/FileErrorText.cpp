/*
 * Turns a FileError into translated words for the user. The library's own codes for a failed check
 * and a non-regular file, together with the common errno values (grouped where they mean the same
 * to the user), get the program's texts. Any other code falls through to Qt's system error string.
 * withFileErrorReason adds that text to a message as a "Reason:" line.
 */
#include "FileErrorText.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

// The texts are marked for extraction where they are written.
QString text(const char* words) { return QCoreApplication::translate("FileErrors", words); }

} // namespace

QString fileErrorText(const Pelm::FileError& error)
{
    switch (error.code) {
    case Pelm::FileError::rejectedByCheck:
        return text(QT_TRANSLATE_NOOP("FileErrors", "the copy differs from the original"));
    case Pelm::FileError::notRegularFile:
        return text(QT_TRANSLATE_NOOP("FileErrors", "it is not a regular file"));
    case ENOSPC:
    // A full quota gives the same text as a full disk.
    case EDQUOT:
        return text(QT_TRANSLATE_NOOP("FileErrors", "the disk is full"));
    case EFBIG:
        return text(QT_TRANSLATE_NOOP("FileErrors", "the file is larger than the disk or a limit allows"));
    case EACCES:
    case EPERM:
        return text(QT_TRANSLATE_NOOP("FileErrors", "permission denied"));
    case EROFS:
        return text(QT_TRANSLATE_NOOP("FileErrors", "the disk is read-only"));
    case ENOENT:
        return text(QT_TRANSLATE_NOOP("FileErrors", "it is no longer there"));
    case EIO:
        return text(
            QT_TRANSLATE_NOOP("FileErrors", "the disk could not be read or written (input/output error)"));
    case ENODEV:
    case ENXIO:
    case ENOTCONN:
        return text(QT_TRANSLATE_NOOP("FileErrors", "the disk is no longer connected"));
    case ENAMETOOLONG:
        return text(QT_TRANSLATE_NOOP("FileErrors", "the name is too long"));
    case EEXIST:
        return text(QT_TRANSLATE_NOOP("FileErrors", "a file of that name is already there"));
    default:
        // qt_error_string gives the system's own message for any other errno.
        return qt_error_string(error.code);
    }
}

QString withFileErrorReason(const QString& message, const Pelm::FileError& error)
{
    // With no failure recorded, the message is returned unchanged.
    if (!error.failed())
        return message;
    // For example, "Cannot save X" becomes "Cannot save X", a newline, then "Reason: the disk is
    // full.".
    return message + QLatin1Char('\n') + text(QT_TRANSLATE_NOOP("FileErrors", "Reason: %1.")).arg(fileErrorText(error));
}
