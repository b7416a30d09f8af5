#ifndef DRAVELLO_FILES_FILEPROMPTS_H
#define DRAVELLO_FILES_FILEPROMPTS_H

// The questions and warnings of the commands on sketch files.

#include "FileError.h"

#include <QString>

class QWidget;

// Asks before `file` (as the user should see it) is overwritten; true for OK.
bool userConfirmsOverwrite(QWidget* parent, const QString& file);

// What to do with the changes to a sketch whose file was changed on disk
// since it was read.
enum class ChangedFileAnswer { Overwrite, SaveUnderAnotherName, Cancel };

// Asks about the changes to `file` (as the user should see it). The buttons
// are QMessageBox::Save shown as "Overwrite", QMessageBox::SaveAll shown as
// "Save As..." and QMessageBox::Cancel, the default.
ChangedFileAnswer askAboutFileChangedOnDisk(QWidget* parent, const QString& file);

// Warns that the file could not be copied, and why.
void warnCopyFailed(QWidget* parent, const QString& source, const Pelm::FileError& why);

#endif
