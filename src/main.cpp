#include "ProgramWindows.h"
#include "core/ProgramEnd.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "core/windows/frmMDIMain.h"
#include "controls/Pictures.h"
#include "platform/report/FontSubstitutes.h"
#include "platform/system/SingleInstance.h"
#include "platform/ui/widgets/QtPrompts.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QScreen>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quellbay"));
    QApplication::setWindowIcon(qb::ProgramIcon());
    qb::report::installFontSubstitutes();
    qb::ui::setPrompts(std::make_shared<qb::ui::QtPrompts>());

    std::unique_ptr<qb::frmMDIMain> window;
    qb::StartUpWindows windows;
    windows.showMainWindow = [&window] {
        window = std::make_unique<qb::frmMDIMain>();
        window->setShowDatabasePath(true);
        window->setShowPastelPath(false);
        window->setLoggedIn(false);
        if (qb::SingleInstance* instance = qb::ProgramInstance())
            QObject::connect(instance, &qb::SingleInstance::activationRequested, window.get(), [&window] {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->show();
                window->raise();
                window->activateWindow();
            });
        window->show();
    };
    windows.unloadAllWindows = [&window] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get())
                w->close();
        // The main window is unloading already when its own close led here; otherwise it goes
        // out of sight, and goes away with the program.
        if (window && window->IsLoaded())
            window->hide();
    };
    windows.screenHeightPixels = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().height() : 768;
    };
    qb::setStartUpWindows(std::move(windows));
    qb::InstallProgramWindows();
    qb::setWorkstationSystem({.installedPrinters = [] { return QPrinterInfo::availablePrinterNames(); }});

    if (const std::optional<int> ended = qb::StartProgram())
        return *ended;
    const int rc = QApplication::exec();
    qb::ReleaseProgram();
    return rc;
}
