#include "accounting/windows/AccountingWindowsInstall.h"

#include "accounting/PastelSetupLayout.h"
#include "accounting/windows/frmPastelPath.h"
#include "accounting/windows/frmProcessingJournals.h"
#include "accounting/windows/frmSetupMYOB.h"
#include "accounting/windows/frmSetupPastel/frmSetupKestra.h"
#include "accounting/windows/frmSetupPastelInterface.h"
#include "controls/ModalHook.h"
#include "core/clsCaptions.h"
#include "core/modDatabase.h"
#include "core/windows/frmMDIMain.h"

namespace qb {

void InstallAccountingWindows()
{
    setPastelFolderPicker([] { return PickPastelFolder(MainWindow()); });
}

void ShowSetupPastelInterface()
{
    frmSetupPastelInterface window(MainWindow());
    window.Form_Load();
    showModal(window);
}

void ShowSetupPastelForBusinessType()
{
    if (SetupWindowFor(BusinessType()) == SetupWindowKind::Kestra)
        ShowSetupKestra();
    else
        ShowSetupPastel();
}

void ShowProcessingJournals(
    const std::map<QString, std::function<void(std::int32_t value, const QString& caption)>>& reportWindows)
{
    frmProcessingJournals window(MainWindow());
    const auto history = reportWindows.find(QStringLiteral("frmReportHistory"));
    if (history != reportWindows.end() && history->second)
        window.openReportHistory = [open = history->second](std::int32_t reportType) { open(reportType, QString()); };
    window.Form_Load();
    showModal(window);
}

void ShowSetupMYOB()
{
    frmSetupMYOB window(MainWindow());
    showModal(window);
}

} // namespace qb
