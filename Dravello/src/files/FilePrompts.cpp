/*
 * Builds the translated questions and warnings of the sketch-file commands on UserPrompt's
 * askUser, userConfirms and warnUser, and maps the changed-on-disk answer onto ChangedFileAnswer.
 */
#include "FilePrompts.h"

#include "FileErrorText.h"
#include "UserPrompt.h"

#include <QCoreApplication>
#include <QDir>

bool userConfirmsOverwrite(QWidget* parent, const QString& file)
{
    // One text, so that a translation can place the name.
    return userConfirms(parent, QCoreApplication::translate(
                                    "FilePrompts", "Are you sure you want to overwrite file   %1?")
                                    .arg(file));
}

ChangedFileAnswer askAboutFileChangedOnDisk(QWidget* parent, const QString& file)
{
    // The file name is placed into a single translatable sentence so that each translation can
    // position it.
    PromptRequest request = PromptRequest::message(
        QMessageBox::Warning,
        QCoreApplication::translate("FilePrompts", "The file %1 has changed on disk since the sketch was "
                                                   "opened. Overwrite it, save the sketch under another "
                                                   "name, or cancel?")
            .arg(file));
    request.parent = parent;
    // Save and SaveAll serve only as button roles here; their texts are replaced below with
    // "Overwrite" and "Save As...".
    request.buttons = QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel;
    // Cancel is the default, so pressing Enter does not overwrite the file.
    request.defaultButton = QMessageBox::Cancel;
    request.buttonTexts[QMessageBox::Save] = QCoreApplication::translate("FilePrompts", "Overwrite");
    request.buttonTexts[QMessageBox::SaveAll] = QCoreApplication::translate("FilePrompts", "Save As...");
    switch (askUser(request)) {
    case QMessageBox::Save:
        return ChangedFileAnswer::Overwrite;
    case QMessageBox::SaveAll:
        return ChangedFileAnswer::SaveUnderAnotherName;
    // Any other result, such as closing the box, counts as Cancel.
    default:
        return ChangedFileAnswer::Cancel;
    }
}

void warnCopyFailed(QWidget* parent, const QString& source, const Pelm::FileError& why)
{
    // The path is shown with the platform's separators and the reason with fileErrorText's words.
    warnUser(parent, QCoreApplication::translate("FilePrompts", "Failed to copy file %1: %2")
                         .arg(QDir::toNativeSeparators(source), fileErrorText(why)));
}
