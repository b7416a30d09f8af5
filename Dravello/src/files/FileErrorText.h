#ifndef DRAVELLO_FILES_FILEERRORTEXT_H
#define DRAVELLO_FILES_FILEERRORTEXT_H

#include "FileError.h"

#include <QString>

// Why a file could not be read, written, copied or removed, in words for
// the user: the common causes in the program's own texts, any other errno
// as the system puts it.
QString fileErrorText(const Pelm::FileError& error);

// The message with, when the error holds one, a line that gives the reason.
QString withFileErrorReason(const QString& message, const Pelm::FileError& error);

#endif
