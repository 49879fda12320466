// The form of the Pastel Partner set-up windows: seven tabs of framed rows, each row a caption, a
// code box, its look-up button and the description label beside it.

#include "accounting/windows/frmSetupPastel/frmSetupPastel.h"

#include "accounting/windows/AccountingWindowsInstall.h"
#include "accounting/windows/frmSetupPastel/UpDown.h"
#include "controls/ModalHook.h"
#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsPastelParameter.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The hook is held per form type, so this entry clears only the one for frmSetupPastel; the Kestra
// window registers its own. Being a namespace constant, it registers itself during static
// initialisation, before any window is opened.
const globals::ResetRegistrar reset([] { modalHook<frmSetupPastel>() = nullptr; });

// Takes the icon from the main window's shared image list when there is one and it holds a Search
// entry, and otherwise loads it by name. The null test lets the form be built with no main window.
QIcon searchPicture()
{
    const frmMDIMain* main = MainWindow();
    return main && main->ImageListCommon.contains(u"Search"_s) ? main->ImageListCommon.value(u"Search"_s)
                                                                : Picture(u"Search"_s);
}

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* namedButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons inside a QDialog are auto-default unless told otherwise, so Enter in a code box
    // would click one of them, perhaps a look-up button. This goes together with the empty
    // accept() below.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* namedCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

QComboBox* namedList(QWidget* parent, const QString& name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    // The list is created empty, so its width is reserved here for 24 characters instead of
    // following from its entries.
    c->setMinimumContentsLength(24);
    return c;
}

// Radio buttons with the same parent exclude each other, so the parent passed here decides the
// group. Two sets of options under one frame would become a single choice.
QRadioButton* namedOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// The description beside a code box, bordered as the form draws it.
QLabel* descriptionLabel(QWidget* parent, const QString& name)
{
    QLabel* l = namedLabel(parent, name, QString());
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(150);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Left to itself a QLabel guesses whether its text is rich text. With plain text forced, a
    // description that contains something like <b> is shown exactly as it is stored.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// The other constructor sets the kind and leaves the window without controls, so each constructor
// that delegates to it calls build() in its own body, once. A second call would create all the
// controls again under the same names.
frmSetupPastel::frmSetupPastel(QWidget* parent) : frmSetupPastel(SetupWindowKind::Pastel, parent)
{
    build();
}

// The kind has to be set before build() runs, because the window's name, the tab captions, the
// rows and some control names are chosen from it.
frmSetupPastel::frmSetupPastel(SetupWindowKind kind, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_posting(std::make_unique<clsPastelParameter>())
{
}

// Defined here rather than inline because deleting the object behind m_posting needs the complete
// clsPastelParameter type, which this file includes.
frmSetupPastel::~frmSetupPastel() = default;

// Gives the object name of one member of an indexed group of controls. With base
// txtRefundableCharges and index 0, the Pastel window gets txtRefundableCharges(0) and the Kestra
// window gets txtRefundableCharges; from index 1 on both kinds would get the number. Code that
// looks such a control up has to go through here too, or it misses the control in one of the two
// windows.
QString frmSetupPastel::element(const QString& base, int index) const
{
    if (m_kind == SetupWindowKind::Kestra && index == 0)
        return base;
    return base + u'(' + QString::number(index) + u')';
}

QGroupBox* frmSetupPastel::frame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

// Adds one row to the grid and returns its code box. The grid must already be installed on a
// widget, since the controls take their parent from it. An empty caption name is derived from the
// box, and an empty button or label name leaves that column free. On return row is the next free
// row, so a caller reaches the row just made as row - 1.
TextBox* frmSetupPastel::codeRow(QGridLayout* grid, int& row, const QString& captionName, const QString& caption,
                                 const QString& boxName, const QString& buttonName, const QString& labelName)
{
    QWidget* parent = grid->parentWidget();
    // The derived name swaps the three-letter prefix for lbl and adds an H: txtOwnedPropET gives
    // lblOwnedPropETH. The H keeps the caption apart from a description label such as
    // lblETDepReceived, which has the box's name without a suffix.
    QLabel* c = namedLabel(parent, captionName.isEmpty() ? u"lbl"_s + boxName.mid(3) + u"H"_s : captionName, caption);
    c->setWordWrap(true);
    c->setMinimumWidth(230);
    auto* b = new TextBox(parent);
    b->setObjectName(boxName);
    b->setMinimumWidth(100);
    b->setMaximumWidth(140);
    c->setBuddy(b);
    grid->addWidget(c, row, 0);
    grid->addWidget(b, row, 1);
    if (!buttonName.isEmpty()) {
        QPushButton* s = namedButton(parent, buttonName, QString());
        s->setIcon(searchPicture());
        s->setToolTip(caption);
        grid->addWidget(s, row, 2);
    }
    if (!labelName.isEmpty())
        grid->addWidget(descriptionLabel(parent, labelName), row, 3);
    // Spare width is shared three to two between caption and description; the box and its button
    // keep their own size.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(3, 2);
    // Remembers which controls belong to the box, so that showRow() can hide or show the row by
    // the box name alone. Box names must be unique within the window, as a second row with the
    // same name would replace this entry.
    m_rows[boxName] = {c->objectName(), buttonName, labelName};
    ++row;
    return b;
}

// Creates every control of the window, for either kind. The pages come first, then each tab is
// filled, then the buttons and the outer layout, and wire() follows once all of that exists.
// Controls are found later by object name, so a changed name breaks its look-ups without any
// compile error.
void frmSetupPastel::build()
{
    const bool kestra = m_kind == SetupWindowKind::Kestra;
    setObjectName(kestra ? u"frmSetupKestra"_s : u"frmSetupPastel"_s);
    setWindowTitle(kestra ? u"Kestra Interface"_s : u"Pastel Interface"_s);
    setWindowIcon(MainWindowIcon());

    // The tab strip and the stack of pages are separate widgets. They correspond by position only:
    // tab i belongs to page i.
    ssTab1 = new TabbedDialog(this);
    ssTab1->setObjectName(u"ssTab1"_s);
    m_pages = new QStackedWidget(this);
    // The order here must agree with the captions below and with the build calls after the loop,
    // which address the pages by number. Only the fourth entry depends on the kind.
    const char* frames[] = {"frameTabGeneral", "frameTabCustomer", "frameTabSupplier",
                            kestra ? "frameTabCommission" : "frameTabStock", "frameTabDeposits", "frameTabPOS",
                            "frameTabCharges"};
    const char* captions[] = {"General", "Customer", "Supplier", kestra ? "Commission" : "Maintenance",
                              "Deposits", "POS", "Charges"};
    // The loop runs over m_tabs, so both arrays need at least as many entries as it has. Each page
    // starts without a layout; its build function installs one.
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        ssTab1->AddTab(QString::fromLatin1(captions[i]));
        m_tabs[i] = new QWidget(m_pages);
        m_tabs[i]->setObjectName(QString::fromLatin1(frames[i]));
        m_pages->addWidget(m_tabs[i]);
    }
    ssTab1->setTabsPerRow(7);
    buildGeneralTab(m_tabs[0]);
    buildCustomerTab(m_tabs[1]);
    buildSupplierTab(m_tabs[2]);
    buildFourthTab(m_tabs[3]);
    buildDepositsTab(m_tabs[4]);
    buildPOSTab(m_tabs[5]);
    buildChargesTab(m_tabs[6]);

    btnAccept = namedButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = namedButton(this, u"btnCancel"_s, u"Cancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ssTab1);
    // The stretch of 1 gives the pages the extra height when the window grows, while the tab strip
    // and the buttons keep theirs.
    outer->addWidget(m_pages, 1);
    outer->addLayout(buttons);

    // By now every control is created and named, so anything looked up from here on can be found.
    wire();
    SetFirstSize(*this, 15000, 9600);
}

void frmSetupPastel::buildGeneralTab(QWidget* tab)
{
    auto* v = new QVBoxLayout(tab);
    QGroupBox* iface = frame(tab, u"frameInterfacePastel"_s, QString());
    auto* g = new QGridLayout(iface);
    g->addWidget(namedLabel(iface, u"lblPastelInterface"_s, u"Interface with Pastel"_s), 0, 0);
    auto* choice = new QHBoxLayout;
    choice->addWidget(namedOption(iface, u"radInterfacePastelYes"_s, u"Yes"_s));
    choice->addWidget(namedOption(iface, u"radInterfacePastelNo"_s, u"No"_s));
    choice->addStretch();
    g->addLayout(choice, 0, 1, 1, 2);
    // Builds one path row. It does not go through codeRow(), so these rows are not in m_rows and
    // showRow() has no effect on them.
    const auto pathRow = [this](QWidget* parent, QGridLayout* grid, int row, int i, const QString& caption) {
        QLabel* l = namedLabel(parent, element(u"lblPastelPath"_s, i), caption);
        // element() drops the number for index 0 in the Kestra window. It is put back here, so the
        // label is lblPastelPath(0) in both kinds, in line with the box and button, whose names
        // are always numbered.
        if (m_kind == SetupWindowKind::Kestra && i == 0)
            l->setObjectName(u"lblPastelPath(0)"_s);
        auto* b = new TextBox(parent);
        b->setObjectName(u"txtPastelPath("_s + QString::number(i) + u')');
        b->setMinimumWidth(340);
        l->setBuddy(b);
        QPushButton* s = namedButton(parent, u"btnSetPastelPath("_s + QString::number(i) + u')', QString());
        s->setIcon(searchPicture());
        s->setToolTip(u"Select Pastel Path"_s);
        grid->addWidget(l, row, 0);
        grid->addWidget(b, row, 1);
        grid->addWidget(s, row, 2);
    };
    pathRow(iface, g, 1, 0, u"Company Path"_s);
    g->addWidget(namedCheck(iface, u"chkUseBusinessCompany"_s, u"Use Separate Business Company"_s), 2, 1, 1, 2);
    // The second path row has a frame of its own, so that hiding or showing this one widget covers
    // its label, box and button together. Flat and without margins, it lines up with the first
    // path row.
    QGroupBox* business = frame(iface, u"frameBusinessCompanyPath"_s, QString());
    business->setFlat(true);
    auto* bg = new QGridLayout(business);
    bg->setContentsMargins(0, 0, 0, 0);
    pathRow(business, bg, 0, 1, u"Business Company Path"_s);
    g->addWidget(business, 3, 0, 1, 3);
    g->addWidget(namedLabel(iface, u"lblPastelTaxCode"_s, u"Pastel Tax Code "_s), 4, 0);
    g->addWidget(namedList(iface, u"cboTaxCode"_s), 4, 1);
    g->setColumnStretch(1, 1);
    v->addWidget(iface);

    QGroupBox* owned = frame(tab, u"frameOwnedProperty"_s, u"Office Owned Property"_s);
    auto* og = new QGridLayout(owned);
    // Each codeRow() call moves this counter on. It belongs to one grid, so functions that fill
    // several grids set it back to 0 before each new one.
    int row = 0;
    codeRow(og, row, {}, u"Entry Type"_s, u"txtOwnedPropET"_s, u"btnSearchOwnedPropET"_s, u"lblOwnedPropETDesc"_s);
    codeRow(og, row, {}, u"Rental Debit (Income Statement Account)"_s, u"txtOwnedPropRentalDebit"_s,
            u"btnSearchOwnedPropRentalDebit"_s, u"lblOwnedPropRentalDebitDesc"_s);
    codeRow(og, row, {}, u"Transfer Due To Business Credit (Balance Sheet Account)"_s, u"txtOwnedPropBussCredit"_s,
            u"btnSearchOwnedPropBussCredit"_s, u"lblOwnedPropBussCreditDesc"_s);
    v->addWidget(owned);
    v->addStretch();
}

void frmSetupPastel::buildCustomerTab(QWidget* tab)
{
    auto* v = new QVBoxLayout(tab);
    QGroupBox* invoice = frame(tab, u"frameCustomerInvoice"_s, u"Customer Invoice Configuration"_s);
    auto* ig = new QGridLayout(invoice);
    ig->addWidget(namedLabel(invoice, u"lblCustomerInvoiceDate"_s, u"Update Date Method"_s), 0, 0);
    ig->addWidget(namedList(invoice, u"cboCustomerInvoiceDate"_s), 0, 1);
    auto* order = new QHBoxLayout;
    order->addWidget(namedLabel(invoice, u"lblCustInvOrderNum"_s, u"Pass the "_s));
    order->addWidget(namedList(invoice, u"cboCustInvOrderNum"_s));
    order->addWidget(namedLabel(invoice, u"lblCustInvOrderNum2"_s, u"to Pastel as the invoice order number."_s));
    order->addStretch();
    // The label, list and label read as one sentence, so they share a nested row layout across
    // three columns instead of taking grid columns of their own.
    ig->addLayout(order, 1, 0, 1, 3);
    ig->addWidget(namedCheck(invoice, u"chkUpdateCustomerInvoiceOnDeparture"_s, QString()), 2, 0, 1, 3);
    ig->addWidget(namedCheck(invoice, u"chkUseItemUDFAsInvoiceAddress"_s, QString()), 3, 0, 1, 3);
    ig->setColumnStretch(2, 1);
    v->addWidget(invoice);

    QGroupBox* numbers = frame(tab, u"frameCustomerAccountNumbers"_s, u"Account Numbers"_s);
    auto* ng = new QGridLayout(numbers);
    int row = 0;
    codeRow(ng, row, {}, u"Income Received In Advance"_s, u"txtIncomeReceivedInAdvanceAccCode"_s,
            u"btnSearchIncomeReceivedInAdvanceAcc"_s, u"lblIncomeReceivedInAdvanceAccDesc"_s);
    codeRow(ng, row, {}, u"Interest Received On Overdue Account"_s, u"txtInterestReceivedAccCode"_s,
            u"btnSearchInterestReceivedAcc"_s, u"lblInterestReceivedAccDesc"_s);
    v->addWidget(numbers);

    QGroupBox* entryTypes = frame(tab, u"frameCustomerET"_s, u"Entry Types (2 Unique Entry Types Recommended)"_s);
    auto* eg = new QGridLayout(entryTypes);
    row = 0;
    codeRow(eg, row, {}, u"Municipal Costs"_s, u"txtETMunicipalCosts"_s, u"btnSearchETMunicipalCosts"_s,
            u"lblETMunicipalCostsDesc"_s);
    // The caption name is given because the derived one would be lblETCustomerInterestH, with an H
    // that this caption does not carry.
    codeRow(eg, row, u"lblETCustomerInterest"_s, u"Debtors Interest Received"_s, u"txtETCustomerInterest"_s,
            u"btnSearchETCustomerInterest"_s, u"lblETCustomerInterestDesc"_s);
    v->addWidget(entryTypes);

    QGroupBox* split = frame(tab, u"frameSplitIncomeET"_s, u"Split Income Entry Type"_s);
    auto* sg = new QGridLayout(split);
    row = 0;
    codeRow(sg, row, {}, u"Entry Type"_s, u"txtETSplitIncome"_s, u"btnSearchETSplitIncome"_s, u"lblETSplitIncomeDesc"_s);
    v->addWidget(split);

    QGroupBox* taxRef = frame(tab, u"frameUsePastelTaxRefNo"_s, u"Tax Reference Number"_s);
    auto* tv = new QVBoxLayout(taxRef);
    tv->addWidget(namedCheck(taxRef, u"chkUsePastelTaxRefNo"_s, QString()));
    tv->addWidget(namedLabel(taxRef, u"lblTaxRefNoNote"_s,
                             u"Otherwise the tax reference numbers will be stored in the Ostrel database."_s));
    v->addWidget(taxRef);
    // Exists in the Pastel window only, so code shared by both kinds must allow for a null result
    // when it looks this check box up.
    if (m_kind == SetupWindowKind::Pastel)
        v->addWidget(namedCheck(tab, u"chkRemarks"_s, u"Remove Remarks from exported Pastel Documents"_s));

    QGroupBox* payments = frame(tab, u"frameSupplierPayment"_s, u"Bank Payment Cash Book Entry Type"_s);
    auto* pg = new QGridLayout(payments);
    row = 0;
    codeRow(pg, row, {}, u"Entry Type"_s, u"txtETSupplierPayments"_s, u"btnSearchETSupplierPayments"_s,
            u"lblETSupplierPaymentsDesc"_s);
    // After the single codeRow() call row is 1, so the note lands directly under the entry type
    // and spans all four columns. The Kestra window has no such label.
    if (m_kind == SetupWindowKind::Pastel)
        pg->addWidget(namedLabel(payments, u"lblSupplierPaymentNote"_s, u"Setup with Account Access - Any Account"_s),
                      row, 0, 1, 4);
    v->addWidget(payments);
    v->addStretch();
}

void frmSetupPastel::buildSupplierTab(QWidget* tab)
{
    auto* v = new QVBoxLayout(tab);
    QGroupBox* docType = frame(tab, u"frameSupplierDocumentType"_s, u"Document Type"_s);
    auto* dv = new QVBoxLayout(docType);
    // The numbers in these two names are written out rather than made by element(), so they are
    // the same in both windows.
    dv->addWidget(namedOption(docType, u"radDocType(0)"_s, u"Purchase Order"_s));
    dv->addWidget(namedOption(docType, u"radDocType(1)"_s, u"Supplier Invoice"_s));
    v->addWidget(docType);
    QGroupBox* date = frame(tab, u"frameSuppInvDateMethod"_s, QString());
    auto* dg = new QGridLayout(date);
    dg->addWidget(namedLabel(date, u"lblSupplierInvoiceDate"_s, u"Update Date Method"_s), 0, 0);
    dg->addWidget(namedList(date, u"cboSupplierInvoiceDate"_s), 0, 1);
    dg->setColumnStretch(2, 1);
    v->addWidget(date);
    QGroupBox* fees = frame(tab, u"frameLandLordFees"_s, u"Landlord Municipal Rates And Tax Account"_s);
    auto* fg = new QGridLayout(fees);
    int row = 0;
    // The box is spelled with LandLord and its button and description with Landlord. Look-ups by
    // object name are case-sensitive, so each spelling has to be copied exactly.
    codeRow(fg, row, {}, u"Code"_s, u"txtLandLordFeesCode"_s, u"btnSearchLandlordFees"_s,
            u"lblLandlordFeesDescription"_s);
    v->addWidget(fees);
    v->addStretch();
}

// The two kinds share the commission controls but arrange them differently. Kestra shows the date
// and tax frames first, then the trust frames. Pastel shows the inventory account and the export
// path, and creates the commission frames hidden below them, so their lists, options and boxes can
// still be found by name.
void frmSetupPastel::buildFourthTab(QWidget* tab)
{
    const bool kestra = m_kind == SetupWindowKind::Kestra;
    auto* v = new QVBoxLayout(tab);
    int row = 0;
    if (!kestra) {
        QGroupBox* adjust = frame(tab, u"frameInventoryAdjust"_s, u"Inventory Adjustment Account"_s);
        auto* ag = new QGridLayout(adjust);
        codeRow(ag, row, {}, u"Account"_s, u"txtInventoryAdjustAcc"_s, u"btnSearchInventoryAdjustAcc"_s,
                u"lblInventoryAdjustAccDesc"_s);
        v->addWidget(adjust);
        // Laid out by hand because the row has a wide box and a Clear button but no description.
        // It is therefore unknown to showRow().
        QGroupBox* exportPath = frame(tab, u"frameExportPath"_s, QString());
        auto* eh = new QHBoxLayout(exportPath);
        auto* box = new TextBox(exportPath);
        box->setObjectName(u"txtExportPath"_s);
        QLabel* caption = namedLabel(exportPath, u"lblExportPath"_s, u"Export Path:"_s);
        caption->setBuddy(box);
        QPushButton* search = namedButton(exportPath, u"btnSearchExportPath"_s, QString());
        search->setIcon(searchPicture());
        search->setToolTip(u"Export Path:"_s);
        eh->addWidget(caption);
        eh->addWidget(box, 1);
        eh->addWidget(search);
        eh->addWidget(namedButton(exportPath, u"btnClearExportPath"_s, u"Clear"_s));
        v->addWidget(exportPath);
    }
    // Adds the date and tax frames at the current end of the page. It is called once for either
    // kind, before the trust frames for Kestra and after them for Pastel, and the place of the
    // call sets the order on screen.
    const auto dateFrame = [&] {
        QGroupBox* date = frame(tab, u"frameCommissionInvDateMethod"_s, QString());
        auto* dg = new QGridLayout(date);
        dg->addWidget(namedLabel(date, u"lblCommissionInvoiceDate"_s, u"Update Date Method"_s), 0, 0);
        dg->addWidget(namedList(date, u"cboCommissionInvoiceDate"_s), 0, 1);
        dg->setColumnStretch(2, 1);
        v->addWidget(date);
        QGroupBox* tax = frame(tab, u"frameTaxOnCommission"_s, u"Tax On Commission"_s);
        auto* th = new QHBoxLayout(tax);
        const char* names[] = {"No Tax", "Inclusive", "Exclusive"};
        // The option number is the position in names: 0 is No Tax, 1 is Inclusive and 2 is
        // Exclusive. Reordering the texts would change what each number stands for.
        for (int i = 0; i < 3; ++i)
            th->addWidget(namedOption(tax, u"radTaxOnCommission("_s + QString::number(i) + u')', QString::fromLatin1(names[i])));
        th->addStretch();
        v->addWidget(tax);
        // A widget hidden explicitly stays hidden when its page is shown, so these two frames do
        // not appear when the user opens the tab.
        if (!kestra) {
            date->hide();
            tax->hide();
        }
    };
    if (kestra)
        dateFrame();

    // A border-less holder: what shows of it are the frames inside.
    QGroupBox* trust = frame(tab, u"framePropertyTrustOnlyAccounts"_s, QString());
    trust->setFlat(true);
    auto* tv = new QVBoxLayout(trust);
    tv->setContentsMargins(0, 0, 0, 0);
    // The frame's name and caption depend on the kind, but the box inside is
    // txtETCommissionTransfer in both, so code that reads or fills the box needs no distinction.
    QGroupBox* transfer = frame(trust, kestra ? u"frameCommissionTransferTrust"_s : u"frameCommissionTransfer"_s,
                                kestra ? u"Commission Transfer Entry Type"_s : u"Internal Maintenance Clearing Entry Type"_s);
    auto* xg = new QGridLayout(transfer);
    row = 0;
    codeRow(xg, row, {}, u"Entry Type"_s, u"txtETCommissionTransfer"_s, u"btnSearchETCommissionTransfer"_s,
            u"lblETCommissionTransferDesc"_s);
    tv->addWidget(transfer);
    QGroupBox* income = frame(trust, u"frameCommissionIncomeAcc"_s, u"Commission Income Account"_s);
    auto* cg = new QGridLayout(income);
    row = 0;
    codeRow(cg, row, {}, u"Account"_s, u"txtCommissionIncomeAcc"_s, u"btnSearchCommissionIncomeAcc"_s,
            u"lblCommissionIncomeAccDesc"_s);
    tv->addWidget(income);
    // The control account row is created for Kestra only. In the Pastel window box() returns null
    // for txtCommissionControlAcc, and setBox() and showRow() do nothing for it.
    if (kestra) {
        QGroupBox* control = frame(trust, u"frameCommissionControlAcc"_s, u"Commission Control Account"_s);
        auto* kg = new QGridLayout(control);
        row = 0;
        codeRow(kg, row, {}, u"Account"_s, u"txtCommissionControlAcc"_s, u"btnSearchCommissionControlAcc"_s,
                u"lblCommissionControlAccDesc"_s);
        tv->addWidget(control);
    } else {
        // The inner frames are hidden on their own account as well as through their holder.
        // Showing the holder again would not bring them back; each needs its own call.
        transfer->hide();
        income->hide();
        trust->hide();
    }
    v->addWidget(trust);
    if (!kestra)
        dateFrame();
    v->addStretch();
}

void frmSetupPastel::buildDepositsTab(QWidget* tab)
{
    const bool kestra = m_kind == SetupWindowKind::Kestra;
    auto* v = new QVBoxLayout(tab);
    QGroupBox* accounts = frame(tab, u"frameDepositAccounts"_s, u"Accounts"_s);
    auto* ag = new QGridLayout(accounts);
    int row = 0;
    codeRow(ag, row, {}, u"Deposit Control Account (Balance Sheet Account)"_s, u"txtDepControl"_s,
            u"btnSearchDepControl"_s, u"lblDepContrAccDesc"_s);
    codeRow(ag, row, {}, u"Deposit Forfeiture Income Account (Income Statement Account)"_s, u"txtDepForfeit"_s,
            u"btnSearchDepForfeit"_s, u"lblDepForIncAccDesc"_s);
    // The caption name is given in full since the derived one would be lblDepDueH. The caption
    // text differs by kind, while the box, button and description names stay the same.
    codeRow(ag, row, u"lblDepositRefundDueH"_s,
            kestra ? u"Deposit Refund Due Account (Balance Sheet Account)"_s
                   : u"Deposit Refund to - Daily Takings Control Account (Balance Sheet Account)"_s,
            u"txtDepDue"_s, u"btnSearchDepDue"_s, u"lblDepDueAccDesc"_s);
    codeRow(ag, row, {}, u"Deposit Interest Expense Account (Income Statement Account)"_s, u"txtDepInterest"_s,
            u"btnSearchDepInterest"_s, u"lblDepInterestAccDesc"_s);
    v->addWidget(accounts);

    QGroupBox* entryTypes = frame(tab, u"frameEntryTypes"_s,
                                  kestra ? u"Entry Types (4 Unique Entry Types Recommended)"_s : u"Entry Types"_s);
    auto* eg = new QGridLayout(entryTypes);
    row = 0;
    codeRow(eg, row, {}, u"Entry Type For Deposit Received"_s, u"txtETDepReceived"_s, u"btnSearchETDepReceived"_s,
            u"lblETDepReceived"_s);
    codeRow(eg, row, {}, u"Entry Type For Deposit Refunds"_s, u"txtETDepRefund"_s, u"btnSearchETDepRefund"_s,
            u"lblETDepRefund"_s);
    codeRow(eg, row, {}, u"Entry Type For Deposit Applied"_s, u"txtETDepApplied"_s, u"btnSearchETDepApplied"_s,
            u"lblETDepApplied"_s);
    codeRow(eg, row, {}, u"Entry Type For Deposit Interest"_s, u"txtETDepInterest"_s, u"btnSearchETDepInterest"_s,
            u"lblETDepInterest"_s);
    v->addWidget(entryTypes);

    QGroupBox* forfeit = frame(tab, u"frameForfeitInvoice"_s, u"Deposit Forfeiture Invoice"_s);
    auto* fg = new QGridLayout(forfeit);
    row = 0;
    codeRow(fg, row, {}, u"Forfeiture Charge (Inventory Service Item)"_s, u"txtForfeitItem"_s,
            u"btnSearchForfeitItem"_s, u"lblForfeitItemDesc"_s);
    // With no button and no description given, column 2 of this row stays free for the arrows
    // below.
    TextBox* forfeitPerc = codeRow(fg, row, {}, u"Default Forfeiture Percentage"_s, u"txtDepForfeitPerc"_s, {}, {});
    // The arrows keep the percentage between 0 and 100: a step up from 100 stays at 100, and a box
    // without a number steps from 0 to 1.
    auto* upDown = new UpDown(forfeitPerc, 0, 100, forfeit);
    upDown->setObjectName(u"UpDown1"_s);
    // codeRow() has already moved on: after the item in row 0 and the percentage in row 1, row is
    // 2, so row - 1 puts the arrows beside the percentage box.
    fg->addWidget(upDown, row - 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    // Enters the arrows as the row's button, so that showRow() hides or shows them together with
    // the percentage box.
    m_rows[u"txtDepForfeitPerc"_s].button = upDown->objectName();
    v->addWidget(forfeit);
    v->addStretch();
    // The Pastel window has these rows and the forfeiture frame too, but hidden. Their boxes still
    // exist and can be filled or read by name.
    if (!kestra) {
        for (const char* hidden : {"txtDepForfeit", "txtDepInterest", "txtETDepInterest"})
            showRow(QString::fromLatin1(hidden), false);
        forfeit->hide();
    }
}

void frmSetupPastel::buildPOSTab(QWidget* tab)
{
    const bool kestra = m_kind == SetupWindowKind::Kestra;
    auto* columns = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 1);

    QGroupBox* accounts = frame(tab, u"framePOSAccounts"_s, u"Accounts"_s);
    auto* ag = new QGridLayout(accounts);
    int row = 0;
    codeRow(ag, row, {}, u"Cash Sales Account (Customer Account)"_s, u"txtCashSalesNum"_s, u"btnBrowseCashSales"_s,
            u"lblCashSalesDesc"_s);
    // A Pastel-only row, which moves the later rows of this grid down by one. The box name ends in
    // Nun, and look-ups have to use that spelling.
    if (!kestra)
        codeRow(ag, row, {}, u"Cash Purchase Account (Supplier Account)"_s, u"txtCashPurchaseNun"_s,
                u"btnBrowseCashPurchase"_s, u"lblCashPurchaseDesc"_s);
    codeRow(ag, row, {}, u"Daily Takings Control Account (Balance Sheet Account)"_s, u"txtCashOnHandNum"_s,
            u"btnBrowseCashOnHand"_s, u"lblCashOnHandDesc"_s);
    codeRow(ag, row, {}, u"Discount Account"_s, u"txtDiscountAcc"_s, u"btnBrowseDiscAcc"_s, u"lblDiscAccDesc"_s);
    codeRow(ag, row, {}, u"Short/Over Account"_s, u"txtShortOverAcc"_s, u"btnBrowseShortOverAcc"_s,
            u"lblShortOverDesc"_s);
    // Placed in column 4, beyond the four that codeRow() uses, on the Short/Over row just added.
    // That is row 4 for Pastel and row 3 for Kestra. The button is not part of the m_rows entry,
    // so showRow() would leave it as it is.
    ag->addWidget(namedButton(accounts, u"btnClearAccShortOver"_s, u"Clear"_s), row - 1, 4);
    left->addWidget(accounts);

    QGroupBox* entryTypes = frame(tab, u"framePOSEntryTypes"_s, u"Entry Type"_s);
    auto* eg = new QGridLayout(entryTypes);
    row = 0;
    codeRow(eg, row, {}, u"Entry Type For Customer Receipts Journal"_s, u"txtETAccountPaymentsNum"_s,
            u"btnBrowseETAccountPayments"_s, u"lblETAccountPaymentsDesc"_s);
    codeRow(eg, row, {}, u"Entry Type For Receipt Reallocation Journal"_s, u"txtETAccountRealloPaymentsNum"_s,
            u"btnBrowseETAccountRealloPayments"_s, u"lblETAccountRealloPaymentsDesc"_s);
    codeRow(eg, row, {}, u"Entry Type For Short/Over Journal"_s, u"txtETAccountShortOverNum"_s,
            u"btnBrowseETAccountShortOver"_s, u"lblETAccountShortOverDesc"_s);
    codeRow(eg, row, u"lblETAccountNegReceipts"_s, u"Entry Type For Negative Customer Receipts"_s,
            u"txtETAccountNegReceiptsNum"_s, u"btnBrowseETAccountNegReceipts"_s, u"lblETAccountNegReceiptsDesc"_s);
    if (kestra)
        codeRow(eg, row, u"lblETCBAccountPayments"_s, u"Entry Type For Customer Receipts Cash Book"_s,
                u"txtETCBAccountPaymentsNum"_s, u"btnBrowseETCBAccountPayments"_s, u"lblETCBAccountPaymentsDesc"_s);
    // Goes below the last entry type, whichever that is: row 4 for Pastel, and row 5 for Kestra
    // with its extra cash book row.
    eg->addWidget(namedCheck(entryTypes, u"chkUseCBAccPayments"_s, u"Acc Payments to Cash Book"_s), row, 0, 1, 4);
    left->addWidget(entryTypes);

    QGroupBox* costCodes = frame(tab, u"framePOSCostCodes"_s, u"POS Cost Codes"_s);
    auto* cg = new QGridLayout(costCodes);
    row = 0;
    codeRow(cg, row, {}, u"POS Cost Code"_s, u"txtCCPOSNum"_s, u"btnBrowseCCPOS"_s, u"lblCCPOSDesc"_s);
    codeRow(cg, row, {}, u"Restaurant Cost Code"_s, u"txtCCRestNum"_s, u"btnBrowseCCRest"_s, u"lblCCRestDesc"_s);
    codeRow(cg, row, {}, u"Bar Cost Code"_s, u"txtCCBarNum"_s, u"btnBrowseCCBar"_s, u"lblCCBarDesc"_s);
    // Hidden for both kinds. The three cost code boxes inside still exist, so setBox() and box()
    // work on them as on visible ones.
    costCodes->hide();
    left->addWidget(costCodes);
    left->addStretch();

    QGroupBox* invoice = frame(tab, u"frameInvoiceOptions"_s, u"Invoice Options"_s);
    auto* ig = new QGridLayout(invoice);
    ig->addWidget(namedCheck(invoice, u"chkBOM"_s, u"Enable BOM"_s), 0, 0, 1, 4);
    ig->addWidget(namedCheck(invoice, u"chkMultiStore"_s, u"Enable Multi Store"_s), 1, 0, 1, 4);
    // The default store controls are created for Pastel only. They do not pass through codeRow(),
    // so they have no entry in m_rows.
    if (!kestra) {
        ig->addWidget(namedCheck(invoice, u"chkUseDefaultMultiStore"_s, u"Check to use Store below for Selling/Cost Prices"_s),
                      2, 0, 1, 4);
        auto* store = new TextBox(invoice);
        store->setObjectName(u"txtMultiStoreCode"_s);
        // A starting value, which stands until other code or the user replaces it.
        store->setText(u"001"_s);
        store->setMaximumWidth(80);
        QPushButton* search = namedButton(invoice, u"btnMultiStore"_s, QString());
        search->setIcon(searchPicture());
        search->setToolTip(u"Store"_s);
        ig->addWidget(store, 3, 0);
        ig->addWidget(search, 3, 1);
        ig->addWidget(descriptionLabel(invoice, u"lblMultiStoreDesc"_s), 3, 2);
        ig->addWidget(namedButton(invoice, u"btnClearMultiStoreCode"_s, u"Clear"_s), 3, 3);
        ig->setColumnStretch(2, 1);
    }
    right->addWidget(invoice);

    QGroupBox* mode = frame(tab, u"frameCostCodes"_s, u"Cost Code"_s);
    auto* mv = new QVBoxLayout(mode);
    mv->addWidget(namedOption(mode, u"optDisableCost"_s, u"Disable Cost Code"_s));
    mv->addWidget(namedOption(mode, u"optPerDoc"_s, u"Enable Cost Code per Document"_s));
    mv->addWidget(namedOption(mode, u"optPerLine"_s, u"Enable Cost Code per Line"_s));
    right->addWidget(mode);
    QGroupBox* sales = frame(tab, u"frameSalesCode"_s, u"Sales Code"_s);
    auto* sv = new QVBoxLayout(sales);
    sv->addWidget(namedCheck(sales, u"chkCostCode"_s, u"Enable Sales / Rep Code"_s));
    // The sales code option is shown for Kestra only, but the check box exists in both windows and
    // can be looked up in either.
    if (!kestra)
        sales->hide();
    right->addWidget(sales);
    right->addStretch();
}

void frmSetupPastel::buildChargesTab(QWidget* tab)
{
    const bool kestra = m_kind == SetupWindowKind::Kestra;
    auto* v = new QVBoxLayout(tab);
    QGroupBox* accounts = frame(tab, u"frameChargesAccounts"_s, u"Accounts"_s);
    auto* ag = new QGridLayout(accounts);
    int row = 0;
    // Every name here comes from element(), the caption's too. The name derived from
    // txtRefundableCharges(0) would put the H after the bracket, as lblRefundableCharges(0)H.
    codeRow(ag, row, element(u"lblRefundableCharges"_s, 0), u"Refundable Charges Control Account (Balance Sheet Account)"_s,
            element(u"txtRefundableCharges"_s, 0), element(u"btnSearchRefundableCharges"_s, 0),
            element(u"lblRefundableChargesAccDesc"_s, 0));
    if (!kestra) {
        const char* recovery[] = {"Recovery Charges Control Account (Balance Sheet Account)",
                                  "Recovery Charges (Account to Credit)"};
        // Control numbers start at 1, since 0 is the refundable row above, while the text array
        // starts at 0: row (1) takes recovery[0] and row (2) takes recovery[1]. Both rows are
        // hidden as soon as they are made.
        for (int i = 1; i <= 2; ++i) {
            codeRow(ag, row, element(u"lblRefundableCharges"_s, i), QString::fromLatin1(recovery[i - 1]),
                    element(u"txtRefundableCharges"_s, i), element(u"btnSearchRefundableCharges"_s, i),
                    element(u"lblRefundableChargesAccDesc"_s, i));
            showRow(element(u"txtRefundableCharges"_s, i), false);
        }
    }
    v->addWidget(accounts);
    QGroupBox* entryTypes = frame(tab, u"frameChargesEntryTypes"_s, u"Entry Types"_s);
    auto* eg = new QGridLayout(entryTypes);
    row = 0;
    codeRow(eg, row, element(u"lblETRefundableChargesH"_s, 0), u"Entry Type For Refundable Charges"_s,
            element(u"txtETRefundableCharges"_s, 0), element(u"btnSearchETRefundableCharges"_s, 0),
            element(u"lblETRefundableCharges"_s, 0));
    if (!kestra) {
        codeRow(eg, row, element(u"lblETRefundableChargesH"_s, 1), u"Entry Type For Recovery Charges"_s,
                element(u"txtETRefundableCharges"_s, 1), element(u"btnSearchETRefundableCharges"_s, 1),
                element(u"lblETRefundableCharges"_s, 1));
        // codeRow() has to come first, as showRow() finds the row through the m_rows entry made
        // there.
        showRow(element(u"txtETRefundableCharges"_s, 1), false);
    }
    v->addWidget(entryTypes);
    QGroupBox* update = frame(tab, u"frameChargesUpdateMethod"_s, QString());
    auto* ug = new QGridLayout(update);
    ug->addWidget(namedLabel(update, u"lblChargesUpdateMethod"_s, u"Update Date Method"_s), 0, 0);
    ug->addWidget(namedList(update, u"cboChargesUpdateMethod"_s), 0, 1);
    ug->setColumnStretch(2, 1);
    v->addWidget(update);
    v->addStretch();
}

// Hides or shows a box together with its caption, button and description. A name that codeRow()
// never recorded is ignored, so a row that only one kind has can be named for both.
void frmSetupPastel::showRow(const QString& boxName, bool visible)
{
    const auto it = m_rows.find(boxName);
    if (it == m_rows.end())
        return;
    showControls({boxName, it->second.caption, it->second.button, it->second.label}, visible);
}

// Works through the names one at a time and passes over those that match no control. Showing a
// control inside a hidden frame has no visible effect until the frame is shown as well.
void frmSetupPastel::showControls(const QStringList& names, bool visible)
{
    for (const QString& name : names)
        if (!name.isEmpty())
            if (QWidget* w = findChild<QWidget*>(name))
                w->setVisible(visible);
}

// Searches the whole tree below the window, through pages and frames. The result is null if the
// name is unknown or belongs to another type of control, so callers must test it.
TextBox* frmSetupPastel::box(const QString& name) const { return findChild<TextBox*>(name); }

QLabel* frmSetupPastel::label(const QString& name) const { return findChild<QLabel*>(name); }

// Does nothing when this kind of window has no such box, which lets the same code fill both
// windows.
void frmSetupPastel::setBox(const QString& name, const QString& text)
{
    if (TextBox* b = box(name))
        b->setText(text);
}

void frmSetupPastel::setLabel(const QString& name, const QString& text)
{
    if (QLabel* l = label(name))
        controls::setCaption(l, text);
}

// Enter presses no button; Escape is Cancel.
void frmSetupPastel::accept() {}

// The base QDialog::reject() is not called here, so whether the window closes on this path is up
// to btnCancel_Click().
void frmSetupPastel::reject() { btnCancel_Click(); }

// The window lives on the stack and takes its controls with it on return. Form_Load() therefore
// runs before it is shown, and Form_Unload() after showModal() returns, while the controls still
// exist.
void ShowSetupPastel()
{
    frmSetupPastel window(MainWindow());
    window.Form_Load();
    showModal(window);
    window.Form_Unload();
}

} // namespace qb
