// The receiver seen from the window: the device layer started at init, the
// tray icon and battery indicator, the folders switched when its volume comes
// and goes, and the messages about its memory, battery and charging.

#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "ApplSettings.h"
#include "DeviceManager.h"
#include "DirView.h"
#include "FolderCommands.h"
#include "PreviewThumbnailList.h"
#include "ScrivetDeviceObserver.h"
#include "UserPrompt.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// Battery polling runs every 30 seconds, and it starts on a device plug only when a tray icon
// exists.
constexpr int kBatteryPollMs = 30000;
// Tray balloons stay up for 10 seconds.
constexpr int kBalloonMs = 10000;
// The settings section that holds the receiver's vid, pid, vendor name and model name.
const char* const kDeviceKey = "hardware/device";

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

void openInFileBrowser(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

void warn(QMessageBox::Icon icon, const QString& text) { askUser(PromptRequest::message(icon, text)); }

} // namespace

// Reads the receiver's identity from the settings and hands it to the device manager, then starts
// the device layer. The observer's signals are connected before registerObserver and init, so any
// event the layer raises once it starts already has a slot to reach.
void MainWindow::prepareConnectionWithReceiver()
{
    QString vid;
    QString pid;
    QString vendorName;
    QString modelName;
    m_settings->getAttrValueStr(kDeviceKey, "vid", vid);
    m_settings->getAttrValueStr(kDeviceKey, "pid", pid);
    m_settings->getAttrValueStr(kDeviceKey, "vendor_name", vendorName);
    m_settings->getAttrValueStr(kDeviceKey, "model_name", modelName);

    // The timer must exist before the observer is connected, because handleHIDDeviceUnplugSlot and
    // handleStorageDeviceUnplugSlot use m_batteryTimer with no null check.
    m_batteryTimer = new QTimer(this);
    connect(m_batteryTimer, &QTimer::timeout, this, &MainWindow::shootBatteryStatusSlot);

    DeviceManager* manager = DeviceManager::instance();
    manager->setIdentifierList(receiverIdentifiers(vid, pid));
    manager->setVendorName(vendorName.toStdString());
    manager->setModelName(modelName.toStdString());

    m_observer = new ScrivetDeviceObserver(this);
    ScrivetDeviceObserver* observer = m_observer;
    connect(observer, &ScrivetDeviceObserver::HIDDevicePlugSgnl, this, &MainWindow::handleHIDDevicePlugSlot);
    connect(observer, &ScrivetDeviceObserver::HIDDeviceUnplugSgnl, this, &MainWindow::handleHIDDeviceUnplugSlot);
    connect(observer, &ScrivetDeviceObserver::DiscVolumeMountedSgnl, this,
            &MainWindow::handleStorageDevicePlugSlot);
    connect(observer, &ScrivetDeviceObserver::DiscVolumeUnMountedSgnl, this,
            &MainWindow::handleStorageDeviceUnplugSlot);
    connect(observer, &ScrivetDeviceObserver::sendLastErrorMsgSgnl, this, &MainWindow::handleDeviceLastErrorSlot);
    manager->registerObserver(observer);
    manager->init();
}

// A second call does nothing, because the first one sets m_observer to null.
void MainWindow::endConnectionWithReceiver()
{
    if (!m_observer)
        return;
    DeviceManager* manager = DeviceManager::instance();
    // Once the device thread is joined and the volume callbacks are gone,
    // nothing calls the observer any more.
    manager->finish();
    // The manager's registration is cleared before the observer is deleted, so the manager never
    // holds a pointer to a deleted object.
    manager->registerObserver(nullptr);
    delete std::exchange(m_observer, nullptr);
}

// The signal is passed on so that an open SettingsDlg hears of the plug, since setPreferences
// connects it to hidDevicePlugSlot for as long as the dialog is shown.
void MainWindow::handleHIDDevicePlugSlot(QString)
{
    qDebug("MainWindow::handleHIDDevicePlug()");
    if (m_trayIcon) {
        m_trayIcon->setIcon(QIcon(QStringLiteral(":/misc/Resources/USB/USB_32X32.png")));
        m_trayIcon->setToolTip(tr("Scrivet Dravello is connected"));
        m_batteryTimer->start(kBatteryPollMs);
    }
    emit handleHIDDevicePlugSgnl();
}

// Unlike the plug slot, this one uses m_trayIcon without checking it first.
void MainWindow::handleHIDDeviceUnplugSlot(QString)
{
    qDebug("MainWindow::handleHIDDeviceUnplug()");
    m_batteryTimer->stop();
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/misc/Resources/USB/USB_unplug_32X32.png")));
    m_trayIcon->setToolTip(tr("Scrivet Dravello is disconnected"));
    createEmptyBatteryIcon();
    // A receiver plugged in again may bring the same charging problem: tell it again.
    m_batteryStatus.clear();
    // The charging warnings are reset so they can be given again.
    m_chargingWarnings.reset();
    clearFolderHistory();
    emit handleHIDDeviceUnplugSgnl();
}

void MainWindow::createEmptyBatteryIcon()
{
    QPixmap empty(32, 24);
    empty.fill(Qt::transparent);
    m_batteryLabel->setPixmap(empty);
}

// Asks the observer for the status text and the charger state, sets the icon and the tooltip from
// them, and runs checkVoltage only when the text differs from the last reading. Note that the
// observer is read before the label is checked.
void MainWindow::shootBatteryStatusSlot()
{
    ProtocolHandler::ChargerState state{};
    const QString status = m_observer->getBatteryStatus(state);
    if (!m_batteryLabel)
        return;
    const bool changed = status != m_batteryStatus;
    m_batteryStatus = status;
    // A failed read gives no state: the indicator shows nothing rather than a guess.
    const QPixmap picture = status.isEmpty() ? QPixmap() : QPixmap(batteryIconPath(state));
    // A state whose icon path gives no loadable image also produces a null pixmap, so the
    // indicator is emptied in that case too.
    if (picture.isNull())
        createEmptyBatteryIcon();
    else
        m_batteryLabel->setPixmap(picture);
    m_batteryLabel->setToolTip(m_batteryStatus);
    if (changed)
        checkVoltage();
}

// Roots the tree at the volume's "My Sketches" folder and marks the volume as mounted. A
// memory-full warning that arrived while no volume was mounted is handled here by opening the
// volume root.
void MainWindow::handleStorageDevicePlugSlot(QString path)
{
    qDebug().noquote() << "MainWindow::handleStorageDevicePlug" << quoted(path);
    if (path.isEmpty())
        return;
    m_volumePath = path;
    raise();
    showMaximized();
    m_deviceDir = QDir::toNativeSeparators(m_volumePath + QLatin1String("/My Sketches"));
    m_startDir = m_volumePath;
    ui->m_dirtree_view->m_receiverFolder = m_deviceDir;
    ui->m_dirtree_view->init(m_deviceDir);
    ui->m_pieces_list->setFocus();
    m_volumeMounted = true;
    // This flag is set by checkLastError.
    if (m_memoryFullPending) {
        m_memoryFullPending = false;
        openInFileBrowser(m_volumePath);
    }
}

// Stops battery polling whether or not a volume was mounted. A second unmount returns early. If
// the settings hold no startup folder, or that folder does not exist, the tree stays where it was,
// while m_volumeMounted is already false.
void MainWindow::handleStorageDeviceUnplugSlot(QString)
{
    qDebug("MainWindow::handleStorageDeviceUnplug()");
    if (m_batteryTimer->isActive())
        m_batteryTimer->stop();
    if (!m_volumeMounted)
        return;
    m_volumeMounted = false;
    QString startFolder;
    m_settings->getAttrValueStr("startup_directory/directory", "path", startFolder);
    startFolder = QDir::toNativeSeparators(startFolder);
    if (startFolder.isEmpty() || !QDir(startFolder).exists())
        return;
    m_startDir = startFolder;
    ui->m_dirtree_view->init(m_startDir);
    ui->m_pieces_list->setFocus();
    clearFolderHistory();
}

// Used by both unplug handlers and by handleStorageDeviceUnplugSlot's fallback, so the buttons
// never point into a folder that is gone.
void MainWindow::clearFolderHistory()
{
    m_folderHistory.clearBackAndForward();
    showHistoryState(m_folderHistory, *ui->actionBack, *ui->actionForward);
}

// The event is stored so that checkLastError can classify it.
void MainWindow::handleDeviceLastErrorSlot(QString event)
{
    qDebug().noquote() << "handleDeviceLastErrorSlot" << quoted(event);
    m_lastDeviceError = event;
    checkLastError();
}

void MainWindow::checkLastError()
{
    // MemoryFull sets the pending flag even when the folder is opened at once, so the next mount
    // also opens the volume root.
    switch (classifyLastEvent(m_lastDeviceError)) {
    case ReceiverEventKind::MemoryFull:
        m_memoryFullPending = true;
        warn(QMessageBox::Critical, memoryFullText());
        // A volume that is gone has no folder to show: it is opened when it mounts again.
        if (m_volumeMounted && !m_deviceDir.isEmpty())
            openInFileBrowser(m_deviceDir);
        break;
    case ReceiverEventKind::BatteryShutdown:
        warn(QMessageBox::Warning, batteryShutdownText());
        m_trayIcon->showMessage(QString::fromLatin1(kPromptTitle), batteryShutdownText(),
                                QSystemTrayIcon::Warning, kBalloonMs);
        break;
    case ReceiverEventKind::Other: break;
    }
}

// An empty result means there is nothing to tell for this status; the warnings start over when the
// receiver is unplugged.
void MainWindow::checkVoltage()
{
    const QString warning = m_chargingWarnings.take(m_batteryStatus);
    if (warning.isEmpty())
        return;
    m_trayIcon->showMessage(QString::fromLatin1(kPromptTitle), warning, QSystemTrayIcon::Warning, kBalloonMs);
    warn(QMessageBox::Warning, warning);
}
