#ifndef DRAVELLO_EXPORT_EXPORTTARGET_H
#define DRAVELLO_EXPORT_EXPORTTARGET_H

// Which installed application takes which hand-off: the one table behind
// the "&Export to" entries of the browser, the editor and the main window,
// and behind the hand-offs that start the application.

#include "ApplicationDescriptor.h"

#include <QList>
#include <QString>

enum class ExportTarget { None, Photoshop, Illustrator, SketchBookPro, SketchBookDesigner };

struct HandOffApplication {
    ExportTarget target;
    const char* keyword; // searched for in the bundle name, ignoring case
    const char* name;    // the application, as the user is told of it
    const char* icon;    // the picture of its tool-bar entry
};

// The table's row of the target; null for None.
const HandOffApplication* handOffApplication(ExportTarget target);

// By the first of "photoshop", "illustrator", "pro", "designer" that the
// application's name contains, ignoring case.
ExportTarget exportTargetOf(const QString& applicationName);

// The bundle path of the last application in the list whose name contains
// the target's keyword, ignoring case; empty when none does (always for None).
// Not the entry's own rule: "Illustrator Pro" has an Illustrator entry, yet
// the SketchBook Pro hand-off may start it.
QString lastApplicationFor(ExportTarget target, const QList<ApplicationDescriptor>& applications);

// An "&Export to" entry: "&", the application's name, a blank and its version.
struct ExportEntry {
    ExportTarget target;
    QString text;
};

// One entry per application that takes a hand-off, in the list's order.
QList<ExportEntry> exportEntries(const QList<ApplicationDescriptor>& applications);

// A window's slots of the four hand-offs.
template <typename Receiver>
struct HandOffSlots {
    using Slot = void (Receiver::*)();

    Slot photoshop;
    Slot illustrator;
    Slot sketchBookPro;
    Slot sketchBookDesigner;

    // Null for None.
    Slot of(ExportTarget target) const
    {
        switch (target) {
        case ExportTarget::Photoshop: return photoshop;
        case ExportTarget::Illustrator: return illustrator;
        case ExportTarget::SketchBookPro: return sketchBookPro;
        case ExportTarget::SketchBookDesigner: return sketchBookDesigner;
        case ExportTarget::None: break;
        }
        return nullptr;
    }
};

#endif
