/*
 * Pays money out of the till to a customer or supplier and prints a slip or credit note for it.
 * Three members hold the state and the controls mostly mirror them: m_kinds the chosen kind and
 * counterparty, m_items the lists and pay-out lines, m_tender the way of paying. Handlers change
 * one of these and then redraw through showKind, showItems, showLines or showTender. Form_Load
 * must run before the window is shown, as it creates the quantity prompt and fills the lists;
 * accept then saves, keeps the result in m_saved and prints from it.
 */
#include "pos/windows/frmPOSPayouts.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/ReportedLoad.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmInput.h"
#include "controls/frmPOSDialogBox.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsPastelTax.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SymbolGlyphs.h"
#include "pos/PayoutSlip.h"
#include "pos/windows/TenderPanel.h"
#include "pos/windows/RefundTenderControls.h"
#include "pos/windows/TillWindow.h"
#include "transactions/windows/ItemMoveWiring.h"
#include "transactions/DebitNote.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
constexpr char16_t ContractReturnNotSaved[] =
    u"Returning consumables to a contract is not recorded yet: nothing has been saved or printed.\r\n\r\n"
    u"Close this window to go back to the contract.";
// The number beside it is the same colour with red in the lowest byte: 163 + 18 * 256 + 14 * 65536
// = 922275. The style sheet in highlight repeats these three values and has to change with them.
const QColor PanelColour(163, 18, 14);   // 922275

using controls::namedLabel;
QLabel* label(QWidget* parent, const QString& name, const QString& text = {}) { return namedLabel(parent, name, text); }
QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    return controls::plainButton(parent, name, caption);
}

// Read-only unless asked otherwise, because most boxes here only show what a search or the state
// objects supply.
TextBox* box(QWidget* parent, const QString& name, bool readOnly = true)
{
    auto* b = new TextBox(parent);
    b->setObjectName(name);
    b->setReadOnly(readOnly);
    return b;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    return r;
}

// A kind frame: the panel colour, its captions white to stay readable on it.
QGroupBox* kindFrame(QWidget* parent, const QString& name)
{
    auto* f = new QGroupBox(parent);
    f->setObjectName(name);
    // Without this the frame would not paint its palette's Window colour, and the white captions
    // would lose their dark ground.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, PanelColour);
    p.setColor(QPalette::WindowText, Qt::white);
    f->setPalette(p);
    return f;
}

// A kind frame's counterparty: its code with the search button, its description below.
struct CounterpartyBoxes {
    QLabel *codeLabel, *descriptionLabel;
    TextBox *code, *description;
    QPushButton* search;
};
struct CaptionedBox {
    QString name;   // the box's name without "txt"; its label's is the same with "lbl"
    QString caption;
};
CounterpartyBoxes counterpartyBoxes(QGroupBox& frame, const CaptionedBox& code, const CaptionedBox& description,
                                    const QString& searchName)
{
    auto* grid = new QGridLayout(&frame);
    grid->setContentsMargins(6, 4, 6, 4);
    // The values follow the struct's member order: both labels, both boxes, then the button.
    // Reordering the struct without this list would swap controls of the same type unnoticed.
    CounterpartyBoxes b{label(&frame, u"lbl"_s + code.name, code.caption),
                        label(&frame, u"lbl"_s + description.name, description.caption),
                        box(&frame, u"txt"_s + code.name), box(&frame, u"txt"_s + description.name),
                        button(&frame, searchName, u"Search"_s)};
    grid->addWidget(b.codeLabel, 0, 0);
    grid->addWidget(b.code, 0, 1);
    grid->addWidget(b.search, 0, 2);
    grid->addWidget(b.descriptionLabel, 1, 0);
    grid->addWidget(b.description, 1, 1, 1, 2);
    b.code->setMinimumWidth(110);
    return b;
}

// The chosen option in the system's highlight colours, the others black on the panel colour.
void highlight(QRadioButton* r)
{
    // The style is worked out once from the present check state, so it has to be applied again
    // after each change; showKind does this for all the options.
    r->setStyleSheet(r->isChecked()
                         ? u"QRadioButton { background-color: palette(highlight); color: palette(highlighted-text); }"_s
                         : u"QRadioButton { background-color: rgb(163, 18, 14); color: black; }"_s);
}

// Sets a radio button from code without running handlers. Qt does not let the checked button of an
// auto-exclusive group be unchecked directly, so exclusivity is lifted for the change; this is
// what allows both cash options to be off at once.
void setChecked(QRadioButton* r, bool on)
{
    const QSignalBlocker block(r);
    r->setAutoExclusive(false);
    r->setChecked(on);
    r->setAutoExclusive(true);
}

// Without a user the answer is false. The right is an index into PermissionTable(), whose entry
// gives the bit to test, and it must lie within the table.
bool holds(const clsUser* user, std::size_t right)
{
    return user && user->CheckPermission(PermissionTable()[right].Bit);
}

void fillPrinters(QComboBox& list, const PrinterChoices& choices)
{
    list.clear();
    list.addItems(choices.Entries);
    list.setCurrentIndex(choices.Selected);
}

} // namespace

// Builds the controls and connects them, but loads no data. m_quantityPrompt does not exist until
// Form_Load, so the item buttons cannot be used before then.
frmPOSPayouts::frmPOSPayouts(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPOSPayouts"_s);
    setModal(true);
    setWindowTitle(u"Payouts"_s);
    setWindowIcon(MainWindowIcon());

    // The kinds, each kind's frame directly under its option.
    framePanel = new QGroupBox(this);
    framePanel->setObjectName(u"framePanel"_s);
    framePanel->setAutoFillBackground(true);
    QPalette panelColours = framePanel->palette();
    panelColours.setColor(QPalette::Window, PanelColour);
    framePanel->setPalette(panelColours);
    // Tight margins: the window's height has little to spare.
    auto* kinds = new QVBoxLayout(framePanel);
    kinds->setSpacing(4);
    kinds->setContentsMargins(6, 6, 6, 6);
    radCash = option(framePanel, u"radCash"_s, u"Cash"_s);
    radAccount = option(framePanel, u"radAccount"_s, u"Account"_s);
    radAccSupp = option(framePanel, u"radAccSupp"_s, QString());
    radInHouseGroup = option(framePanel, u"radInHouseGroup"_s, u"In-House Group"_s);

    frameCash = kindFrame(framePanel, u"frameCash"_s);
    auto* cash = new QVBoxLayout(frameCash);
    cash->setSpacing(4);
    cash->setContentsMargins(6, 4, 6, 4);
    radCashCust = option(frameCash, u"radCashCust"_s, u"Cash Sales Account"_s);
    radCashSupp = option(frameCash, u"radCashSupp"_s, u"Supplier (Cash)"_s);
    cash->addWidget(radCashCust);
    cash->addWidget(radCashSupp);
    // Nested inside the cash frame, so hiding that frame hides the search with it; showKind also
    // hides it alone when the cash option needs no search.
    frameCashSearch = kindFrame(frameCash, u"frameCashSearch"_s);
    const CounterpartyBoxes cashBoxes = counterpartyBoxes(*frameCashSearch, {u"CashSearchCode"_s, QString()},
                                                          {u"CashSearchDesc"_s, QString()}, u"btnCashSearchBrowse"_s);
    lblCashSearchCode = cashBoxes.codeLabel;
    txtCashSearchCode = cashBoxes.code;
    lblCashSearchDesc = cashBoxes.descriptionLabel;
    txtCashSearchDesc = cashBoxes.description;
    btnCashSearchBrowse = cashBoxes.search;
    cash->addWidget(frameCashSearch);

    frameCreditCard = kindFrame(framePanel, u"frameCreditCard"_s);
    const CounterpartyBoxes account = counterpartyBoxes(*frameCreditCard, {u"CCSearchCode"_s, u"Code :"_s},
                                                        {u"CCDescription"_s, u"Description :"_s},
                                                        u"btnCreditCardSearch"_s);
    txtCCSearchCode = account.code;
    txtCCDescription = account.description;
    btnCreditCardSearch = account.search;

    frameAccSupp = kindFrame(framePanel, u"frameAccSupp"_s);
    const CounterpartyBoxes accSupp = counterpartyBoxes(*frameAccSupp, {u"AccSuppCode"_s, u"Supplier Code :"_s},
                                                        {u"AccSuppDesc"_s, u"Supplier Description :"_s},
                                                        u"btnAccSuppBrowse"_s);
    txtAccSuppCode = accSupp.code;
    txtAccSuppDesc = accSupp.description;
    btnAccSuppBrowse = accSupp.search;

    // The group's boxes carry the contract; its customer code and booking are not shown.
    FrameInHouseGroup = kindFrame(framePanel, u"FrameInHouseGroup"_s);
    const CounterpartyBoxes group = counterpartyBoxes(*FrameInHouseGroup, {u"GroupNumber"_s, u"Group Number :"_s},
                                                      {u"CustomerDesc"_s, u"Customer :"_s},
                                                      u"btnGroupSearchBrowse"_s);
    txtGroupNumber = group.code;
    txtCustomerDesc = group.description;
    btnGroupSearchBrowse = group.search;
    // These two boxes are never placed in the layout; they only carry values that showKind copies
    // into them.
    txtGroupCustomerCode = box(FrameInHouseGroup, u"txtGroupCustomerCode"_s);
    txtInHouseResNum = box(FrameInHouseGroup, u"txtInHouseResNum"_s);
    txtGroupCustomerCode->hide();
    txtInHouseResNum->hide();
    FrameInHouseGroup->hide();

    for (QWidget* w : std::initializer_list<QWidget*>{radCash, frameCash, radAccount, frameCreditCard, radAccSupp,
                                                      frameAccSupp, radInHouseGroup, FrameInHouseGroup})
        kinds->addWidget(w);
    kinds->addStretch();
    // The cash sub-options are a group of their own: each keeps its value while another kind is chosen.
    for (QRadioButton* r : {radCashCust, radCashSupp})
        r->setAutoExclusive(true);

    lblInfo = label(this, u"lblInfo"_s,
                    u"If this Credit Note is related to an Invoice please use the option POS Credit Note from Invoice."_s);
    lblInfo->setWordWrap(true);

    // Puts the tender controls into this window's members. It must run before the next statement
    // uses frameBottomPanel and before cboPaymentType is connected further down.
    AddCreditNoteTenderPanel(this, *this, true, 0);
    // The helper's date label is found by its object name and given this window's wording; if
    // there is no such label the step is skipped.
    if (auto* h = frameBottomPanel->findChild<QLabel*>(u"lblPaymentDateH"_s))
        h->setText(u"Payment Date :"_s);
    AddRefundCashbookFrame(this, *this);
    btnCBETSelect->setEnabled(false);

    framePanel->setMinimumWidth(400);

    // The items: what can be paid out above, the pay-out lines below.
    cboFilter = new QComboBox(this);
    cboFilter->setObjectName(u"cboFilter"_s);
    cboSearchBy = new QComboBox(this);
    cboSearchBy->setObjectName(u"cboSearchBy"_s);
    txtSearchFor = box(this, u"txtSearchFor"_s, false);
    lvSelectItems = new ListView(this);
    lvSelectItems->setObjectName(u"lvSelectItems"_s);
    lvSelectedItems = new ListView(this);
    lvSelectedItems->setObjectName(u"lvSelectedItems"_s);
    // A child of the list, so that ShowAmountEditor can lay it over a price cell using the list's
    // own cell rectangle.
    txtInclAmount = box(lvSelectedItems, u"txtInclAmount"_s, false);
    txtInclAmount->hide();
    btnSelect = button(this, u"btnSelect"_s, symbolGlyph(u"Marlett"_s, u'6'));
    btnDeSelect = button(this, u"btnDeSelect"_s, symbolGlyph(u"Marlett"_s, u'5'));
    txtPayoutAmount = box(this, u"txtPayoutAmount"_s);
    txtPayoutAmount->setAlignment(Qt::AlignRight);
    txtPayoutAmount->setText(u"0.00"_s);
    cboReportPrinter = new QComboBox(this);
    cboReportPrinter->setObjectName(u"cboReportPrinter"_s);
    cboPOSPrinter = new QComboBox(this);
    cboPOSPrinter->setObjectName(u"cboPOSPrinter"_s);

    auto* right = new QGridLayout;
    right->addWidget(label(this, u"lblFilter"_s, u"Filter :"_s), 0, 0);
    right->addWidget(cboFilter, 0, 1);
    right->addWidget(label(this, u"lblSearchBy"_s, u"Search by :"_s), 0, 2);
    right->addWidget(cboSearchBy, 0, 3);
    right->addWidget(label(this, u"lblSearchFor"_s, u"Search for :"_s), 1, 2);
    right->addWidget(txtSearchFor, 1, 3);
    right->addWidget(label(this, u"lblSelectItems"_s, u"Select Items :"_s), 1, 0, 1, 2);
    right->addWidget(lvSelectItems, 2, 0, 1, 4);
    auto* moves = new QHBoxLayout;
    moves->addStretch();
    moves->addWidget(btnSelect);
    moves->addWidget(btnDeSelect);
    moves->addStretch();
    right->addLayout(moves, 3, 0, 1, 4);
    right->addWidget(label(this, u"lblSelectedItems"_s, u"Selected Items :"_s), 4, 0, 1, 4);
    right->addWidget(lvSelectedItems, 5, 0, 1, 4);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(label(this, u"lblPayoutAmount"_s, u"PAYOUT AMOUNT"_s));
    // The width is measured in the box's font for ten digits before the point and two after, plus
    // 12 pixels for the edges.
    txtPayoutAmount->setMaximumWidth(txtPayoutAmount->fontMetrics().horizontalAdvance(u"0000000000.00"_s) + 12);
    total->addWidget(txtPayoutAmount);
    right->addLayout(total, 6, 0, 1, 4);
    right->setColumnStretch(3, 1);
    right->setRowStretch(2, 1);
    right->setRowStretch(5, 1);

    auto* frameReportPrint = new QGroupBox(this);
    frameReportPrint->setObjectName(u"frameReportPrint"_s);
    auto* reportPrint = new QHBoxLayout(frameReportPrint);
    reportPrint->addWidget(label(frameReportPrint, u"lblReportPrint"_s, u"Reports to :"_s));
    reportPrint->addWidget(cboReportPrinter, 1);
    auto* framePOSPrint = new QGroupBox(this);
    framePOSPrint->setObjectName(u"framePOSPrint"_s);
    auto* posPrint = new QHBoxLayout(framePOSPrint);
    posPrint->addWidget(label(framePOSPrint, u"lblPOSPrint"_s, u"POS Print to :"_s));
    posPrint->addWidget(cboPOSPrinter, 1);
    btnReprint = button(this, u"btnReprint"_s, u"Reprint"_s);
    btnNew = button(this, u"btnNew"_s, u"New"_s);
    btnAccept = button(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = button(this, u"btnClose"_s, u"Close"_s);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    for (QPushButton* b : {btnReprint, btnNew, btnAccept, btnClose})
        foot->addWidget(b);

    // The kinds with the tender and printers beside them above; the items, as wide as their
    // columns, below.
    auto* side = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{frameBottomPanel, frameCashbook, lblInfo, frameReportPrint,
                                                     framePOSPrint})
        side->addWidget(w);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(framePanel);
    top->addLayout(side, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(right, 1);
    main->addLayout(foot);

    connect(radCash, &QRadioButton::clicked, this, [this] { radCash_Click(); });
    connect(radCashCust, &QRadioButton::clicked, this, [this] { radCashCust_Click(); });
    connect(radCashSupp, &QRadioButton::clicked, this, [this] { radCashSupp_Click(); });
    connect(radAccount, &QRadioButton::clicked, this, [this] { radAccount_Click(); });
    connect(radAccSupp, &QRadioButton::clicked, this, [this] { radAccSupp_Click(); });
    connect(btnCashSearchBrowse, &QPushButton::clicked, this, [this] { btnCashSearchBrowse_Click(); });
    connect(btnAccSuppBrowse, &QPushButton::clicked, this, [this] { btnAccSuppBrowse_Click(); });
    connect(btnCreditCardSearch, &QPushButton::clicked, this, [this] { btnCreditCardSearch_Click(); });
    // The activated signal comes only from a choice by the user, so filling the list or setting
    // its index from code does not apply a payment type.
    connect(cboPaymentType, &QComboBox::activated, this, [this] { cboPaymentType_Click(); });
    connect(btnCBETSelect, &QPushButton::clicked, this, [this] { btnCBETSelect_Click(); });
    ConnectItemMoves(*this, &frmPOSPayouts::ShowAmountEditor);
    // Both lists send their events through eventFilter, which handles Enter, Delete and the loss
    // of focus.
    lvSelectItems->installEventFilter(this);
    lvSelectedItems->installEventFilter(this);
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnReprint, &QPushButton::clicked, this, [this] { btnReprint_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    // Asks for a quantity, starting from 1 each time so that the last answer is not offered again.
    // Callers take an empty text as a cancelled entry. Being a callable member, it can be replaced
    // without touching the buttons that use it.
    askQuantity = [this] {
        m_quantityPrompt->setText(u"1"_s);
        showModal(*m_quantityPrompt);
        return m_quantityPrompt->Text();
    };
    // The lists take what height there is; the width shows their columns whole.
    SetFirstSize(*this, 0, 11000);
}

frmPOSPayouts::~frmPOSPayouts() = default;

// Loads the settings, fills the lists and brings the window to a new pay-out. The prompt, the role
// and the tender come first because the later steps read them, and a contract return is entered
// last, on top of the state New leaves.
void frmPOSPayouts::Form_Load()
{
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    const clsUser* user = CurrentUser().get();
    m_quantityPrompt = std::make_unique<frmInput>(this);
    m_quantityPrompt->setPrompt(u"Quantity :"_s);
    m_quantityPrompt->setTitle(Title);
    m_quantityPrompt->setInputType(inputtype::Amount);
    m_quantityPrompt->setText(u"1"_s);
    m_quantityPrompt->setWidth(3000);
    m_quantityPrompt->txtMultiStoreCode->setText(user ? user->MultiStoreCode() : QString());
    // Needed before FillFilterList, which offers filters by role and loads the items for it.
    m_role = TillRoleOf(user);
    CurrentShiftNumber() = user ? user->ShiftNumber() : QString();

    SetUpItemList();
    SetUpSelectedList();
    btnReprint->hide();

    // The cashbook is used only when the Pastel settings ask for it and the Xero interface is off.
    // The same answer goes to the tender panel and decides whether the cashbook frame shows.
    m_cashbook = PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
    m_tender = RefundTenderPanel(CurrentBranchDetails(), m_cashbook);
    FillTenderList(*cboPaymentType, m_tender.PaymentTypeTexts());
    FillTenderList(*cboCCType, RefundTenderPanel::CardTypeTexts());
    FillTenderList(*cboBankType, RefundTenderPanel::BankTypeTexts());
    txtPaymentNumber2->hide();
    frameCashbook->setVisible(m_cashbook);
    SetPayoutKindCaptions();
    FillSearchByList();
    FillFilterList();
    LoadPOSPrinterChoices();
    LoadReportPrinterChoices();
    // Gives the window its starting state through the same path as the button. It has to come
    // before the contract mode below, since it chooses the cash kind and would undo that mode.
    btnNew_Click();

    // The contract's in-house group is its own mode: not a kind chosen by hand.
    radInHouseGroup->setVisible(POSReturnFromContract);
    if (POSReturnFromContract) {
        // Fixes the kind and counterparty from the fields the contract window set. The kind
        // options, filter, group search and New are then switched off, so the user cannot leave
        // the mode.
        m_kinds.EnterContractReturn(QString::number(GroupNumber), CustomerCode, GetCustomerDescription(CustomerCode),
                                    QString::number(BookingNum));
        for (QRadioButton* r : {radCash, radCashCust, radCashSupp, radAccount, radAccSupp, radInHouseGroup})
            r->setEnabled(false);
        showKind();
        cboFilter->setEnabled(false);
        btnGroupSearchBrowse->setEnabled(false);
        btnNew->setEnabled(false);
    }
    dpPaymentDate->setEnabled(!(POSParameter() && POSParameter()->LockPOSCNDate()));
}

// Decides whether the window may stay open. A missing user or another branch closes it without a
// message; otherwise each activation message is shown in turn, and a single one is enough to close
// it. True means the window stays.
bool frmPOSPayouts::Form_Activate()
{
    const clsUser* user = CurrentUser().get();
    if (!user || !IsUserBranch(user->BranchID(), false)) {
        closeWindow();
        return false;
    }
    const QStringList messages = PayoutActivationMessages(
        CurrentShiftNumber(), user->UserName(), Parameters() ? Parameters()->NextSuppInvNum() : QString());
    for (const QString& m : messages) {
        // The no-shift text is recognised by comparing it with the same function's result, so that
        // it gets the ordinary warning box; other messages go to the till's own box.
        if (m == NoShiftOpenedMessage(user->UserName()))
            ui::prompts().msgBox(m, ui::vbExclamation, Title);
        else
            POSMessageBox(m, 0, 0);
    }
    if (messages.isEmpty())
        return true;
    closeWindow();
    return false;
}

// Drops the pay-out lines and the prompt. Afterwards the quantity cannot be asked for until
// Form_Load has run again.
void frmPOSPayouts::Form_Unload()
{
    m_items.NewPayout();
    m_quantityPrompt.reset();
}

void frmPOSPayouts::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Deferred to the event loop because Form_Activate may open a message or close the window,
    // which should not happen inside the show event. With this window as context, the call is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPOSPayouts::closeWindow()
{
    hide();
    done(QDialog::Rejected);
}

// Columns of width 0 stay in the list so that each cell keeps its position; showItems fills them
// by number. Property management hides the barcode this way instead of leaving it out.
void frmPOSPayouts::SetUpItemList()
{
    lvSelectItems->setMultiSelect(true);
    lvSelectItems->setGridLines(true);
    lvSelectItems->AddColumnHeader(u"Code"_s, 900);
    lvSelectItems->AddColumnHeader(u"Description"_s, 4000);
    lvSelectItems->AddColumnHeader(u"Rate Incl"_s, 1400, ListView::ColumnRight);
    lvSelectItems->AddColumnHeader(u"Barcode"_s, BusinessType() == business::PropertyManagement ? 0 : 1400);
    // These captions come from the same five parameters that FillSearchByList offers to search by,
    // so the columns and the search entries carry matching names.
    for (std::int16_t i = 0; i < 5; ++i)
        lvSelectItems->AddColumnHeader(Parameters() ? Parameters()->RatesUDFDesc(i) : QString(), 2000);
    lvSelectItems->AddColumnHeader(u"TaxCode"_s, 0);
    lvSelectItems->AddColumnHeader(u"Service Charge"_s, 0);
    // Sorted on its sort column by the item model, which the search goes through in that order.
    lvSelectItems->setSorted(false);
}

// The column order is tied to showLines: the quantity is the row's own text and the seven others
// follow as sub-items 1 to 7. Price Incl is therefore column 4 but sub-item 3, which the amount
// editor relies on.
void frmPOSPayouts::SetUpSelectedList()
{
    lvSelectedItems->setMultiSelect(true);
    lvSelectedItems->setGridLines(true);
    lvSelectedItems->AddColumnHeader(u"Qty"_s, 1000);
    lvSelectedItems->AddColumnHeader(u"Code"_s, 1000);
    lvSelectedItems->AddColumnHeader(u"Description"_s, 3000);
    lvSelectedItems->AddColumnHeader(u"Price Incl"_s, 1200, ListView::ColumnRight);
    for (const QString& hidden : {u"TaxCode"_s, u"ServiceCharge"_s, u"ServiceChargeItem"_s, u"Multi-Store"_s})
        lvSelectedItems->AddColumnHeader(hidden, 0);
}

void frmPOSPayouts::SetPayoutKindCaptions() { radAccSupp->setText(u"Supplier (Account)"_s); }

void frmPOSPayouts::FillSearchByList()
{
    QStringList captions;
    for (std::int16_t i = 0; i < 5; ++i)
        captions << (Parameters() ? Parameters()->RatesUDFDesc(i) : QString());
    cboSearchBy->clear();
    cboSearchBy->addItems(PayoutItems::SearchByEntries(captions, BusinessType() == business::PropertyManagement));
    cboSearchBy->setCurrentIndex(0);
}

void frmPOSPayouts::FillFilterList()
{
    cboFilter->clear();
    cboFilter->addItems(PayoutItems::FilterEntries(m_role));
    cboFilter->setCurrentIndex(PayoutKinds::PayoutItemsFilter);
    // Called by hand so that the first item list is loaded whether or not setting the index
    // triggered anything.
    cboFilter_Click();
}

void frmPOSPayouts::LoadReportPrinterChoices()
{
    fillPrinters(*cboReportPrinter, ReportPrinterChoices(WorkstationPrinters()));
}

void frmPOSPayouts::LoadPOSPrinterChoices() { fillPrinters(*cboPOSPrinter, POSPrinterChoices(WorkstationPrinters())); }

void frmPOSPayouts::ResetPayoutAmount() { txtPayoutAmount->setText(u"0.00"_s); }

// ---- kinds and counterparties

void frmPOSPayouts::showKind()
{
    // Redraws everything that depends on the kind from m_kinds, so a handler only has to change
    // m_kinds and call this. It ends with the tender and the Accept button, which depend on the
    // same choice.
    const PayoutChoice choice = m_kinds.Choice();
    setChecked(radCash, choice == PayoutChoice::Cash);
    setChecked(radAccount, choice == PayoutChoice::Account);
    setChecked(radAccSupp, choice == PayoutChoice::SupplierAccount);
    setChecked(radInHouseGroup, choice == PayoutChoice::InHouseGroup);
    // The cash options follow CashOption on their own, independently of the main choice, so the
    // last cash option can still be marked while another kind is shown.
    setChecked(radCashCust, m_kinds.CashOption() == PayoutKind::CashSalesAccount);
    setChecked(radCashSupp, m_kinds.CashOption() == PayoutKind::SupplierCash);
    // The contract's in-house group keeps the cash frame New left.
    frameCash->setVisible(choice == PayoutChoice::Cash || choice == PayoutChoice::InHouseGroup);
    frameCreditCard->setVisible(choice == PayoutChoice::Account);
    frameAccSupp->setVisible(choice == PayoutChoice::SupplierAccount);
    for (QRadioButton* r : {radCash, radAccount, radAccSupp, radInHouseGroup, radCashCust, radCashSupp})
        highlight(r);
    lblInfo->setVisible(m_kinds.InfoShown());

    const bool cashSearch = m_kinds.CashSearchShown();
    // The frame goes with its boxes: empty it would only be a border.
    for (QWidget* w : std::initializer_list<QWidget*>{frameCashSearch, btnCashSearchBrowse, lblCashSearchCode,
                                                     lblCashSearchDesc, txtCashSearchCode, txtCashSearchDesc})
        w->setVisible(cashSearch);
    lblCashSearchCode->setText(m_kinds.CashCodeCaption());
    lblCashSearchDesc->setText(m_kinds.CashDescCaption());

    // The entries are the stored values and the boxes only show them; a counterparty has to be
    // changed in m_kinds.Entries, or the next redraw overwrites it.
    const PayoutEntries& e = m_kinds.Entries;
    txtCashSearchCode->setText(e.CashSearchCode);
    txtCashSearchDesc->setText(e.CashSearchDesc);
    txtCCSearchCode->setText(e.CCSearchCode);
    txtCCDescription->setText(e.CCDescription);
    txtAccSuppCode->setText(e.AccSuppCode);
    txtAccSuppDesc->setText(e.AccSuppDesc);
    txtGroupNumber->setText(e.GroupNumber);
    txtGroupCustomerCode->setText(e.GroupCustomerCode);
    txtCustomerDesc->setText(e.CustomerDesc);
    txtInHouseResNum->setText(e.InHouseResNum);
    txtSearchFor->setText(e.SearchFor);
    // The filter is touched only when the kind asks for a different one, because cboFilter_Click
    // loads the item list again.
    if (cboFilter->currentIndex() != m_kinds.FilterEntry()) {
        cboFilter->setCurrentIndex(m_kinds.FilterEntry());
        cboFilter_Click();
    }
    showTender();
    setAccept();
}

void frmPOSPayouts::showTender()
{
    // The window is passed twice, once for the tender panel's controls and once for the cashbook
    // frame's.
    ShowRefundTender(m_tender, *this, *this);
    dpPaymentDate->setDate(m_tender.PaymentDate.date());
}

// The kind makes the decision, given whether there is at least one line; it is asked again after
// every change of kind or lines.
void frmPOSPayouts::setAccept() { btnAccept->setEnabled(m_kinds.CanAcceptPayout(m_items.LineCount() > 0)); }

void frmPOSPayouts::radCash_Click()
{
    m_kinds.ChooseCash();
    showKind();
}

void frmPOSPayouts::radCashCust_Click()
{
    const QString account = PastelParameters() ? PastelParameters()->CashSalesAcc() : QString();
    // A false answer means the configured account cannot be used. The redraw still follows, so the
    // options show what m_kinds really holds and not the button just pressed.
    if (!m_kinds.ChooseCashSalesAccount(account, GetCustomerDescription(account)))
        ui::prompts().msgBox(u"Cash Sales account not correctly setup!"_s, ui::vbOKOnly, Title);
    showKind();
}

void frmPOSPayouts::radCashSupp_Click()
{
    m_kinds.ChooseSupplierCash();
    showKind();
}

void frmPOSPayouts::radAccount_Click()
{
    m_kinds.ChooseAccount();
    showKind();
}

void frmPOSPayouts::radAccSupp_Click()
{
    m_kinds.ChooseSupplierAccount();
    showKind();
}

void frmPOSPayouts::btnCashSearchBrowse_Click()
{
    // The cash-sales account is fixed: only a cash supplier is searched for.
    if (m_kinds.CashOption() != PayoutKind::SupplierCash)
        return;
    btnAccSuppBrowse_Click();
}

void frmPOSPayouts::btnAccSuppBrowse_Click()
{
    // The supplier list is one shared window: its number is cleared first so that an earlier pick
    // is not taken for a new one, and it is hidden at the end, not destroyed.
    frmSuppliersKestra& suppliers = GetSupplierForm();
    suppliers.Search = true;
    suppliers.Number.clear();
    ShowSupplierList(suppliers);
    // Only an accepted pick leads to a redraw; otherwise the previous supplier stays.
    if (m_kinds.SupplierPicked(suppliers.Number, suppliers.Description))
        showKind();
    suppliers.hide();
}

void frmPOSPayouts::btnCreditCardSearch_Click()
{
    // The browser is opened through a function the main window supplies; when none is set, the
    // button does nothing.
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.EnableIsInactive = false;
    browser.FromPOS = true;
    browser.Number.clear();
    show(browser);
    if (browser.Number.isEmpty())
        return;
    // An inactive customer is refused with a message, and the counterparty chosen before stays.
    if (!m_kinds.CustomerPicked(browser.Number, browser.Description, browser.IsInactive)) {
        ui::prompts().msgBox(PayoutKinds::InactiveCustomerMessage(), ui::vbInformation, Title);
        return;
    }
    showKind();
}

void frmPOSPayouts::cboPaymentType_Click()
{
    // The rules for each payment type live in m_tender; the controls are then redrawn from it.
    m_tender.ApplyPaymentType(cboPaymentType->currentIndex());
    showTender();
}

void frmPOSPayouts::btnCBETSelect_Click() { PickRefundCashbookEntry(this, m_tender, *this); }

// ---- items

void frmPOSPayouts::cboFilter_Click()
{
    const bool payoutItems = cboFilter->currentIndex() != PayoutKinds::ProfileFilter;
    // A failed load is dealt with by ReportedLoad, and the list is then redrawn from whatever
    // m_items holds.
    ReportedLoad([this, payoutItems] { m_items.LoadItemList(payoutItems, m_role); });
    showItems();
    // Only a supervisor takes what the till sells from another store.
    const bool store = !payoutItems && holds(CurrentUser().get(), SupervisorCashupRight);
    // The quantity prompt is gone after Form_Unload, so it is checked before its store controls
    // are shown or hidden.
    if (m_quantityPrompt) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_quantityPrompt->btnMultiStore,
                                                         m_quantityPrompt->txtMultiStoreCode,
                                                         m_quantityPrompt->lblInput2})
            w->setVisible(store);
    }
}

void frmPOSPayouts::showItems()
{
    lvSelectItems->ClearListItems();
    for (const PayoutItemRow& item : m_items.Items()) {
        ListItem* row = lvSelectItems->AddListItem(item.text(PayoutItemRow::Code));
        // Item columns count from one and the first is the row's own text, so every other column
        // goes to the sub-item one lower: the barcode, fourth in the list, becomes sub-item 3.
        for (int c = PayoutItemRow::Description; c <= PayoutItemRow::ColumnCount; ++c)
            row->setSubItems(c - 1, item.text(c));
    }
}

void frmPOSPayouts::cboSearchBy_Click()
{
    // The rows are drawn again because the sort changes their order, and the positions that
    // SearchItems returns must match the rows on screen.
    m_items.SetSortColumn(
        PayoutItems::SearchColumn(cboSearchBy->currentIndex(), BusinessType() == business::PropertyManagement));
    showItems();
}

void frmPOSPayouts::txtSearchFor_Change()
{
    if (cboSearchBy->currentIndex() < 0) {
        ui::prompts().msgBox(u"Search by must first be selected."_s, ui::vbOKOnly, QString());
        return;
    }
    const int best = m_items.SearchItems(
        txtSearchFor->text(),
        PayoutItems::SearchColumn(cboSearchBy->currentIndex(), BusinessType() == business::PropertyManagement));
    // Nothing close enough was found, so the present selection stays.
    if (best < 0)
        return;
    // SearchItems counts from 0 and the list from 1: a match at position 0 selects row 1.
    SelectOnly(*lvSelectItems, best + 1);
}

// Works on the row that the search has already selected. All three conditions must hold: the
// search is by price, a row is selected, and its barcode equals the whole text typed. Otherwise
// Enter does nothing here.
void frmPOSPayouts::txtSearchFor_Enter()
{
    // A scanned barcode moves its charge in at once while the list is searched by price.
    ListItem* row = lvSelectItems->SelectedItem();
    if (PayoutItems::SearchColumn(cboSearchBy->currentIndex(), BusinessType() == business::PropertyManagement) !=
            PayoutItemRow::RateIncl ||
        !row || row->SubItems(PayoutItemRow::Barcode - 1) != txtSearchFor->text())
        return;
    btnSelect_Click();
    // Emptied so that the next scan does not add to the last one.
    txtSearchFor->setText(QString());
}

// Moves the selected items into the pay-out. With quick scan on, the quantity is 1 and no question
// is asked; otherwise an empty answer cancels. The store code is read from the prompt in both
// cases, so it is the user's own store unless it was changed there.
void frmPOSPayouts::btnSelect_Click()
{
    const std::vector<int> rows = SelectedPositions(*lvSelectItems);
    if (rows.empty())
        return;
    Currency qty = Currency::fromInt(1);
    if (!(POSParameter() && POSParameter()->QuickScan())) {
        const QString answer = askQuantity();
        if (answer.isEmpty())
            return;
        // Text that cannot be read as an amount becomes a quantity of zero, not the default of 1.
        qty = Currency::parse(answer).value_or(Currency());
    }
    m_items.AddSelectedItems(rows, qty, m_quantityPrompt->txtMultiStoreCode->text());
    showLines();
    setAccept();
}

// The counterpart of btnSelect_Click: quick scan removes a count of 1, otherwise the typed
// quantity is turned into a whole count by RemovalCount. An empty answer removes nothing.
void frmPOSPayouts::btnDeSelect_Click()
{
    const std::vector<int> lines = SelectedPositions(*lvSelectedItems);
    if (lines.empty())
        return;
    std::int32_t count = 1;
    if (!(POSParameter() && POSParameter()->QuickScan())) {
        const QString answer = askQuantity();
        if (answer.isEmpty())
            return;
        count = PayoutItems::RemovalCount(Currency::parse(answer).value_or(Currency()));
    }
    m_items.RemoveSelectedLines(lines, count);
    showLines();
    setAccept();
}

// Rebuilds the list and the total from m_items, so any price cell is shown as m_items holds it.
// The order of the cells has to match the headers in SetUpSelectedList.
void frmPOSPayouts::showLines()
{
    lvSelectedItems->ClearListItems();
    for (const PayoutLineRow& line : m_items.Shown()) {
        ListItem* row = lvSelectedItems->AddListItem(line.Qty);
        const QString cells[] = {line.Code,          line.Description,       line.PriceIncl, line.TaxCode,
                                 line.ServiceCharge, line.ServiceChargeItem, line.MultiStore};
        for (int c = 0; c < 7; ++c)
            row->setSubItems(c + 1, cells[c]);
    }
    txtPayoutAmount->setText(m_items.PayoutAmountText());
}

// Opens the amount editor over a line's price. Rows count from 1; a row outside the list only puts
// the editor away, so a click beside the lines closes it.
void frmPOSPayouts::ShowAmountEditor(int row)
{
    txtInclAmount->hide();
    if (row < 1 || row > lvSelectedItems->ListItemCount())
        return;
    // Column 4 here and sub-item 3 below are the same price cell, since the sub-items start after
    // the first column.
    const QRect cell = lvSelectedItems->CellRect(row, 4);
    txtInclAmount->setGeometry(cell);
    txtInclAmount->setText(lvSelectedItems->ListItems(row)->SubItems(3));
    // Remembered for the Enter and Validate handlers, which get no row of their own.
    m_editedRow = row;
    txtInclAmount->raise();
    txtInclAmount->show();
    txtInclAmount->setFocus();
}

void frmPOSPayouts::txtInclAmount_Enter()
{
    btnSelect->setEnabled(false);
    btnDeSelect->setEnabled(false);
    // The row is checked again because lines may have been removed since the editor opened. An
    // invalid amount leaves the editor open with its text.
    if (m_editedRow < 1 || m_editedRow > m_items.LineCount() || !ValidateAmountBox(*txtInclAmount))
        return;
    // Enter changes the line itself, which counts from 0, and showLines then brings the new total;
    // leaving the box without Enter changes only the cell.
    m_items.ApplyOverTypedAmount(m_editedRow - 1, txtInclAmount->text());
    // Once hidden, the editor passes txtInclAmount_Validate straight away, so the cell is not
    // written a second time.
    txtInclAmount->hide();
    showLines();
    lvSelectedItems->setFocus();
}

bool frmPOSPayouts::txtInclAmount_Validate()
{
    if (txtInclAmount->isHidden())
        return true;
    if (!ValidateAmountBox(*txtInclAmount))
        return false;
    // Left without Enter: the cell shows the amount, the line keeps its own.
    if (m_editedRow >= 1 && m_editedRow <= m_items.LineCount()) {
        // Changes the cell's text only, in both the stored row and the list. The pay-out amount
        // stays as it was, and accept hands both that amount and the total of the cells to
        // CheckPayoutAccept.
        m_items.SetPriceCell(m_editedRow - 1, txtInclAmount->text());
        lvSelectedItems->ListItems(m_editedRow)->setSubItems(3, txtInclAmount->text());
    }
    return true;
}

bool frmPOSPayouts::eventFilter(QObject* watched, QEvent* event)
{
    // The test is deferred until Qt has settled the new focus; at this moment the focus may not
    // yet have reached the amount editor, and the editor would be hidden just as it opens.
    if (watched == lvSelectedItems && event->type() == QEvent::FocusOut) {
        // Leaving the lines for anything but the amount editor puts the editor away.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::focusWidget() != txtInclAmount)
                txtInclAmount->hide();
        });
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == lvSelectItems && enter) {
            if (btnSelect->isEnabled())
                btnSelect_Click();
            // The key is consumed even when the button is off, since an Enter passed on could
            // press the dialog's default button.
            return true;
        }
        if (watched == lvSelectedItems && enter) {
            if (ListItem* row = lvSelectedItems->SelectedItem())
                ShowAmountEditor(row->Index());
            return true;
        }
        if (watched == lvSelectedItems && key == Qt::Key_Delete) {
            if (btnDeSelect->isEnabled())
                btnDeSelect_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- New, Accept, Reprint, Close

void frmPOSPayouts::btnNew_Click()
{
    m_items.NewPayout();
    ResetPayoutAmount();
    m_kinds.ChooseCash();
    // The cash purchases account is the supplier until another is searched for.
    const QString purchases = PastelParameters() ? PastelParameters()->CashPurchaseAcc() : QString();
    // Set after ChooseCash and before showKind, which copies the entries to the boxes. Without
    // Pastel settings both entries are empty, and no description is looked up.
    m_kinds.Entries.CashSearchCode = purchases;
    m_kinds.Entries.CashSearchDesc = purchases.isEmpty() ? QString() : GetSupplierDescription(purchases);
    framePanel->setEnabled(true);
    btnSelect->setEnabled(true);
    btnDeSelect->setEnabled(true);
    showKind();
    showLines();
    // Comes after showKind, which ends by setting the button from the kind and lines; a new
    // pay-out starts with Accept off in any case.
    btnAccept->setEnabled(false);
    cboSearchBy->setCurrentIndex(0);
    cboSearchBy_Click();
    // Read from the user again because accept may have put another shift number there for the last
    // pay-out.
    CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
}

void frmPOSPayouts::btnAccept_Click()
{
    // A return to the contract's in-house group has no document to save yet: say so rather than
    // let the press look taken.
    if (m_kinds.Choice() == PayoutChoice::InHouseGroup) {
        ui::prompts().msgBox(QString::fromUtf16(ContractReturnNotSaved), ui::vbInformation, Title);
        return;
    }
    try {
        accept();
    } catch (const std::exception& e) {
        // Nothing was written: the pay-out stays as it is for another try.
        ReportTillError(e);
        btnAccept->setEnabled(true);
    }
}

// Checks, saves and prints the pay-out. It takes the place of QDialog's accept without calling it,
// so a saved pay-out does not close the window by itself. Errors up to and including the save go
// out to btnAccept_Click, which reports them and switches the button on again.
void frmPOSPayouts::accept()
{
    // The date check is passed as a callable, so the financial year is looked up only if
    // CheckPayoutAccept asks for it. An empty message means there is no refusal.
    const PayoutRefusal refusal =
        CheckPayoutAccept(m_items.TotalOfPriceInclCells(), txtPayoutAmount->text(),
                          [this] { return DateInFinancialYear(DateTime::fromDate(dpPaymentDate->date())); });
    if (!refusal.Message.isEmpty()) {
        ui::prompts().msgBox(refusal.Message, ui::vbExclamation, refusal.Title);
        return;
    }
    // Off before the save so that a second press cannot store the pay-out twice; a refusal above
    // returns earlier and leaves it on.
    btnAccept->setEnabled(false);
    // The payment number, card, bank and date are edited in the controls only, so they are copied
    // into m_tender here, just before it is saved.
    m_tender.PaymentNumber = txtPaymentNumber1->text();
    m_tender.CardTypeText = cboCCType->currentText();
    m_tender.BankTypeText = cboBankType->currentText();
    m_tender.PaymentDate = DateTime::fromDate(dpPaymentDate->date());
    const PayoutCounterparty party = m_kinds.Counterparty();
    // This payment position takes its shift from AccountPayoutShift. A message is shown but does
    // not stop the save, and the shift returned replaces the current one until New reads the
    // user's again.
    if (m_tender.PaymentTypeIndex() == 4) {
        const PayoutShift shift = AccountPayoutShift(party.CustCode, CurrentShiftNumber());
        if (!shift.Message.isEmpty())
            ui::prompts().msgBox(shift.Message, ui::vbInformation, Title);
        CurrentShiftNumber() = shift.ShiftNumber;
    }
    // Kept after the save because Reprint and the credit note need the number, the id and the
    // customer code.
    m_saved = SavePayout(m_items, m_tender, party, CurrentShiftNumber(), XeroInterface());
    // The pay-out is saved: a failed print is shown and Reprint tries again.
    try {
        // Its errors are caught here and not passed on: the handler in btnAccept_Click would
        // switch Accept on again, and the stored pay-out could be saved a second time.
        PrintPayout(m_saved.Number);
    } catch (const std::exception& e) {
        ReportTillError(e);
    }
    // The kind and the lines are locked because a reprint reads them again; they must stay as they
    // were saved until New opens them.
    framePanel->setEnabled(false);
    btnSelect->setEnabled(false);
    btnDeSelect->setEnabled(false);
    btnReprint->show();
    if (POSReturnFromContract)
        hide();
}

// Prints the saved number again, using the kind, tender and printer now on screen. A failure is
// only reported, so the button can be pressed again.
void frmPOSPayouts::btnReprint_Click()
{
    try {
        PrintPayout(m_saved.Number);
    } catch (const std::exception& e) {
        ReportTillError(e);
    }
}

void frmPOSPayouts::btnClose_Click() { closeWindow(); }

void frmPOSPayouts::PrintPayout(const QString& number)
{
    const bool slipPrinter = POSParameter() && POSParameter()->POSToSlipPrinter();
    // The slip printer setting, the kind and the cash option together decide between the full
    // credit note on the report printer and the slip on the till printer.
    if (PrintsPayoutCreditNote(slipPrinter, m_kinds.Choice(), m_kinds.CashOption()))
        PrintPayoutCreditNote(number);
    else
        PrintPayoutSlip(number);
}

void frmPOSPayouts::PrintPayoutCreditNote(const QString& number)
{
    const auto& print = POSConsolidatedCreditNotePrinter();
    // The credit note printer is a function supplied from outside; when it is not set, the user is
    // told that nothing was printed, and the saved pay-out is not affected.
    if (!print) {
        ui::prompts().msgBox(QString::fromUtf16(CreditNoteNotPrintedMessage), ui::vbExclamation, Title);
        return;
    }
    print(PayoutCreditNoteParameters(number, m_saved.Id, CurrentShiftNumber(), m_saved.CustCode),
          cboReportPrinter->currentText());
}

// Gathers the slip's texts from the controls and m_kinds, with the lines taken from m_items. The
// number comes from the caller, so a first print and a reprint take the same path.
void frmPOSPayouts::PrintPayoutSlip(const QString& number)
{
    PayoutSlipTexts t;
    t.Title = PayoutSlipTitle(m_kinds.Choice(), m_kinds.CashOption());
    t.Position = cboPaymentType->currentIndex();
    t.PaymentTypeText = cboPaymentType->currentText();
    t.CashbookDescription = lblCBDescription->text();
    t.CardType = cboCCType->currentText();
    t.BankType = cboBankType->currentText();
    t.PaymentNumber = txtPaymentNumber1->text();
    t.Entries = m_kinds.Entries;
    t.PayoutAmount = txtPayoutAmount->text();
    t.ShiftNumber = CurrentShiftNumber();
    t.DocumentNumber = number;
    // The namespace is written out because the member of the same name hides the free function;
    // without it the call would be looked up as the member and would not compile with these
    // arguments.
    qb::PrintPayoutSlip(t, m_items.Lines(), cboPOSPrinter->currentText());
}

} // namespace qb
