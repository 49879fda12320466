/*
 * Loads and closes the supervisor's shift desk, and keeps its buttons, labels and progress bar in
 * step with the shift. The constructor only builds the window; Form_Load must follow to create the
 * rate and transaction objects, read the supervisor shift into m_state and fill the location list.
 * Later steps of the load read what earlier ones stored, so their order matters. Closing goes
 * through done(), which runs Form_Unload before the dialog ends. The closing paths share
 * m_unloaded and m_signedOut, so that neither the clean-up nor the sign-out runs twice.
 */
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"
#include "shifts/windows/frmShiftReceipt/MenuCommands.h"
#include "shifts/windows/frmShiftReceipt/TransactionCommands.h"
#include "shifts/windows/frmShiftReceipt/WindowLook.h"

#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "platform/ui/widgets/VbColour.h"
#include "pos/ShiftReportSeams.h"
#include "shifts/SupervisorShifts.h"
#include "transactions/clsTransactionShift.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

using namespace shiftreceipt;

namespace {

const QString ScreenPrint = u"Screen Print"_s;

} // namespace

frmShiftReceipt::frmShiftReceipt(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmShiftReceipt"_s);
    setWindowTitle(u"Supervisor Shift Cashup"_s);
    // The command objects are handed this window and are friends of it; the control pointers they
    // can reach are null until BuildControls has run, so it comes first.
    BuildControls();
    m_transactionCommands = new ShiftTransactionCommands(*this);
    new ShiftMenuCommands(*this);
    // At 15 twips to the pixel this gives 12000 / 15 = 800 by 8715 / 15 = 581 pixels.
    resize(12000 / TwipsPerPixel, 8715 / TwipsPerPixel);
}

frmShiftReceipt::~frmShiftReceipt() = default;

void frmShiftReceipt::Form_Load()
{
    m_rate = std::make_shared<clsRate>();
    m_transactionShift = std::make_shared<clsTransactionShift>();
    m_state.ChargesLinkChecked = false;
    m_state.CostCodesChecked = false;
    m_state.PeriodDatesChecked = false;
    m_state.NegativeStockChecked = false;
    LoadPrinterChoices();
    m_previousTransactionRow = 1;
    for (ctlFlexGrid* users : {m_fgUsers, m_fgSelectedUsers}) {
        users->setCols(2);
        users->setFixedRows(0);
        users->setFixedCols(0);
        users->setRows(0);
        users->setColWidth(0, 2885);
        // Width 0 keeps column 1 out of sight while its cells can still hold a value for each row.
        users->setColWidth(1, 0);
    }
    SetStatusLabelColours();
    LoadShiftEndPickers();
    // Stray shifts are linked before the supervisor shift is loaded, so that the load and the list
    // filled below already take them in.
    SupervisorShifts::LinkUnassignedShifts();
    m_state.LoadPostingSettings();
    const SupervisorShiftState loaded = SupervisorShifts::LoadSupervisorShift(supervisorId());
    // ShowSupervisorButtons reads SuperShiftOpen from m_state, so the loaded values are copied
    // before it is called.
    m_state.CurrentSuperShiftNumber = loaded.CurrentSuperShiftNumber;
    m_state.SuperShiftOpen = loaded.SuperShiftOpen;
    m_lblShiftNum->setText(m_state.CurrentSuperShiftNumber);
    ShowSupervisorButtons();
    FormatShiftGrid();
    FormatTransactionGrid();
    FillLocationList();
    m_lblUser->setText(CurrentUser() ? CurrentUser()->UserName() : QString());
    PlaceShiftEndPickers();
    m_prgSupervisorGeneral->setValue(m_prgSupervisorGeneral->maximum());

    if (BusinessType() == business::SelfStorage) {
        m_btnOpenSuperShift->setText(u"Open Shift"_s);
        m_btnEditSuperShift->setText(u"Edit Shift"_s);
        m_btnShiftCashup->setText(u"Cashup"_s);
    } else if (BusinessType() == business::PropertyManagement) {
        m_mnuShiftOptionsRecon->setVisible(true);
    }
    // The first match wins: with both Evolution and Xero switched on, the label names Evolution.
    m_lblInterface->setText(EvolutionInterface()    ? u"Interface: Evolution"_s
                            : XeroInterface()       ? u"Interface: Xero"_s
                            : UsePastelInterface()  ? u"Interface: Pastel"_s
                                                    : u"Interface: Kestra"_s);
}

// m_unloaded is set before any work, so a second call, even one arriving during the clean-up,
// returns at once. The sign-out has its own flag because mnuLogOff_Click may already have done it.
void frmShiftReceipt::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_rate.reset();
    m_transactionShift.reset();
    hide();
    if (!m_signedOut) {
        m_signedOut = true;
        SignOut();
    }
}

// QDialog sends accept, reject, Escape and the title bar's close button through done(), which
// makes this the one place to hook the clean-up.
void frmShiftReceipt::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmShiftReceipt::btnClose_Click() { done(QDialog::Accepted); }

void frmShiftReceipt::mnuLogOff_Click()
{
    // Set before done() is called, because done() reaches Form_Unload, which would otherwise sign
    // out a second time.
    m_signedOut = true;
    SignOut();
    done(QDialog::Accepted);
}

void frmShiftReceipt::mnuReportsShiftHistory_Click()
{
    if (ShiftHistoryOpener())
        ShiftHistoryOpener()();
}

void frmShiftReceipt::mnuPOSPayouts_Click()
{
    if (const auto& open = mainWindowTargets().posPayouts)
        open();
}

void frmShiftReceipt::LoadPrinterChoices()
{
    const std::array<QString, 4>& printers = WorkstationPrinters();
    m_cboPrinter->clear();
    // "Screen Print" in the fourth slot leaves it as the sole choice. Otherwise it heads the first
    // three printers, so index 0 selects it in both cases.
    if (printers[3] == ScreenPrint)
        m_cboPrinter->addItem(ScreenPrint);
    else
        m_cboPrinter->addItems({ScreenPrint, printers[0], printers[1], printers[2]});
    m_cboPrinter->setCurrentIndex(0);
}

void frmShiftReceipt::SetStatusLabelColours()
{
    for (const char* name : {"lblTransactionNumber", "lblImportStatus", "lblPlzWait"}) {
        // Labels are found by object name, and one that does not exist is passed over. A label
        // does not normally paint its own background, so the fill is switched on before the Window
        // colour can show.
        if (auto* status = findChild<QLabel*>(QString::fromLatin1(name))) {
            status->setAutoFillBackground(true);
            QPalette palette = status->palette();
            palette.setColor(QPalette::Window, vbColourToQColor(vbcolour::ButtonFace));
            status->setPalette(palette);
        }
    }
}

void frmShiftReceipt::ShowSupervisorButtons()
{
    m_btnOpenSuperShift->setVisible(!m_state.SuperShiftOpen);
    m_btnEditSuperShift->setVisible(m_state.SuperShiftOpen);
}

void frmShiftReceipt::EnableShiftCommands(bool on)
{
    // Commands of other panels take part once they exist.
    for (const char* name : {"btnClose", "btnShiftCashup", "btnOpenShift", "btnCloseShift", "btnOpenSuperShift",
                             "btnEditSuperShift", "btnReport", "btnShiftReport", "btnPerUserReport", "btnSlipReport",
                             "optBatch", "optSingle", "cboShift", "cboLocation"})
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(name)))
            control->setEnabled(on);
}

// btnEditSuperShift and btnShiftCashup are also in the list of EnableShiftCommands, so for these
// two the later call of either method decides.
void frmShiftReceipt::EnableSupervisorCommands(bool on)
{
    for (const char* name : {"btnEditSuperShift", "btnShiftCashup", "btnCloseImport"})
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(name)))
            control->setEnabled(on);
}

void frmShiftReceipt::StepSupervisorProgress(std::int16_t count)
{
    // A count of 1 or more begins a new run, so a cancel request left from the run before must not
    // stop it.
    if (count >= 1)
        ReportCancelRequested = false;
    ShiftSupport::StepSupervisorProgress(m_generalProgress, count);
    // The maximum goes first: QProgressBar ignores a value outside its current range.
    m_prgSupervisorGeneral->setMaximum(static_cast<int>(m_generalProgress.Max));
    m_prgSupervisorGeneral->setValue(static_cast<int>(m_generalProgress.Value));
    // Only the bar is painted at once: running the event loop here would let clicks and timers
    // into a half-filled list.
    m_prgSupervisorGeneral->repaint();
}

} // namespace qb
