/*
 * Starts and runs the application for the module. runApplication creates the QApplication, sets
 * its window icon from the AppIcon's PNG images, fills a heap MuiContext through makeMuiContext
 * and readProductVersion, and publishes it. It then builds the main form through the caller's
 * factory, shows it and runs the event loop while a TerminationWatcher turns termination signals
 * into an exit of that loop. Exceptions from any step are shown in a critical message box once the
 * application object exists, and the context is withdrawn on every path.
 */
#include "pagepress/module/applicationstart.h"

#include "optionstore/ioptionstore.h"
#include "pagepress/module/appicon.h"
#include "platform/filesystem.h"
#include "platform/terminationsignals.h"
#include "plug/moduleregistry.h"
#include "uikit/messageservice.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSocketNotifier>

#include <cstdio>
#include <exception>

const char* const CompanyName = "Brenlow Studio";
const char* const HomePageAddress = "https://brenlow.example/pdf-to-flash/";
const char* const SupportAddress = "https://brenlow.example/support/";
const char* const CopyrightText = "Copyright (C) 2026 Brenlow Studio. All rights reserved.";

namespace {

// Adds one pixmap per image in order; a null icon, or an image that does not decode as PNG,
// contributes nothing, so the result may be an empty QIcon.
QIcon iconFrom(const AppIcon* icon)
{
    QIcon result;
    if (!icon)
        return result;
    for (std::size_t i = 0; i < icon->count; ++i) {
        QPixmap pixmap;
        if (pixmap.loadFromData(icon->images[i].png, static_cast<uint>(icon->images[i].size), "PNG"))
            result.addPixmap(pixmap);
    }
    return result;
}

// Ends the program cleanly on SIGTERM/SIGINT/SIGHUP, so plug-ins unload and the registry
// object is removed even when the session ends under the program. Every event loop ends at
// once, modal ones included, without asking anything; each dialog is then taken down by its
// owner as its modal call returns, which stops its worker first (a running conversion kills
// its converter tool), and the main window goes last.
class TerminationWatcher {
public:
    // A negative descriptor means no handlers were installed, and the watcher then does nothing.
    explicit TerminationWatcher(QWidget* mainForm)
    {
        int descriptor = platform::installTerminationSignals();
        if (descriptor < 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
        // mainForm is the connection's context object, so the handler goes away if the form is
        // destroyed first.
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, mainForm, [] {
            // Draining first keeps the descriptor from staying readable and firing the handler
            // again.
            platform::drainTerminationSignals();
            QCoreApplication::exit(0);
        });
    }
    ~TerminationWatcher()
    {
        // The notifier goes first, so nothing still watches the descriptor when the handlers are
        // removed.
        m_notifier.reset();
        platform::removeTerminationSignals();
    }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

void showStartupException(const QString& message, const QString& title)
{
    uikit::Messages::instance().show(nullptr, message, title, uikit::MessageButtons::Ok, uikit::MessageIcon::Critical);
}

} // namespace

MuiContext makeMuiContext(const QString& exeDir, const QString& title, const QString& link)
{
    MuiContext context;
    context.ExeDir = exeDir;
    context.ResourceDir = exeDir + "sys/soft/" + title + "/";
    context.Company = QString::fromUtf8(CompanyName);
    context.Title = title;
    context.Link = link;
    return context;
}

QString readProductVersion(const QString& configPath)
{
    // If no loaded module registers "SaveOptionXml", this yields null and the version stays empty.
    I_OptionStore* store = Plug::CreateModuleAs<I_OptionStore>("SaveOptionXml");
    if (!store) {
        std::fprintf(stderr, "pagepress: the option store \"SaveOptionXml\" is not available; "
                             "the version stays empty\n");
        return {};
    }
    store->LoadFile(configPath.toUtf8().constData());
    QString version = QString::fromUtf8(store->GetValue("product\\version"));
    // The value is already copied into the QString, so releasing the store afterwards is harmless.
    store->Release();
    return version;
}

bool runApplication(const AppIcon* icon, const char* title, const char* link, const MainFormFactory& createMainForm)
{
    // The application object lives inside the plug-in; Qt keeps references to argc/argv.
    static int argc = 1;
    static char programName[] = "launcher";
    static char* argv[] = {programName, nullptr};

    // A null title becomes empty, which gives a ResourceDir ending in "sys/soft//".
    const QString titleText = QString::fromUtf8(title ? title : "");
    // The context lives on the heap outside the try block, so the published pointer stays valid
    // until it is withdrawn after the handlers.
    auto context = std::make_unique<MuiContext>();
    // Kept outside the try so the handlers can tell whether a message box can be shown at all; a
    // failure while creating QApplication goes unreported.
    std::unique_ptr<QApplication> application;
    try {
        application = std::make_unique<QApplication>(argc, argv);
        QApplication::setWindowIcon(iconFrom(icon));

        *context = makeMuiContext(QString::fromStdString(platform::executableFolder()), titleText,
                                  QString::fromUtf8(link ? link : ""));
        // Published before the version is read and before the form is built, so code they run sees
        // the folders and names.
        SetMuiContext(context.get());
        context->Version = readProductVersion(context->ResourceDir + "config.xml");
        context->HomePageLink = QString::fromUtf8(HomePageAddress);
        context->SupportLink = QString::fromUtf8(SupportAddress);
        context->CopyrightLine = QString::fromUtf8(CopyrightText);

        QApplication::setApplicationName(titleText);
        QApplication::setApplicationDisplayName(titleText);

        // The factory may throw. Locals go in reverse order, so the watcher is destroyed before
        // the form.
        std::unique_ptr<QWidget> mainForm = createMainForm();
        mainForm->setWindowTitle(titleText);
        TerminationWatcher watcher(mainForm.get());
        mainForm->show();
        // The exit code of exec is ignored; the function returns true regardless.
        application->exec();
    } catch (const std::exception& error) {
        if (application)
            showStartupException(QString::fromUtf8(error.what()), titleText);
    } catch (...) {
        if (application)
            showStartupException(QString(), titleText);
    }
    // Withdrawn before the application object and then the context are destroyed at scope end.
    SetMuiContext(nullptr);
    return true;
}
