#include "core/windows/frmShiftPrintLocation.h"

#include "controls/WindowSize.h"
#include "core/clsPOSPrinters.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/report/Output.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {
struct RoleRow {
    const char* list;
    const char* caption;
};
const RoleRow kRoles[] = {{"cboSupervisorPrinters", "Supervisor:"}, {"cboWaitronPrinters", "Waitron:"},
                          {"cboKitchenPrinters", "Kitchen:"},       {"cboBarPrinters", "Bar:"},
                          {"cboFrontDeskPrinters", "Front Desk:"},  {"cboShopPrinters", "Shop:"}};
} // namespace

frmShiftPrintLocation::frmShiftPrintLocation(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmShiftPrintLocation"_s);
    setWindowTitle(u"Print Location"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblHeader", u"Select a printer for each location"_s), 0, 0, 1, 2);
    for (std::size_t role = 0; role < m_lists.size(); ++role) {
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(kRoles[role].list));
        list->setEditable(true);   // a printer no longer installed still shows its stored name
        m_lists[role] = list;
        const int row = static_cast<int>(role) + 1;
        grid->addWidget(new QLabel(QString::fromLatin1(kRoles[role].caption), this), row, 0);
        grid->addWidget(list, row, 1);
    }
    chkDemoPrint = check(this, "chkDemoPrint", u"Demo (Prints receipt on screen instead of printer)"_s);
    grid->addWidget(chkDemoPrint, 7, 0, 1, 2);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 8, 0, 1, 2);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    FillPrinterLists();
    ShowRolePrinters();
    SetFirstSize(*this);
}

void frmShiftPrintLocation::FillPrinterLists()
{
    const QStringList names = report::printerNames();
    for (QComboBox* list : m_lists)
        list->addItems(names);
}

void frmShiftPrintLocation::ShowRolePrinters()
{
    try {
        const clsPOSPrinters printers;
        chkDemoPrint->setChecked(printers.DemoPrint());
        for (std::size_t role = 0; role < m_lists.size(); ++role)
            m_lists[role]->setCurrentText(printers.RolePrinter(static_cast<PrinterLocation>(role)));
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void frmShiftPrintLocation::SaveRolePrinters()
{
    clsPOSPrinters printers;
    printers.setDemoPrint(chkDemoPrint->isChecked());
    for (std::size_t role = 0; role < m_lists.size(); ++role)
        printers.setRolePrinter(static_cast<PrinterLocation>(role), m_lists[role]->currentText());
    printers.Update();
}

void frmShiftPrintLocation::btnAccept_Click()
{
    try {
        SaveRolePrinters();
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    accept();
}

void frmShiftPrintLocation::btnCancel_Click() { reject(); }

} // namespace qb
