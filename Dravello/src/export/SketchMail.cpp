/*
 * Mails a sketch as a PDF attachment. It builds the sketch's ink scene, writes it as a PDF into
 * the hand-off folder under the sketch file's name, and passes the encoded path to the mail
 * client. A failure, whether reported at once or later through the callback, shows a warning and
 * removes the attachment. When the client has read the file by the time it returns, the file is
 * removed at once.
 */
#include "SketchMail.h"

#include "DocumentGraphicModel.h"
#include "DocumentMetaData.h"
#include "ExportFormats.h"
#include "FixedPaths.h"
#include "IEMailClient.h"
#include "PrivateFolder.h"
#include "SceneRendering.h"
#include "UserPrompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace {

void tell(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    PromptRequest request = PromptRequest::message(icon, text);
    request.title = title;
    request.parent = parent;
    askUser(request);
}

// Removes the attachment that the mail program is done with; one that stays is reported.
void removeAttachment(const QString& path, const QString& leftoverTitle, QWidget* parent)
{
    // The existence check keeps an attachment that is already gone from raising a message.
    if (QFile::exists(path) && !QFile::remove(path))
        tell(QMessageBox::Critical, leftoverTitle, QCoreApplication::translate("SketchMail", "Cannot delete file : %1").arg(path),
             parent);
}

} // namespace

QString mailAttachmentPath(const DocumentMetaData& sketch)
{
    // The folder comes as local 8-bit bytes and is decoded with Qt's file-name encoding. An empty
    // result means there is no folder to use.
    const QString folder = QFile::decodeName(QByteArray::fromStdString(Platform::handOffFilesFolder()));
    if (folder.isEmpty())
        return QString();
    // The file name keeps its extension; for example "Sketch.drv" becomes "Sketch.drv.pdf" in the
    // folder.
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + QFileInfo(sketch.m_filePath).fileName()
                                    + QLatin1String(".pdf"));
}

bool mailSketchAsPdf(const DocumentMetaData& sketch, IEMailClient& mailer, QWidget* parent,
                     const QString& leftoverTitle)
{
    const std::unique_ptr<DocumentGraphicModel> scene = inkSceneOf(sketch);
    if (!scene)
        return false;
    QString path = mailAttachmentPath(sketch);
    if (path.isEmpty()) {
        tell(QMessageBox::Warning, QString::fromLatin1(kPromptTitle),
             QCoreApplication::translate("SketchMail", "No private folder for the attachment could be made in %1.")
                 .arg(QFile::decodeName(QByteArray::fromStdString(Platform::temporaryFolder()))),
             parent);
        return false;
    }
    if (!ExportFormats::SaveAsPDF(scene.get(), path, scene->pageRectangle()))
        return false;
    // A failure may come after the window went on; the parent may be gone by then.
    const QPointer<QWidget> owner(parent);
    // Everything is captured by value because the mail client may call this after the function has
    // returned.
    const auto failed = [path, leftoverTitle, owner](int status) {
        tell(QMessageBox::Warning, QString::fromLatin1(kPromptTitle),
             QCoreApplication::translate("SketchMail", "Unable to hand the document to Mail (error %1).").arg(status),
             owner);
        removeAttachment(path, leftoverTitle, owner);
    };
    const int status = mailer.mailAndFollow(QFile::encodeName(path).toStdString(), failed);
    // A non-zero status is an immediate failure and goes through the same handler that a later
    // failure uses.
    if (status != 0) {
        failed(status);
        return false;
    }
    // A mail program that reads the file later finds it until the program ends.
    if (mailer.attachmentReadOnReturn())
        removeAttachment(path, leftoverTitle, parent);
    return true;
}
