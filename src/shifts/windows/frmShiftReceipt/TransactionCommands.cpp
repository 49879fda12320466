/*
 * Builds the details frame and two popup menus on the shift window, and runs what the user picks
 * from them. A press in the document list selects and highlights a row, and the right button opens
 * a menu whose entries are shown or hidden for that row. Opening the details loads the document's
 * lines into m_details and copies them to the frame's grid, where a right press can offer a line
 * void. The menu handlers take the document from the list's current row at the time they run, so
 * the painting code has to put that row back after moving it. Line voids refresh the totals in
 * place, while payment voids reload the shift list.
 */
#include "shifts/windows/frmShiftReceipt/TransactionCommands.h"
#include "shifts/windows/frmShiftReceipt/WindowLook.h"
#include "shifts/windows/frmShiftReceipt/frmShiftReceipt.h"

#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"
#include "pos/windows/frmTransactionReallocation.h"
#include "shifts/LineVoid.h"
#include "shifts/PaymentVoids.h"
#include "shifts/ShiftListRows.h"
#include "shifts/ShiftSlips.h"
#include "shifts/TransactionMenu.h"
#include "transactions/windows/ReceiptReprints.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace shiftreceipt;

namespace {

constexpr int RightButton = 2;

// The data row under the pointer; the grid's last (spare) row and below give none.
std::int32_t rowAt(const ctlFlexGrid& g, float y)
{
    // Stopping before the last row keeps RowPos(i + 1) on a row that exists. With 5 rows the loop
    // tests 1 to 3: if row 2 starts at 40 and row 3 at 60, y = 50 gives 2. Row 0, the headings, is
    // not tested, and a y exactly on a row's edge matches nothing because both comparisons are
    // strict.
    for (std::int32_t i = 1; i < g.Rows() - 1; ++i)
        if (g.RowPos(i) < y && y < g.RowPos(i + 1))
            return i;
    return -1;
}

// Colours are set through the grid's current cell, so this leaves the current row at row and the
// current column at the last one. Callers that need the selection afterwards must read Row() first
// and set it again.
void paintRow(ctlFlexGrid& g, std::int32_t row, std::int32_t firstColumn, std::int32_t back, std::int32_t fore)
{
    g.setRow(row);
    for (std::int32_t c = firstColumn; c < g.Cols(); ++c) {
        g.setCol(c);
        g.setCellBackColor(back);
        g.setCellForeColor(fore);
    }
}

// The menu owns the action it creates, so the returned pointer lasts as long as the menu does.
QAction* entry(QMenu* menu, const QString& name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

// The window is the QObject parent and deletes this object with itself. Its document list must
// already exist when this runs, because BuildControls connects to the signals of FgHeader().
ShiftTransactionCommands::ShiftTransactionCommands(frmShiftReceipt& window)
    : QObject(&window), m_window(window)
{
    BuildControls();
}

void ShiftTransactionCommands::BuildControls()
{
    m_frame = new QGroupBox(&m_window);
    m_frame->setObjectName(u"FrameTransDetails"_s);
    m_frame->setTitle(u"Transaction #"_s);
    // The frame floats over the window's other controls, which would show through it without a
    // filled background.
    m_frame->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(m_frame);
    auto* top = new QHBoxLayout;
    m_lblTransactionNumber = label(u"lblTransactionNumber"_s, QString(), m_frame);
    QFont bold = m_lblTransactionNumber->font();
    bold.setBold(true);
    m_lblTransactionNumber->setFont(bold);
    top->addWidget(m_lblTransactionNumber);
    top->addStretch(1);
    auto* swatch = label(u"lblVoidColour"_s, QString(), m_frame);
    swatch->setFixedSize(24, 16);
    // A label does not fill its background by itself, so without this the palette colour set below
    // would not appear. The colour is the one ShowDetailRows and ColourDetailLines give to removed
    // lines, which makes the swatch their legend.
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, vbColourToQColor(vbcolour::InactiveBorder));
    swatch->setPalette(p);
    swatch->setFrameShape(QFrame::Box);
    top->addWidget(swatch);
    top->addWidget(label(u"lblVoidItems"_s, u"Void Items"_s, m_frame));
    box->addLayout(top);
    auto* captions = new QGridLayout;
    captions->addWidget(label(u"lblTransTimeCaption"_s, u"Time :"_s, m_frame), 0, 0);
    m_lblTransTime = label(u"lblTransTime"_s, QString(), m_frame);
    captions->addWidget(m_lblTransTime, 0, 1);
    captions->addWidget(label(u"lblDocuNumCaption"_s, u"Document :"_s, m_frame), 0, 2);
    m_lblDocuNum = label(u"lblDocuNum"_s, QString(), m_frame);
    captions->addWidget(m_lblDocuNum, 0, 3);
    captions->addWidget(label(u"lblTypeCaption"_s, u"Type :"_s, m_frame), 0, 4);
    m_lblType = label(u"lblType"_s, QString(), m_frame);
    captions->addWidget(m_lblType, 0, 5);
    captions->setColumnStretch(1, 1);
    captions->setColumnStretch(3, 1);
    captions->setColumnStretch(5, 1);
    box->addLayout(captions);
    m_lblTransFgHeader = label(u"lblTransFgHeader"_s, QString(), m_frame);
    box->addWidget(m_lblTransFgHeader);
    m_grid = new ctlFlexGrid(m_frame);
    m_grid->setObjectName(u"FgTransDetails"_s);
    // The sum is 8600 twips, turned into pixels, with room added for the scroll bar.
    m_grid->setMinimumSize((800 + 6500 + 400 + 900) / TwipsPerPixel + ScrollBarRoom, 260);
    box->addWidget(m_grid, 1);
    auto* buttons = new QHBoxLayout;
    auto* reprint = new QPushButton(u"Transaction Summary Print"_s, m_frame);
    reprint->setObjectName(u"btnReprint"_s);
    buttons->addWidget(reprint);
    auto* shiftReport = new QPushButton(u"Shift Summary Print"_s, m_frame);
    shiftReport->setObjectName(u"btnShiftReport"_s);
    buttons->addWidget(shiftReport);
    buttons->addStretch(1);
    auto* close = new QPushButton(u"Close"_s, m_frame);
    close->setObjectName(u"btnTransDetClose"_s);
    buttons->addWidget(close);
    box->addLayout(buttons);
    m_frame->adjustSize();
    // The frame stays hidden until OpenTransactionDetails has filled and placed it.
    m_frame->hide();

    m_menu = new QMenu(&m_window);
    m_menu->setObjectName(u"mnuTransactionDetails"_s);
    m_mnuTransDetails = entry(m_menu, u"mnuTransDetails"_s, u"Transaction Details"_s);
    m_mnuReprintReceipt = entry(m_menu, u"mnuTransactionDetailsReprintReceipt"_s, u"Reprint Receipt"_s);
    m_mnuReprintDeposit = entry(m_menu, u"mnuTransactionDetailsReprintDeposit"_s, u"Reprint Deposit"_s);
    m_mnuDepositReallo = entry(m_menu, u"mnuTransactionDetailsDepositReallo"_s, u"Reallocate Deposit Paid"_s);
    m_mnuAccountReallo =
        entry(m_menu, u"mnuTransactionDetailsAccountReallo"_s, u"Reallocate Account Payment"_s);
    m_mnuVoidAccPayment = entry(m_menu, u"mnuVoidTransactionAccPayment"_s, u"Void Account Payment"_s);
    m_mnuVoidDepositPayment = entry(m_menu, u"mnuVoidTransactionDepositPayment"_s, u"Void Deposit Payment"_s);
    m_mnuVoidDepositRaised = entry(m_menu, u"mnuVoidTransactionDepositRaised"_s, u"Void Deposit Raised"_s);
    m_mnuVoidUnallocated = entry(m_menu, u"mnuVoidTransactionUnallocated"_s, u"Void Unallocated Funds"_s);
    // A separate menu for one line of the details grid. FgTransDetails_MouseUp opens it, after
    // making the line under the pointer current.
    m_lineMenu = new QMenu(&m_window);
    m_lineMenu->setObjectName(u"mnuVoidTransactionLine"_s);
    m_lineMenu->setTitle(u"Void Transaction"_s);
    QAction* voidLine = entry(m_lineMenu, u"mnuVoid"_s, u"Void"_s);

    // Passing this as the context object ends each connection when this object is destroyed, so no
    // lambda can run on a dead pointer.
    connect(close, &QPushButton::clicked, this, [this] { btnTransDetClose_Click(); });
    connect(reprint, &QPushButton::clicked, this, [this] { btnReprint_Click(); });
    connect(shiftReport, &QPushButton::clicked, this, [this] { btnShiftReport_Click(); });
    connect(m_mnuTransDetails, &QAction::triggered, this, [this] { OpenTransactionDetails(); });
    connect(m_mnuReprintReceipt, &QAction::triggered, this, [this] { mnuTransactionDetailsReprintReceipt_Click(); });
    connect(m_mnuReprintDeposit, &QAction::triggered, this, [this] { mnuTransactionDetailsReprintDeposit_Click(); });
    connect(m_mnuDepositReallo, &QAction::triggered, this, [this] { mnuTransactionDetailsDepositReallo_Click(); });
    connect(m_mnuAccountReallo, &QAction::triggered, this, [this] { mnuTransactionDetailsAccountReallo_Click(); });
    connect(m_mnuVoidAccPayment, &QAction::triggered, this, [this] { mnuVoidTransactionAccPayment_Click(); });
    connect(m_mnuVoidDepositPayment, &QAction::triggered, this,
            [this] { mnuVoidTransactionDepositPayment_Click(); });
    connect(m_mnuVoidDepositRaised, &QAction::triggered, this, [this] { mnuVoidTransactionDepositRaised_Click(); });
    connect(m_mnuVoidUnallocated, &QAction::triggered, this, [this] { mnuVoidTransactionUnallocated_Click(); });
    connect(voidLine, &QAction::triggered, this, [this] { VoidSelectedLine(); });
    // The handlers run on the press, so the row under the pointer is already current when a menu
    // opens. Of the four signal arguments only the button and the y position are used.
    connect(m_window.FgHeader(), &ctlFlexGrid::MouseDown, this,
            [this](int b, int, float, float y) { FgHeader_MouseUp(b, y); });
    connect(m_window.FgHeader(), &ctlFlexGrid::ItemClick, this, [this] { FgHeader_SelChange(); });
    connect(m_grid, &ctlFlexGrid::MouseDown, this, [this](int b, int, float, float y) { FgTransDetails_MouseUp(b, y); });
    connect(m_grid, &ctlFlexGrid::ItemClick, this, [this] { FgTransDetails_SelChange(); });
}

// Gives an empty string when no data row is current, so the heading text in row 0 is never taken
// for a document's value.
QString ShiftTransactionCommands::SelectedTransactionCell(int column) const
{
    const ctlFlexGrid& g = *m_window.FgHeader();
    const std::int32_t row = g.Row();
    return row >= 1 && row < g.Rows() ? g.TextMatrix(row, column) : QString();
}

// Gives 0 when no data row is current or when column 0 does not hold a whole number. A cell
// reading " 512 " gives 512, and an empty one gives 0.
std::int32_t ShiftTransactionCommands::SelectedTransactionId() const
{
    bool numeric = false;
    const std::int32_t id = SelectedTransactionCell(0).trimmed().toInt(&numeric);
    return numeric ? id : 0;
}

QString ShiftTransactionCommands::SelectedShiftNumber() const
{
    return m_window.SelectedShiftCell(ShiftListRow::Number).trimmed();
}

// Takes the highlight off the row painted last time and puts it on the current one. Painting
// starts at column 1 because column 0 may carry the green mark FillShiftTransactions gives to
// cashed up documents, which has to survive the highlight.
void ShiftTransactionCommands::HighlightTransactionRow()
{
    ctlFlexGrid& g = *m_window.FgHeader();
    const QSignalBlocker blocker(g);
    // Read before any painting, since paintRow moves the current row.
    const std::int32_t current = g.Row();
    // The list may have been refilled with fewer rows since the last call, so the remembered row
    // is checked against the present count.
    if (m_previousRow >= 1 && m_previousRow < g.Rows())
        paintRow(g, m_previousRow, 1, vbcolour::Window, vbcolour::WindowText);
    if (current >= 1)
        paintRow(g, current, 1, vbcolour::Highlight, vbcolour::HighlightText);
    m_previousRow = current;
    // Puts the selection back where it was, because the menu handlers read the document from the
    // current row.
    g.setRow(current);
    g.setCol(0);
}

void ShiftTransactionCommands::FgHeader_SelChange() { HighlightTransactionRow(); }

void ShiftTransactionCommands::FgTransDetails_SelChange() { ColourDetailLines(); }

// Either button selects the row under the pointer, and only the right one goes on to the menu. A
// press outside the data rows changes nothing.
void ShiftTransactionCommands::FgHeader_MouseUp(int button, float y)
{
    ctlFlexGrid& g = *m_window.FgHeader();
    const std::int32_t found = rowAt(g, y);
    if (found == -1)
        return;
    {
        // The signals are held back in this inner block only, so that setting the row does not
        // start the selection handler on top of the direct call below.
        const QSignalBlocker blocker(g);
        g.setRow(found);
    }
    HighlightTransactionRow();
    if (button != RightButton)
        return;
    // The entries depend on the row's id, type and total in columns 0, 3 and 4, along with the
    // business type and the shift. Every entry's visibility is set again on each right press, so
    // nothing is left over from the row before.
    const TransactionMenuEntries m =
        TransactionMenu::ForRow(g.TextMatrix(found, 0), g.TextMatrix(found, 3).trimmed(), g.TextMatrix(found, 4),
                                BusinessType(), SelectedShiftNumber());
    m_mnuTransDetails->setVisible(m.TransDetails);
    m_mnuReprintReceipt->setVisible(m.ReprintReceipt);
    m_mnuReprintDeposit->setVisible(m.ReprintDeposit);
    m_mnuDepositReallo->setVisible(m.DepositReallo);
    m_mnuAccountReallo->setVisible(m.AccountReallo);
    m_mnuVoidAccPayment->setVisible(m.VoidAccPayment);
    // The tag travels with the action, and the void handler reads it back when the entry is
    // chosen.
    m_mnuVoidAccPayment->setData(m.AccPaymentTag);
    m_mnuVoidDepositPayment->setVisible(m.VoidDepositPayment);
    m_mnuVoidDepositRaised->setVisible(m.VoidDepositRaised);
    m_mnuVoidUnallocated->setVisible(m.VoidUnallocated);
    m_mnuVoidUnallocated->setData(m.UnallocatedTag);
    // popup returns at once, so the chosen entry's handler runs later and finds its document
    // through the row selected above.
    if (m.Shown)
        m_menu->popup(QCursor::pos());
}

void ShiftTransactionCommands::ClearTransactionDetails()
{
    m_details.ClearTransactionDetails();
    ShowDetailRows();
}

// Reads the lines of the document that is current in the list. With no usable row the id passed on
// is 0.
void ShiftTransactionCommands::FillTransactionDetails()
{
    m_details.FillTransactionDetails(SelectedTransactionId());
    ShowDetailRows();
}

// Copies m_details to the grid and the caption labels. Row r of the grid is row r of m_details,
// headings included at row 0, and the line handlers rely on this match when they use a grid row as
// an index. The current cell ends on the last one touched.
void ShiftTransactionCommands::ShowDetailRows()
{
    ctlFlexGrid& g = *m_grid;
    const QSignalBlocker blocker(g);
    const auto& rows = m_details.Rows();
    const auto columns = TransactionDetailRows::Columns(m_details.SixColumns());
    // The column count follows the layout m_details chose, so the grid is resized on each call
    // before any cell is written.
    g.setCols(static_cast<std::int32_t>(columns.size()));
    g.setFixedCols(0);
    g.setRows(static_cast<std::int32_t>(rows.size()));
    g.setFixedRows(1);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto col = static_cast<std::int32_t>(c);
        g.setColWidth(col, columns[c].Width);
        g.setRow(0);
        g.setCol(col);
        g.setCellFontBold(true);
        // Translates Qt's alignment into the grid's own constants; anything that is neither right
        // nor centred becomes left.
        g.setCellAlignment(columns[c].Alignment == Qt::AlignRight    ? AlignRight
                           : columns[c].Alignment == Qt::AlignHCenter ? AlignCentre
                                                                      : AlignLeft);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto row = static_cast<std::int32_t>(r);
        for (std::size_t c = 0; c < columns.size(); ++c)
            g.setTextMatrix(row, static_cast<std::int32_t>(c), rows[r].cells[c]);
        // The heading row keeps its own look. Lines that are not marked are painted too, which
        // clears shading or a highlight left by the lines shown before.
        if (r > 0)
            paintRow(g, row, 0, rows[r].Painted ? vbcolour::InactiveBorder : vbcolour::Window, vbcolour::WindowText);
    }
    m_lblTransTime->setText(m_details.TransTime);
    m_lblDocuNum->setText(m_details.DocuNum);
    m_lblType->setText(m_details.Type);
}

// Repaints every line in its resting colour and then highlights the current one, so no record of
// the earlier highlight is needed. A removed line loses its shading while it is selected and gets
// it back on the next call.
void ShiftTransactionCommands::ColourDetailLines()
{
    ctlFlexGrid& g = *m_grid;
    const QSignalBlocker blocker(g);
    const std::int32_t current = g.Row();
    // Bounded by the grid and by m_details, because IsRemovedRow takes an index into the latter.
    for (std::int32_t r = 1; r < g.Rows() && r < static_cast<std::int32_t>(m_details.Rows().size()); ++r)
        paintRow(g, r, 0, m_details.IsRemovedRow(static_cast<std::size_t>(r)) ? vbcolour::InactiveBorder
                                                                               : vbcolour::Window,
                 vbcolour::WindowText);
    if (current >= 1)
        paintRow(g, current, 0, vbcolour::Highlight, vbcolour::HighlightText);
    // paintRow has moved the current row, and VoidSelectedLine later reads it to learn which line
    // to void.
    g.setRow(current);
}

// Loads the list's current document into the frame and shows it. The rows object is made anew for
// the location of the selected shift, so its clearing, formatting and filling must all come after
// that.
void ShiftTransactionCommands::OpenTransactionDetails()
{
    m_details = TransactionDetailRows(m_window.State().SelectedShiftLocation);
    ClearTransactionDetails();
    m_lblTransactionNumber->setText(u"Transaction "_s + SelectedTransactionCell(0));
    m_details.FormatTransactionDetailsGrid();
    m_lblTransFgHeader->setText(u"Items in Transaction"_s);
    FillTransactionDetails();
    m_frame->adjustSize();
    // Centred across the window and set 1000 twips above the middle, but never above the top edge.
    // A frame 700 wide in a window 900 wide starts at x = 100. The size has to be adjusted first,
    // since the position is worked out from it.
    m_frame->move((m_window.width() - m_frame->width()) / 2,
                  std::max(0, (m_window.height() - m_frame->height()) / 2 - 1000 / TwipsPerPixel));
    // Brings the frame in front of the window's other child controls, which could otherwise cover
    // it.
    m_frame->raise();
    m_frame->show();
}

void ShiftTransactionCommands::btnTransDetClose_Click() { m_frame->hide(); }

// The summary prints only when the payment receipt call returns false, so one press does not
// produce both slips.
void ShiftTransactionCommands::btnReprint_Click()
{
    // A document that is not a sale reprints its own receipt.
    if (!ShiftSlips::PrintPaymentReceiptSlip(SelectedTransactionId()))
        PrintTransactionSummarySlip();
}

// Prints the lines as the details grid shows them, taking the cell texts and not m_details. The
// grid must therefore have been filled for the document first.
void ShiftTransactionCommands::PrintTransactionSummarySlip()
{
    const ctlFlexGrid& g = *m_grid;
    std::vector<QStringList> rows;
    // Row 0 holds the column headings and is left out.
    for (std::int32_t r = 1; r < g.Rows(); ++r) {
        QStringList cells;
        for (std::int32_t c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        rows.push_back(cells);
    }
    // The values are matched to the header's fields by position, so their order here must follow
    // the order of the struct's declaration.
    const TransactionSummaryHeader header{m_window.SelectedShiftCell(ShiftListRow::User),
                                          m_window.SelectedShiftCell(ShiftListRow::Number),
                                          m_window.m_lblUser->text(), m_window.m_lblShiftNum->text(),
                                          m_lblTransTime->text()};
    ShiftSlips::PrintTransactionSummarySlip(rows, m_window.State().SelectedShiftLocation, header);
}

void ShiftTransactionCommands::btnShiftReport_Click() { ShiftSlips::PrintShiftSummarySlip(SelectedShiftNumber()); }

// Either button selects the line under the pointer. The right one then gives a refusal message for
// a line already reversed, or the void menu if LineVoid offers it for that line.
void ShiftTransactionCommands::FgTransDetails_MouseUp(int button, float y)
{
    ctlFlexGrid& g = *m_grid;
    const std::int32_t found = rowAt(g, y);
    if (found == -1)
        return;
    {
        const QSignalBlocker blocker(g);
        // Set before ColourDetailLines, which highlights whatever row is current.
        g.setRow(found);
    }
    ColourDetailLines();
    if (button != RightButton)
        return;
    const auto row = static_cast<std::size_t>(found);
    if (LineVoid::IsLineReversed(m_details, row)) {
        ui::prompts().msgBox(u"Unable to Delete."_s, ui::vbCritical);
        return;
    }
    if (LineVoid::OffersVoid(m_details, row))
        m_lineMenu->popup(QCursor::pos());
}

void ShiftTransactionCommands::VoidSelectedLine()
{
    const std::int32_t row = m_grid->Row();
    // The row becomes an index into m_details, so the headings and any row past its end are turned
    // away.
    if (row < 1 || row >= static_cast<std::int32_t>(m_details.Rows().size()))
        return;
    const LineVoidResult result = LineVoid::VoidSelectedLine(m_details, static_cast<std::size_t>(row),
                                                             SelectedTransactionId(), SelectedShiftNumber());
    // Any outcome other than Voided leaves the lines and the totals on screen as they were.
    if (result.Outcome != LineVoidOutcome::Voided)
        return;
    // Loads the document again so that the grid shows the voided line as it is now recorded, not
    // as it was before the call.
    ClearTransactionDetails();
    FillTransactionDetails();
    // The document's and the shift's totals as they now stand.
    ctlFlexGrid& header = *m_window.FgHeader();
    // DocumentTotal is optional, and without a value the list keeps the total it shows. Column 4
    // is the document's total.
    if (result.Totals.DocumentTotal && header.Row() >= 1)
        header.setTextMatrix(header.Row(), 4, vbFormat(Variant(*result.Totals.DocumentTotal), u"0.00"_s));
    ctlFlexGrid& shifts = *m_window.FgShift();
    if (shifts.Row() >= 1)
        shifts.setTextMatrix(shifts.Row(), 3, vbFormat(Variant(result.Totals.ShiftTotal), u"0.00"_s));
    // Must come after the shift's row is updated, because it adds up the texts in that column.
    ShowShiftListTotal();
}

// Adds up column 3 of the shift list as displayed. For rows with 120.50 and flag 1, 79.50 and flag
// 0, and a third with an empty flag, the label shows 200.00.
void ShiftTransactionCommands::ShowShiftListTotal()
{
    const ctlFlexGrid& g = *m_window.FgShift();
    Currency total;
    for (std::int32_t r = 1; r < g.Rows(); ++r) {
        const QString status = g.TextMatrix(r, ShiftListRow::OpenFlag).trimmed();
        // Only rows flagged open or closed count as shifts. A total that cannot be parsed adds
        // zero.
        if (status == u"1"_s || status == u"0"_s)
            total += Currency::parse(g.TextMatrix(r, 3).trimmed()).value_or(Currency());
    }
    m_window.m_lblShiftTotal->setText(vbFormat(Variant(total), u"0.00"_s));
}

// Shared last step of the payment voids. It switches the location to "All" and runs the location
// handler, which is also how the window reloads its shift list. The void calls hand back no result
// that is looked at here, so this happens whatever they did.
void ShiftTransactionCommands::AfterPaymentVoid()
{
    m_window.m_cboLocation->setCurrentIndex(m_window.m_cboLocation->findText(u"All"_s));
    m_window.cboLocation_Click();
}

void ShiftTransactionCommands::mnuVoidTransactionAccPayment_Click()
{
    const std::int32_t tag = m_mnuVoidAccPayment->data().toInt();
    // A tag set when the menu opened takes precedence over the row's own id. A tag of 0 with
    // document 512 selected voids 512, while a tag of 498 voids 498.
    const std::int32_t id = tag != 0 ? tag : SelectedTransactionId();
    const Currency amount = Currency::parse(SelectedTransactionCell(4).trimmed()).value_or(Currency());
    PaymentVoids::VoidAccountPayment(id, SelectedShiftNumber(), amount);
    AfterPaymentVoid();
}

void ShiftTransactionCommands::mnuVoidTransactionDepositPayment_Click()
{
    // Column 4 holds the amount as text; an empty or unreadable cell is passed on as zero.
    const Currency amount = Currency::parse(SelectedTransactionCell(4).trimmed()).value_or(Currency());
    PaymentVoids::VoidDepositPayment(SelectedTransactionId(), SelectedShiftNumber(), amount);
    AfterPaymentVoid();
}

void ShiftTransactionCommands::mnuVoidTransactionDepositRaised_Click()
{
    const Currency amount = Currency::parse(SelectedTransactionCell(4).trimmed()).value_or(Currency());
    PaymentVoids::VoidDepositRaised(SelectedTransactionId(), SelectedShiftNumber(), amount);
    AfterPaymentVoid();
}

void ShiftTransactionCommands::mnuVoidTransactionUnallocated_Click()
{
    // Works from the menu's tag alone, with no fall back to the selected document. The tag is the
    // one stored at the last right press.
    PaymentVoids::VoidUnallocatedFunds(m_mnuVoidUnallocated->data().toInt());
    AfterPaymentVoid();
}

void ShiftTransactionCommands::mnuTransactionDetailsReprintReceipt_Click()
{
    ReprintSaleDocument(SelectedTransactionId(), m_window.m_cboPrinter->currentText());
}

void ShiftTransactionCommands::mnuTransactionDetailsReprintDeposit_Click()
{
    ReprintPaymentReceipt(SelectedTransactionId(), m_window.m_cboPrinter->currentText());
}

void ShiftTransactionCommands::mnuTransactionDetailsDepositReallo_Click() { ShowReallocation(1); }

void ShiftTransactionCommands::mnuTransactionDetailsAccountReallo_Click() { ShowReallocation(0); }

// Opens the reallocation window for the list's current document and waits until it is closed.
void ShiftTransactionCommands::ShowReallocation(std::int32_t type)
{
    // Created on first use and then kept, with the shift window as its parent.
    if (!m_reallocation)
        m_reallocation = new frmTransactionReallocation(&m_window);
    // The window is reused, so all three values are set on each call, before Form_Load, to replace
    // those of the document shown last.
    m_reallocation->Code = SelectedTransactionCell(1).trimmed();
    m_reallocation->TransRealloType = type;
    m_reallocation->TransID = SelectedTransactionId();
    m_reallocation->Form_Load();
    m_reallocation->exec();
}

} // namespace qb
