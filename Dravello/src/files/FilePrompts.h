#ifndef DRAVELLO_FILES_FILEPROMPTS_H
#define DRAVELLO_FILES_FILEPROMPTS_H

// The questions and warnings of the commands on sketch files.

#include "FileError.h"

#include <QString>

class QWidget;

// Asks before `file` (as the user should see it) is overwritten; true for OK.
bool userConfirmsOverwrite(QWidget* parent, const QString& file);

// Warns that the file could not be copied, and why.
void warnCopyFailed(QWidget* parent, const QString& source, const Pelm::FileError& why);

#endif
