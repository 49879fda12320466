// packrun: the self-extracting updater. Installs the update appended to its own file.

#include "packrun/UpdaterRun.h"
#include "packrun/windows/UpdaterWizard.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/QtPrompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qb::ui::setApplicationTitle(QStringLiteral("Kestra"));
    qb::ui::setPrompts(std::make_shared<qb::ui::QtPrompts>());
    qb::packrun::UpdaterWizard wizard;
    qb::packrun::UpdaterEndHook() = [&wizard] {
        wizard.hideAll();
        QCoreApplication::exit(0);
    };
    try {
        qb::packrun::ReadPackage(wizard);
    } catch (const qb::packrun::UpdaterEnd&) {
        return 0;
    }
    if (qb::packrun::updater().ended)
        return 0;
    return app.exec();
}
