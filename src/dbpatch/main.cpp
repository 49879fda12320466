// Dbpatch: brings the company database to the schema the main program expects, then ends.

#include "controls/Pictures.h"
#include "dbpatch/run/UpdateRun.h"
#include "dbpatch/run/clsCompacter.h"
#include "dbpatch/windows/frmProgressBar.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/ProgramStyle.h"
#include "platform/ui/widgets/QtPrompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(qb::ProgramIcon());
    qb::ui::installProgramStyle();
    qb::ui::setApplicationTitle(QStringLiteral("Dbpatch"));
    qb::ui::setPrompts(std::make_shared<qb::ui::QtPrompts>());
    qb::dbpatch::setProgressWindowFactory([] { return std::make_unique<qb::dbpatch::frmProgressBar>(); });
    qb::dbpatch::setBusyCursorHook([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    qb::dbpatch::RunSchemaUpdate();
    return 0;
}
