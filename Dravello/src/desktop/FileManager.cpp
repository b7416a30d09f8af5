/*
 * Shows a file in the desktop file manager by sending the freedesktop FileManager1 ShowItems call
 * asynchronously on a D-Bus connection. The connection is fetched at each request. With no bus,
 * the folder opens through QDesktopServices at once. If the call later fails, the same folder
 * fallback runs from the reply handler, and an optional callback reports it when the fallback also
 * fails. showFileLocation turns both the immediate and the late failure into a warning for the
 * user.
 */
#include "FileManager.h"

#include "UserPrompt.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

const char* const kService = "org.freedesktop.FileManager1";
const char* const kPath = "/org/freedesktop/FileManager1";

bool openFolder(const QString& folder)
{
    qDebug().noquote() << "FileManager: opening the folder" << folder;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

DBusFileManager::DBusFileManager(std::function<QDBusConnection()> bus) : m_bus(std::move(bus)) {}

bool DBusFileManager::showItem(const QString& file)
{
    return showAndFollow(file, {});
}

bool DBusFileManager::showAndFollow(const QString& file, LateFailure failedLater)
{
    const QFileInfo item(file);
    const QString folder = item.absolutePath();
    const QDBusConnection bus = m_bus();
    // Without a bus the outcome is known on return, so failedLater never runs on this path.
    if (!bus.isConnected())
        return openFolder(folder);

    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                       QLatin1String(kService), QStringLiteral("ShowItems"));
    // The file URI is percent-encoded and therefore plain ASCII, which is why Latin-1 decoding
    // keeps it intact.
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(item.absoluteFilePath()).toEncoded());
    // ShowItems takes a list of URIs and a startup id; the id is sent empty.
    call << QStringList{uri} << QString();
    // The watcher deletes itself in its handler, and it is also the connection's context, so the
    // lambda cannot outlive it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kShowItemsTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder, failedLater](QDBusPendingCallWatcher* answer) {
                         answer->deleteLater();
                         if (!answer->isError())
                             return;
                         qDebug().noquote() << "FileManager: ShowItems failed:" << answer->error().message();
                         // The callback runs only when the folder could not be opened either;
                         // showItem passes an empty callback, so it never reports late.
                         if (!openFolder(folder) && failedLater)
                             failedLater();
                     });
    // True means the call was sent, not that the file manager showed anything.
    return true;
}

bool showFileLocation(FileManager& fileManager, const QString& file, QWidget* parent)
{
    // A failure may come after the window went on; the parent may be gone by then.
    const QPointer<QWidget> owner(parent);
    // The file and the guarded parent are captured by value, so a late failure still has both
    // after this function has returned.
    const auto failed = [file, owner] {
        warnUser(owner, QCoreApplication::translate("FileManager",
                                                    "The folder of %1 could not be shown: no file "
                                                    "manager could be reached.")
                            .arg(QDir::toNativeSeparators(file)));
    };
    if (fileManager.showAndFollow(file, failed))
        return true;
    // An immediate failure warns the user with the same message a late one would use.
    failed();
    return false;
}

FileManager& desktopFileManager()
{
    static DBusFileManager manager([] { return QDBusConnection::sessionBus(); });
    return manager;
}
