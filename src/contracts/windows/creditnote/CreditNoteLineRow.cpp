/*
 * Builds the controls of the credit note windows: headings, invoice lines, totals, tender panel
 * and summary. Lines, headings and totals share one grid of 16 columns, numbered 0 to 15, whose
 * layout is repeated in several tables below; moving a column means changing all of them together.
 * Grid rows 0 and 1 hold the headings, so lines start at row 2 and the totals take three rows at
 * the position the caller names. Every control gets an object name, and the pointers go back
 * through structs or reference parameters, while the Qt parent owns the widgets.
 */
#include "contracts/windows/creditnote/CreditNoteLineRow.h"

#include "controls/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QLabel* label(QWidget* parent, const QString& name, int minimumWidth = 0)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    if (minimumWidth > 0)
        l->setMinimumWidth(minimumWidth);
    return l;
}

QLabel* amountLabel(QWidget* parent, const QString& name, int width = 64)
{
    QLabel* l = label(parent, name, width);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

TextBox* amountBox(QWidget* parent, const QString& name, int width)
{
    auto* b = new TextBox(parent);
    b->setObjectName(name);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(width);
    return b;
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* l = label(parent, name);
    l->setText(text);
    l->setStyleSheet(u"font-weight: bold;"_s);
    return l;
}

} // namespace

// Adds the three description labels to the layout but not frameMain, which the caller places
// itself, so other parts can go between them. The returned grid already has its two heading rows.
QGridLayout* AddCreditNotePage(QWidget& window, QVBoxLayout& layout, CreditNoteHeadings& h, const QString& lastGroup)
{
    h.lblCustomerDescription = label(&window, u"lblCustomerDescription"_s);
    h.lblItemDescription = label(&window, u"lblItemDescription"_s);
    h.lblInvoiceDetails = label(&window, u"lblInvoiceDetails"_s);
    for (QLabel* l : {h.lblCustomerDescription, h.lblItemDescription, h.lblInvoiceDetails}) {
        l->setStyleSheet(u"font-weight: bold;"_s);
        layout.addWidget(l);
    }
    h.frameMain = new QGroupBox(&window);
    h.frameMain->setObjectName(u"frameMain"_s);
    auto* grid = new QGridLayout(h.frameMain);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    AddCreditNotePageHeadings(h.frameMain, *grid, lastGroup);
    return grid;
}

void AddCreditNotePageHeadings(QWidget* frame, QGridLayout& grid, const QString& lastGroup)
{
    // The numbers are grid columns and also become part of the object names, as in lblGroup8.
    const std::pair<int, QString> groups[] = {
        {7, u"Invoice"_s}, {8, u"Prev Cr Note"_s}, {10, u"Balance"_s}, {12, u"Credit Note"_s}, {14, lastGroup}};
    for (const auto& [column, text] : groups) {
        QLabel* g = caption(frame, u"lblGroup"_s + QString::number(column), text);
        g->setAlignment(Qt::AlignCenter);
        // Invoice and the last group cover one column; the others cover an amount and its
        // quantity, so Balance at column 10 spans 10 and 11.
        grid.addWidget(g, 0, column, 1, column == 7 || column == 14 ? 1 : 2);
    }
    // One entry per grid column, in the same order as the cells in AddCreditNoteLineRow; the first
    // and last stay blank above the line number and the tick box.
    const char* captions[] = {"",          "Item/Code", "Description", "Cost Code", "Store",     "TAX %",
                              "QTY",       "Line Incl", "Line Incl",   "QTY",       "Line Incl", "QTY",
                              "Line Incl", "QTY",       "Value",       ""};
    // The headings are bold through their style sheet, so the width is measured with a bold font;
    // the frame's normal font would give columns too narrow for them.
    QFont bold = frame->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int c = 0; c < 16; ++c) {
        const QString text = QString::fromLatin1(captions[c]);
        QLabel* h = caption(frame, u"lblHeader"_s + QString::number(c), text);
        // From the tax column on the cells hold figures, so their headings are aligned right like
        // the amounts below them.
        if (c >= 5)
            h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.addWidget(h, 1, c);
        // Room beside each heading, so that neighbouring headings do not read as one.
        if (!text.isEmpty())
            grid.setColumnMinimumWidth(c, metrics.horizontalAdvance(text) + 6);
    }
}

// Takes gridRow and the two rows after it for excluding, tax and including, which must be free of
// line rows.
void AddCreditNoteTotals(QWidget* frame, QGridLayout& grid, int gridRow, CreditNoteTotalLabels& t)
{
    // Indexed by group and then by row, each entry being the address of the pointer to fill. The
    // orders must match groupNames and rowNames, or a label would be stored under another one's
    // name.
    QLabel** cells[5][3] = {{&t.lblInvoiceExcl, &t.lblInvoiceTax, &t.lblInvoiceIncl},
                            {&t.lblPCNExcl, &t.lblPCNTax, &t.lblPCNIncl},
                            {&t.lblBalanceExcl, &t.lblBalanceTax, &t.lblBalanceIncl},
                            {&t.lblCNExcl, &t.lblCNTax, &t.lblCNIncl},
                            {&t.lblAdjustedExcl, &t.lblAdjustedTax, &t.lblAdjustedIncl}};
    const char* heads[] = {"Excluding >>>", "TAX         >>>", "Including  >>>"};
    const char* headNames[] = {"lblInvoiceExclH", "lblInvoiceTaxH", "lblInvoiceInclH"};
    const char* groupNames[] = {"Invoice", "PCN", "Balance", "CN", "Adjusted"};
    const char* rowNames[] = {"Excl", "Tax", "Incl"};
    // The amount column of each group, so every total stands below the line amounts it belongs to;
    // the quantity columns 9, 11 and 13 stay empty.
    const int columns[5] = {7, 8, 10, 12, 14};
    for (int r = 0; r < 3; ++r) {
        QLabel* h = caption(frame, QString::fromLatin1(headNames[r]), QString::fromLatin1(heads[r]));
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Spans columns 3 to 6, so the right-aligned heading ends just before the invoice totals
        // in column 7.
        grid.addWidget(h, gridRow + r, 3, 1, 4);
        for (int g = 0; g < 5; ++g) {
            // For group 1 and row 2 this makes lblPCNIncl, placed at gridRow + 2 in column 8 and
            // stored in t.lblPCNIncl.
            QLabel* l = amountLabel(frame, u"lbl"_s + QLatin1String(groupNames[g]) + QLatin1String(rowNames[r]));
            l->setStyleSheet(u"font-weight: bold;"_s);
            grid.addWidget(l, gridRow + r, columns[g]);
            *cells[g][r] = l;
        }
    }
}

// Fills rows 0 to 3 and returns the grid, so a window can add its own rows from 4 on. The panel is
// not placed in any layout here, and the lists come back empty.
QGridLayout* AddCreditNoteTenderPanel(QWidget* parent, CreditNoteTenderControls& c, bool typedLists,
                                      int numberMaxLength)
{
    const auto captioned = [](QWidget* p, const QString& name, const QString& text) {
        QLabel* l = label(p, name);
        l->setText(text);
        return l;
    };
    // typedLists lets the user type into the card and bank lists; the payment type list is made
    // separately and stays pick-only.
    const auto list = [typedLists](QWidget* p, const QString& name) {
        auto* box = new QComboBox(p);
        box->setObjectName(name);
        box->setEditable(typedLists);
        return box;
    };
    const auto number = [numberMaxLength](QWidget* p, const QString& name) {
        auto* box = new TextBox(p);
        box->setObjectName(name);
        // Zero or less leaves the text box's own length limit in place.
        if (numberMaxLength > 0)
            box->setMaxLength(numberMaxLength);
        return box;
    };
    QWidget* f = c.frameBottomPanel = new QGroupBox(parent);
    f->setObjectName(u"frameBottomPanel"_s);
    auto* pay = new QGridLayout(f);
    pay->addWidget(captioned(f, u"lblPaymentTypeH"_s, u"Payment Type :"_s), 0, 0);
    c.cboPaymentType = new QComboBox(f);
    c.cboPaymentType->setObjectName(u"cboPaymentType"_s);
    pay->addWidget(c.cboPaymentType, 0, 1);
    c.lblPaymentNumber1 = captioned(f, u"lblPaymentNumber1"_s, u"Payment Number 1 :"_s);
    c.txtPaymentNumber1 = number(f, u"txtPaymentNumber1"_s);
    pay->addWidget(c.lblPaymentNumber1, 1, 0);
    pay->addWidget(c.txtPaymentNumber1, 1, 1);
    c.lblPaymentNumber2 = captioned(f, u"lblPaymentNumber2"_s, u"Payment Number 2 :"_s);
    c.cboCCType = list(f, u"cboCCType"_s);
    c.cboBankType = list(f, u"cboBankType"_s);
    c.txtPaymentNumber2 = number(f, u"txtPaymentNumber2"_s);
    // Three alternative inputs share one grid cell. Hidden widgets take no room in a box layout,
    // so when a window shows just one of them it gets the whole cell.
    auto* second = new QHBoxLayout;
    second->addWidget(c.cboCCType);
    second->addWidget(c.cboBankType);
    second->addWidget(c.txtPaymentNumber2);
    pay->addWidget(c.lblPaymentNumber2, 2, 0);
    pay->addLayout(second, 2, 1);
    pay->addWidget(captioned(f, u"lblPaymentDateH"_s, u"Credit Note Date :"_s), 3, 0);
    c.dpPaymentDate = new QDateEdit(f);
    c.dpPaymentDate->setObjectName(u"dpPaymentDate"_s);
    c.dpPaymentDate->setCalendarPopup(true);
    pay->addWidget(c.dpPaymentDate, 3, 1);
    return pay;
}

// The refund comes directly below the given lines: four lines fill rows 0 to 3 and the refund goes
// to row 4. Each line's target must point to a valid label pointer, as it is written without a
// check.
void AddCreditNoteSummary(QWidget* parent, QGridLayout& grid, std::initializer_list<CreditNoteSummaryLine> lines,
                          QLabel*& refundHeading, QLabel*& refund)
{
    int r = 0;
    for (const CreditNoteSummaryLine& line : lines) {
        // The heading's name follows its position, not its caption, so reordering the lines
        // changes which name belongs to which heading.
        QLabel* h = label(parent, u"lblSummaryH"_s + QString::number(r));
        h->setText(QString::fromLatin1(line.caption));
        grid.addWidget(h, r, 0);
        *line.target = amountLabel(parent, QString::fromLatin1(line.name), 90);
        grid.addWidget(*line.target, r, 1);
        ++r;
    }
    refundHeading = label(parent, u"lblRefundH"_s);
    refundHeading->setText(u"Refund Due"_s);
    refund = amountLabel(parent, u"lblRefund"_s, 90);
    for (QLabel* l : {refundHeading, refund})
        l->setStyleSheet(u"font-weight: bold; font-size: 11pt;"_s);
    grid.addWidget(refundHeading, r, 0);
    grid.addWidget(refund, r, 1);
}

// gridRow places the line and k names it, independently of each other: with k = 3 the amount box
// is txtAllocation_3 whatever row it is in. Code that looks controls up by name depends on k being
// unique within the frame.
CreditNoteLineRow AddCreditNoteLineRow(QWidget* frame, QGridLayout& grid, int gridRow, int k,
                                       const QString& balanceQtyName)
{
    const QString n = QString::number(k);
    CreditNoteLineRow r;
    r.lblNbr = label(frame, u"lblNbr_"_s + n, 18);
    r.lbRateCode = label(frame, u"lbRateCode_"_s + n, 64);
    r.lblDescription = label(frame, u"lblDescription_"_s + n, 140);
    r.lblLineCostCode = label(frame, u"lblLineCostCode_"_s + n);
    r.lblStore = label(frame, u"lblStore_"_s + n);
    r.lblTaxPerc = amountLabel(frame, u"lblTaxPerc_"_s + n, 40);
    r.lblQTY = amountLabel(frame, u"lblQTY_"_s + n, 40);
    r.lblInclAmount = amountLabel(frame, u"lblInclAmount_"_s + n);
    r.lblPrevCNInclAmount = amountLabel(frame, u"lblPrevCNInclAmount_"_s + n);
    r.lblPrevCNQTY = amountLabel(frame, u"lblPrevCNQTY_"_s + n, 40);
    r.lblLineInclBalance = amountLabel(frame, u"lblLineInclBalance_"_s + n);
    // The base name comes from the caller, so the same row can carry a different balance quantity
    // name in each window.
    r.lblBalanceQTY = amountLabel(frame, balanceQtyName + u'_' + n, 40);
    r.txtAllocation = amountBox(frame, u"txtAllocation_"_s + n, 72);
    r.txtAllocationQty = amountBox(frame, u"txtAllocationQty_"_s + n, 52);
    r.lblNewTotal = amountLabel(frame, u"lblNewTotal_"_s + n);
    r.chkAllocate = new QCheckBox(frame);
    r.chkAllocate->setObjectName(u"chkAllocate_"_s + n);
    // The position in this array is the grid column. It has to keep the order of the captions in
    // AddCreditNotePageHeadings, and a new cell needs the loop bound raised as well.
    QWidget* cells[] = {r.lblNbr,         r.lbRateCode,          r.lblDescription, r.lblLineCostCode,
                        r.lblStore,       r.lblTaxPerc,          r.lblQTY,         r.lblInclAmount,
                        r.lblPrevCNInclAmount, r.lblPrevCNQTY,   r.lblLineInclBalance, r.lblBalanceQTY,
                        r.txtAllocation,  r.txtAllocationQty,    r.lblNewTotal,    r.chkAllocate};
    for (int c = 0; c < 16; ++c)
        grid.addWidget(cells[c], gridRow, c);
    return r;
}

} // namespace qb
