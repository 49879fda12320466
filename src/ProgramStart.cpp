#include "ProgramStart.h"

#include "ProgramWindows.h"
#include "controls/Pictures.h"
#include "core/ProgramEnd.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "core/windows/frmMDIMain.h"
#include "platform/report/FontSubstitutes.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/widgets/ProgramStyle.h"

#include <QPrinterInfo>
#include <QScreen>

#include <exception>
#include <memory>

namespace qb {

namespace {

std::unique_ptr<frmMDIMain>& mainWindow()
{
    static std::unique_ptr<frmMDIMain> window;
    return window;
}

} // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    // Exceptions may not pass through Qt's event loop: this is the last place to catch them.
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramEnd& end) {
        QCoreApplication::exit(end.exitCode());
    } catch (const std::exception& e) {
        ShowUntrappedError(e);
    }
    return false;
}

std::optional<int> StartQuellbay()
{
    QApplication::setApplicationName(QStringLiteral("Quellbay"));
    QApplication::setWindowIcon(ProgramIcon());
    ui::installProgramStyle();
    report::installFontSubstitutes();

    StartUpWindows windows;
    windows.showMainWindow = [] {
        auto& window = mainWindow();
        window = std::make_unique<frmMDIMain>();
        window->setShowDatabasePath(true);
        window->setShowPastelPath(false);
        window->setLoggedIn(false);
        if (SingleInstance* instance = ProgramInstance())
            QObject::connect(instance, &SingleInstance::activationRequested, window.get(), [] {
                frmMDIMain* w = mainWindow().get();
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                w->show();
                w->raise();
                w->activateWindow();
            });
        window->show();
    };
    windows.unloadAllWindows = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != mainWindow().get())
                w->close();
        // The main window is unloading already when its own close led here; otherwise it goes
        // out of sight, and goes away with the program.
        if (mainWindow() && mainWindow()->IsLoaded())
            mainWindow()->hide();
    };
    windows.screenHeightPixels = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().height() : 768;
    };
    setStartUpWindows(std::move(windows));
    InstallProgramWindows();
    setWorkstationSystem({.installedPrinters = [] { return QPrinterInfo::availablePrinterNames(); }});

    const std::optional<int> ended = StartProgram();
    if (ended)
        mainWindow().reset();
    return ended;
}

void EndQuellbay()
{
    ReleaseProgram();
    mainWindow().reset();
}

} // namespace qb
