// The controls of the account receipt window: the document grid of eleven rows with its totals,
// the allocation, sort and printer frames, and the tender panel.

#include "pos/windows/frmPOSSplitPayments.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Creates the window's controls, stores them in the public members and connects them to the
// handlers. buildControls lays out the window and calls buildDocumentGrid and buildTenderPanel,
// and makes its connections last because they need the controls of the tender panel. The document
// grid comes from a table of columns, and its row controls are named by column and display row, so
// lblDue in row 3 is "lblDue_3". The choice of signals matters throughout: some answer to the user
// alone, while textChanged on the payment box also answers to writes by the code.
QString indexed(const char16_t* name, int i) { return QString::fromUtf16(name) + u'_' + QString::number(i); }

// Takes the member pointer by reference, so the new box is stored in the window and also returned
// for use inside addWidget. Of the boxes made here, txtPaymentReceived is the one left unlocked
// for typing.
TextBox* amountBox(TextBox*& member, const QString& name, QWidget* parent, bool locked)
{
    make(member, name, parent);
    member->setText(u"0.00"_s);
    member->setAlignment(Qt::AlignRight);
    member->setLocked(locked);
    member->setFixedWidth(90);
    return member;
}

QPushButton* button(QPushButton*& member, const QString& name, const QString& caption, QWidget* parent)
{
    make(member, name, parent, caption);
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter in a text box
    // would press one of them. Switched off, Enter in an amount box does not accept or cancel the
    // receipt.
    member->setAutoDefault(false);
    return member;
}

} // namespace

frmPOSSplitPayments::frmPOSSplitPayments(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSSplitPayments"_s);
    setWindowTitle(u"P A Y M E N T S"_s);
    setModal(true);
    // All controls exist once the constructor returns, so an opener can call Form_Load without
    // finding null members.
    buildControls();
}

frmPOSSplitPayments::~frmPOSSplitPayments() = default;

void frmPOSSplitPayments::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // Receives the captions that are not needed again. Each use overwrites the pointer, while the
    // labels live on as children of the parent passed with them.
    QLabel* dummy = nullptr;
    top->addWidget(namedLabel(dummy, u"lblUser"_s, u"User :"_s, this));
    top->addWidget(namedLabel(lblUserName, u"lblUserName"_s, {}, this));
    top->addSpacing(20);
    top->addWidget(namedLabel(dummy, u"lblShift"_s, u"Shift #:"_s, this));
    top->addWidget(namedLabel(lblShiftNum, u"lblShiftNum"_s, {}, this));
    top->addSpacing(40);
    namedLabel(lblCustomerDescription, u"lblCustomerDescription"_s, {}, this);
    QFont bold = lblCustomerDescription->font();
    bold.setBold(true);
    // Two points larger than the dialog's own font, so 9 points become 11.
    bold.setPointSize(bold.pointSize() + 2);
    lblCustomerDescription->setFont(bold);
    top->addWidget(lblCustomerDescription, 1);
    outer->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // The cells get the window itself as parent, since a layout is no widget and cannot own them.
    buildDocumentGrid(this, grid);
    outer->addLayout(grid);

    auto* paging = new QHBoxLayout;
    paging->addStretch(1);
    paging->addWidget(button(btnBack, u"btnBack"_s, u"<<< Previous"_s, this));
    paging->addWidget(button(btnNext, u"btnNext"_s, u"Next >>>"_s, this));
    outer->addLayout(paging);

    auto* bottom = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    make(frameAllocation, u"frameAllocation"_s, this, u"Allocation"_s);
    auto* allocation = new QVBoxLayout(frameAllocation);
    // Radio buttons with the same parent exclude each other. The two allocation options sit in
    // this frame and the six sort options in another, so a choice in one group leaves the other
    // alone.
    allocation->addWidget(make(radManualAllocation, u"radManualAllocation"_s, frameAllocation, u"Manual Allocate"_s));
    allocation->addWidget(make(radAutoAllocation, u"radAutoAllocation"_s, frameAllocation, u"Auto Allocate"_s));
    radManualAllocation->setChecked(true);
    allocation->addWidget(make(chkExcludeOnRent, u"chkExcludeOnRent"_s, frameAllocation, u"Exclude On Rent"_s));
    options->addWidget(frameAllocation);
    make(framePrint, u"framePrint"_s, this);
    auto* print = new QHBoxLayout(framePrint);
    print->addWidget(namedLabel(dummy, u"lblPrint"_s, u"Print to :"_s, framePrint));
    print->addWidget(make(cboPrinter, u"cboPrinter"_s, framePrint), 1);
    options->addWidget(framePrint);
    options->addStretch(1);
    bottom->addLayout(options);

    make(frameSort, u"frameSort"_s, this, u"Sort"_s);
    auto* sort = new QVBoxLayout(frameSort);
    sort->addWidget(make(RadChecked, u"RadChecked"_s, frameSort, u"By Selected"_s));
    sort->addWidget(make(radAllocation, u"radAllocation"_s, frameSort, u"By Allocation"_s));
    sort->addWidget(make(radDateEnd, u"radDateEnd"_s, frameSort, u"By Date End"_s));
    sort->addWidget(make(radStatus, u"radStatus"_s, frameSort, u"By Status"_s));
    sort->addWidget(make(radVolume, u"radVolume"_s, frameSort, u"By Volume"_s));
    sort->addWidget(make(radContract, u"radContract"_s, frameSort, u"By Contract"_s));
    // Marks the starting option without sorting anything, as setChecked does not raise clicked.
    radDateEnd->setChecked(true);
    bottom->addWidget(frameSort, 0, Qt::AlignTop);

    // Has to come before the next line and the connections below: it creates framePayment and the
    // boxes and buttons inside it.
    buildTenderPanel(this);
    bottom->addWidget(framePayment, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(button(btnAccept, u"btnAccept"_s, u"Accept"_s, this));
    buttons->addWidget(button(btnCancel, u"btnCancel"_s, u"Cancel"_s, this));
    buttons->addStretch(1);
    bottom->addLayout(buttons);
    outer->addLayout(bottom, 1);

    // The manual and automatic options and the sort options act only when chosen by the user.
    connect(radManualAllocation, &QRadioButton::clicked, this, [this] { radManualAllocation_Click(); });
    connect(radAutoAllocation, &QRadioButton::clicked, this, [this] { radAutoAllocation_Click(); });
    connect(chkExcludeOnRent, &QCheckBox::clicked, this, [this] { chkExcludeOnRent_Click(); });
    // The six options share one handler that gets no argument, so it has to look at the buttons to
    // learn which is chosen. Clicking the option that is already chosen raises clicked too and
    // sorts again.
    for (QRadioButton* r : {RadChecked, radAllocation, radDateEnd, radStatus, radVolume, radContract})
        connect(r, &QRadioButton::clicked, this, [this] { SortDocumentRows(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnCBETSelect, &QPushButton::clicked, this, [this] { btnCBETSelect_Click(); });
    // activated answers to a choice by the user, even of the entry already shown, but not to an
    // index set by code while the list is being filled.
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    // A tick set by code does not come through here; btnAccept_Click calls the handler itself for
    // that reason.
    connect(chkChange, &QCheckBox::clicked, this, [this] { chkChange_Click(); });
    txtPaymentReceived->onGotFocus = [this] { txtPaymentReceived_GotFocus(); };
    // The two flags run opposite ways: the handler returns false to refuse leaving the box, and
    // that must become cancel = true.
    txtPaymentReceived->onValidate = [this](bool& cancel) { cancel = !txtPaymentReceived_Validate(); };
    // textChanged, unlike the textEdited of the allocation boxes, is raised by setText as well, so
    // an amount written by code also runs the handler.
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
}

// Row 0 holds the headers, rows 1 to DisplayRows the documents, and the row after them the totals.
// The order of the column table decides the grid columns, and the totals further down rely on it.
void frmPOSSplitPayments::buildDocumentGrid(QWidget* parent, QGridLayout* grid)
{
    // One grid column. cells points at the member array to fill, and a null there marks the column
    // of text boxes; amount right-aligns the header and its labels.
    struct Column {
        std::array<QLabel*, DisplayRows>* cells;
        const char16_t* name;
        const char16_t* header;
        const char16_t* caption;
        bool amount;
        int width;
    };
    // The allocation box and the tick box stand between the due and the unallocated columns.
    const Column columns[] = {
        {&lblNbr, u"lblNbr", u"lblNbrH", u"", false, 30},
        {&lblContract, u"lblContract", u"lblContractH", u"Contract", false, 100},
        {&lblVolume, u"lblVolume", u"lblVolumeH", u"Volume", false, 56},
        {&lblStatus, u"lblStatus", u"lblStatusH", u"Status", false, 80},
        {&lblDateEnd, u"lblDateEnd", u"lblDateEndH", u"Date End", false, 130},
        {&lblVolumeTotal, u"lblVolumeTotal", u"lblVolumeTotalH", u"Invoice Total", true, 74},
        {&lblPayments, u"lblPayments", u"lblPaymentH", u"Payments", true, 74},
        {&lblCreditNote, u"lblCreditNote", u"lblCreditNoteH", u"Cred. Note", true, 74},
        {&lblDue, u"lblDue", u"lblDueH", u"Due", true, 74},
        {nullptr, u"txtAllocation", u"lblAllocationH", u"Allocation", true, 74},
        {&lblUnAlloc, u"lblUnAlloc", u"lblUnAllocH", u"Unallocated", true, 74},
        {&lblReceipt, u"lblReceipt", u"lblReceiptH", u"Received", true, 74},
        {&lblBalance, u"lblBalance", u"lblBalanceH", u"Balance", true, 74},
    };
    QLabel* header = nullptr;
    // Counts the grid columns. The thirteen entries take 0 to 12, which leaves c at 13 after the
    // loop, and the tick boxes go there, to the right of Balance.
    int c = 0;
    for (const Column& column : columns) {
        namedLabel(header, QString::fromUtf16(column.header), QString::fromUtf16(column.caption), parent);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        header->setAlignment(column.amount ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(header, 0, c);
        for (int i = 0; i < DisplayRows; ++i) {
            QWidget* cell = nullptr;
            if (column.cells) {
                // A reference to the slot in the member array, so that namedLabel stores the new
                // label in the window and not in a local copy.
                QLabel*& label = (*column.cells)[static_cast<std::size_t>(i)];
                namedLabel(label, indexed(column.name, i), {}, parent);
                label->setFrameShape(QFrame::Panel);
                label->setFrameShadow(QFrame::Sunken);
                label->setMinimumWidth(column.width);
                if (column.amount)
                    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                cell = label;
            } else {
                // The same for the allocation box, which has a fixed width of its own and does not
                // use the width in the table.
                TextBox*& box = txtAllocation[static_cast<std::size_t>(i)];
                make(box, indexed(column.name, i), parent);
                box->setAlignment(Qt::AlignRight);
                box->setFixedWidth(80);
                cell = box;
            }
            // Shifted by one because the header has row 0: display row 0 stands in grid row 1.
            grid->addWidget(cell, i + 1, c);
        }
        ++c;
    }
    for (int i = 0; i < DisplayRows; ++i) {
        QCheckBox*& tick = chkAllocate[static_cast<std::size_t>(i)];
        make(tick, indexed(u"chkAllocate", i), parent);
        grid->addWidget(tick, i + 1, c);
        // Only the user's own input counts as allocating: the window's writes go through setText
        // and setChecked, which raise neither of these.
        connect(tick, &QCheckBox::clicked, this, [this, i] { chkAllocate_Click(i); });
        TextBox* box = txtAllocation[static_cast<std::size_t>(i)];
        connect(box, &QLineEdit::textEdited, this, [this, i] { txtAllocation_Change(i); });
        // Selects the whole amount on entry, so that typing replaces the old figure instead of
        // adding digits to it. The pointer is captured by value because the local variable is gone
        // when this runs.
        box->onGotFocus = [box] { box->selectAll(); };
        // A failed number check sets cancel, the same reversal as for the payment box.
        box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
    }

    // The TOTALS line under its columns.
    const int totalsRow = DisplayRows + 1;
    namedLabel(header, u"lblTotalH"_s, u"TOTALS >"_s, parent);
    // Column 4 is Date End, the last column before the amounts, so the caption stands directly
    // left of the first total.
    grid->addWidget(header, totalsRow, 4);
    const std::pair<QLabel**, const char16_t*> totals[] = {
        {&lblTotalInvoice, u"lblTotalInvoice"},
        {&lblTotalPay, u"lblTotalPay"},
        {&lblTotalCreditNote, u"lblTotalCreditNote"},
        {&lblTotalDue, u"lblTotalDue"},
        {&lblTotalAllocated, u"lblTotalAllocated"},
        {&lblTotalUnallocatedAllocated, u"lblTotalUnallocatedAllocated"},
        {&lblTotalReceivedAllocated, u"lblTotalReceivedAllocated"},
        {&lblTotalNewBalance, u"lblTotalNewBalance"},
    };
    // The first total belongs under Invoice Total, which is column 5, and the eight totals then
    // run to Balance in column 12. A column added or moved in the table above needs this start,
    // the caption's column and the order of the totals to follow.
    int t = 5;
    for (const auto& [member, name] : totals) {
        // The table holds the addresses of the member pointers, so that the label made here ends
        // up in the member itself.
        namedLabel(*member, QString::fromUtf16(name), u"0.00"_s, parent);
        (*member)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = (*member)->font();
        bold.setBold(true);
        (*member)->setFont(bold);
        grid->addWidget(*member, totalsRow, t++);
    }
}

// Columns 0 to 3 hold the amounts, with what is available in 1 and what is not yet allocated in 3;
// columns 4 and 5 hold how and when the payment is made.
void frmPOSSplitPayments::buildTenderPanel(QWidget* parent)
{
    make(framePayment, u"framePayment"_s, parent);
    auto* pay = new QGridLayout(framePayment);
    QLabel* dummy = nullptr;
    pay->addWidget(namedLabel(dummy, u"lblReceivedH"_s, u"Available"_s, framePayment), 0, 1, Qt::AlignRight);
    pay->addWidget(namedLabel(dummy, u"lblNotAllocatedH"_s, u"Not Allocated"_s, framePayment), 0, 3, Qt::AlignRight);
    pay->addWidget(namedLabel(dummy, u"lblUnallocatedAmount"_s, u"Unallocated Amount :"_s, framePayment), 1, 0);
    pay->addWidget(amountBox(txtUnallocatedAmount, u"txtUnallocatedAmount"_s, framePayment, true), 1, 1);
    pay->addWidget(amountBox(txtUnallocatedRemain, u"txtUnallocatedRemain"_s, framePayment, true), 1, 3);
    pay->addWidget(namedLabel(dummy, u"lblPaymentReceived"_s, u"Payment Received :"_s, framePayment), 2, 0);
    pay->addWidget(amountBox(txtPaymentReceived, u"txtPaymentReceived"_s, framePayment, false), 2, 1);
    pay->addWidget(amountBox(txtPaymentRemain, u"txtPaymentRemain"_s, framePayment, true), 2, 3);
    pay->addWidget(namedLabel(dummy, u"lblChange"_s, u"Change :"_s, framePayment), 3, 0);
    pay->addWidget(amountBox(txtChange, u"txtChange"_s, framePayment, true), 3, 1);
    // Has no caption of its own: it stands right beside the Change amount and is explained by it.
    pay->addWidget(make(chkChange, u"chkChange"_s, framePayment), 3, 2);
    pay->addWidget(namedLabel(dummy, u"lblPaymentDue"_s, u"Payment Due :"_s, framePayment), 4, 0);
    pay->addWidget(amountBox(txtPaymentDue, u"txtPaymentDue"_s, framePayment, true), 4, 1);

    pay->addWidget(namedLabel(dummy, u"lblPaymentType"_s, u"Payment Type :"_s, framePayment), 0, 4);
    pay->addWidget(make(cboPaymentType, u"cboPaymentType"_s, framePayment), 0, 5);
    pay->addWidget(namedLabel(lblPaymentNumber1, u"lblPaymentNumber1"_s, {}, framePayment), 1, 4);
    make(txtPaymentNumber1, u"txtPaymentNumber1"_s, framePayment);
    // Qt cuts longer text to this length, also when it is set by code.
    txtPaymentNumber1->setMaxLength(20);
    pay->addWidget(txtPaymentNumber1, 1, 5);
    pay->addWidget(namedLabel(lblPaymentNumber2, u"lblPaymentNumber2"_s, {}, framePayment), 2, 4);
    // Three controls share one grid cell through this layout. A hidden one takes up no room, so
    // those that are visible fill the cell.
    auto* second = new QHBoxLayout;
    make(txtPaymentNumber2, u"txtPaymentNumber2"_s, framePayment);
    txtPaymentNumber2->setMaxLength(20);
    // Starts out hidden, leaving the card and bank lists in the cell.
    txtPaymentNumber2->hide();
    make(cboCCType, u"cboCCType"_s, framePayment);
    // Editable, so a card type missing from the list can be typed in; receiptInput reads the
    // current text and takes either. The bank list works the same way.
    cboCCType->setEditable(true);
    make(cboBankType, u"cboBankType"_s, framePayment);
    cboBankType->setEditable(true);
    second->addWidget(txtPaymentNumber2);
    second->addWidget(cboCCType);
    second->addWidget(cboBankType);
    pay->addLayout(second, 2, 5);
    pay->addWidget(namedLabel(dummy, u"lblPaymentDate"_s, u"Payment Date :"_s, framePayment), 3, 4);
    make(dpPaymentDate, u"dpPaymentDate"_s, framePayment);
    dpPaymentDate->setCalendarPopup(true);
    pay->addWidget(dpPaymentDate, 3, 5);

    make(frameCashbook, u"frameCashbook"_s, framePayment);
    auto* cashbook = new QGridLayout(frameCashbook);
    cashbook->addWidget(namedLabel(dummy, u"lblCashbookH"_s, u"Cashbook :"_s, frameCashbook), 0, 0);
    // Begins as "0" so that receiptInput, which turns this text into a number, has a figure to
    // read before an entry type is shown.
    cashbook->addWidget(namedLabel(lblCBET, u"lblCBET"_s, u"0"_s, frameCashbook), 0, 1);
    cashbook->addWidget(namedLabel(lblCBDescription, u"lblCBDescription"_s, {}, frameCashbook), 0, 2);
    cashbook->addWidget(namedLabel(dummy, u"lblCBAccountH"_s, u"GL Account :"_s, frameCashbook), 1, 0);
    cashbook->addWidget(namedLabel(lblCBAccount, u"lblCBAccount"_s, {}, frameCashbook), 1, 1, 1, 2);
    // Spans columns 4 and 5, the full width of the payment details, which leaves row 5 for the
    // button that picks the entry type.
    pay->addWidget(frameCashbook, 4, 4, 1, 2);
    pay->addWidget(button(btnCBETSelect, u"btnCBETSelect"_s, u"Payment Acc"_s, framePayment), 5, 5, Qt::AlignLeft);
    pay->setColumnStretch(5, 1);
    // Otherwise Tab would follow the order of creation and pass the change tick box first; this
    // leads from the amount straight to the payment type.
    setTabOrder(txtPaymentReceived, cboPaymentType);
}

} // namespace qb
