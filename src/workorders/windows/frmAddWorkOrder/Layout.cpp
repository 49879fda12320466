// The window's controls, their captions, lengths and starting states, and the handlers they run.

#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

#include "controls/NamedControls.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "core/modGeneral/Validation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::named;

// Creates a text box under its object name. A maxLength of 0 means that no limit is set here and
// the box keeps its default.
TextBox* box(QWidget* parent, const QString& name, int maxLength = 0, bool locked = false)
{
    auto* b = named(new TextBox(parent), name);
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    b->setLocked(locked);
    return b;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QPushButton(caption, parent), name);
}

// A button with a picture and no caption, held at 32 pixels so that it stays small beside its text
// box.
QPushButton* searchButton(QWidget* parent, const QString& name)
{
    auto* b = named(new QPushButton(parent), name);
    b->setIcon(Picture(u"Search"_s));
    b->setFixedWidth(32);
    return b;
}

// A framed, right-aligned amount. It starts as 0.00, the two-decimal form in which
// showCreditFigures later writes the amounts.
QLabel* figure(QWidget* parent, const QString& name)
{
    auto* l = named(new QLabel(u"0.00"_s, parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    return l;
}

// The fixed format puts the day before the month whatever the system's regional settings are.
QDateEdit* datePicker(QWidget* parent, const QString& name)
{
    auto* d = named(new QDateEdit(parent), name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(u"dd/MM/yyyy"_s);
    return d;
}

// Uses the 24-hour clock without seconds: five past two in the afternoon reads 14:05.
QTimeEdit* timePicker(QWidget* parent, const QString& name)
{
    auto* t = named(new QTimeEdit(parent), name);
    t->setDisplayFormat(u"HH:mm"_s);
    return t;
}

// Swallows a typed apostrophe for the multi-line boxes. They are plain Qt edits and lack the
// onKeyPress callback through which the TextBox fields do the same. The filter acts on key
// presses, not on text that code puts into the box.
class ApostropheFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type is tested first because the cast is valid only for a key event. Returning true
        // ends the event, so the edit never receives the character.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == u"'"_s)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Lines the widgets up from left to right. The layout is returned without a parent, so the caller
// has to add it to another layout, which then owns it.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets)
        r->addWidget(w);
    return r;
}

} // namespace

// The controls have to exist before connectHandlers dereferences their pointers. This order also
// means that signals raised while the starting states are set run no handler.
frmAddWorkOrder::frmAddWorkOrder(QWidget* parent) : QDialog(parent)
{
    buildControls();
    connectHandlers();
}

frmAddWorkOrder::~frmAddWorkOrder() = default;

// Creates the controls first and arranges them afterwards in three blocks: the work order's fields
// on the left, money, lists and printers on the right, and the buttons below. Every control gets
// the dialog or one of its group boxes as parent, so Qt deletes it with the window. The order of
// creation is also Qt's default tab order, so moving a line here can change how the Tab key
// travels.
void frmAddWorkOrder::buildControls()
{
    setObjectName(u"frmAddWorkOrder"_s);
    setWindowTitle(u"Work Order"_s);
    setWindowIcon(MainWindowIcon());

    // The stored widths of the description, e-mail and phone: a longer text could not be saved.
    txtWONumber = box(this, u"txtWONumber"_s, 0, true);
    cboBranches = named(new ComboBox(this), u"cboBranches"_s);
    // The branch starts locked, as does the work order type below.
    cboBranches->setLocked(true);
    shapeBranch = named(new QFrame(this), u"shapeBranch"_s);
    // Without this the frame would not paint a background colour taken from its palette.
    shapeBranch->setAutoFillBackground(true);
    shapeBranch->setFixedSize(24, 24);
    shapeBranch->setFrameShape(QFrame::Box);
    cboWOType = named(new ComboBox(this), u"cboWOType"_s);
    cboWOType->setLocked(true);
    dpWODate = datePicker(this, u"dpWODate"_s);
    dpDateDue = datePicker(this, u"dpDateDue"_s);
    txtCustomerCode = box(this, u"txtCustomerCode"_s, 0, true);
    btnSelectCustomer = searchButton(this, u"btnSelectCustomer"_s);
    txtCustomerDesc = box(this, u"txtCustomerDesc"_s, 40);
    txtPhone = box(this, u"txtPhone"_s, 16);
    txtEmail = box(this, u"txtEmail"_s, 50);
    // Locked at the start but still limited to 15 characters, so the limit holds if the box is
    // unlocked.
    txtItemCode = box(this, u"txtItemCode"_s, 15, true);
    btnSearchItem = searchButton(this, u"btnSearchItem"_s);
    txtItemDescription = box(this, u"txtItemDescription"_s, 70);
    lblItemCodeTo = named(new QLabel(this), u"lblItemCodeTo"_s);
    txtQuantity = box(this, u"txtQuantity"_s, 15);
    txtSupplierCode = box(this, u"txtSupplierCode"_s, 0, true);
    btnSupplierSearch = searchButton(this, u"btnSupplierSearch"_s);
    lblSupplierDesc = named(new QLabel(this), u"lblSupplierDesc"_s);
    txtServiceAgent = box(this, u"txtServiceAgent"_s, 0, true);
    btnSelectServiceAgent = searchButton(this, u"btnSelectServiceAgent"_s);
    lblServiceAgentDescription = named(new QLabel(this), u"lblServiceAgentDescription"_s);
    txtPlantNumber = box(this, u"txtPlantNumber"_s, 15);
    // Kept as a member, unlike the plain captions made further down, so other methods of the
    // window can reach it.
    lblPlantNumber = named(new QLabel(u"Plant Number :"_s, this), u"lblPlantNumber"_s);
    txtOrderNum = box(this, u"txtOrderNum"_s, 25);

    frameAction = named(new QGroupBox(this), u"frameAction"_s);
    chkServiceDue = named(new QCheckBox(u"Service Due"_s, frameAction), u"chkServiceDue"_s);
    chkRepair = named(new QCheckBox(u"Repair Required"_s, frameAction), u"chkRepair"_s);
    chkQuote = named(new QCheckBox(u"Quotation Required"_s, frameAction), u"chkQuote"_s);
    // Passing the group box to the constructor installs the layout on it, so no setLayout call is
    // needed.
    auto* action = new QHBoxLayout(frameAction);
    action->addWidget(chkServiceDue);
    action->addWidget(chkRepair);
    action->addWidget(chkQuote);

    frameInOut = named(new QGroupBox(this), u"frameInOut"_s);
    dpDateStart = datePicker(frameInOut, u"dpDateStart"_s);
    dpTimeStart = timePicker(frameInOut, u"dpTimeStart"_s);
    dpDateEnd = datePicker(frameInOut, u"dpDateEnd"_s);
    dpTimeEnd = timePicker(frameInOut, u"dpTimeEnd"_s);
    // Captions stand in columns 0 and 2 and pickers in columns 1 and 3; the first row holds the
    // start and the second the completion.
    auto* inOut = new QGridLayout(frameInOut);
    inOut->addWidget(new QLabel(u"Date Started"_s, frameInOut), 0, 0);
    inOut->addWidget(dpDateStart, 0, 1);
    inOut->addWidget(new QLabel(u"Time Started"_s, frameInOut), 0, 2);
    inOut->addWidget(dpTimeStart, 0, 3);
    inOut->addWidget(new QLabel(u"Date Completed"_s, frameInOut), 1, 0);
    inOut->addWidget(dpDateEnd, 1, 1);
    inOut->addWidget(new QLabel(u"Time Completed"_s, frameInOut), 1, 2);
    inOut->addWidget(dpTimeEnd, 1, 3);

    txtWODescription = named(new QPlainTextEdit(this), u"txtWODescription"_s);
    // A bar that is always there keeps the width of the text constant, so lines do not wrap anew
    // once the text outgrows the 70 pixels of height.
    txtWODescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtWODescription->setMaximumHeight(70);
    txtComments = named(new QPlainTextEdit(this), u"txtComments"_s);
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComments->setMaximumHeight(70);
    lblStatus = named(new QLabel(this), u"lblStatus"_s);
    lblStatus->setStyleSheet(u"font-weight: bold"_s);
    lblCurrentJob = named(new QLabel(this), u"lblCurrentJob"_s);
    chkMultipleInvoices = named(new QCheckBox(u"Multiple Job Cards"_s, this), u"chkMultipleInvoices"_s);
    lblMultipleJobCards =
        named(new QLabel(u"Not Selected for External Cash Customer"_s, this), u"lblMultipleJobCards"_s);

    frameFinancial = named(new QGroupBox(this), u"frameFinancial"_s);
    txtQuoteCost = box(frameFinancial, u"txtQuoteCost"_s, 0, true);
    txtQuoteCost->setAlignment(Qt::AlignRight);
    // The names with Progress belong to the open job card and those with Invoice to what is
    // already invoiced. The grid below shows them side by side in columns 1 and 2.
    lblProgressDiscount = figure(frameFinancial, u"lblProgressDiscount"_s);
    lblProgressTax = figure(frameFinancial, u"lblProgressTax"_s);
    lblProgressTotal = figure(frameFinancial, u"lblProgressTotal"_s);
    lblInvoiceDiscount = figure(frameFinancial, u"lblInvoiceDiscount"_s);
    lblInvoiceTax = figure(frameFinancial, u"lblInvoiceTax"_s);
    lblInvAmount = figure(frameFinancial, u"lblInvAmount"_s);
    lblWOTotal = figure(frameFinancial, u"lblWOTotal"_s);
    lblPaid = figure(frameFinancial, u"lblPaid"_s);
    lblDue = figure(frameFinancial, u"lblDue"_s);
    auto* money = new QGridLayout(frameFinancial);
    money->addWidget(new QLabel(u"Quoted Amount :"_s, frameFinancial), 0, 0);
    money->addWidget(txtQuoteCost, 0, 1);
    // This row holds the headings of the two amount columns and leaves column 0 empty above the
    // captions.
    money->addWidget(new QLabel(u"Open Job Card"_s, frameFinancial), 1, 1);
    money->addWidget(new QLabel(u"Invoiced"_s, frameFinancial), 1, 2);
    money->addWidget(new QLabel(u"Discount Total :"_s, frameFinancial), 2, 0);
    money->addWidget(lblProgressDiscount, 2, 1);
    money->addWidget(lblInvoiceDiscount, 2, 2);
    money->addWidget(new QLabel(u"Tax Total :"_s, frameFinancial), 3, 0);
    money->addWidget(lblProgressTax, 3, 1);
    money->addWidget(lblInvoiceTax, 3, 2);
    money->addWidget(new QLabel(u"Totals :"_s, frameFinancial), 4, 0);
    money->addWidget(lblProgressTotal, 4, 1);
    money->addWidget(lblInvAmount, 4, 2);
    // The last three rows concern the work order as a whole and fill column 2 only.
    money->addWidget(new QLabel(u"Work Order Total :"_s, frameFinancial), 5, 0);
    money->addWidget(lblWOTotal, 5, 2);
    money->addWidget(new QLabel(u"Paid :"_s, frameFinancial), 6, 0);
    money->addWidget(lblPaid, 6, 2);
    money->addWidget(new QLabel(u"Due :"_s, frameFinancial), 7, 0);
    money->addWidget(lblDue, 7, 2);

    lvJobCards = named(new ListView(this), u"lvJobCards"_s);
    lvReceipt = named(new ListView(this), u"lvReceipt"_s);
    cboPOSPrinter = named(new ComboBox(this), u"cboPOSPrinter"_s);
    cboReportPrinter = named(new ComboBox(this), u"cboReportPrinter"_s);

    btnAccept = button(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = button(this, u"btnCancel"_s, u"Cancel"_s);
    btnJobCard = button(this, u"btnJobCard"_s, u"Job Card Processing"_s);
    btnQuotationAccepted = button(this, u"btnQuotationAccepted"_s, u"Quotation Accept"_s);
    btnBlankJobCard = button(this, u"btnBlankJobCard"_s, u"New Job Card (A4)"_s);
    btnPayment = button(this, u"btnPayment"_s, u"Payment"_s);
    btnReceipt = button(this, u"btnReceipt"_s, u"Receipt (Slip)"_s);
    btnCreditNote = button(this, u"btnCreditNote"_s, u"Credit Note"_s);
    // Names and captions differ here: btnDisplay prints the invoice or credit note as a slip, and
    // btnInvoiceA4 prints it on A4.
    btnDisplay = button(this, u"btnDisplay"_s, u"Invoice / CN (Slip)"_s);
    btnInvoiceA4 = button(this, u"btnInvoiceA4"_s, u"Invoice / CN (A4)"_s);
    btnDisplayQuotation = button(this, u"btnDisplayQuotation"_s, u"Quotation (Slip)"_s);
    btnQuotationA4 = button(this, u"btnQuotationA4"_s, u"Quotation (A4)"_s);
    btnDisplayWorkOrder = button(this, u"btnDisplayWorkOrder"_s, u"Work Order (A4)"_s);
    btnDisplayJobCard = button(this, u"btnDisplayJobCard"_s, u"Job Card (A4)"_s);
    // Prints the open job card, while btnDisplayJobCard above prints the one of the row selected
    // in the list.
    btnDisplayCurrentJobCard = button(this, u"btnDisplayCurrentJobCard"_s, u"Open Job Card (A4)"_s);

    auto* header = new QGridLayout;
    // The next free grid row. The caption uses r as it stands and the field beside it uses r++, so
    // both share a row: the first pair lands in row 0 and leaves r at 1. A new pair has to keep
    // that pattern, or it will overlap its neighbour.
    int r = 0;
    // Captions made this way get a parent but no object name and no member, so they cannot be
    // found by name later.
    const auto label = [this](const QString& caption) { return new QLabel(caption, this); };
    header->addWidget(label(u"Work Order Number"_s), r, 0);
    header->addLayout(row({txtWONumber, label(u"Current Job Number :"_s), lblCurrentJob, lblStatus}), r++, 1);
    header->addWidget(label(u"Branch"_s), r, 0);
    header->addLayout(row({cboBranches, shapeBranch}), r++, 1);
    header->addWidget(label(u"Work Order Type"_s), r, 0);
    header->addLayout(row({cboWOType, label(u"Date Created"_s), dpWODate, label(u"Date Due :"_s), dpDateDue}), r++, 1);
    header->addWidget(label(u"Customer"_s), r, 0);
    header->addLayout(row({txtCustomerCode, btnSelectCustomer}), r++, 1);
    header->addWidget(label(u"Description"_s), r, 0);
    header->addWidget(txtCustomerDesc, r++, 1);
    header->addWidget(label(u"Phone #"_s), r, 0);
    header->addLayout(row({txtPhone, label(u"Email Address"_s), txtEmail}), r++, 1);
    header->addWidget(label(u"Item Code"_s), r, 0);
    header->addLayout(row({txtItemCode, btnSearchItem, lblItemCodeTo, label(u"Quantity :"_s), txtQuantity}), r++, 1);
    header->addWidget(label(u"Description"_s), r, 0);
    header->addWidget(txtItemDescription, r++, 1);
    header->addWidget(label(u"Supplier :"_s), r, 0);
    header->addLayout(row({txtSupplierCode, btnSupplierSearch, lblSupplierDesc}), r++, 1);
    header->addWidget(label(u"Technician :"_s), r, 0);
    header->addLayout(row({txtServiceAgent, btnSelectServiceAgent, lblServiceAgentDescription}), r++, 1);
    header->addWidget(lblPlantNumber, r, 0);
    header->addLayout(row({txtPlantNumber, label(u"Order Number :"_s), txtOrderNum}), r++, 1);
    // The group boxes take both columns: the last two arguments are a span of one row and two
    // columns. They carry their own captions, so r is advanced in the single call.
    header->addWidget(frameAction, r++, 0, 1, 2);
    header->addWidget(frameInOut, r++, 0, 1, 2);
    header->addWidget(label(u"Customer Instructions:"_s), r, 0);
    header->addWidget(txtWODescription, r++, 1);
    header->addWidget(label(u"Comments/ Remarks:"_s), r, 0);
    header->addWidget(txtComments, r++, 1);
    // The hint label sits directly beside the check box that it explains.
    header->addLayout(row({chkMultipleInvoices, lblMultipleJobCards}), r++, 0, 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(frameFinancial);
    right->addWidget(lvJobCards);
    right->addWidget(lvReceipt);
    auto* printers = new QGridLayout;
    printers->addWidget(label(u"POS Print to :"_s), 0, 0);
    printers->addWidget(cboPOSPrinter, 0, 1);
    printers->addWidget(label(u"Reports to :"_s), 1, 0);
    printers->addWidget(cboReportPrinter, 1, 1);
    right->addLayout(printers);

    auto* documents = new QGridLayout;
    // The order in this list is the order on screen, row by row, and differs from the order of
    // creation above.
    const QList<QPushButton*> buttons{btnJobCard,     btnQuotationAccepted, btnBlankJobCard,          btnPayment,
                                      btnReceipt,     btnCreditNote,        btnDisplay,               btnInvoiceA4,
                                      btnDisplayQuotation, btnQuotationA4,  btnDisplayWorkOrder,      btnDisplayJobCard,
                                      btnDisplayCurrentJobCard, btnAccept,  btnCancel};
    // Eight buttons fit in a row. Index 7, btnInvoiceA4, ends row 0; index 8, btnDisplayQuotation,
    // starts row 1; and index 14, btnCancel, lands in row 1, column 6.
    for (int i = 0; i < buttons.size(); ++i)
        documents->addWidget(buttons[i], i / 8, i % 8);

    auto* columns = new QHBoxLayout;
    // The stretch factors share the width 3 to 2 between the fields and the money side, as far as
    // the minimum sizes allow.
    columns->addLayout(header, 3);
    columns->addLayout(right, 2);
    // Built on the dialog itself, this layout becomes the window's own and takes over the nested
    // layouts added to it.
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addLayout(documents);
    resize(1240, 760);
}

// Connects the controls to the window's handlers, which run inside guarded apart from the small
// text reactions. The dialog is the context object of the connections, so they end with it.
void frmAddWorkOrder::connectHandlers()
{
    // This signal also fires when code changes the index, not just on a user's choice, so filling
    // or setting the box runs the handler too. The same holds for the branch below.
    connect(cboWOType, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { cboWOType_Click(); }); });
    connect(cboBranches, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { cboBranches_Click(); }); });
    // The toggled signal follows every change of state, including one made by setChecked, whereas
    // clicked would report the user's alone.
    connect(chkQuote, &QCheckBox::toggled, this, [this] { guarded([this] { chkQuote_Click(); }); });
    // Runs for text set by code as well as for typing.
    connect(txtQuantity, &QLineEdit::textChanged, this, [this] { txtQuantity_Change(); });
    // Only the placeholder shows in red; a code typed over it in the normal colour.
    connect(txtItemCode, &QLineEdit::textChanged, this, [this](const QString& code) {
        if (code != WorkOrderWindowRules::ItemPlaceholder())
            txtItemCode->setStyleSheet(QString());
    });
    // The callback receives the key code by reference, and what BlockApostrophe returns takes its
    // place. The quantity and the locked code boxes other than the item code are not in the list.
    for (TextBox* b : {txtCustomerDesc, txtEmail, txtItemCode, txtItemDescription, txtOrderNum, txtPhone, txtPlantNumber})
        b->onKeyPress = [](std::int16_t& keyAscii) { keyAscii = BlockApostrophe(keyAscii); };
    // The pointer is captured by value, because the loop variable is gone by the time the box gets
    // the focus.
    for (TextBox* b : {txtCustomerDesc, txtItemCode, txtQuantity})
        b->onGotFocus = [b] { SelectAllText(*b); };
    // The two multi-line boxes take no apostrophe either.
    for (QPlainTextEdit* edit : {txtWODescription, txtComments})
        edit->installEventFilter(new ApostropheFilter(edit));

    // Ties a button to a member function. The handler is captured by value, since the connection
    // outlives this call, and is invoked on the dialog inside guarded. A new button needs a line
    // below as well as a place in the button list of buildControls.
    const auto click = [this](QPushButton* b, void (frmAddWorkOrder::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    click(btnAccept, &frmAddWorkOrder::btnAccept_Click);
    click(btnCancel, &frmAddWorkOrder::btnCancel_Click);
    click(btnJobCard, &frmAddWorkOrder::btnJobCard_Click);
    click(btnBlankJobCard, &frmAddWorkOrder::btnBlankJobCard_Click);
    click(btnQuotationAccepted, &frmAddWorkOrder::btnQuotationAccepted_Click);
    click(btnSelectCustomer, &frmAddWorkOrder::btnSelectCustomer_Click);
    click(btnSupplierSearch, &frmAddWorkOrder::btnSupplierSearch_Click);
    click(btnSearchItem, &frmAddWorkOrder::btnSearchItem_Click);
    click(btnSelectServiceAgent, &frmAddWorkOrder::btnSelectServiceAgent_Click);
    click(btnPayment, &frmAddWorkOrder::btnPayment_Click);
    click(btnReceipt, &frmAddWorkOrder::btnReceipt_Click);
    click(btnCreditNote, &frmAddWorkOrder::btnCreditNote_Click);
    click(btnDisplay, &frmAddWorkOrder::btnDisplay_Click);
    click(btnInvoiceA4, &frmAddWorkOrder::btnInvoiceA4_Click);
    click(btnDisplayJobCard, &frmAddWorkOrder::btnDisplayJobCard_Click);
    click(btnDisplayCurrentJobCard, &frmAddWorkOrder::btnDisplayCurrentJobCard_Click);
    click(btnDisplayWorkOrder, &frmAddWorkOrder::btnDisplayWorkOrder_Click);
    click(btnDisplayQuotation, &frmAddWorkOrder::btnDisplayQuotation_Click);
    click(btnQuotationA4, &frmAddWorkOrder::btnQuotationA4_Click);
    // A double click on a row of the job card list has a handler of its own and does not depend on
    // which column was hit.
    connect(lvJobCards, &QTreeWidget::itemDoubleClicked, this,
            [this] { guarded([this] { lvJobCards_DblClick(); }); });
}

// Form_Activate runs once the base class has handled the showing. Activation of the window
// triggers it again through changeEvent, so one opening can run it more than once and it has to
// bear repetition.
void frmAddWorkOrder::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { Form_Activate(); });
}

void frmAddWorkOrder::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; the second test
    // keeps the gain. Returning from a message box or another window therefore runs Form_Activate
    // again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([this] { Form_Activate(); });
}

// The close box works as Cancel.
void frmAddWorkOrder::reject() { guarded([this] { btnCancel_Click(); }); }

} // namespace qb
