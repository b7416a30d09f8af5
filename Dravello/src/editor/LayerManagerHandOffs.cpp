// Saving in other formats, hand-offs to other applications and mail.

#include "LayerManager.h"

#include "DocumentMetaData.h"
#include "ExportFormats.h"
#include "ExportTarget.h"
#include "InstalledAppsProbe.h"
#include "MailClient.h"
#include "SketchMail.h"
#include "UserPrompt.h"
#include "WaitCursor.h"

#include <QMenu>

void LayerManager::handOff(bool (ExportFormats::*exporter)(MetadataPtr))
{
    // A new ExportFormats for each export; the wait cursor stays up for the whole call.
    ExportFormats exports;
    WaitCursor wait;
    (exports.*exporter)(getCurrentMetaDataPtr());
}

void LayerManager::saveAsDifferentFormatSlot() { handOff(&ExportFormats::SaveGeneric); }

void LayerManager::exportPsSlot() { handOff(&ExportFormats::AdobePhotoshopExport); }

void LayerManager::exportAiSlot() { handOff(&ExportFormats::AdobeIllustartorExport); }

void LayerManager::exportSBPSlot() { handOff(&ExportFormats::SBPExport); }

void LayerManager::exportASSlot() { handOff(&ExportFormats::AliasSketchExport); }

void LayerManager::addExportMenu()
{
    const QList<ApplicationDescriptor> applications = installedApplications();
    // Without any installed application no submenu is added and m_exportMenu stays null.
    if (applications.isEmpty())
        return;
    m_exportMenu = m_viewMenu->addMenu(tr("&Export to"));
    // Maps an entry's target to the slot running that export.
    const HandOffSlots<LayerManager> handOffSlots{&LayerManager::exportPsSlot, &LayerManager::exportAiSlot,
                                                  &LayerManager::exportSBPSlot, &LayerManager::exportASSlot};
    // One action per entry built from the installed applications.
    for (const ExportEntry& entry : exportEntries(applications)) {
        auto* action = new QAction(entry.text, m_exportMenu);
        connect(action, &QAction::triggered, this, handOffSlots.of(entry.target));
        m_exportMenu->addAction(action);
    }
}

// The overload taking a mail client lets another client stand in for the desktop one.
bool LayerManager::emailDocumentasPDF() { return emailDocumentasPDF(desktopMailClient()); }

bool LayerManager::emailDocumentasPDF(IEMailClient& mailer)
{
    // Without a sketch this is false and the mailer is never reached.
    return sketch()
        && mailSketchAsPdf(*sketch(), mailer, this, QString::fromLatin1(kPromptTitle));
}
