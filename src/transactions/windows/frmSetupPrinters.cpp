/*
 * Shows the printer choice of one workstation, lets the user edit it and saves it.
 * ShowSetupPrinters builds the window, calls Form_Load and runs it modally; Form_Load finds the
 * computer's name, reads the choice stored for it and fills the widgets. Accept gathers the
 * widgets into a fresh choice and closes the window only after that choice has passed its check
 * and been saved. Cancel closes without saving, and between loading and saving the widgets alone
 * hold the edits.
 */
#include "transactions/windows/frmSetupPrinters.h"

#include "controls/WindowSize.h"
#include "controls/ControlHelpers.h"
#include "transactions/WorkstationPrinterSetup.h"

#include "controls/ModalHook.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

QComboBox* printerBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Editable, so that setCurrentText can show a stored printer that is not in the list now; a
    // fixed list would ignore such a name.
    box->setEditable(true);
    return box;
}

} // namespace

frmSetupPrinters::frmSetupPrinters(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupPrinters"_s);
    setWindowTitle(u"Workstation and Printer Setup"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    lblComputerName = label(this, "lblComputerName", QString());
    txtComputerName = textBox(this, "txtComputerName");
    txtLocation = textBox(this, "txtLocation");
    cboGeneralPrinters = printerBox(this, "cboGeneralPrinters");
    cboPOSPrinters = printerBox(this, "cboPOSPrinters");
    cboPDFPrinters = printerBox(this, "cboPDFPrinters");
    cboNU1Printers = printerBox(this, "cboNU1Printers");
    cboNU2Printers = printerBox(this, "cboNU2Printers");
    cboNU3Printers = printerBox(this, "cboNU3Printers");
    chkDemoPrint = check(this, "chkDemoPrint", u"Demo (Prints receipt on screen instead of printer)"_s);
    chkUseTerminalServices = check(this, "chkUseTerminalServices", u"Use Terminal services"_s);
    chkUseInternetExplorer = check(this, "chkUseInternetExplorer",
                                   u"Use Internet Explorer For HTML Reports - Older Operating System"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);

    auto* grid = new QGridLayout(this);
    // The last widget of a row advances the counter with row++, the one before it uses plain row.
    // An added row has to follow the same pattern or two rows would overlap.
    int row = 0;
    grid->addWidget(lblComputerName, row, 0);
    grid->addWidget(txtComputerName, row++, 1);
    grid->addWidget(label(this, "lblLocation", u"Computer location:"_s), row, 0);
    grid->addWidget(txtLocation, row++, 1);
    grid->addWidget(label(this, "lblHeader", u"Select a printer for each print application"_s), row++, 0, 1, 2);
    const std::pair<const char*, QComboBox*> boxes[] = {
        {"General:", cboGeneralPrinters}, {"POS / Slip:", cboPOSPrinters}, {"PDF:", cboPDFPrinters},
        {"Additional 1:", cboNU1Printers}, {"Additional 2:", cboNU2Printers}, {"Additional 3:", cboNU3Printers}};
    // The order of the pairs is the order of the rows on the screen.
    for (const auto& [caption, box] : boxes) {
        grid->addWidget(label(this, "", QString::fromLatin1(caption)), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->addWidget(chkDemoPrint, row++, 0, 1, 2);
    grid->addWidget(chkUseTerminalServices, row++, 0, 1, 2);
    grid->addWidget(chkUseInternetExplorer, row++, 0, 1, 2);
    grid->addWidget(label(this, "lblNote", u"(Unchecked Recommended To Use The Browser Set As Default)"_s), row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, row, 0, 1, 2);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setWindowIcon(MainWindowIcon());
    SetFirstSize(*this);
}

void frmSetupPrinters::Form_Load()
{
    bool remote = false;
    // The call also sets remote, which decides whether the caption speaks of a client name or of a
    // computer name.
    const QString name = SetupComputerName(remote);
    lblComputerName->setText(remote ? u"TS Client Name :"_s : u"Win Computer Name :"_s);
    txtComputerName->setText(name);
    // The choice is looked up under the name just found; a name typed into the box later does not
    // load another choice.
    const WorkstationPrinterChoice c = LoadWorkstationPrinterChoice(name);
    txtLocation->setText(c.location);
    const QStringList printers = SetupPrinterNames();
    for (QComboBox* box :
         {cboGeneralPrinters, cboPOSPrinters, cboPDFPrinters, cboNU1Printers, cboNU2Printers, cboNU3Printers}) {
        box->clear();
        box->addItems(printers);
        // Adding items to an empty box makes the first one current. Going back to -1 clears that,
        // so a printer nobody chose is not shown and then saved.
        box->setCurrentIndex(-1);
    }
    chkDemoPrint->setChecked(c.demoPrint);
    // The stored names go in after the lists are filled, since the clearing above would wipe them.
    cboGeneralPrinters->setCurrentText(c.generalPrinter);
    cboPOSPrinters->setCurrentText(c.posPrinter);
    cboPDFPrinters->setCurrentText(c.pdfPrinter);
    chkUseTerminalServices->setChecked(c.useTerminalServices);
    chkUseInternetExplorer->setChecked(c.useInternetExplorer);
}

void frmSetupPrinters::btnAccept_Click()
{
    WorkstationPrinterChoice c;
    // The name is taken from the box as it stands now, so an edited name goes into the choice that
    // is saved.
    c.computerName = txtComputerName->text();
    c.location = txtLocation->text();
    c.generalPrinter = cboGeneralPrinters->currentText();
    c.posPrinter = cboPOSPrinters->currentText();
    c.pdfPrinter = cboPDFPrinters->currentText();
    c.demoPrint = chkDemoPrint->isChecked();
    c.useTerminalServices = chkUseTerminalServices->isChecked();
    c.useInternetExplorer = chkUseInternetExplorer->isChecked();
    // An empty text means the choice passed. Otherwise the text is shown and the window stays open
    // with the entries untouched.
    const QString problem = WorkstationPrinterChoiceProblem(c);
    if (!problem.isEmpty()) {
        ui::prompts().msgBox(problem, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    try {
        SaveWorkstationPrinterChoice(c);
    } catch (const Error& e) {
        // The window stays open with the choice as it is; nothing of it was kept.
        ui::prompts().msgBox(e.description(), ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    hide();
    accept();
}

void frmSetupPrinters::btnCancel_Click()
{
    hide();
    reject();
}

void ShowSetupPrinters(QWidget* parent)
{
    // The window is a local object and is destroyed on return. No result is needed from it,
    // because an accepted choice has been saved before the window closes.
    frmSetupPrinters window(parent ? parent : MainWindow());
    window.Form_Load();
    showModal(window);
}

} // namespace qb
