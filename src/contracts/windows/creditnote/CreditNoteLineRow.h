#pragma once
// One row of a credit note's page of invoice lines, as the contract, work-order and till credit
// notes show it: sixteen controls across a grid row, each named with the row's index; and the
// headings and totals around the page.

#include <QString>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QVBoxLayout;
class QGridLayout;
class QLabel;
class QWidget;

namespace qb {

class TextBox;

struct CreditNoteLineRow {
    QLabel* lblNbr = nullptr;
    QLabel* lbRateCode = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblLineCostCode = nullptr;
    QLabel* lblStore = nullptr;
    QLabel* lblTaxPerc = nullptr;
    QLabel* lblQTY = nullptr;
    QLabel* lblInclAmount = nullptr;
    QLabel* lblPrevCNInclAmount = nullptr;
    QLabel* lblPrevCNQTY = nullptr;
    QLabel* lblLineInclBalance = nullptr;
    QLabel* lblBalanceQTY = nullptr;
    TextBox* txtAllocation = nullptr;
    TextBox* txtAllocationQty = nullptr;
    QLabel* lblNewTotal = nullptr;
    QCheckBox* chkAllocate = nullptr;
};

// Makes row k of the page in row gridRow of the grid; the balance quantity's control takes the
// name balanceQtyName and the index.
CreditNoteLineRow AddCreditNoteLineRow(QWidget* frame, QGridLayout& grid, int gridRow, int k,
                                       const QString& balanceQtyName);

// The three heading lines over the page (customer, invoice, invoice number and date) and the
// frame of the page; the windows hold them as members.
struct CreditNoteHeadings {
    QLabel *lblCustomerDescription = nullptr, *lblItemDescription = nullptr, *lblInvoiceDetails = nullptr;
    QGroupBox* frameMain = nullptr;
};
// The heading lines and the frame added to the window's layout, the frame's grid with the page
// headings (AddCreditNotePageHeadings) made; the grid is returned for the rows.
QGridLayout* AddCreditNotePage(QWidget& window, QVBoxLayout& layout, CreditNoteHeadings& headings,
                               const QString& lastGroup);

// The group captions over the page (the last group captioned lastGroup) in grid row 0 and the
// column captions in row 1.
void AddCreditNotePageHeadings(QWidget* frame, QGridLayout& grid, const QString& lastGroup);

// The totals under the page: invoice, earlier credit notes, balance, this credit note and what
// remains, each excluding tax, tax and including tax. The windows hold them as members.
struct CreditNoteTotalLabels {
    QLabel *lblInvoiceExcl = nullptr, *lblInvoiceTax = nullptr, *lblInvoiceIncl = nullptr;
    QLabel *lblPCNExcl = nullptr, *lblPCNTax = nullptr, *lblPCNIncl = nullptr;
    QLabel *lblBalanceExcl = nullptr, *lblBalanceTax = nullptr, *lblBalanceIncl = nullptr;
    QLabel *lblCNExcl = nullptr, *lblCNTax = nullptr, *lblCNIncl = nullptr;
    QLabel *lblAdjustedExcl = nullptr, *lblAdjustedTax = nullptr, *lblAdjustedIncl = nullptr;
};
// The three totals rows from gridRow ("Excluding >>>", "TAX >>>", "Including >>>").
void AddCreditNoteTotals(QWidget* frame, QGridLayout& grid, int gridRow, CreditNoteTotalLabels& totals);

// The tender panel of the credit-note windows: payment type, the two number fields (the second
// with the card and bank lists), the credit-note date; the windows hold them as members.
struct CreditNoteTenderControls {
    QGroupBox* frameBottomPanel = nullptr;
    QComboBox *cboPaymentType = nullptr, *cboCCType = nullptr, *cboBankType = nullptr;
    QLabel *lblPaymentNumber1 = nullptr, *lblPaymentNumber2 = nullptr;
    TextBox *txtPaymentNumber1 = nullptr, *txtPaymentNumber2 = nullptr;
    QDateEdit* dpPaymentDate = nullptr;
};
// The panel in its frame, in rows 0 to 3 and columns 0 and 1 of the grid returned (column 2 is
// the caller's). typedLists: a card type or bank may be typed; numberMaxLength 0 for no limit.
QGridLayout* AddCreditNoteTenderPanel(QWidget* parent, CreditNoteTenderControls& c, bool typedLists,
                                      int numberMaxLength);

// The summary beside the page: each line's caption and its amount label, then the refund line
// (heading "Refund Due").
struct CreditNoteSummaryLine {
    const char* caption;
    const char* name;
    QLabel** target;
};
void AddCreditNoteSummary(QWidget* parent, QGridLayout& grid, std::initializer_list<CreditNoteSummaryLine> lines,
                          QLabel*& refundHeading, QLabel*& refund);

} // namespace qb
