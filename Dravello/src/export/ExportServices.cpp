/*
 * Builds the production ExportServices from the platform's process runner, the
 * installed-application probe, the current local time and the Qt save-file dialog.
 */
#include "ExportServices.h"

#include "InstalledAppsProbe.h"
#include "ProcessRunner.h"

#include <QFileDialog>

ExportServices ExportServices::system()
{
    return {Platform::systemProcessRunner(),
            installedApplications,
            [] { return QDateTime::currentDateTime(); },
            [](QWidget* parent, const QString& caption, const QString& proposed,
               const QString& filter) {
                return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
            }};
}
