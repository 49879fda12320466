// The booking windows' shared controls attached to the letting, the receipt history, the credit
// notes, the season split and the lock of an invoiced letting.

#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/BookingWindowRules.h"
#include "contracts/PropertyReceipts.h"
#include "contracts/clsSubhire.h"
#include "contracts/windows/SupplierPaymentOpener.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// True for the ancestor itself as well as for what lies within it; isAncestorOf alone does not
// count a widget as its own ancestor. Without an ancestor the answer is false.
bool inside(const QWidget* widget, const QWidget* ancestor)
{
    return ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

// Hands the window's controls to the code that the booking windows share, together with hooks
// through which it reaches what is special to a letting. The pointers are copied as they stand, so
// buildWindow must have run before.
void frmDetailsProperty::attachControls()
{
    BookingWindowWidgets& w = m_shared;
    w.window = this;
    w.txtBookingNumber = txtBookingNumber;
    w.txtCreateTimestamp = txtCreateTimestamp;
    w.txtCustCode = txtCustCode;
    w.txtCustDescription = txtCustDescription;
    w.btnSelectCustomer = btnSelectCustomer;
    w.txtAgentCode = txtAgentCode;
    w.txtAgentDescription = txtAgentDescription;
    w.btnSearchAgents = btnSearchAgents;
    w.txtComments = txtComments;
    w.cboStatus = cboStatus;
    w.txtItem = txtItem;
    w.btnCancelledNotes = btnCancelledNotes;
    w.btnAuditLog = btnAuditLog;
    w.btnAccept = btnAccept;
    w.frameSubhire = frameSubhire;
    w.txtSubhireNum = txtSubhireNum;
    w.txtSupplierDescription = txtSupplierDescription;
    w.btnSubhire = btnSubhire;
    w.btnUpdateInv = btnUpdateInv;
    w.btnUnupdate = btnUnupdate;

    BookingWindowHooks h;
    // Looked up at each call and not captured once, so the shared code follows when m_reservation
    // is replaced by another booking.
    h.booking = [this]() -> clsReservation& { return *m_reservation; };
    h.bookingPtr = [this] { return m_reservation; };
    // The other tabs use the new tenant before the letting is saved.
    h.customerChosen = [this](const QString& code) { m_reservation->setClientCode(code); };
    h.overlaps = [this] { return OverlapsExistingBooking(); };
    // The shared code saves through the same method as Accept, with the same conflict checks and
    // messages.
    h.saveBooking = [this] { return SaveReservation(); };
    h.loadBooking = [this] {
        ShowReservation();
        UpdateAcceptButton();
    };
    // Closes the window as accepted but does not save; a caller that needs the entries stored has
    // to use saveBooking first.
    h.acceptAndHide = [this] {
        m_accepted = true;
        hideWindow();
    };
    h.itemCode = [this] { return txtItem->text().trimmed(); };
    h.dateStart = [this] { return dateArrival(); };
    h.dateEnd = [this] { return dateDeparture(); };
    // Rent without tax plus the additional costs without tax: 1000.00 and 250.00 give 1250.00. A
    // rent box that is not numeric counts as zero.
    h.customerInvoiceTotal = [this] {
        const Variant rent(txtPriceExcl->text());
        return (rent.isNumeric() ? rent.toCurrency() : Currency()) + m_reservation->AddCosts().TotalExcl();
    };
    h.noFixedCommission = [this] { optCommission[0]->setChecked(true); };
    m_controls = std::make_unique<BookingWindowControls>(BookingWindowKind::Property, m_shared, std::move(h));
}

// Tests the dates and property standing in the boxes, not those held by the booking, so the answer
// covers changes that have not been saved.
bool frmDetailsProperty::OverlapsExistingBooking() const
{
    return clsResOverlapChecker().IsOverlappingExistingReservation(m_reservation->BookingNumber(), dateArrival(),
                                                                   dateDeparture(), txtItem->text().trimmed());
}

// ---- Activation ----

void frmDetailsProperty::Form_Activate()
{
    // The first block runs once for each time the flag is set; the two lines at the end of the
    // method run at every activation.
    if (m_activationPending) {
        // Cleared before anything else, because the searches opened below take the focus away, and
        // the return from them would otherwise start this block again.
        m_activationPending = false;
        if (lblItemDescription->text().isEmpty())
            lblItemDescription->setText(u"Description Not Found"_s);
        UpdateAcceptButton();
        m_controls->cboPaymentType_Click();
        ShowTotals();
        // A new booking is recognised by its number box. It opens the customer search straight
        // away if no customer is filled in.
        if (txtBookingNumber->text().startsWith(u"New "_s)) {
            if (txtCustCode->text().isEmpty())
                m_controls->btnSelectCustomer_Click();
            const bool accounting = UsePastelInterface() || EvolutionInterface() || XeroInterface();
            // An agent is demanded only where an accounting link is in use and the parameter
            // forces agent commission.
            if (txtAgentCode->text().isEmpty() && accounting && Parameters()->ForceAgentCommission())
                m_controls->btnSearchAgents_Click();
            // Counts nights: 1 June to 5 June gives 4, and the same day gives 0. The change
            // handler of the box then decides whether the rent becomes zero.
            txtDurationCharged->setText(QString::number(dpResDateStart->date().daysTo(dpResDateEnd->date())));
            if (IsPriceCalculated())
                ReportQuoteError007(u"frmDetailsProperty Form Activate"_s);
        }
    }
    // May ask about the deposit or the reason on any activation, which is why changeEvent must not
    // take the return from a prompt for a new activation.
    cboStatus_Click();
    btnSplit->setVisible(optPriceCalculation[0]->isChecked());
}

void frmDetailsProperty::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // What took the focus: a prompt's return is no activation, or its question would ask
        // itself for ever.
        QTimer::singleShot(0, this, [this] {
            // Asked one turn of the event loop later, because at the moment of deactivation the
            // window taking over may not be known yet. A modal window is preferred over the merely
            // active one.
            QWidget* now = QApplication::activeModalWidget();
            if (!now)
                now = QApplication::activeWindow();
            // Only message boxes, input dialogs and the dialog of this name count as prompts.
            // Coming back from another window is a real activation and refreshes the display.
            m_awayForPrompt = now && now != this &&
                              (qobject_cast<QMessageBox*>(now) || qobject_cast<QInputDialog*>(now) ||
                               now->objectName() == u"frmPOSDialogBox"_s);
        });
        return;
    }
    // Reading the flag also clears it, so one prompt suppresses one return. An activation still
    // pending is carried out regardless, as the window would otherwise stay half filled.
    if (std::exchange(m_awayForPrompt, false) && !m_activationPending)
        return;
    runActivation();
}

void frmDetailsProperty::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Where the platform gives no activation (a window shown without focus), the display is
    // completed all the same once the show has returned to the event loop.
    QTimer::singleShot(0, this, [this] {
        // The flag is tested again because a normal activation may have come in between, and
        // Form_Activate clears it. Together with the visibility test this keeps the first display
        // from being completed twice or after a hide.
        if (m_activationPending && isVisible())
            runActivation();
    });
}

void frmDetailsProperty::runActivation()
{
    // An error here stops this activation only; the window stays open.
    try {
        Form_Activate();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

// ---- Tabs ----

void frmDetailsProperty::ssTab1_Click(int tab)
{
    // The signal tells only the new tab, so the one being left is remembered in m_shownTab and
    // exchanged here.
    const int left = std::exchange(m_shownTab, tab);
    // Leaving General needs a property, since the other tabs work from it. Moves between the other
    // tabs are not stopped.
    if (txtItem->text().isEmpty() && left == 0 && tab != 0) {
        const QString item = CaptionWord(&clsCaptions::ItemCaption, u"Item"_s);
        ui::prompts().msgBox(u"Please select a "_s + item.toLower() + u" "_s + u"before proceeding to another tab."_s,
                             ui::vbExclamation | ui::vbOKOnly, u"Select "_s + item);
        // The remembered tab has to be put back along with the visible one, or the next click
        // would be judged as leaving the wrong tab.
        m_shownTab = 0;
        // Without the blocker, going back to General would emit currentChanged and enter this
        // handler again.
        const QSignalBlocker quiet(ssTab1);
        ssTab1->setCurrentIndex(0);
        return;
    }
    // The summary is generated afresh at each visit, so it shows the entries as they are now.
    if (tab == ssTab1->indexOf(frameTabQuickView)) {
        GenerateQuickView();
        return;
    }
    if (tab != ssTab1->indexOf(frameTabFinancial))
        return;
    // The receipts are read again at each visit to Financial. They come first because this sets
    // m_receiptTotal, and the totals are shown after it.
    ShowReceiptHistory();
    ShowTotals();
}

// ---- Receipts and credit notes ----

void frmDetailsProperty::SetupReceiptGrid()
{
    fgReceipts->setBackColor(static_cast<std::int32_t>(0x80000005));
    fgReceipts->setCols(4);
    fgReceipts->setFixedCols(0);
    // There are two rows while the heading is made fixed, then the grid is cut back to the heading
    // alone, ready for AddItem.
    fgReceipts->setRows(2);
    fgReceipts->setFixedRows(1);
    fgReceipts->setRows(1);
    const std::array<QString, 4> headings{u"Document Num"_s, u"Transaction"_s, u"Amount"_s, u"TimeStamp"_s};
    // Wide enough for the headings and "Acc Payment" in full.
    const std::array<std::int32_t, 4> widths{1600, 1600, 1200, 2300};
    // Left and right, centred vertically.
    const std::array<std::int16_t, 4> alignments{1, 1, 7, 1};
    for (int c = 0; c < 4; ++c) {
        const auto i = static_cast<std::size_t>(c);
        fgReceipts->setTextMatrix(0, c, headings[i]);
        fgReceipts->setColWidth(c, widths[i]);
        fgReceipts->setColAlignment(c, alignments[i]);
    }
}

void frmDetailsProperty::ShowReceiptHistory()
{
    // Keeps the heading and drops the old lines. The total restarts from zero with them, so
    // showing the history twice does not double it.
    fgReceipts->setRows(1);
    m_receiptTotal = Currency();
    for (const ReceiptEntry& e : BookingReceipts(m_reservation->BookingNumber())) {
        // Tabs separate the columns in the order of the headings set by SetupReceiptGrid. A
        // receipt without a time stamp gets an empty cell rather than a zero date.
        fgReceipts->AddItem(e.documentNum + u'\t' + u"Acc Payment"_s + u'\t' + money(e.amount) + u'\t' +
                            (e.timeStamp.isZero() ? QString() : Variant(e.timeStamp).toString()));
        m_receiptTotal = m_receiptTotal + e.amount;
    }
    lblReceiptTotal->setText(money(m_receiptTotal));
    fgReceipts->setEnabled(true);
    frameReceipts->setEnabled(true);
}

void frmDetailsProperty::LoadCreditNotes(std::int32_t bookingNumber)
{
    m_creditNotes = BookingCreditNotes(bookingNumber);
}

// ---- Price calculation and the season split ----

bool frmDetailsProperty::IsPriceCalculated() const
{
    // False until the booking is loaded, so filling the boxes reports nothing. Option 3 is Manual;
    // each of the other three counts as a calculated price.
    return m_loaded && !optPriceCalculation[3]->isChecked();
}

void frmDetailsProperty::optPriceCalculation_Click()
{
    if (IsPriceCalculated())
        ReportQuoteError007(u"frmDetailsProperty optPriceCalculation Click"_s);
    btnSplit->setVisible(optPriceCalculation[0]->isChecked());
}

void frmDetailsProperty::btnSplit_Click()
{
    // The duration is rounded to whole days, 6.6 to 7, and text that is not numeric becomes 0. The
    // split is filled before the tabs give way to it.
    const Variant duration(txtDurationCharged->text());
    ShowSeasonSplit(txtItem->text(), dateArrival(), dateDeparture(),
                    duration.isNumeric() ? static_cast<std::int32_t>(std::nearbyint(duration.toDouble())) : 0);
    ssTab1->hide();
    frameSeasonSplit->show();
}

void frmDetailsProperty::btnFClose_Click()
{
    frameSeasonSplit->hide();
    ssTab1->show();
}

void frmDetailsProperty::ShowSeasonSplit(const QString& itemCode, const DateTime& arrival, const DateTime& departure,
                                         std::int32_t duration)
{
    if (txtItem->text() != itemCode)
        txtItem->setText(itemCode);
    setDateArrival(arrival);
    setDateDeparture(departure);
    const Variant shown(txtDurationCharged->text());
    // If the box differs from the duration passed, it is rewritten: "6.6" arrives here as 7, so 7
    // is put in. If they agree there is nothing to write, and the split is worked out directly.
    if (!shown.isNumeric() || shown.toDouble() != duration)
        setDurationD(QString::number(duration));
    else
        CategorySplitDetails();
}

void frmDetailsProperty::CategorySplitDetails()
{
    const Variant duration(txtDurationCharged->text());
    // The minimum date stands for no arrival entered. Without an arrival or with a duration that
    // is zero or not numeric, the split is left as it was.
    if (dpResDateStart->date() == dpResDateStart->minimumDate() || !duration.isNumeric() || duration.toDouble() == 0)
        return;
    ReportQuoteError007(u"frmDetailsProperty CategorySplitDetails"_s);
    // No season pricing is worked out here: the split stays empty and says so.
    fgSplit->setRows(20);
    fgSplit->setCols(1);
    // Clears cells left from an earlier display, as setting the size alone is not relied on to
    // empty them.
    for (int r = 0; r < fgSplit->Rows(); ++r)
        fgSplit->setTextMatrix(r, 0, QString());
    fgSplit->setColWidth(0, fgSplit->width() * 15);
    for (TextBox* total : {txtSeasonTotalDays, txtSeasonTotalExcl, txtSeasonTotalTax, txtSeasonTotalIncl})
        total->clear();
    lblNoSeasonWarning->show();
}

void frmDetailsProperty::fgSplit_Click(std::int32_t row, std::int32_t col)
{
    // Only row 4 of a column that has text in row 1 can be clicked. The test for more than 15 rows
    // protects the read of row 15 further down, which needs at least 16.
    if (fgSplit->Rows() <= 1 || row != 4 || col < 0 || col >= fgSplit->Cols() || fgSplit->Rows() <= 15 ||
        fgSplit->TextMatrix(1, col).isEmpty())
        return;
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Category"_s;
    pick.ShowModal();
    if (pick.Code.isEmpty())
        return;
    // Row 15 of the clicked column carries the season number. If it is not numeric, the picked
    // tariff cannot be assigned and nothing is stored.
    const Variant season(fgSplit->TextMatrix(15, col));
    if (!season.isNumeric())
        return;
    SetSeasonTariff(txtItem->text().trimmed(), season.toInt32(), pick.Code);
    CategorySplitDetails();
}

// ---- Inputs and the invoiced lock ----

namespace {

// The window's inputs: boxes, lists, buttons and grids, not the tab bar nor the parts of a grid.
std::vector<QWidget*> inputsOf(QWidget& window, const std::vector<QWidget*>& wholes, const QWidget* tabBar)
{
    std::vector<QWidget*> inputs;
    // Finds buttons and editors inside a grid. They are skipped one by one because the grid is
    // added as a whole at the end and enables or disables its contents with it.
    const auto partOfWhole = [&](const QWidget* w) {
        for (const QWidget* whole : wholes)
            if (whole && whole != w && whole->isAncestorOf(w))
                return true;
        return false;
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        // The tab bar is left out so that tabs can still be changed in a locked booking. The edit
        // box inside a combo box is skipped because the combo box itself is in the list.
        if (!input || inside(w, tabBar) || partOfWhole(w) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        inputs.push_back(w);
    }
    // Empty entries are passed over: the tags page, for one, is built only with access control.
    for (QWidget* whole : wholes)
        if (whole)
            inputs.push_back(whole);
    return inputs;
}

} // namespace

// Undoes LockInvoicedBooking over the same list of inputs, so when a window shows another booking
// this has to come first and the lock after it.
void frmDetailsProperty::EnableInputs()
{
    for (QWidget* w : inputsOf(*this, {fgAddCosts, fgReceipts, fgSplit, m_shared.lvTagAllocation}, ssTab1->tabBar()))
        w->setEnabled(true);
    // Must follow the loop, which has just enabled this option along with the rest. Pricing by
    // season is open only with this parameter set.
    optPriceCalculation[0]->setEnabled(Parameters() && Parameters()->PrintHygieneSlips());
    btnMakeSupplierPayment->hide();
}

void frmDetailsProperty::LockInvoicedBooking()
{
    // What an invoiced letting still allows: comments and remarks, with Accept to save them, the
    // subhire, the audit log, undoing the invoice update, looking at the split and receipts, and
    // closing. A new control is locked unless it is added here.
    const std::vector<QWidget*> kept{txtComments, txtRemarks, btnSubhire, btnAuditLog, btnAccept, btnCancel,
                                     btnUnupdate, btnFClose,  btnSplit,   fgReceipts,  fgSplit};
    for (QWidget* w : inputsOf(*this, {fgAddCosts, fgReceipts, fgSplit, m_shared.lvTagAllocation}, ssTab1->tabBar()))
        if (std::find(kept.begin(), kept.end(), w) == kept.end())
            w->setEnabled(false);
    // Comes after the loop, which also disables the supplier payment button because it is not in
    // the kept list.
    if (!txtSubhireNum->text().isEmpty()) {
        // Offered only if a supplier payment window has been installed and the subhire is
        // invoiced. Otherwise the button is hidden as well as disabled.
        const bool offered = SupplierPaymentOpener() && IsSubhireInvoiced(txtSubhireNum->text().toInt());
        btnMakeSupplierPayment->setEnabled(offered);
        btnMakeSupplierPayment->setVisible(offered);
    }
}

void frmDetailsProperty::btnMakeSupplierPayment_Click()
{
    try {
        // With no opener installed nothing opens, but the booking is still shown again. An Error
        // from either step is reported and leaves the window open.
        if (const auto& open = SupplierPaymentOpener())
            open(txtSubhireNum->text().toInt(), this);
        // Shown again from the database, so that the payments made appear at once.
        setReservationNumber(m_reservation->BookingNumber());
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

} // namespace qb
