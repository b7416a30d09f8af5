#ifndef DRAVELLO_DESKTOP_FILEMANAGER_H
#define DRAVELLO_DESKTOP_FILEMANAGER_H

// Showing a file to the user in the desktop's file manager.

#include <QDBusConnection>
#include <QString>

#include <functional>

class QWidget;

class FileManager {
public:
    // Runs when showing the file failed after the request went out.
    using LateFailure = std::function<void()>;

    virtual ~FileManager() = default;

    // Shows the folder that holds `file` with the file selected. True when
    // the request went out.
    virtual bool showItem(const QString& file) = 0;
    // The same for a caller that also wants to hear of a failure that comes
    // after the request went out: failedLater then runs from the calling
    // thread's event loop. A file manager that knows the outcome on return
    // never calls it.
    virtual bool showAndFollow(const QString& file, LateFailure failedLater)
    {
        static_cast<void>(failedLater);
        return showItem(file);
    }
};

// Shows `file` in the file manager and tells the user, over `parent`, when
// that fails, now or later. False when it failed at once.
bool showFileLocation(FileManager& fileManager, const QString& file, QWidget* parent);

// The freedesktop file manager interface (org.freedesktop.FileManager1) on
// a D-Bus connection. ShowItems is sent without waiting for its answer, so
// the window never waits on the file manager; when the call fails (no file
// manager on the bus, or none answers in time), or there is no bus at all,
// the folder is opened through the desktop services instead; a folder that
// cannot be opened either is a late failure.
class DBusFileManager : public FileManager {
public:
    // How long a file manager has to answer before the folder is opened instead.
    static constexpr int kShowItemsTimeoutMs = 10000;

    // `bus` gives the connection at each request.
    explicit DBusFileManager(std::function<QDBusConnection()> bus);

    bool showItem(const QString& file) override;
    bool showAndFollow(const QString& file, LateFailure failedLater) override;

private:
    std::function<QDBusConnection()> m_bus;
};

// The desktop's file manager, reached on the session bus.
FileManager& desktopFileManager();

#endif
