/*
 * Shows the current user's shift, takes a till count and closes the shift. The constructor only
 * builds widgets; Form_Load resets the state, reads the shift and creates the money count dialog,
 * so it must run before the buttons are used. An accepted count sets m_counted and m_shortage, and
 * btnCashUp_Click passes them on with m_mark, the document mark taken at load. CashUpState and
 * CashUpAmounts supply the figures and perform the closing, while this class keeps the state
 * between clicks and the display.
 */
#include "shifts/windows/frmPOSCashUp.h"

#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/widgets/VbColour.h"
#include "pos/ShiftReportSeams.h"
#include "pos/clsShiftCashTrnsReport.h"
#include "shifts/CashUpAmounts.h"
#include "shifts/CashUpState.h"
#include "shifts/windows/frmMoneyCount.h"

#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int16_t Left = 1;
constexpr std::int16_t Right = 7;

QString money(Currency amount) { return vbFormat(Variant(amount), u"#0.00"_s); }
// The money count window's setters take float, which holds about seven significant digits. This is
// for filling that window; the shift total here stays in Currency.
float single(Currency amount) { return static_cast<float>(amount.toDouble()); }

QLabel* label(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* amountBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(u"0.00"_s, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(140);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Sets both text roles, because showStatus colours a label and showShortage a line edit.
void colourText(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

} // namespace

frmPOSCashUp::frmPOSCashUp(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSCashUp"_s);
    setWindowTitle(u"Shift Cash Up"_s);
    resize(760, 560);

    auto* head = new QGridLayout;
    // desc is a reference to a member pointer, so each call creates the value label and also
    // stores it in the member named in the call.
    const auto row = [&](int r, const char* caption, const char* captionText, QLabel*& desc, const char* descName) {
        head->addWidget(label(this, caption, QString::fromLatin1(captionText)), r, 0);
        desc = label(this, descName);
        head->addWidget(desc, r, 1);
    };
    row(0, "lblShiftNumber", "Shift Number :", lblShiftNumberDesc, "lblShiftNumberDesc");
    row(1, "lblUser", "User (Shift Owner) :", lblUserDesc, "lblUserDesc");
    row(2, "lblShiftStart", "Shift Start :", lblShiftStartDesc, "lblShiftStartDesc");
    row(3, "lblShiftEnd", "Shift End :", lblShiftEndDesc, "lblShiftEndDesc");
    row(4, "lblStatus", "Shift Status :", lblShiftStatus, "lblShiftStatus");
    QFont bold = lblShiftStatus->font();
    bold.setBold(true);
    lblShiftStatus->setFont(bold);
    head->addWidget(label(this, "lblTransactionType", u"Transaction Type :"_s), 5, 0);
    ComboTransactionType = new QComboBox(this);
    ComboTransactionType->setObjectName(u"ComboTransactionType"_s);
    ComboTransactionType->setMinimumWidth(240);
    head->addWidget(ComboTransactionType, 5, 1, Qt::AlignLeft);
    head->setColumnStretch(1, 1);

    fgTransactions = new ctlFlexGrid(this);
    fgTransactions->setObjectName(u"fgTransactions"_s);
    fgTransactions->setMinimumHeight(200);

    auto* totals = new QGridLayout;
    lblShiftTotal = label(this, "lblShiftTotal", u"SHIFT TOTAL"_s);
    txtShiftTotal = amountBox(this, "txtShiftTotal");
    QFont large = txtShiftTotal->font();
    large.setBold(true);
    // Scaled from the font in use, so 9 points becomes 14.4.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    lblShiftTotal->setFont(large);
    txtShiftTotal->setFont(large);
    lblPhysicalAmount = label(this, "lblPhysicalAmount", u"Physical Amount :"_s);
    txtPhysicalAmount = amountBox(this, "txtPhysicalAmount");
    lblShortage = label(this, "lblShortage", u"Shortage Amount :"_s);
    txtShortage = amountBox(this, "txtShortage");
    totals->addWidget(lblShiftTotal, 0, 0);
    totals->addWidget(txtShiftTotal, 0, 1);
    totals->addWidget(lblPhysicalAmount, 1, 0);
    totals->addWidget(txtPhysicalAmount, 1, 1);
    totals->addWidget(lblShortage, 2, 0);
    totals->addWidget(txtShortage, 2, 1);
    lblShortageMadeOf = label(this, "lblShortageMadeOf", QString());
    totals->addWidget(lblShortageMadeOf, 2, 2);
    totals->setColumnStretch(2, 1);

    btnMoneyCount = button(this, "btnMoneyCount", u"Money Count"_s);
    btnCashUp = button(this, "btnCashUp", u"Cash Up"_s);
    btnDetailedReport = button(this, "btnDetailedReport", u"Detailed Report"_s);
    btnDailyTakings = button(this, "btnDailyTakings", u"Daily Takings"_s);
    btnReport = button(this, "btnReport", u"Shift Summary"_s);
    btnClose = button(this, "btnClose", u"Close"_s);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnMoneyCount, btnCashUp, btnDetailedReport, btnDailyTakings, btnReport})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(label(this, "lblGridHeader", u"Shift Transactions :"_s));
    layout->addWidget(fgTransactions, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);

    // activated fires only when the user picks an entry, so the index changes made by
    // FillTransactionTypes do not reach the handler. It also fires when the same entry is picked
    // again, which m_lastKind filters out.
    connect(ComboTransactionType, &QComboBox::activated, this, [this] { ComboTransactionType_Click(); });
    connect(btnMoneyCount, &QPushButton::clicked, this, [this] { btnMoneyCount_Click(); });
    connect(btnCashUp, &QPushButton::clicked, this, [this] { btnCashUp_Click(); });
    connect(btnDetailedReport, &QPushButton::clicked, this, [this] { btnDetailedReport_Click(); });
    connect(btnDailyTakings, &QPushButton::clicked, this, [this] { btnDailyTakings_Click(); });
    connect(btnReport, &QPushButton::clicked, this, [this] { btnReport_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
}

// Defined here, where frmMoneyCount is a complete type, as deleting the window behind m_moneyCount
// requires.
frmPOSCashUp::~frmPOSCashUp() = default;

// Also runs again from btnCashUp_Click after a refused cash-up, so it has to clear everything an
// earlier load or count left behind. LoadUserShift comes before the money count is set up because
// it provides the shift number and the total text used there.
void frmPOSCashUp::Form_Load()
{
    m_shiftTotal = Currency();
    m_shortage = Currency();
    m_counted = false;
    m_mark = {};
    m_shiftNumber.clear();
    m_shiftOpen = false;
    ClearShiftDisplay();
    FillTransactionTypes();
    // FillTransactionTypes has just set the index to -1, so m_lastKind starts at -1 and the user's
    // first pick, whichever it is, differs from it and fills the grid.
    m_lastKind = ComboTransactionType->currentIndex();
    SetupTransactionGrid();
    LoadUserShift();

    // Each load makes a new count window, so counts typed before a reload are gone. It is separate
    // from the shared one in MoneyCountWindow(). As a member it is destroyed before the QDialog
    // base deletes its children, so it is not deleted twice.
    m_moneyCount = std::make_unique<frmMoneyCount>(this);
    const MoneyCountAmounts amounts = CashUpAmounts::CalculateMoneyCountAmounts(m_shiftNumber, txtShiftTotal->text());
    m_moneyCount->setAccountAmount(single(amounts.AccountAmount));
    m_moneyCount->setInternalPayment(single(amounts.InternalPayment));
    m_moneyCount->setGroupAmount(single(amounts.GroupAmount));
    m_moneyCount->setInvCNAmount(single(amounts.InvCNAmount));
    // Has to follow LoadUserShift, which enables btnReport for any shift it finds; the other way
    // round the button would end up enabled. When there is no parameter object the totals are
    // shown.
    if (POSParameter() && POSParameter()->HideCashTotals()) {
        m_moneyCount->setShiftTotalCash(0);
        m_moneyCount->setShiftTotal(0);
        for (QPushButton* b : {btnDailyTakings, btnDetailedReport, btnReport})
            b->setEnabled(false);
        txtShortage->hide();
        lblShortageMadeOf->hide();
        txtShiftTotal->hide();
    } else {
        m_moneyCount->setShiftTotalCash(single(amounts.ShiftTotalCash));
        m_moneyCount->setShiftTotal(single(amounts.ShiftTotal));
    }
}

// Puts the window in its state for a user without a shift. LoadUserShift returns early in that
// case, so the controls disabled here stay disabled.
void frmPOSCashUp::ClearShiftDisplay()
{
    for (QLabel* l : {lblShiftNumberDesc, lblUserDesc, lblShiftStartDesc, lblShiftEndDesc, lblShiftStatus})
        l->clear();
    for (QLineEdit* box : {txtPhysicalAmount, txtShortage, txtShiftTotal})
        box->setText(u"0.00"_s);
    lblShortageMadeOf->clear();
    ComboTransactionType->setEnabled(false);
    for (QPushButton* b : {btnCashUp, btnMoneyCount, btnReport})
        b->setEnabled(false);
}

void frmPOSCashUp::FillTransactionTypes()
{
    ComboTransactionType->clear();
    ComboTransactionType->addItems(CashUpState::TransactionKinds());
    // Adding items to an empty combo box selects the first one, so the selection is removed again
    // to leave no type chosen.
    ComboTransactionType->setCurrentIndex(-1);
}

void frmPOSCashUp::SetupTransactionGrid()
{
    ctlFlexGrid& g = *fgTransactions;
    g.setGridLines(0);
    g.setAllowSelection(false);
    g.setCols(4);
    g.setFixedCols(0);
    // One row means headings only; transactions are appended below it by FillTransactionGrid.
    g.setRows(1);
    // Wide enough for "VOID Refundable Charge Refund".
    const struct {
        const char* header;
        std::int32_t width;
        std::int16_t align;
    } cols[] = {{"Type", 3300, Left}, {"Time Stamp", 2150, Left}, {"Doc Num", 1800, Left}, {"Amount", 1500, Right}};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(0, c, QString::fromLatin1(cols[c].header));
        g.setColWidth(c, cols[c].width);
        g.setColAlignment(c, cols[c].align);
    }
}

void frmPOSCashUp::showStatus(QLabel* label, const QString& text, const QColor& colour)
{
    label->setText(text);
    colourText(label, colour);
}

// Reads the counted amount back from txtPhysicalAmount, so a caller with a new count must fill
// that box first. Text that is not numeric counts as zero.
void frmPOSCashUp::showShortage(Currency amount)
{
    txtShortage->setText(money(amount));
    const ShortageLook look = CashUpState::ShortageDisplay(amount);
    colourText(txtShortage, look.Colour);
    lblShortage->setText(look.Caption);
    // The shortage is what was counted less the cash the till should hold; the line says so.
    const Variant shown(txtPhysicalAmount->text());
    const Currency physical = shown.isNumeric() ? shown.toCurrency() : Currency();
    // The expected cash is worked back from the other two figures. With 450.00 counted and an
    // amount of -50.00, 450 - (-50) gives "Counted 450.00 less expected 500.00".
    lblShortageMadeOf->setText(u"Counted "_s + money(physical) + u" less expected "_s + money(physical - amount));
}

void frmPOSCashUp::LoadUserShift()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    lblUserDesc->setText(user ? user->UserName() : QString());
    const CashUpShift shift = CashUpState::LoadUserShift(user ? user->Id() : 0);
    // With no shift the number stays empty and m_shiftOpen false, so the cash-up, count and
    // summary buttons and the type list remain disabled. A missing user is looked up as id 0.
    if (shift.ShiftNumber.isEmpty())
        return;
    m_shiftNumber = shift.ShiftNumber;
    m_shiftOpen = shift.Open;
    lblShiftNumberDesc->setText(shift.ShiftNumber);
    lblShiftStartDesc->setText(shift.ShiftStart.isNull() ? QString() : shift.ShiftStart.toString());
    if (shift.Open) {
        showStatus(lblShiftStatus, u"OPEN"_s, QColor(0, 64, 0));
        // Marked before the figures are read: a document saved in between makes a count stale,
        // never one that is not.
        m_mark = CashUpState::MarkDocuments(m_shiftNumber);
        m_shortage = CashUpState::InitialShortage(m_shiftNumber);
        // Nothing has been counted at this point, so the physical amount is 0.00 and an initial
        // shortage of -500.00 reads as "Counted 0.00 less expected 500.00".
        showShortage(m_shortage);
        m_shiftTotal = CashUpAmounts::GetShiftTotal(m_shiftNumber);
        txtShiftTotal->setText(money(m_shiftTotal));
        btnCashUp->setEnabled(true);
        btnMoneyCount->setEnabled(true);
    } else {
        lblShiftEndDesc->setText(shift.ShiftEnd.isNull() ? QString() : shift.ShiftEnd.toString());
        showStatus(lblShiftStatus, u"CLOSED"_s, QColor(255, 0, 0));
        for (QWidget* w : std::initializer_list<QWidget*>{lblPhysicalAmount, txtPhysicalAmount, lblShortage, txtShortage,
                                                              lblShortageMadeOf})
            w->hide();
        // A closed shift shows its stored total, with null taken as zero, instead of having it
        // calculated again. The cash-up and count buttons stay disabled from ClearShiftDisplay.
        m_shiftTotal = shift.ShiftTotal.isNull() ? Currency() : shift.ShiftTotal.toCurrency();
        txtShiftTotal->setText(money(m_shiftTotal));
    }
    // Reached for open and closed shifts alike, so a closed one can still be listed and
    // summarised.
    btnReport->setEnabled(true);
    ComboTransactionType->setEnabled(true);
}

void frmPOSCashUp::ComboTransactionType_Click()
{
    const int position = ComboTransactionType->currentIndex();
    if (position == m_lastKind)
        return;
    // Stored before the fill, because FillTransactionGrid takes the chosen kind from m_lastKind.
    m_lastKind = position;
    FillTransactionGrid();
}

void frmPOSCashUp::FillTransactionGrid()
{
    // Cutting back to one row drops the previous kind's transactions and keeps the headings.
    fgTransactions->setRows(1);
    for (const CashUpGridRow& row : CashUpState::FillTransactionGrid(m_shiftNumber, m_lastKind))
        fgTransactions->AddItem(row.Line());
}

void frmPOSCashUp::btnMoneyCount_Click()
{
    showModal(*m_moneyCount);
    // m_counted is only ever set here, never cleared, so cancelling a second count keeps the
    // first: the count window's results still hold the last accepted figures, and the lines below
    // show them again.
    if (m_moneyCount->result() == QDialog::Accepted)
        m_counted = true;
    // Until a count is accepted the till counts as wholly short, as it was shown.
    if (!m_counted)
        return;
    // Written before showShortage, which reads this box to work out the expected cash.
    txtPhysicalAmount->setText(money(Currency::fromDouble(m_moneyCount->PhysicalAmount())));
    m_shortage = Currency::fromDouble(m_moneyCount->ShortOver());
    showShortage(m_shortage);
}

void frmPOSCashUp::btnCashUp_Click()
{
    if (!m_shiftOpen)
        return;
    std::optional<CashUpCount> count;
    // Without an accepted count the optional stays empty, which tells CashUp apart from a count
    // that came out exactly even. m_mark dates from the load, not from the count, so documents
    // saved between the two also fall after it.
    if (m_counted)
        count = CashUpCount{m_shortage, m_mark};
    const CashUpResult result = CashUpState::CashUp(m_shiftNumber, count);
    // CountedBeforeNew has its own message; any other outcome short of Closed is reported as the
    // shift having been closed elsewhere.
    if (result.Outcome != CashUpOutcome::Closed) {
        const char* why = result.Outcome == CashUpOutcome::CountedBeforeNew ? NewSalesSinceCountMessage
                                                                            : ShiftClosedElsewhereMessage;
        ui::prompts().msgBox(QString::fromLatin1(why), ui::vbExclamation, u"Quellbay"_s);
        // Reloading drops the count and takes a new mark, so after new sales the till has to be
        // counted again before a count can go with the cash-up.
        Form_Load();
        return;
    }
    // The figures as stored, which take in documents saved elsewhere since the window opened.
    m_shiftTotal = result.ShiftTotal;
    m_shortage = result.ShortOver;
    txtShiftTotal->setText(money(m_shiftTotal));
    // The line under the shortage is rebuilt from the stored figure. If nothing was counted and
    // the stored shortage is -520.00 where -500.00 was shown, the expected cash now reads 520.00.
    showShortage(m_shortage);
    lblShiftEndDesc->setText(Variant(clock::now()).toString());
    showStatus(lblShiftStatus, u"CLOSED"_s, QColor(255, 0, 0));
    // With the flag cleared, another call to this handler returns at once. The report buttons are
    // left as they were.
    m_shiftOpen = false;
    btnCashUp->setEnabled(false);
    btnMoneyCount->setEnabled(false);
}

void frmPOSCashUp::btnDetailedReport_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnDetailedReport->setEnabled(false);
    btnDetailedReport->setText(u"Processing ...."_s);
    // Override cursors form a stack, so the one pushed above needs exactly one restore. Both the
    // normal and the throwing path call this, otherwise the wait cursor and the disabled button
    // would remain after a failed report.
    const auto restore = [this] {
        btnDetailedReport->setText(u"Detailed Report"_s);
        btnDetailedReport->setEnabled(true);
        QApplication::restoreOverrideCursor();
    };
    try {
        // Reaches DetailedShiftSummary through the function that InstallShiftWindows registers, so
        // that must have run first.
        PrintDetailedShiftSummary(lblShiftNumberDesc->text());
    } catch (...) {
        restore();
        // Rethrown once the button is usable again, so the failure still reaches whoever handles
        // it further up.
        throw;
    }
    restore();
}

// The report object is a temporary that lives only for this call, so nothing carries over from one
// run to the next.
void frmPOSCashUp::btnDailyTakings_Click() { clsShiftCashTrnsReport().GenerateReport(m_shiftNumber); }

// Goes through the function registered by InstallShiftWindows, like the detailed report, but
// passes the stored shift number instead of the label's text.
void frmPOSCashUp::btnReport_Click() { PrintShiftPreImportSummary(m_shiftNumber); }

} // namespace qb
