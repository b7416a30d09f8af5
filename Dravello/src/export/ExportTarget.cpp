/*
 * Maps installed applications to hand-off targets through one table of keyword rows.
 * exportTargetOf() and exportEntries() match a name against the rows in table order,
 * handOffApplication() finds a target's row, and lastApplicationFor() searches the application
 * list for that row's keyword.
 */
#include "ExportTarget.h"

namespace {

// In the order in which the keywords are tried.
const HandOffApplication kHandOffs[] = {
    {ExportTarget::Photoshop, "photoshop", "Adobe Photoshop", ":/tolbar/Resources/export/32X32/PS.png"},
    {ExportTarget::Illustrator, "illustrator", "Adobe Illustrator",
     ":/tolbar/Resources/export/32X32/AI.png"},
    {ExportTarget::SketchBookPro, "pro", "Autodesk SketchBook Pro",
     ":/tolbar/Resources/export/32X32/SBP.png"},
    {ExportTarget::SketchBookDesigner, "designer", "Autodesk SketchBook Designer",
     ":/tolbar/Resources/export/32X32/AS.png"},
};

bool nameContains(const QString& applicationName, const HandOffApplication& handOff)
{
    // A plain substring test: any name containing pro anywhere, in any case, matches the
    // SketchBook Pro row.
    return applicationName.contains(QLatin1String(handOff.keyword), Qt::CaseInsensitive);
}

} // namespace

const HandOffApplication* handOffApplication(ExportTarget target)
{
    for (const HandOffApplication& handOff : kHandOffs)
        if (handOff.target == target)
            return &handOff;
    return nullptr;
}

ExportTarget exportTargetOf(const QString& applicationName)
{
    // The first row wins: a name holding both pro and designer gives SketchBookPro, because its
    // row comes before the designer row.
    for (const HandOffApplication& handOff : kHandOffs)
        if (nameContains(applicationName, handOff))
            return handOff.target;
    return ExportTarget::None;
}

QString lastApplicationFor(ExportTarget target, const QList<ApplicationDescriptor>& applications)
{
    const HandOffApplication* handOff = handOffApplication(target);
    QString path;
    // Each later match overwrites the path, so the last match in the list wins; a null row, which
    // None gives, matches nothing.
    for (const ApplicationDescriptor& application : applications)
        if (handOff && nameContains(application.bundleName, *handOff))
            path = application.bundlePath;
    return path;
}

QList<ExportEntry> exportEntries(const QList<ApplicationDescriptor>& applications)
{
    QList<ExportEntry> entries;
    for (const ApplicationDescriptor& application : applications) {
        const ExportTarget target = exportTargetOf(application.bundleName);
        if (target != ExportTarget::None)
            entries.append({target, QStringLiteral("&%1 %2").arg(application.bundleName, application.version)});
    }
    return entries;
}
