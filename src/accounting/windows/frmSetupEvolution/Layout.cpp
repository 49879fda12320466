/*
 * Builds the whole setup window in code: nine tab pages of named boxes, options and search
 * buttons, with a button row below them. The constructor runs the build methods in turn; each
 * makes its page under tabMain and stores the widgets that other methods need in members of the
 * window. Captions that depend on the customer and supplier wording are written afterwards, and
 * the signals are connected after that, so both steps find their widgets in place. Widgets belong
 * to their Qt parents and go with the window. Object names matter, because Accept finds a refused
 * box by its name.
 */
#include "accounting/windows/frmSetupEvolution/frmSetupEvolution.h"

#include "accounting/windows/frmSetupEvolution/SetupLookups.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/PasswordMask.h"
#include "core/windows/frmMDIMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace codedialog;

// The parent given here owns the box and deletes it, so callers can hold plain pointers. An empty
// title, as for frameExport, leaves a border without a caption.
QGroupBox* frame(QWidget* parent, const char* name, const QString& title)
{
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

// The button carries a picture and no text, so the tooltip is the wording that tells a user what
// it does.
QPushButton* searchButton(QWidget* parent, const char* name)
{
    QPushButton* b = button(parent, name, QString());
    b->setIcon(SearchPicture());
    b->setToolTip(u"Search"_s);
    // A push button inside a QDialog is auto-default unless told otherwise, and pressing Enter in
    // a text box could then click a search button and open its list.
    b->setAutoDefault(false);
    return b;
}

// Qt makes radio buttons with the same parent exclude each other, so the parent passed here
// decides which options form one choice.
QRadioButton* option(QWidget* parent, const char* name, const QString& caption)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

// One row of a grid: the label, the box and, when given, its search button.
void addRow(QGridLayout* grid, int row, QLabel* label, QWidget* box, QWidget* search = nullptr)
{
    // Without a label the box still goes into column 1 and column 0 stays empty, so the boxes keep
    // lining up.
    if (label) {
        grid->addWidget(label, row, 0);
        // The buddy ties the label to its box for keyboard mnemonics and accessibility tools.
        label->setBuddy(box);
    }
    grid->addWidget(box, row, 1);
    // Column 2 takes whatever belongs to the box: usually a search button, but the password rows
    // of buildGeneral put their Show Password check box there.
    if (search)
        grid->addWidget(search, row, 2);
}

// A frame holding one account box and its search button.
QGroupBox* accountFrame(QWidget* parent, const char* frameName, const QString& title, TextBox*& box,
                        const char* boxName, QPushButton*& search, const char* searchName)
{
    // Both box and search are references to the window's pointer members, and this call fills
    // them; connectLookups later relies on both.
    QGroupBox* g = frame(parent, frameName, title);
    box = textBox(g, boxName);
    search = searchButton(g, searchName);
    // The layout has to stay a QHBoxLayout, because buildSuppliers casts it back to that type to
    // append a description after the search button.
    auto* row = new QHBoxLayout(g);
    row->addWidget(box, 1);
    row->addWidget(search);
    return g;
}

// The new page is appended, so its tab index follows from the order in which the constructor calls
// the build methods.
QWidget* page(QTabWidget* tabs, const char* frameName, const QString& caption)
{
    auto* w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(frameName));
    tabs->addTab(w, caption);
    return w;
}

// Captions() may be null, and the plain English word is used then; applyCaptions guards its plural
// captions the same way.
QString customerWord() { return Captions() ? Captions()->CustomerCaption() : u"Customer"_s; }
QString supplierWord() { return Captions() ? Captions()->SupplierCaption() : u"Supplier"_s; }

} // namespace

frmSetupEvolution::frmSetupEvolution(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupEvolution"_s);
    setWindowTitle(u"Evolution Interface"_s);
    setWindowIcon(MainWindowIcon());

    tabMain = new QTabWidget(this);
    tabMain->setObjectName(u"tabMain"_s);
    // The order of these calls fixes the tab indexes: General is 0, Customers 1, Suppliers 2, and
    // so on to Cashup at 8. applyCaptions renames tabs 1 and 2 by number, so a page added ahead of
    // them would shift the captions onto the wrong tabs.
    buildGeneral();
    buildCustomers();
    buildSuppliers();
    buildMaintenance();
    buildDeposits();
    buildPOS();
    buildReceipts();
    buildCharges();
    buildCashup();

    cmdTest = button(this, "cmdTest", u"Test Connection"_s);
    cmdAccept = button(this, "cmdAccept", u"Accept"_s);
    cmdCancel = button(this, "cmdCancel", u"Cancel"_s);
    // Otherwise Enter in one of the boxes could press a button of the dialog, and so accept a
    // half-filled setup or drop the changes.
    for (QPushButton* b : {cmdTest, cmdAccept, cmdCancel})
        b->setAutoDefault(false);
    // Testing the connections is not offered: Accept's checks and the next sign-in tell.
    cmdTest->hide();

    auto* outer = new QVBoxLayout(this);
    // The stretch factor gives the tabs all the spare height, while the button row keeps its own.
    outer->addWidget(tabMain, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdTest);
    // Free width collects here and pushes Accept and Cancel to the right edge; the hidden cmdTest
    // takes up none.
    buttons->addStretch();
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    // Both applyCaptions and connectLookups work on member pointers that are unset until the pages
    // exist, so they cannot move above the build calls.
    applyCaptions();
    connectOptions();
    connectLookups();
    SetFirstSize(*this, 10800, 8400);
}

// Overwrites the fixed titles given by the build methods, so a wording changed only in a builder
// does not show for these widgets. With a customer caption of "Tenant", the order frame reads
// "Tenant Sales Order Settings".
void frmSetupEvolution::applyCaptions()
{
    const QString customer = customerWord();
    const QString supplier = supplierWord();
    // The plural is asked for separately instead of adding an "s" to the singular, so an irregular
    // plural can be shown too.
    tabMain->setTabText(1, Captions() ? Captions()->CustomerCaptionPlural() : u"Customers"_s);
    tabMain->setTabText(2, Captions() ? Captions()->SupplierCaptionPlural() : u"Suppliers"_s);
    frameCusSaleOrder->setTitle(customer + u" Sales Order Settings"_s);
    frameSuppPO->setTitle(supplier + u" Purchase Order Settings"_s);
    // The builder's title says "Supplier Payment Settings"; this one replaces it, with or without
    // a captions object.
    frameSuppPay->setTitle(supplier + u" Payment Cash Book Settings"_s);
    chkAllowAdvPayments->setText(u"Allow Advance "_s + supplier + u" Payments "_s);
    lblCashSales->setText(u"Cash Sales "_s + customer + u" Account: "_s);
    frameReceipts->setTitle(customer + u" Receipt Payment Type Settings"_s);
}

// The constructor ignores the returned page, since page() has already put it into tabMain. The
// same holds for the other build methods.
QWidget* frmSetupEvolution::buildGeneral()
{
    QWidget* p = page(tabMain, "frameGeneral", u"General"_s);
    chkInterfaceEnabled = check(p, "chkInterfaceEnabled", u"Interface With Sage Evolution"_s);

    QGroupBox* sql = frame(p, "frameSQL", u"Microsoft SQL Server Settings"_s);
    txtSQLServer = textBox(sql, "txtSQLServer");
    txtSQLUser = textBox(sql, "txtSQLUser");
    txtSQLPass = textBox(sql, "txtSQLPass");
    // The mask is applied as soon as the box exists, before a password can be loaded into it.
    ShowHashForPassword(*txtSQLPass);
    chkShowPass = check(sql, "chkShowPass", u"Show Password"_s);
    txtEvoCompany = textBox(sql, "txtEvoCompany");
    auto* g = new QGridLayout(sql);
    addRow(g, 0, label(sql, "lblSQLServer", u"SQL Server Name:"_s), txtSQLServer);
    addRow(g, 1, label(sql, "lblSQLUser", u"SQL Username:"_s), txtSQLUser);
    addRow(g, 2, label(sql, "lblSQLPass", u"SQL Password:"_s), txtSQLPass, chkShowPass);
    addRow(g, 3, label(sql, "lblEvoCompany", u"Company Name:"_s), txtEvoCompany);
    // Only the box column stretches, so a wider window lengthens the boxes while the labels and
    // the third column keep their width.
    g->setColumnStretch(1, 1);

    QGroupBox* common = frame(p, "frameCommon", u"Evolution Common Database Settings"_s);
    chkUseDefaultEvoCommon = check(common, "chkUseDefaultEvoCommon", u"Use Default Evolution Common Database Settings"_s);
    txtSQLServerCommon = textBox(common, "txtSQLServerCommon");
    txtSQLUserCommon = textBox(common, "txtSQLUserCommon");
    txtSQLPassCommon = textBox(common, "txtSQLPassCommon");
    ShowHashForPassword(*txtSQLPassCommon);
    chkShowPassCommon = check(common, "chkShowPassCommon", u"Show Password"_s);
    txtCommonDBName = textBox(common, "txtCommonDBName");
    auto* c = new QGridLayout(common);
    // The check box spans all three columns, so the labelled rows below it start at 1 instead of
    // 0.
    c->addWidget(chkUseDefaultEvoCommon, 0, 0, 1, 3);
    addRow(c, 1, label(common, "lblSQLServerCommon", u"SQL Server Name:"_s), txtSQLServerCommon);
    addRow(c, 2, label(common, "lblSQLUserCommon", u"SQL Username:"_s), txtSQLUserCommon);
    addRow(c, 3, label(common, "lblSQLPassCommon", u"SQL Password:"_s), txtSQLPassCommon, chkShowPassCommon);
    addRow(c, 4, label(common, "lblCommonDBName", u"Database Name:"_s), txtCommonDBName);
    c->setColumnStretch(1, 1);

    frameGenTax = frame(p, "frameGenTax", u"Tax Settings"_s);
    cboTaxType = dropDown(frameGenTax, "cboTaxType", {});
    auto* t = new QHBoxLayout(frameGenTax);
    t->addWidget(label(frameGenTax, "lblTaxType", u"Tax Type:"_s));
    t->addWidget(cboTaxType, 1);
    // A Qt child hidden explicitly stays hidden when its window is shown, until a call shows it
    // again. cboTaxType still exists inside the frame, so code that uses the pointer keeps
    // working.
    frameGenTax->hide();

    auto* v = new QVBoxLayout(p);
    v->addWidget(chkInterfaceEnabled);
    v->addWidget(sql);
    v->addWidget(common);
    v->addWidget(frameGenTax);
    // The trailing stretch absorbs the spare height and keeps the groups together at the top of
    // the page.
    v->addStretch();
    return p;
}

QWidget* frmSetupEvolution::buildCustomers()
{
    QWidget* p = page(tabMain, "frameCustomers", u"Customers"_s);
    chkUpdateCustomerInvoiceOnDeparture =
        check(p, "chkUpdateCustomerInvoiceOnDeparture", u"Update Customer Contract Invoices on Return"_s);
    // The frame is a member because applyCaptions replaces this title with one that uses the
    // customer word.
    frameCusSaleOrder = frame(p, "frameCusSaleOrder", u"Customer Sales Order Settings"_s);
    cboSOOrderNum = dropDown(frameCusSaleOrder, "cboSOOrderNum", {});
    cboSODate = dropDown(frameCusSaleOrder, "cboSODate", {});
    auto* g = new QGridLayout(frameCusSaleOrder);
    addRow(g, 0, label(frameCusSaleOrder, "lblSOOrderNum", u"Order Number:"_s), cboSOOrderNum);
    addRow(g, 1, label(frameCusSaleOrder, "lblSODate", u"Sales Order Date:"_s), cboSODate);
    g->setColumnStretch(1, 1);
    auto* v = new QVBoxLayout(p);
    v->addWidget(chkUpdateCustomerInvoiceOnDeparture);
    v->addWidget(frameCusSaleOrder);
    v->addStretch();
    return p;
}

QWidget* frmSetupEvolution::buildSuppliers()
{
    QWidget* p = page(tabMain, "frameSuppliers", u"Suppliers"_s);
    // The frame is kept in a local because the description label still has to be added to it; the
    // box and the button are reached through their members.
    QGroupBox* landlord = accountFrame(p, "frameLandlordFees", u"Landlord Municipal Rates and Tax Account:"_s,
                                       txtLandLordFeesCode, "txtLandLordFeesCode", btnSearchLandlordFees,
                                       "btnSearchLandlordFees");
    lblLandlordFeesDescription = label(landlord, "lblLandlordFeesDescription", QString());
    // The box and the description both have a stretch of 1, so they share the spare width, and the
    // search button stays between them.
    static_cast<QHBoxLayout*>(landlord->layout())->addWidget(lblLandlordFeesDescription, 1);

    frameSuppPay = frame(p, "frameSuppPay", u"Supplier Payment Settings"_s);
    radSuppStandard = option(frameSuppPay, "radSuppStandard", u"Standard Transaction"_s);
    radSuppCB = option(frameSuppPay, "radSuppCB", u"Cash Book"_s);
    // Cash Book is the starting choice. The bank search looks at this option on each click: while
    // it is checked the list is narrowed to bank accounts, otherwise all accounts are offered.
    radSuppCB->setChecked(true);
    lblSuppPayBA = label(frameSuppPay, "lblSuppPayBA", u"Bank Account:"_s);
    txtSuppPayBank = textBox(frameSuppPay, "txtSuppPayBank");
    btnSearchSuppPayBank = searchButton(frameSuppPay, "btnSearchSuppPayBank");
    chkAllowAdvPayments = check(frameSuppPay, "chkAllowAdvPayments", u"Allow Advance Supplier Payments "_s);
    auto* g = new QGridLayout(frameSuppPay);
    // Created without a parent; the grid takes ownership in addLayout below. It keeps the two
    // options side by side in one cell that spans the three columns.
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(radSuppStandard);
    kinds->addWidget(radSuppCB);
    kinds->addStretch();
    g->addLayout(kinds, 0, 0, 1, 3);
    addRow(g, 1, lblSuppPayBA, txtSuppPayBank, btnSearchSuppPayBank);
    g->addWidget(chkAllowAdvPayments, 2, 0, 1, 3);
    g->setColumnStretch(1, 1);

    frameSuppPO = frame(p, "frameSuppPO", u"Supplier Purchase Order Settings"_s);
    cboPODate = dropDown(frameSuppPO, "cboPODate", {});
    auto* po = new QGridLayout(frameSuppPO);
    addRow(po, 0, label(frameSuppPO, "lblPODate", u"Purchase Order Date:"_s), cboPODate);
    po->setColumnStretch(1, 1);

    auto* v = new QVBoxLayout(p);
    v->addWidget(landlord);
    v->addWidget(frameSuppPay);
    v->addWidget(frameSuppPO);
    v->addStretch();
    return p;
}

QWidget* frmSetupEvolution::buildMaintenance()
{
    // The object name says frameCommission while the tab reads Maintenance, so code that looks the
    // page up by name has to use the former.
    QWidget* p = page(tabMain, "frameCommission", u"Maintenance"_s);
    QGroupBox* adjust = accountFrame(p, "frameInventoryAdjust", u"Inventory Adjustment Account"_s, txtInventoryAdjustAcc,
                                     "txtInventoryAdjustAcc", btnSearchInventoryAdjustAcc, "btnSearchInventoryAdjustAcc");
    QGroupBox* exportFrame = frame(p, "frameExport", QString());
    txtExportPath = textBox(exportFrame, "txtExportPath");
    btnSearchExportPath = searchButton(exportFrame, "btnSearchExportPath");
    // Closing the folder search without a choice leaves the path alone, so the search button by
    // itself cannot empty the box.
    btnClearExportPath = button(exportFrame, "btnClearExportPath", u"Clear"_s);
    btnClearExportPath->setAutoDefault(false);
    auto* e = new QHBoxLayout(exportFrame);
    QLabel* exportLabel = label(exportFrame, "lblExportPath", u"Export Path:"_s);
    exportLabel->setBuddy(txtExportPath);
    e->addWidget(exportLabel);
    e->addWidget(txtExportPath, 1);
    e->addWidget(btnSearchExportPath);
    e->addWidget(btnClearExportPath);

    QGroupBox* clearing = accountFrame(p, "frameCommControl",
                                       u"Internal Maintenance Clearing Account  (Balance Sheet Account)"_s,
                                       txtCommControlAcc, "txtCommControlAcc", btnSearchCommControlAcc,
                                       "btnSearchCommControlAcc");

    QGroupBox* import = frame(p, "frameCommImport", u"Commission Import Settings"_s);
    txtCommIEAcc = textBox(import, "txtCommIEAcc");
    btnSearchCommIEAcc = searchButton(import, "btnSearchCommIEAcc");
    cboCommInvDate = dropDown(import, "cboCommInvDate", {});
    auto* g = new QGridLayout(import);
    // The control account of the import is the clearing account above: its label has no box
    // of its own and is not shown.
    QLabel* control = label(import, "lblCommControl", u"Comm. Control Account:"_s);
    // A child widget that is in no layout would otherwise be drawn in the top-left corner of the
    // frame, over its other contents.
    control->hide();
    // Row 0 is left without widgets. An empty grid row takes no height, so the frame still begins
    // with this line.
    addRow(g, 1, label(import, "lblCommIEAcc", u"Comm. Income Account:"_s), txtCommIEAcc, btnSearchCommIEAcc);
    addRow(g, 2, label(import, "lblCommInvDate", u"Transaction Date:"_s), cboCommInvDate);
    g->setColumnStretch(1, 1);

    QGroupBox* tax = frame(p, "frameCommTax", u"Commission Tax Settings"_s);
    auto* t = new QHBoxLayout(tax);
    // Names, captions and radTaxOnCommission run in parallel: index 0 is No Tax, 1 Inclusive and 2
    // Exclusive. The loop is bounded by the member's size, so enlarging that array needs an entry
    // in both lists here, or the loop reads past their end.
    const char* const names[] = {"radTaxOnCommission_0", "radTaxOnCommission_1", "radTaxOnCommission_2"};
    const QString captions[] = {u"No Tax"_s, u"Inclusive"_s, u"Exclusive"_s};
    for (std::size_t i = 0; i < radTaxOnCommission.size(); ++i) {
        radTaxOnCommission[i] = option(tax, names[i], captions[i]);
        t->addWidget(radTaxOnCommission[i]);
    }
    t->addStretch();

    auto* v = new QVBoxLayout(p);
    // The list gives the order from top to bottom. The Tab key by default follows the order in
    // which widgets were created, so the two need to be kept in step.
    for (QWidget* w : std::initializer_list<QWidget*>{adjust, exportFrame, clearing, import, tax})
        v->addWidget(w);
    v->addStretch();
    return p;
}

QWidget* frmSetupEvolution::buildDeposits()
{
    QWidget* p = page(tabMain, "frameDeposit", u"Deposits"_s);
    QGroupBox* general = frame(p, "frameDepGeneral", u"General Deposit Transaction Settings"_s);
    chkUseCBDep = check(general, "chkUseCBDep", u"Use Cash Book for Deposit Transactions"_s);
    (new QHBoxLayout(general))->addWidget(chkUseCBDep);

    // Works like accountFrame but puts a caption in front of the box, and so uses a grid. The box
    // and search references again fill the window's members, and the returned frame lets the
    // caller add more to it.
    const auto labelled = [&](const char* frameName, const QString& title, const char* labelName,
                              const QString& caption, TextBox*& box, const char* boxName, QPushButton*& search,
                              const char* searchName) {
        QGroupBox* g = frame(p, frameName, title);
        box = textBox(g, boxName);
        search = searchButton(g, searchName);
        auto* grid = new QGridLayout(g);
        addRow(grid, 0, label(g, labelName, caption), box, search);
        grid->setColumnStretch(1, 1);
        return g;
    };
    QGroupBox* control = labelled("frameDepControl", u"Deposit Control Settings"_s, "lblDepControlAcc",
                                  u"Deposit Control Account:"_s, txtDepControlAcc, "txtDepControlAcc",
                                  btnSearchDepControl, "btnSearchDepControl");
    QGroupBox* refund = labelled("frameDepRefund", u"Deposit Refund Settings"_s, "lblDepRefundDue",
                                 u"Deposit Refund Account:"_s, txtDepRefundDue, "txtDepRefundDue", btnDepSearchRefAcc,
                                 "btnDepSearchRefAcc");
    // The cast holds because labelled gives the frames it makes a QGridLayout. Row 1, column 1
    // puts the note directly under the account box.
    static_cast<QGridLayout*>(refund->layout())
        ->addWidget(label(refund, "lblDepRefundNote", u"(* Use Daily Takings Control Account )"_s), 1, 1);

    QGroupBox* forfeit = frame(p, "frameDepForfeit", u"Deposit Forfeit Settings"_s);
    txtDepForfeitPerc = new QSpinBox(forfeit);
    txtDepForfeitPerc->setObjectName(u"txtDepForfeitPerc"_s);
    // QSpinBox keeps its value inside this range: setting 120 gives 100, and setting -5 gives 0.
    txtDepForfeitPerc->setRange(0, 100);
    auto* f = new QGridLayout(forfeit);
    addRow(f, 0, label(forfeit, "lblDepForfeitPerc", u"Default Forfeiture Percentage:"_s), txtDepForfeitPerc);
    // The empty column 2 takes the spare width here, so the number box stays narrow instead of
    // stretching like the account boxes.
    f->setColumnStretch(2, 1);

    QGroupBox* interest = labelled("frameDepInterest", u"Deposit Interest Settings"_s, "lblDepIntAcc",
                                   u"Deposit Interest Account:"_s, txtDepIntAcc, "txtDepIntAcc", btnDepSearchIntAcc,
                                   "btnDepSearchIntAcc");

    QGroupBox* item = frame(p, "frameForfeitItem", u"Deposit Forfeiture Invoice"_s);
    txtForfeitItem = textBox(item, "txtForfeitItem");
    btnSearchForfeitItem = searchButton(item, "btnSearchForfeitItem");
    lblForfeitItemDesc = label(item, "lblForfeitItemDesc", QString());
    auto* i = new QGridLayout(item);
    addRow(i, 0, label(item, "lblForfeitItem", u"Forfeiture Charge (Inventory Service Item)"_s), txtForfeitItem,
           btnSearchForfeitItem);
    // The description starts under the box and spans the search column as well, so a longer text
    // has room without widening that column.
    i->addWidget(lblForfeitItemDesc, 1, 1, 1, 2);
    i->setColumnStretch(1, 1);

    auto* v = new QVBoxLayout(p);
    for (QWidget* w : std::initializer_list<QWidget*>{general, control, refund, forfeit, interest, item})
        v->addWidget(w);
    v->addStretch();
    return p;
}

QWidget* frmSetupEvolution::buildPOS()
{
    QWidget* p = page(tabMain, "framePOS", u"POS"_s);

    QGroupBox* accounts = frame(p, "frameGeneralAccounts", u"General Account Numbers"_s);
    // Kept as a member because applyCaptions puts the customer word into this caption.
    lblCashSales = label(accounts, "lblCashSales", u"Cash Sales Customer Account:"_s);
    txtPOSCashCust = textBox(accounts, "txtPOSCashCust");
    btnSearchPOSCustAcc = searchButton(accounts, "btnSearchPOSCustAcc");
    txtPOSCashOnHandAcc = textBox(accounts, "txtPOSCashOnHandAcc");
    btnSearchPOSCOHAcc = searchButton(accounts, "btnSearchPOSCOHAcc");
    txtPOSDiscAcc = textBox(accounts, "txtPOSDiscAcc");
    btnSearchPOSDiscAcc = searchButton(accounts, "btnSearchPOSDiscAcc");
    auto* a = new QGridLayout(accounts);
    addRow(a, 0, lblCashSales, txtPOSCashCust, btnSearchPOSCustAcc);
    addRow(a, 1, label(accounts, "lblPOSCashOnHandAcc", u"Daily Takings Control Account:"_s), txtPOSCashOnHandAcc,
           btnSearchPOSCOHAcc);
    addRow(a, 2, label(accounts, "lblPOSDiscAcc", u"Discount Account:"_s), txtPOSDiscAcc, btnSearchPOSDiscAcc);
    a->setColumnStretch(1, 1);

    QGroupBox* cashBook = frame(p, "frameCashBook", u"Cash Book Settings"_s);
    chkPOSUseCB = check(cashBook, "chkPOSUseCB", u"Use Cash Book for Account Payments"_s);
    (new QHBoxLayout(cashBook))->addWidget(chkPOSUseCB);

    QGroupBox* negative = frame(p, "frameNegRec", u"Negative Receipt Cash Book Settings"_s);
    lblPOSNegRecBank = label(negative, "lblPOSNegRecBank", u"Bank Account:"_s);
    txtPOSNegRecBank = textBox(negative, "txtPOSNegRecBank");
    btnSearchPosNegRecBank = searchButton(negative, "btnSearchPosNegRecBank");
    auto* n = new QGridLayout(negative);
    addRow(n, 0, lblPOSNegRecBank, txtPOSNegRecBank, btnSearchPosNegRecBank);
    n->setColumnStretch(1, 1);

    QGroupBox* arap = frame(p, "framePOSARAP", u"Point of Sale AR and AP Settings"_s);
    // connectLookups narrows the two searches of this frame to different account types,
    // receivables for the first box and payables for the second, so boxes and buttons must stay
    // paired as they are.
    txtPosRecControl = textBox(arap, "txtPosRecControl");
    btnSearchPosRecCtrl = searchButton(arap, "btnSearchPosRecCtrl");
    txtPOSPayControl = textBox(arap, "txtPOSPayControl");
    btnSearchPosPayCtrl = searchButton(arap, "btnSearchPosPayCtrl");
    auto* r = new QGridLayout(arap);
    addRow(r, 0, label(arap, "lblPosRecControl", u"Receivables Control Account:"_s), txtPosRecControl,
           btnSearchPosRecCtrl);
    addRow(r, 1, label(arap, "lblPOSPayControl", u"Payables Control Account:"_s), txtPOSPayControl,
           btnSearchPosPayCtrl);
    r->setColumnStretch(1, 1);

    QGroupBox* costCodes = frame(p, "frameCostCode", u"Cost Code Settings"_s);
    radPOSCCDisable = option(costCodes, "radPOSCCDisable", u"Disable Cost Code"_s);
    radPOSCCDoc = option(costCodes, "radPOSCCDoc", u"Enable Per Document"_s);
    radPOSCCLine = option(costCodes, "radPOSCCLine", u"Enable Per Line"_s);
    // Radio buttons in one frame already exclude each other; the group adds numbers to them.
    // checkedId() yields 0, 1 or 2 for disabled, per document and per line, and -1 while none is
    // checked, which is the state left here.
    costCodeGroup = new QButtonGroup(this);
    costCodeGroup->addButton(radPOSCCDisable, 0);
    costCodeGroup->addButton(radPOSCCDoc, 1);
    costCodeGroup->addButton(radPOSCCLine, 2);
    auto* cc = new QHBoxLayout(costCodes);
    cc->addWidget(radPOSCCDisable);
    cc->addWidget(radPOSCCDoc);
    cc->addWidget(radPOSCCLine);
    cc->addStretch();

    QGroupBox* reps = frame(p, "frameSalesRep", u"Sales Representative Settings"_s);
    chkPOSEnableRep = check(reps, "chkPOSEnableRep", u"Import Invoice for Sales Reps on Cashup"_s);
    (new QHBoxLayout(reps))->addWidget(chkPOSEnableRep);

    QGroupBox* invoice = frame(p, "frameInvoiceOptions", u"Invoice Options"_s);
    chkMultiStore = check(invoice, "chkMultiStore", u"Enable Warehouse"_s);
    chkUseDefaultMultiStore = check(invoice, "chkUseDefaultMultiStore", u"Check to use below for Cost Prices"_s);
    txtMultiStoreCode = textBox(invoice, "txtMultiStoreCode");
    btnMultiStore = searchButton(invoice, "btnMultiStore");
    btnClearMultiStoreCode = button(invoice, "btnClearMultiStoreCode", u"Clear"_s);
    btnClearMultiStoreCode->setAutoDefault(false);
    // Starts empty; the warehouse search writes the code box and this label together.
    lblMultiStoreDesc = label(invoice, "lblMultiStoreDesc", QString());
    lblMultiStoreDefault = label(invoice, "lblMultiStoreDefault", u"Default Warehouse"_s);
    txtMultiStoreDefault = textBox(invoice, "txtMultiStoreDefault");
    btnMultiStoreDefault = searchButton(invoice, "btnMultiStoreDefault");
    lblMultiStoreDefaultDesc = label(invoice, "lblMultiStoreDefaultDesc", QString());
    chkBOM = check(invoice, "chkBOM", u"Enable BOM"_s);
    // Hidden but still placed in the grid below, where a hidden widget takes no room, so showing
    // it needs no change to the layout.
    chkBOM->hide();
    // This grid has five columns, with Clear in column 3 and the description in column 4. addRow
    // knows only three, so the widgets are placed one by one and the buddy is set by hand.
    auto* w = new QGridLayout(invoice);
    w->addWidget(chkMultiStore, 0, 0);
    // Spanning four columns keeps the long caption from widening the column of the code box.
    w->addWidget(chkUseDefaultMultiStore, 0, 1, 1, 4);
    w->addWidget(txtMultiStoreCode, 1, 1);
    w->addWidget(btnMultiStore, 1, 2);
    w->addWidget(btnClearMultiStoreCode, 1, 3);
    w->addWidget(lblMultiStoreDesc, 1, 4);
    w->addWidget(lblMultiStoreDefault, 2, 0);
    lblMultiStoreDefault->setBuddy(txtMultiStoreDefault);
    w->addWidget(txtMultiStoreDefault, 2, 1);
    w->addWidget(btnMultiStoreDefault, 2, 2);
    // This row has no Clear button, so the description begins in column 3 and runs through column
    // 4.
    w->addWidget(lblMultiStoreDefaultDesc, 2, 3, 1, 2);
    w->addWidget(chkBOM, 3, 0);
    w->setColumnStretch(4, 1);

    // Wide groups span both columns; the cash book and negative receipts share a row, as do the
    // cost codes and sales representatives.
    auto* grid = new QGridLayout(p);
    grid->addWidget(accounts, 0, 0, 1, 2);
    grid->addWidget(cashBook, 1, 0);
    grid->addWidget(negative, 1, 1);
    grid->addWidget(arap, 2, 0, 1, 2);
    grid->addWidget(costCodes, 3, 0);
    grid->addWidget(reps, 3, 1);
    grid->addWidget(invoice, 4, 0, 1, 2);
    // Row 5 is the first one below the last group; empty and stretched, it takes the spare height.
    grid->setRowStretch(5, 1);
    return p;
}

QWidget* frmSetupEvolution::buildReceipts()
{
    QWidget* p = page(tabMain, "frameReceiptsPage", u"Receipts"_s);
    frameReceipts = frame(p, "frameReceipts", u"Customer Receipt Payment Type Settings"_s);
    // The loop indexes this list up to kEvolutionReceiptRows, so it needs at least that many
    // entries; it holds ten. The position also ties a caption to the arrays of options, boxes and
    // buttons: "Cheque:" is index 2 in each. Reordering the captions alone would label the wrong
    // accounts.
    static const char* const labels[] = {"Cash:",        "Direct Transfer:", "Cheque:",
                                         "Credit Card:", "Debit Order:",     "Voucher:",
                                         "Other:",       "Deposit Allocation:", "Deposit Transfer:",
                                         "Cash Deposit Fee:"};
    auto* g = new QGridLayout(frameReceipts);
    g->addWidget(label(frameReceipts, "lblRecBankHeader", u"Bank"_s), 0, 1);
    g->addWidget(label(frameReceipts, "lblRecControlHeader", u"Control"_s), 0, 2);
    g->addWidget(label(frameReceipts, "lblRecAccHeader", u"Account No"_s), 0, 3);
    for (std::size_t i = 0; i < kEvolutionReceiptRows; ++i) {
        const QString n = QString::number(i);
        // Row 0 holds the headings, so index 0 goes to grid row 1 and index 9 to row 10.
        const int row = static_cast<int>(i) + 1;
        // The temporary byte array behind constData() lives until the end of this statement, so
        // the pointer is valid during the call and not afterwards.
        QLabel* l = label(frameReceipts, ("lblRecOption_" + n).toLatin1().constData(), QString::fromLatin1(labels[i]));
        // Each row's pair of options is a group of its own.
        auto* rowFrame = new QWidget(frameReceipts);
        rowFrame->setObjectName(u"frameRecOption_"_s + n);
        // Both options have rowFrame as their parent. With frameReceipts as a common parent,
        // checking Bank in one row would clear the choice in the others.
        radRecBank[i] = option(rowFrame, ("radRecBank_" + n).toLatin1().constData(), QString());
        radRecControl[i] = option(rowFrame, ("radRecControl_" + n).toLatin1().constData(), QString());
        // The options show no text because the headings explain them; a screen reader gets the row
        // and the kind instead, "Cash: Bank" for the first.
        radRecBank[i]->setAccessibleName(QString::fromLatin1(labels[i]) + u" Bank"_s);
        radRecControl[i]->setAccessibleName(QString::fromLatin1(labels[i]) + u" Control"_s);
        // Starting with Bank also makes the row's account search list bank accounts, until Control
        // is checked.
        radRecBank[i]->setChecked(true);
        auto* pair = new QHBoxLayout(rowFrame);
        // The nested layout would otherwise add margins of its own and make each row taller than
        // its label and box need.
        pair->setContentsMargins(0, 0, 0, 0);
        pair->addWidget(radRecBank[i]);
        pair->addSpacing(24);
        pair->addWidget(radRecControl[i]);
        txtRecAcc[i] = textBox(frameReceipts, ("txtRecAcc_" + n).toLatin1().constData());
        btnRecSearchAcc[i] = searchButton(frameReceipts, ("btnRecSearchAcc_" + n).toLatin1().constData());
        g->addWidget(l, row, 0);
        l->setBuddy(txtRecAcc[i]);
        // Spans columns 1 and 2, to sit under both the Bank and the Control heading.
        g->addWidget(rowFrame, row, 1, 1, 2);
        g->addWidget(txtRecAcc[i], row, 3);
        g->addWidget(btnRecSearchAcc[i], row, 4);
    }
    txtRecCharge = textBox(frameReceipts, "txtRecCharge");
    btnRecSelectCharge = searchButton(frameReceipts, "btnRecSelectCharge");
    QLabel* chargeLabel = label(frameReceipts, "lblRecCharge", u"Charge Code:"_s);
    chargeLabel->setBuddy(txtRecCharge);
    // Because of the heading row, the count equals the grid row of the last receipt line: ten
    // lines end in row 10. The charge code therefore stands to the right of that line, in columns
    // 5 to 7, past the search button in column 4.
    const int last = static_cast<int>(kEvolutionReceiptRows);
    g->addWidget(chargeLabel, last, 5);
    g->addWidget(txtRecCharge, last, 6);
    g->addWidget(btnRecSelectCharge, last, 7);
    g->setColumnStretch(3, 1);
    auto* v = new QVBoxLayout(p);
    v->addWidget(frameReceipts);
    v->addStretch();
    return p;
}

QWidget* frmSetupEvolution::buildCharges()
{
    QWidget* p = page(tabMain, "frameCharges", u"Charges"_s);
    QGroupBox* f = frame(p, "frameRefundableCharges", u"Refundable Charges Settings"_s);
    cboChargesUpdateMethod = dropDown(f, "cboChargesUpdateMethod", {});
    txtChargeRefundAcc = textBox(f, "txtChargeRefundAcc");
    btnChargeSearchAcc = searchButton(f, "btnChargeSearchAcc");
    auto* g = new QGridLayout(f);
    // The method is chosen from a drop-down and needs no search, so column 2 stays empty in this
    // row.
    addRow(g, 0, label(f, "lblChargesUpdateMethod", u"Update Date Method:"_s), cboChargesUpdateMethod);
    addRow(g, 1, label(f, "lblChargeRefundAcc", u"Control Account:"_s), txtChargeRefundAcc, btnChargeSearchAcc);
    g->setColumnStretch(1, 1);
    auto* v = new QVBoxLayout(p);
    v->addWidget(f);
    v->addStretch();
    return p;
}

QWidget* frmSetupEvolution::buildCashup()
{
    QWidget* p = page(tabMain, "frameCashup", u"Cashup"_s);
    QGroupBox* general = frame(p, "frameCashupGeneral", u"General Cashup Settings"_s);
    txtCashupTemplateCode = textBox(general, "txtCashupTemplateCode");
    auto* g = new QGridLayout(general);
    addRow(g, 0, label(general, "lblCashupTemplateCode", u"Template Transaction Type Code:"_s), txtCashupTemplateCode);
    g->setColumnStretch(1, 1);

    QGroupBox* codes = frame(p, "frameCashupCodes", u"Cashup Transaction Type Evolution Codes"_s);
    // Names, captions and txtCashupCodes share one index, and both lists have eleven entries. The
    // loop runs to kEvolutionCashupCodes, so a larger count needs an entry added to each; a
    // caption moved by itself would label another type's box.
    static const char* const names[] = {"txtCashupCashSales",    "txtCashupCustPayments", "txtCashupDepApplied",
                                        "txtCashupCustPayouts",  "txtCashupUnallocated",  "txtCashupNegRec",
                                        "txtCashupChargeRefund", "txtCashupInternalPay",  "txtCashupDepForfeit",
                                        "txtCashupSuppPay",      "txtCashupSuppPayout"};
    static const char* const captions[] = {"Cash Sales:",        "Customer Payments:",    "Deposits Applied:",
                                           "Customer Payouts:",  "Unallocated Funds:",    "Negative Receipts:",
                                           "Charge Refunds:",    "Internal Maintenance:", "Deposits Forfeit:",
                                           "Supplier Payments:", "Supplier Payouts:"};
    auto* c = new QGridLayout(codes);
    for (std::size_t i = 0; i < kEvolutionCashupCodes; ++i) {
        txtCashupCodes[i] = textBox(codes, names[i]);
        // Swaps the "txt" prefix for "lbl", so txtCashupNegRec gets the label lblCashupNegRec. The
        // names above must therefore begin with a three-letter prefix.
        const QString labelName = u"lbl"_s + QString::fromLatin1(names[i]).mid(3);
        QLabel* l = label(codes, labelName.toLatin1().constData(), QString::fromLatin1(captions[i]));
        // Two columns of label and box.
        const int row = static_cast<int>(i % 6);
        // Six entries fill one pair of columns before the next pair starts: index 5 lands in row
        // 5, column 0, and index 7 in row 1, column 2, with its box in column 3.
        const int column = static_cast<int>(i / 6) * 2;
        c->addWidget(l, row, column);
        l->setBuddy(txtCashupCodes[i]);
        c->addWidget(txtCashupCodes[i], row, column + 1);
    }
    // Both box columns get the same stretch, so the boxes of the two halves grow alike with the
    // window.
    c->setColumnStretch(1, 1);
    c->setColumnStretch(3, 1);

    auto* v = new QVBoxLayout(p);
    v->addWidget(general);
    v->addWidget(codes);
    v->addStretch();
    return p;
}

} // namespace qb
