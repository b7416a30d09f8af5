#ifndef DRAVELLO_DOCUMENT_SKETCHREADFAILURE_H
#define DRAVELLO_DOCUMENT_SKETCHREADFAILURE_H

#include <QString>

// Why a sketch file that did not load cannot be read, in a sentence for the
// user: it is gone, it is no regular file, it cannot be opened (the system's
// reason), it is empty, or its contents are not a sketch. Looks at the file
// only if it is a regular file; any thread.
QString whySketchUnreadable(const QString& path);

#endif
