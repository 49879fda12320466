/*
 * Looks over one shift in a dialog that either closes it or reports on it, as mblnCashup chooses.
 * Form_Load builds m_summary through RestaurantCashUp and FillGrid copies it into the grid, so the
 * caller sets the mode, calls Form_Load and then shows the window. When the summary is refused,
 * m_ready stays false and Form_Activate closes the dialog as rejected once it has been shown. A
 * money count rebuilds the summary and leaves its result in mcurShortOver, which cmdOkShift_Click
 * passes on when it closes the shift.
 */
#include "restaurant/windows/frmRestShiftCashUp.h"

#include "restaurant/WaitronShiftSummary.h"
#include "restaurant/windows/RestaurantOpeners.h"

#include "controls/ModalHook.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "pos/ShiftReportSeams.h"
#include "shifts/windows/frmMoneyCount.h"
#include "transactions/clsTransactionShift.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The first two go to POSMessageBox as its second argument, the next two as its third, and Yes is
// compared with its answer.
constexpr std::int16_t Exclamation = 1;
constexpr std::int16_t Question = 3;
constexpr std::int16_t OkOnly = 0;
constexpr std::int16_t YesNo = 4;
constexpr std::int16_t Yes = 6;
constexpr int Margin = 12;
constexpr int ButtonHeight = 40;

// Without POS parameters the answer is false, so the totals are shown and the summary is printed.
bool hideCashTotals() { return POSParameter() && POSParameter()->HideCashTotals(); }

QLabel* label(QWidget* parent, const char* name, const QString& caption, bool bold = true)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

frmRestShiftCashUp::frmRestShiftCashUp(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestShiftCashUp"_s);
    setWindowTitle(u"Shift Cash Up"_s);
    FrameShiftCashUp = new QWidget(this);
    FrameShiftCashUp->setObjectName(u"FrameShiftCashUp"_s);
    lblShiftSumHead = label(FrameShiftCashUp, "lblShiftSumHead", u"Shift Summary"_s);
    lblTableServed = label(FrameShiftCashUp, "lblTableServed", u"Transactions"_s);
    lblItems = label(FrameShiftCashUp, "lblItems", u"Items in Transaction"_s);
    FgShiftSum = new ctlFlexGrid(FrameShiftCashUp);
    FgShiftSum->setObjectName(u"FgShiftSum"_s);
    lblShiftSumInstructions = label(FrameShiftCashUp, "lblShiftSumInstructions",
                                    u"Press <Enter> on a transaction on the left to view Items."_s, false);
    lblShiftTotal = label(FrameShiftCashUp, "lblShiftTotal", u"Shift Total:"_s);
    lblShiftTotal1 = label(FrameShiftCashUp, "lblShiftTotal1", u"0.00"_s);
    lblGratuity = label(FrameShiftCashUp, "lblGratuity", u"Shift Gratuity:"_s);
    lblGratuity1 = label(FrameShiftCashUp, "lblGratuity1", u"0.00"_s);
    btnDetailedReport = button(FrameShiftCashUp, "btnDetailedReport", u"Detailed Report"_s);
    cmdPrintSum = button(FrameShiftCashUp, "cmdPrintSum", u"Print Summary"_s);
    cmdMoneyCount = button(FrameShiftCashUp, "cmdMoneyCount", u"Money Count"_s);
    cmdOkShift = button(FrameShiftCashUp, "cmdOkShift", u"Cash Up"_s);
    cmdCancelShift = button(FrameShiftCashUp, "cmdCancelShift", u"Close"_s);
    FrameShiftCashUp->hide();

    // The mouse position becomes a row and a column here; FgShiftSum_Click itself rejects a press
    // outside the rows or off the first column.
    connect(FgShiftSum, &ctlFlexGrid::MouseDown, this, [this](int, int, float x, float y) {
        FgShiftSum_Click(FgShiftSum->RowAtY(y), FgShiftSum->ColumnAtX(x));
    });
    // Binds a button to a member function that runs inside RunRestaurantCommand under the given
    // action name. Close is connected directly further down, so leaving the window does not go
    // through it.
    const auto guarded = [this](QPushButton* b, const QString& action, void (frmRestShiftCashUp::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, action, handler] { RunRestaurantCommand(action, [&] { (this->*handler)(); }); });
    };
    guarded(btnDetailedReport, u"Detailed Report"_s, &frmRestShiftCashUp::btnDetailedReport_Click);
    guarded(cmdPrintSum, u"Print Summary"_s, &frmRestShiftCashUp::cmdPrintSum_Click);
    guarded(cmdMoneyCount, u"Money Count"_s, &frmRestShiftCashUp::cmdMoneyCount_Click);
    guarded(cmdOkShift, u"Cash Up"_s, &frmRestShiftCashUp::cmdOkShift_Click);
    connect(cmdCancelShift, &QPushButton::clicked, this, &frmRestShiftCashUp::cmdCancelShift_Click);
    resize(720, 560);
}

// Empty when there is no current user or the user has no active shift; the summary builders and
// the detailed report are given that empty string as it is.
QString frmRestShiftCashUp::ShiftNumber() const
{
    const auto& user = CurrentUser();
    return user && user->ActiveShift() ? user->ActiveShift()->ShiftNumber() : QString();
}

void frmRestShiftCashUp::Form_Load()
{
    // Cleared first, because the early return below must leave it false for Form_Activate to close
    // the window. The result of an earlier money count is dropped too.
    m_ready = false;
    mcurShortOver = Currency();
    if (mblnCashup) {
        if (!BuildCashUpSummary())
            return;
        lblShiftSumInstructions->show();
        FillGrid(false);
    } else {
        lblShiftSumInstructions->hide();
        cmdOkShift->hide();
        BuildShiftReport();
        FillGrid(true);
    }
    // Comes after both modes have filled the window. Only the shift total's figure is hidden; its
    // caption and the gratuity stay.
    if (hideCashTotals()) {
        cmdPrintSum->setEnabled(false);
        btnDetailedReport->setEnabled(false);
        lblShiftTotal1->hide();
    }
    m_ready = true;
    // While the dialog itself is still hidden this only marks the frame to appear with it.
    FrameShiftCashUp->show();
}

void frmRestShiftCashUp::Form_Activate()
{
    // The frame is hidden by the constructor and m_ready starts as false, so a window shown
    // without a successful Form_Load ends here as well as one whose cash-up was refused.
    if (!FrameShiftCashUp->isVisible() && !m_ready) {
        hide();
        done(QDialog::Rejected);
    }
}

void frmRestShiftCashUp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Waits for the next turn of the event loop. Closing from inside the show event would come
    // before a modal exec has entered its loop, and done() could not end it.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

bool frmRestShiftCashUp::BuildCashUpSummary()
{
    m_summary = RestaurantCashUp::BuildCashUpSummary(ShiftNumber());
    // m_summary has already been replaced at this point, even by a refused result, while the
    // labels keep their former text. A refusal without a text closes the matter silently.
    if (m_summary.Refused) {
        if (!m_summary.Refusal.isEmpty())
            POSMessageBox(m_summary.Refusal, Exclamation, OkOnly);
        return false;
    }
    lblShiftTotal1->setText(m_summary.ShiftTotal.toFixed(2));
    lblGratuity1->setText(m_summary.Gratuity.toFixed(2));
    lblItems->setText(u"Items in Transaction"_s);
    return true;
}

void frmRestShiftCashUp::BuildShiftReport()
{
    const auto& user = CurrentUser();
    // The report also takes the user's id, with 0 standing in when there is no current user.
    // Unlike the cash-up summary, its result is not tested for a refusal.
    m_summary = RestaurantCashUp::BuildShiftReport(ShiftNumber(), user ? user->Id() : std::int16_t{0});
    lblShiftTotal1->setText(m_summary.ShiftTotal.toFixed(2));
    lblGratuity1->setText(m_summary.Gratuity.toFixed(2));
    lblItems->setText(u"Total"_s);
}

void frmRestShiftCashUp::FillGrid(bool rightAligned)
{
    FgShiftSum->setFixedRows(0);
    FgShiftSum->setFixedCols(0);
    FgShiftSum->setCols(5);
    // One blank row follows the last entry: four entries make five rows, and an empty summary
    // still leaves row 0 for the selection at the end.
    FgShiftSum->setRows(static_cast<std::int32_t>(m_summary.Rows.size()) + 1);
    for (std::size_t i = 0; i < m_summary.Rows.size(); ++i) {
        const CashUpRow& r = m_summary.Rows[i];
        const auto row = static_cast<std::int32_t>(i);
        FgShiftSum->setTextMatrix(row, 0, r.Caption);
        // Cash-up mode keeps the id, order type and number in columns 2 to 4, which SizeColumns
        // makes zero wide, and leaves column 1 for the items of a clicked transaction. Report mode
        // puts the amount in column 1 instead.
        if (mblnCashup) {
            FgShiftSum->setTextMatrix(row, 2, QString::number(r.Id));
            FgShiftSum->setTextMatrix(row, 3, r.OrderType);
            FgShiftSum->setTextMatrix(row, 4, r.Number);
        } else {
            FgShiftSum->setTextMatrix(row, 1, r.Amount.toFixed(2));
        }
    }
    for (std::int32_t row = 0; row < FgShiftSum->Rows(); ++row)
        FgShiftSum->setRowHeight(row, 500);
    FgShiftSum->setColAlignment(0, 4);
    FgShiftSum->setColAlignment(1, rightAligned ? 7 : 1);
    SizeColumns();
    FgShiftSum->setRow(0);
    FgShiftSum->setCol(0);
}

void frmRestShiftCashUp::SizeColumns()
{
    // The first two columns fill the grid; the others carry the window's own data.
    const int widthTwips = FgShiftSum->width() * 15;
    FgShiftSum->setColWidth(0, std::max(0, widthTwips / 2 - 1525));
    FgShiftSum->setColWidth(1, std::max(0, widthTwips - (widthTwips / 2 - 1525 + 300)));
    for (int col = 2; col < FgShiftSum->Cols(); ++col)
        FgShiftSum->setColWidth(col, 0);
    // Each heading over its column.
    const int itemsLeft = FgShiftSum->x() + std::max(0, widthTwips / 2 - 1525) / 15;
    lblItems->setGeometry(itemsLeft, lblItems->y(), std::max(0, FgShiftSum->geometry().right() - itemsLeft), lblItems->height());
}

void frmRestShiftCashUp::FgShiftSum_Click(int row, int col)
{
    // Items are listed for a transaction's caption in cash-up mode only. The empty caption test
    // drops the blank last row and rows that were added just to hold items.
    if (!mblnCashup || col != 0 || row < 0 || row >= FgShiftSum->Rows() || FgShiftSum->TextMatrix(row, 0).isEmpty())
        return;
    RunRestaurantCommand(u"Items in Transaction"_s, [&] { ShowTransactionItems(row); });
    FgShiftSum->setRow(row);
    FgShiftSum->setCol(0);
}

void frmRestShiftCashUp::ShowTransactionItems(int row)
{
    // Clears the items of the previous click and counts the rows that carry a caption, so that the
    // grid can shrink back to its transactions plus one blank row before it grows again.
    std::int32_t captions = 0;
    for (std::int32_t r = 0; r < FgShiftSum->Rows(); ++r) {
        FgShiftSum->setTextMatrix(r, 1, QString());
        if (!FgShiftSum->TextMatrix(r, 0).isEmpty())
            ++captions;
    }
    FgShiftSum->setRows(captions + 1);
    // The id is read back from the hidden column 2, where FillGrid stored it.
    const QStringList items = RestaurantCashUp::TransactionItems(FgShiftSum->TextMatrix(row, 2).toInt());
    // The items start beside their own transaction, and the heading names it: listed from the
    // top they sat beside another table's caption.
    const auto needed = static_cast<std::int32_t>(row + items.size());
    // With four transactions the grid has five rows; six items for row 2 need 2 + 6 = 8 rows, so
    // it grows to eight and the items fill rows 2 to 7.
    if (needed > FgShiftSum->Rows())
        FgShiftSum->setRows(needed);
    for (std::int32_t r = 0; r < FgShiftSum->Rows(); ++r)
        FgShiftSum->setRowHeight(r, 500);
    for (int i = 0; i < items.size(); ++i)
        FgShiftSum->setTextMatrix(row + i, 1, items.at(i));
    lblItems->setText(u"Items in "_s + FgShiftSum->TextMatrix(row, 0));
}

void frmRestShiftCashUp::cmdMoneyCount_Click()
{
    // A fresh look at the shift: an order opened meanwhile refuses the count.
    if (!BuildCashUpSummary())
        return;
    // The summary has just been rebuilt, so the grid is refilled to match the figures that go to
    // the count.
    FillGrid(false);
    const MoneyCountFigures f = RestaurantCashUp::MoneyCountAmounts(m_summary, hideCashTotals());
    frmMoneyCount& count = MoneyCountWindow();
    count.setShiftTotal(f.ShiftTotal);
    count.setShiftTotalCash(f.ShiftTotalCash);
    count.setAccountAmount(f.AccountAmount);
    count.setInternalPayment(f.InternalPayment);
    count.setGroupAmount(f.GroupAmount);
    showModal(count);
    lblShiftTotal1->setText(m_summary.ShiftTotal.toFixed(2));
    // Kept until cmdOkShift_Click; if no count is made, the zero set by Form_Load is used.
    mcurShortOver = Currency::fromDouble(count.ShortOver());
}

void frmRestShiftCashUp::cmdOkShift_Click()
{
    if (POSMessageBox(u"Are you sure you want to cash up your shift?"_s, Question, YesNo) != Yes)
        return;
    const auto& user = CurrentUser();
    if (!user || !user->ActiveShift())
        return;
    // An empty text means that the shift was closed. Otherwise the reason is shown and the window
    // stays open for another try.
    const QString refusal = RestaurantCashUp::CloseShift(*user->ActiveShift(), mcurShortOver);
    if (!refusal.isEmpty()) {
        POSMessageBox(refusal, Exclamation, OkOnly);
        return;
    }
    if (!hideCashTotals())
        WaitronShiftSummary::PrintShiftSummary();
    FrameShiftCashUp->hide();
    hide();
    done(QDialog::Accepted);
}

void frmRestShiftCashUp::cmdPrintSum_Click() { WaitronShiftSummary::PrintShiftSummary(); }

void frmRestShiftCashUp::btnDetailedReport_Click() { PrintDetailedShiftSummary(ShiftNumber()); }

void frmRestShiftCashUp::cmdCancelShift_Click()
{
    hide();
    done(QDialog::Rejected);
}

void frmRestShiftCashUp::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FrameShiftCashUp->setGeometry(rect());
    const int w = width() - 2 * Margin;
    lblShiftSumHead->setGeometry(Margin, Margin, w, 24);
    lblTableServed->setGeometry(Margin, 44, w / 2, 22);
    lblItems->setGeometry(Margin + w / 2, 44, w / 2, 22);
    // Reserves the space below the grid for the hint, the totals and the buttons. At a height of
    // 560 this gives 560 - 36 - 80 - 60 = 384, so the grid runs from 70 to 384 and the buttons
    // start at 508.
    const int gridBottom = height() - 3 * Margin - 2 * ButtonHeight - 60;
    FgShiftSum->setGeometry(Margin, 70, w, std::max(0, gridBottom - 70));
    // The widths depend on the grid's new geometry, so this follows setGeometry; before FillGrid
    // has set the columns there may be nothing to size.
    if (FgShiftSum->Cols() >= 2)
        SizeColumns();
    lblShiftSumInstructions->setGeometry(Margin, gridBottom + 4, w, 20);
    lblShiftTotal->setGeometry(Margin, gridBottom + 28, 120, 22);
    lblShiftTotal1->setGeometry(Margin + 120, gridBottom + 28, 100, 22);
    lblGratuity->setGeometry(Margin + 260, gridBottom + 28, 120, 22);
    lblGratuity1->setGeometry(Margin + 380, gridBottom + 28, 100, 22);
    // Five buttons with four gaps: a width of 720 leaves 696, and (696 - 48) / 5 gives 129 pixels
    // for each.
    const int bw = (w - 4 * Margin) / 5;
    int x = Margin;
    for (QPushButton* b : {btnDetailedReport, cmdPrintSum, cmdMoneyCount, cmdOkShift, cmdCancelShift}) {
        b->setGeometry(x, height() - Margin - ButtonHeight, bw, ButtonHeight);
        x += bw + Margin;
    }
}

} // namespace qb
