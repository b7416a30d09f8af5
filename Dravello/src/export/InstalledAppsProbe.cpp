/*
 * Builds the list of applications a sketch can be exported to by asking a registry for Photoshop,
 * Illustrator, SketchBook Pro and SketchBook Designer, appending a descriptor for each one found,
 * in that order. Both constructors run the whole probe, so the list is fixed once construction
 * ends. installedApplications keeps one probe in a function-local static, so the probing and the
 * installs it triggers happen on the first call only. Finding Illustrator installs the plug-in
 * into its plug-ins folder through the given process runner. Finding Photoshop prepares the user's
 * Adobe Scripts folder and loader script. Services carries the registry, the runner and the error
 * display, so callers can supply their own.
 */
#include "InstalledAppsProbe.h"

#include "AdobeScripts.h"
#include "ApplicationRegistry.h"
#include "FileCopy.h"
#include "FixedPaths.h"
#include "Logger.h"
#include "PluginBundle.h"
#include "ProcessRunner.h"
#include "UserPrompt.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The probe's only message to the user.
void showCriticalMessage(const QString& text)
{
    askUser(PromptRequest::message(QMessageBox::Critical, text));
}

QString fromPlatform(const std::string& text) { return QString::fromStdString(text); }

// The platform's name wins; the fallback is used only when that name is empty. The SketchBook
// lookups pass one, but Photoshop and Illustrator pass none, so their name can stay empty.
ApplicationDescriptor describe(const Platform::ApplicationInfo& application,
                               const QString& fallbackName = QString())
{
    ApplicationDescriptor descriptor;
    descriptor.bundleName = fromPlatform(application.name);
    if (descriptor.bundleName.isEmpty())
        descriptor.bundleName = fallbackName;
    descriptor.version = fromPlatform(application.version);
    descriptor.bundlePath = fromPlatform(application.bundlePath);
    return descriptor;
}

// "<folder holding the bundle>/Plug-ins.localized", or empty when that folder
// cannot be resolved (the plug-in must then go nowhere, least of all to "/").
QString pluginsFolderOf(const QString& bundlePath)
{
    // cdUp fails when the parent folder does not exist, and an empty result then keeps the plug-in
    // from being installed anywhere.
    QDir folder(bundlePath);
    if (!folder.cdUp())
        return QString();
    // canonicalPath resolves links and returns empty when the folder is missing, which gives the
    // second early return.
    const QString canonical = folder.canonicalPath();
    if (canonical.isEmpty())
        return QString();
    return QDir::toNativeSeparators(canonical + "/" + Platform::pluginsFolderName);
}

// Names the plug-in's new copy in the user's installation record; a record
// that cannot be written is logged.
void recordPluginCopy(const QString& target)
{
    // The record path may be empty, which the log line below spells out instead of naming a path.
    const std::string record = Platform::userCopiedFilesRecord();
    if (Platform::writeCopiedFilesRecord(record, target.toStdString()))
        return;
    const std::string line = "The plug-in was copied to " + target.toStdString()
        + ", but its record could not be written to "
        + (record.empty() ? std::string("the user's folder (there is none)") : record);
    Pelm::Logger::WriteLog("InstalledAppsProbe", "AIPluginSetupMac", line.c_str(), Pelm::Logger::SEVERE);
    qWarning("%s", line.c_str());
}

} // namespace

InstalledAppsProbe::InstalledAppsProbe(QObject* parent) : QObject(parent)
{
    const Platform::ApplicationRegistry registry;
    // The registry is a local that Services only refers to, so it lives just as long as probe runs
    // inside this constructor.
    probe({registry, Platform::systemProcessRunner(), showCriticalMessage});
}

InstalledAppsProbe::InstalledAppsProbe(const Services& services, QObject* parent)
    : QObject(parent)
{
    probe(services);
}

QList<ApplicationDescriptor> InstalledAppsProbe::getExportingAppsList() const
{
    return m_applications;
}

QList<ApplicationDescriptor> installedApplications()
{
    // The static is built on the first call only (C++ guarantees one initialisation even across
    // threads); every later call copies its stored list.
    static const InstalledAppsProbe probe;
    return probe.getExportingAppsList();
}

void InstalledAppsProbe::probe(const Services& services)
{
    ScanAdobeApps(services);
    ScanAutodeskApps(services);
}

void InstalledAppsProbe::ScanAdobeApps(const Services& services)
{
    // Photoshop's result is kept so the scripts step at the end of this method can use it after
    // Illustrator has been handled.
    const auto photoshop = services.registry.findByIdentifier("com.adobe.Photoshop");
    if (photoshop)
        m_applications.append(describe(*photoshop));

    if (const auto illustrator = services.registry.findByIdentifier("com.adobe.illustrator")) {
        ApplicationDescriptor descriptor = describe(*illustrator);
        // The folder may be empty, in which case AIPluginSetupMac returns without doing anything.
        descriptor.pluginsFolder = pluginsFolderOf(descriptor.bundlePath);
        m_applications.append(descriptor);
        // The major version picks which plug-in build is copied.
        const int major = Platform::majorVersion(illustrator->version);
        qDebug() << "AI version in bundle" << major;
        AIPluginSetupMac(services.runner, descriptor.pluginsFolder, major);
    }

    if (photoshop)
        PrepareCurrentUserAdobeScripts(services);
}

void InstalledAppsProbe::ScanAutodeskApps(const Services& services)
{
    // When the identifier lookup finds nothing, the lookup falls back to the bundle's file name.
    auto pro = services.registry.findByIdentifier("com.autodesk.SketchBookPro");
    if (!pro)
        pro = services.registry.findByName("SketchBookPro6.app");
    if (pro)
        m_applications.append(describe(*pro, QStringLiteral("SketchBookPro")));

    if (const auto designer = services.registry.findByIdentifier("com.autodesk.SketchBookDesigner"))
        m_applications.append(describe(*designer, QStringLiteral("SketchBookDesigner")));
}

int InstalledAppsProbe::AIPluginSetupMac(Platform::ProcessRunner& runner,
                                         const QString& pluginsFolder, int majorVersion)
{
    // An empty folder would make the target "/" plus the bundle name, so nothing is installed.
    if (pluginsFolder.isEmpty())
        return 0;
    const QString target = pluginsFolder + "/" + Platform::pluginBundleName;
    // Any directory already at the target counts as installed, whatever build it holds.
    if (QFileInfo(target).isDir())
        return 0;
    const std::string source = Platform::pluginBuildFor(majorVersion);
    qDebug() << "will pull aip from" << fromPlatform(source);
    qDebug() << "AIPluginSetupMac Plufing folder =" << target;
    // The copy is recorded only when installBundle reports success. Every path of this method
    // returns 0.
    if (Platform::installBundle(runner, source, target.toStdString()))
        recordPluginCopy(target);
    return 0;
}

bool InstalledAppsProbe::PrepareCurrentUserAdobeScripts(const Services& services)
{
    const QString folder = adobeScriptsFolder();
    // mkdir creates only the last level of the path. The check below is repeated so that a folder
    // still missing, for example because its parent is absent, shows the error, while the script
    // step still runs.
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    if (!QFileInfo(folder).isDir())
        services.showError(tr("Fialed to create Adobe Scripts folder"));

    const QString script = photoshopLoaderScript();
    // The script is copied only when none is there, so an existing script is kept as it is.
    if (!QFileInfo::exists(script))
        copyFileChecked(fromPlatform(Platform::photoshopScriptSource()), script);
    return true;
}
