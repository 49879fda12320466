/*
 * Base window for refunding a receipt from the till. PickReceipt puts the chosen receipt in the
 * left panel, LoadReceiptRows reads its rows into m_rows and shows them in the grid, and
 * ReverseReceipt hands m_rows to ReceiptReversal and prints the slips that come back. The grid is
 * display only, so it and m_rows are filled and emptied together. InitialiseWindowLayout has to
 * run before the window is shown, as it sets the shift number without which Form_Activate closes
 * the window.
 */
#include "pos/windows/ReceiptReversalWindow.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"
#include "pos/TillSlips.h"
#include "pos/windows/TillWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

using controls::make;
using controls::namedLabel;

namespace {

constexpr std::int32_t kGrey = 0xC0C0C0;
// These colours hold blue in the high byte: 0xCCB19F is red 9F, green B1 and blue CC.
constexpr std::int32_t kBlueGrey = 0xCCB19F;
constexpr std::int16_t kRight = 7;
constexpr std::int16_t kLeft = 1;

// A width of 0 keeps the column and its text in the grid but out of sight.
struct GridColumn {
    const char16_t* header;
    std::int32_t width;
    std::int16_t alignment;
};
// The order is that of the cells array in LoadReceiptRows, and the count of twelve is written out
// in ResetReceiptGrid and in both column loops; a new column has to change them all.
constexpr GridColumn kColumns[] = {
    {u"Hire Num", 750, kRight},      {u"C/Vol Num", 900, kRight},      {u"Trans Id", 900, kRight},
    {u"Document Num", 1500, kLeft},  {u"Payment Date", 1400, kLeft},   {u"Amount", 1300, kRight},
    {u"TransactionName", 0, kRight}, {u"SplitReceiptTotal", 0, kRight}, {u"IsSplitPayment", 0, kRight},
    {u"LinkTrans", 0, kRight},       {u"InvoiceNum", 0, kRight},       {u"TableNum", 0, kRight},
};

// A child widget does not paint its own background unless autoFillBackground is on, so the palette
// colour alone would not show.
void paint(QWidget* w, std::int32_t colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColourToQColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QString money(Currency amount) { return vbFormat(Variant(amount), u"0.00"_s); }

} // namespace

ReceiptReversalWindow::ReceiptReversalWindow(QWidget* parent, const QString& caption) : QDialog(parent)
{
    setModal(true);
    setWindowTitle(caption);
    setWindowIcon(MainWindowIcon());

    make(frameLeftPanel, u"frameLeftPanel"_s, this);
    auto* left = new QVBoxLayout(frameLeftPanel);
    make(frameSearch, u"frameSearch"_s, frameLeftPanel);
    auto* search = new QGridLayout(frameSearch);
    int row = 0;
    m_options = new QVBoxLayout;
    search->addLayout(m_options, row++, 0, 1, 3);
    m_options->addWidget(make(radResOverpayment, u"radResOverpayment"_s, frameSearch,
                              u"Refund Contract/POS Overpayment"_s));
    // Adds a caption and a locked box on the next free row, then moves row on by one.
    const auto field = [&](QLabel*& label, const QString& labelName, const QString& text, TextBox*& box,
                           const QString& boxName) {
        search->addWidget(namedLabel(label, labelName, text, frameSearch), row, 0);
        search->addWidget(make(box, boxName, frameSearch), row, 1);
        box->setLocked(true);
        ++row;
    };
    field(lblTrnNum, u"lblTrnNum"_s, u"Transaction Number :"_s, txtTrnNum, u"txtTrnNum"_s);
    // The helper has already moved on: the options take row 0, the number row 1, and row is now 2,
    // so row - 1 puts the button beside the number.
    search->addWidget(make(btnSearchBrowse, u"btnSearchBrowse"_s, frameSearch), row - 1, 2);
    btnSearchBrowse->setIcon(Picture(u"Search"_s));
    btnSearchBrowse->setAutoDefault(false);
    field(lblCustCode, u"lblCustCode"_s, u"Customer Code :"_s, txtCustCode, u"txtCustCode"_s);
    field(lblCustDesc, u"lblCustDesc"_s, u"Customer Description :"_s, txtCustDesc, u"txtCustDesc"_s);
    field(lblResNum, u"lblResNum"_s, u"Container Number :"_s, txtResNum, u"txtResNum"_s);
    field(lblResOverpayment, u"lblResOverpayment"_s, u"Overpayment Amount :"_s, txtOverpayment, u"txtOverpayment"_s);
    // The helper locks each box it makes; this amount is typed by the user.
    txtOverpayment->setLocked(false);
    txtOverpayment->setAlignment(Qt::AlignRight);
    left->addWidget(frameSearch);
    make(frameCashBank, u"frameCashBank"_s, frameLeftPanel);
    auto* tender = new QHBoxLayout(frameCashBank);
    tender->addWidget(make(radCash, u"radCash"_s, frameCashBank, u"Cash"_s));
    tender->addWidget(make(radBank, u"radBank"_s, frameCashBank, u"Cheque / EFT"_s));
    radCash->setChecked(true);
    left->addWidget(frameCashBank);
    left->addStretch(1);

    fgTransactions = new ctlFlexGrid(this);
    fgTransactions->setObjectName(u"fgTransactions"_s);

    make(frameBottomPanel, u"frameBottomPanel"_s, this);
    auto* bottom = new QGridLayout(frameBottomPanel);
    bottom->addWidget(namedLabel(lblPaymentReversalAmount, u"lblPaymentReversalAmount"_s, u"TOTAL REFUND AMOUNT"_s,
                                 frameBottomPanel), 0, 0);
    bottom->addWidget(make(txtPaymentReversalAmount, u"txtPaymentReversalAmount"_s, frameBottomPanel), 1, 0);
    txtPaymentReversalAmount->setLocked(true);
    txtPaymentReversalAmount->setAlignment(Qt::AlignCenter);
    txtPaymentReversalAmount->setText(u"0.00"_s);
    bottom->addWidget(namedLabel(lblPaymentReversalDate, u"lblPaymentReversalDate"_s, u"REFUND DATE"_s,
                                 frameBottomPanel), 0, 1);
    bottom->addWidget(make(dpPaymentReversalDate, u"dpPaymentReversalDate"_s, frameBottomPanel), 1, 1);
    dpPaymentReversalDate->setCalendarPopup(true);
    for (QLabel* heading : {lblPaymentReversalAmount, lblPaymentReversalDate}) {
        heading->setAlignment(Qt::AlignCenter);
        heading->setStyleSheet(u"color: white; background-color: #00007F; font-weight: bold; padding: 2px;"_s);
    }

    // The border shapes stand behind the panels and take their size at load.
    make(shpLftPanelBorder, u"shpLftPanelBorder"_s, frameLeftPanel);
    // The borders belong to no layout, so SizePanelBorders has to set their geometry by hand.
    make(shpBtmPanelBorder, u"shpBtmPanelBorder"_s, frameBottomPanel);
    for (QFrame* border : {shpLftPanelBorder, shpBtmPanelBorder}) {
        border->setFrameShape(QFrame::Box);
        border->lower();
    }

    make(framePrint, u"framePrint"_s, this);
    auto* print = new QHBoxLayout(framePrint);
    print->addWidget(namedLabel(lblPrint, u"lblPrint"_s, u"Print to :"_s, framePrint));
    print->addWidget(make(cboPrinter, u"cboPrinter"_s, framePrint), 1);

    auto* cashier = new QHBoxLayout;
    cashier->addWidget(namedLabel(lblUsernameH, u"lblUsernameH"_s, u"User :"_s, this));
    cashier->addWidget(namedLabel(lblUserName, u"lblUserName"_s, {}, this));
    cashier->addSpacing(20);
    cashier->addWidget(namedLabel(lblShiftNumberH, u"lblShiftNumberH"_s, u"Shift Number :"_s, this));
    cashier->addWidget(namedLabel(lblShiftNumber, u"lblShiftNumber"_s, {}, this));
    cashier->addStretch(1);
    cashier->addWidget(framePrint);
    cashier->addWidget(make(btnAccept, u"btnAccept"_s, this, u"Accept"_s));
    cashier->addWidget(make(btnClose, u"btnClose"_s, this, u"Close"_s));
    // In a dialog, Enter presses an auto-default button; switching that off keeps Enter in a text
    // box from accepting or closing.
    btnAccept->setAutoDefault(false);
    btnClose->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(frameLeftPanel, 0, 0, 2, 1);
    grid->addWidget(fgTransactions, 0, 1);
    grid->addWidget(frameBottomPanel, 1, 1);
    grid->addLayout(cashier, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    connect(txtTrnNum, &QLineEdit::textChanged, this, [this] { txtTrnNum_Change(); });
    connect(txtOverpayment, &QLineEdit::textChanged, this, [this] { txtOverpayment_Change(); });
    txtOverpayment->onGotFocus = [this] { txtOverpayment_GotFocus(); };
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    resize(1100, 560);
}

// Inserts before the last entry, which is the overpayment option. The first added option goes to
// index 0 and the next to index 1, so they keep their order and the overpayment stays at the
// bottom.
void ReceiptReversalWindow::AddOption(QRadioButton*& option, const QString& name, const QString& caption)
{
    m_options->insertWidget(m_options->count() - 1, make(option, name, frameSearch, caption));
}

void ReceiptReversalWindow::LoadPrinterChoices()
{
    const PrinterChoices choices = POSPrinterChoices(WorkstationPrinters());
    cboPrinter->clear();
    cboPrinter->addItems(choices.Entries);
    // PrintReversalSlip passes on the entry's text, not this index.
    cboPrinter->setCurrentIndex(choices.Selected);
}

void ReceiptReversalWindow::SizePanelBorders()
{
    shpLftPanelBorder->setGeometry(0, 0, frameLeftPanel->width(), frameLeftPanel->height());
    shpBtmPanelBorder->setGeometry(0, 0, frameBottomPanel->width(), frameBottomPanel->height());
}

// Runs the border sizing again on each resize, since the shapes do not follow their panels by
// themselves.
void ReceiptReversalWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SizePanelBorders();
}

void ReceiptReversalWindow::InitialiseWindowLayout()
{
    SizePanelBorders();
    paint(this, kGrey);
    paint(framePrint, kGrey);
    for (QWidget* panel : {static_cast<QWidget*>(frameSearch), static_cast<QWidget*>(frameLeftPanel),
                           static_cast<QWidget*>(frameBottomPanel)})
        paint(panel, kBlueGrey);
    const clsUser* user = CurrentUser().get();
    // Without a signed-in user the shift number becomes empty, and Form_Activate then closes the
    // window.
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();
    lblUserName->setText(user ? user->UserName() : QString());
    lblShiftNumber->setText(CurrentShiftNumber());
    ResetReceiptGrid();
}

void ReceiptReversalWindow::ResetReceiptGrid()
{
    ctlFlexGrid& g = *fgTransactions;
    // Row 0 holds the headings, so one row means an empty grid and the first receipt row gets
    // index 1.
    g.setRows(1);
    g.setCols(12);
    g.setAppearance(1);
    g.setBorderStyle(1);
    g.setScrollBars(2);
    g.setBackColorBkg(vbcolour::Window);
    g.setGridColorFixed(vbcolour::Window);
    g.setGridLines(0);
    g.setGridLinesFixed(0);
    g.setRowHeightMin(315);
    SetUpGridColumns();
    // Emptied along with the grid, so that ReverseReceipt cannot work on a receipt no longer
    // shown.
    m_rows.clear();
}

void ReceiptReversalWindow::SetUpGridColumns()
{
    const QFontMetrics metrics(fgTransactions->font());
    for (int c = 0; c < 12; ++c) {
        const QString header = QString::fromUtf16(kColumns[c].header);
        fgTransactions->setTextMatrix(0, c, header);
        // A shown column is never narrower than its heading in the screen's font.
        const std::int32_t fits = (metrics.horizontalAdvance(header) + 16) * 15;
        // A heading 60 pixels wide needs (60 + 16) * 15 = 1140, so a column of 750 grows to 1140
        // and one of 1500 keeps its width.
        fgTransactions->setColWidth(c, kColumns[c].width == 0 ? 0 : std::max(kColumns[c].width, fits));
        fgTransactions->setColAlignment(c, kColumns[c].alignment);
    }
}

// Resets amounts, date and rows but leaves the receipt's number and customer, which ClearReceipt
// empties. Accept stays off until LoadReceiptRows finds rows.
void ReceiptReversalWindow::ClearReversalFields()
{
    txtOverpayment->setText(u"0.00"_s);
    txtPaymentReversalAmount->setText(u"0.00"_s);
    dpPaymentReversalDate->setDate(clock::today());
    btnAccept->setEnabled(false);
    ResetReceiptGrid();
}

// Emptying the number also lets the same receipt be picked again, as PickReceipt ignores the one
// already shown.
void ReceiptReversalWindow::ClearReceipt()
{
    for (TextBox* box : {txtTrnNum, txtResNum, txtCustCode, txtCustDesc})
        box->clear();
}

void ReceiptReversalWindow::EnableReversalOptions(bool enable)
{
    radCash->setEnabled(enable);
    dpPaymentReversalDate->setEnabled(enable);
}

// Returns false after warning and closing the window when there is no shift number.
bool ReceiptReversalWindow::Form_Activate()
{
    if (!CurrentShiftNumber().isEmpty())
        return true;
    ShowNoShiftWarning();
    reject();
    return false;
}

void ReceiptReversalWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Queued so that the check runs after the show event is done; a missing shift then closes a
    // window that is already up, not one still being shown.
    QMetaObject::invokeMethod(this, [this] { Form_Activate(); }, Qt::QueuedConnection);
}

void ReceiptReversalWindow::txtTrnNum_Change()
{
    if (!txtTrnNum->text().isEmpty())
        EnableReversalOptions(true);
}

void ReceiptReversalWindow::txtOverpayment_Change()
{
    // Text set by code while the focus is elsewhere passes unchecked. A bad entry is reported but
    // left in the box, so the next change that is still not numeric warns again.
    if (Variant(txtOverpayment->text()).isNumeric() || focusWidget() != txtOverpayment)
        return;
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, u"Quellbay"_s);
    txtOverpayment->setFocus();
}

void ReceiptReversalWindow::txtOverpayment_GotFocus() { SelectAllText(*txtOverpayment); }

void ReceiptReversalWindow::btnClose_Click() { reject(); }

void ReceiptReversalWindow::OverpaymentOptionChosen()
{
    // A disabled box cannot take the focus, so it is enabled before setFocus below.
    txtOverpayment->setEnabled(true);
    ClearReversalFields();
    txtOverpayment->setFocus();
}

// Lets the user pick a receipt of the given kind, narrowed by the group number when there is one,
// and loads it. The window stays as it was when nothing is picked or the receipt is already shown.
void ReceiptReversalWindow::PickReceipt(const QString& kind, std::optional<std::int32_t> groupNumber)
{
    frmSelectAgent list(this);
    list.Form_Load();
    if (groupNumber)
        list.GroupNumber = *groupNumber;
    list.ItemType = kind;
    list.ShowModal();
    const ListItem* item = list.SelectedItem();
    // Going through an integer gives one spelling to compare with the box: "00123" becomes "123",
    // and a code that is not numeric becomes "0".
    const QString number = QString::number(Variant(list.Code).isNumeric() ? Variant(list.Code).toInt32() : 0);
    if (list.Code.isEmpty() || !item || number == txtTrnNum->text())
        return;
    // The order matters here: LoadReceiptRows reads m_groupNumber and returns at once on an empty
    // number, and clearing the fields after it would throw away the rows just loaded.
    m_groupNumber = groupNumber;
    ClearReversalFields();
    txtTrnNum->setText(number);
    txtCustCode->setText(item->SubItems(1));
    txtCustDesc->setText(GetCustomerDescription(txtCustCode->text()));
    txtResNum->setText(item->SubItems(6));
    LoadReceiptRows(txtCustCode->text(), item->SubItems(2));
}

// Appends below what the grid already holds, so the caller has to reset the grid first, as
// PickReceipt does through ClearReversalFields.
void ReceiptReversalWindow::LoadReceiptRows(const QString& custCode, const QString& documentNum)
{
    if (txtTrnNum->text().isEmpty())
        return;
    m_rows = ReceiptReversal::LoadReceiptRows(custCode, documentNum, m_groupNumber);
    ctlFlexGrid& g = *fgTransactions;
    for (const ReceiptReversalRow& r : m_rows) {
        // The old row count is the index of the new row: with just the headings Rows() is 1, and
        // the first receipt row is written at 1.
        const std::int32_t row = g.Rows();
        g.setRows(row + 1);
        const QString cells[] = {QString::number(r.BookingNum),     QString::number(r.GroupNum),
                                 QString::number(r.TransactionID),  r.ReceiptNumber,
                                 r.PaymentDate.isNull() ? QString() : r.PaymentDate.toString(), money(r.Amount),
                                 r.TransactionName,                 money(r.SplitReceiptTotal),
                                 Variant(r.IsSplitPayment).toString(), QString::number(r.LinkTrans),
                                 r.InvoiceNum,                      QString::number(r.TableNum)};
        for (int c = 0; c < 12; ++c)
            g.setTextMatrix(row, c, cells[c]);
    }
    // The heading row has text in column 0 too, so the test on m_rows is what keeps Accept off for
    // a receipt without rows.
    btnAccept->setEnabled(!g.TextMatrix(g.Row(), 0).isEmpty() && !m_rows.isEmpty());
    txtPaymentReversalAmount->setText(money(ReceiptReversal::ReceiptTotal(m_rows)));
}

// Asks, runs the caller's check, posts the reversal and prints its slips. True means the reversal
// went through, even if a slip failed to print.
bool ReceiptReversalWindow::ReverseReceipt(bool overpaymentRefund, const std::function<bool()>& check)
{
    btnAccept->setEnabled(false);
    if (ui::prompts().msgBox(u"Would you like to proceed with the processing?"_s, ui::vbYesNo | ui::vbQuestion,
                             u"Quellbay"_s) != ui::vbYes)
        return false;
    // The check is optional and runs before anything is posted, so a false from it cancels with
    // nothing booked.
    if (check && !check())
        return false;
    if (m_rows.isEmpty())
        return false;
    ReceiptReversalInput in;
    in.CustCode = txtCustCode->text();
    // Taken from the loaded rows rather than the grid's texts, so amounts are not read back from
    // their two-decimal display.
    in.Rows = m_rows;
    in.OverpaymentRefund = overpaymentRefund;
    in.Cash = radCash->isChecked();
    in.PaymentDate = DateTime::fromDate(dpPaymentReversalDate->date());
    in.XeroInterfaceActive = XeroInterface();
    QList<ReversalSlip> slips;
    try {
        slips = ReceiptReversal::Reverse(in);
    } catch (const std::exception& e) {
        ReportTillError(e);
        // A failed reversal prints nothing and gives Accept back for another try.
        btnAccept->setEnabled(true);
        return false;
    }
    for (const ReversalSlip& slip : slips) {
        if (!slip.Prints)
            continue;
        // Each slip has its own try: the reversal is already done, so a printer error is reported,
        // the remaining slips still print and the result stays true.
        try {
            PrintReversalSlip(slip);
        } catch (const std::exception& e) {
            ReportTillError(e);
        }
    }
    return true;
}

// Customer, date and shift are read from the controls, which therefore have to keep the receipt's
// values until the last slip is printed.
void ReceiptReversalWindow::PrintReversalSlip(const ReversalSlip& slip)
{
    qb::PrintNegativeReceiptSlip({txtCustCode->text(), txtCustDesc->text(), slip.ReceiptNumber, slip.PaymentText,
                                  money(slip.SplitReceiptTotal), dpPaymentReversalDate->date(), lblShiftNumber->text()},
                                 cboPrinter->currentText());
}

} // namespace qb
