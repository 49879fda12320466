// packrun: the self-extracting updater. Installs the update appended to its own file.

#include "packrun/UpdaterRun.h"
#include "packrun/windows/UpdaterWizard.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/ProgramStyle.h"
#include "platform/ui/widgets/QtPrompts.h"

#include "core/modStartUp.h"

#include <QApplication>

#include <exception>

namespace {

// Exceptions may not pass through Qt's event loop: one that a page's handler let out is shown and
// the updater goes on, unless it is the updater's end.
class UpdaterApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const qb::packrun::UpdaterEnd&) {
            qb::packrun::EndUpdater();
        } catch (const std::exception& e) {
            qb::ShowUntrappedError(e);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    UpdaterApplication app(argc, argv);
    qb::ui::installProgramStyle();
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
