#ifndef DRAVELLO_TESTS_RECORDINGFILEMANAGER_H
#define DRAVELLO_TESTS_RECORDINGFILEMANAGER_H

// A file manager for tests: records every file it was asked to show, and
// shows it, refuses at once or fails after the request went out.

#include "FileManager.h"

#include <QCoreApplication>
#include <QStringList>

namespace testsupport {

class RecordingFileManager : public FileManager {
public:
    enum class Outcome { Shown, Refused, FailsLater };

    bool showItem(const QString& file) override
    {
        shown << file;
        return outcome != Outcome::Refused;
    }

    bool showAndFollow(const QString& file, LateFailure failedLater) override
    {
        if (outcome == Outcome::FailsLater)
            QMetaObject::invokeMethod(QCoreApplication::instance(), failedLater, Qt::QueuedConnection);
        return showItem(file);
    }

    Outcome outcome = Outcome::Shown;
    QStringList shown;
};

} // namespace testsupport

#endif
