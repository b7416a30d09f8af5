/*
 * Routes every message box through askUser. Off the GUI thread, askUser only logs the text and
 * answers NoButton. On the GUI thread it asks the current UserPrompt: the installed replacement if
 * there is one, otherwise a static MessageBoxPrompt that runs a modal QMessageBox. The replacement
 * pointer is atomic, so it can be swapped and read from different threads without a data race.
 * message, userConfirms and warnUser build the common requests.
 */
#include "UserPrompt.h"

#include "Logger.h"

#include <QAbstractButton>
#include <QApplication>
#include <QThread>

#include <atomic>

const char* const kPromptTitle = "Scrivet Dravello";

namespace {

class MessageBoxPrompt : public UserPrompt {
public:
    QMessageBox::StandardButton ask(const PromptRequest& request) override
    {
        QMessageBox box(request.icon, request.title, request.text, request.buttons,
                        request.parent);
        if (request.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(request.defaultButton);
        // A text for a button that is not among request.buttons is ignored, because box.button
        // returns null for it.
        for (auto text = request.buttonTexts.cbegin(); text != request.buttonTexts.cend(); ++text)
            if (QAbstractButton* button = box.button(text.key()))
                button->setText(text.value());
        if (!request.details.isEmpty())
            box.setDetailedText(request.details);
        // exec returns the standard button that was clicked.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
};

std::atomic<UserPrompt*> installedPrompt{nullptr};

UserPrompt& currentPrompt()
{
    // Built on first use, and used whenever no replacement is installed.
    static MessageBoxPrompt messageBox;
    UserPrompt* replacement = installedPrompt.load();
    return replacement ? *replacement : messageBox;
}

} // namespace

PromptRequest PromptRequest::message(QMessageBox::Icon icon, const QString& text)
{
    PromptRequest request;
    request.icon = icon;
    request.title = QString::fromLatin1(kPromptTitle);
    request.text = text;
    return request;
}

UserPrompt* installUserPrompt(UserPrompt* replacement)
{
    return installedPrompt.exchange(replacement);
}

bool onGuiThread()
{
    const QApplication* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // False when there is no QApplication, for example under a bare QCoreApplication, so no box
    // ever opens there.
    return application && QThread::currentThread() == application->thread();
}

QMessageBox::StandardButton askUser(const PromptRequest& request)
{
    if (!onGuiThread()) {
        const QByteArray line = ("not shown off the GUI thread: " + request.text.simplified()).toUtf8();
        Pelm::Logger::WriteLog("UserPrompt", "askUser", line.constData(), Pelm::Logger::WARNING);
        return QMessageBox::NoButton;
    }
    return currentPrompt().ask(request);
}

bool userConfirms(QWidget* parent, const QString& text)
{
    PromptRequest request = PromptRequest::message(QMessageBox::Question, text);
    request.parent = parent;
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    // The NoButton returned off the GUI thread also counts as a refusal.
    return askUser(request) == QMessageBox::Ok;
}

void warnUser(QWidget* parent, const QString& text)
{
    PromptRequest request = PromptRequest::message(QMessageBox::Warning, text);
    request.parent = parent;
    askUser(request);
}
