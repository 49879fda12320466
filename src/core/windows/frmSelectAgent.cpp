#include "core/windows/frmSelectAgent.h"

#include "controls/WindowSize.h"
#include "controls/ListView.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "controls/TextBox.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::function<void(frmSelectAgent&)>& hook()
{
    static std::function<void(frmSelectAgent&)> h;
    return h;
}

const globals::ResetRegistrar resetHook([] { hook() = nullptr; });

constexpr int kTwipsPerPixel = 15;
constexpr std::int32_t kGreyText = static_cast<std::int32_t>(0x80000011u);
constexpr int kDesignWidth = 6390;
constexpr int kDesignHeight = 6570;

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QRect rectOf(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

Error invalidPropertyValue() { return Error(380, u"Invalid property value"_s, u"frmSelectAgent"_s); }

// The kinds the dispatch knows, in its order. Kinds marked noXero load nothing under Xero.
// Only the charge lists, the item categories and the stores have loaders here; every other kind
// is dispatched to nothing and shows an empty list.
struct KindRow {
    const char16_t* kind;
    bool noXero;
};

constexpr KindRow kKinds[] = {
    {u"Item", false}, {u"Rate", false}, {u"RateIncItem", false}, {u"RateNoTax", false}, {u"RateTax", false},
    {u"Users", false}, {u"PastelInventory", false}, {u"CostCode", true}, {u"Supplier", false},
    {u"Category", false}, {u"SeasonCategory", false}, {u"Agent", false}, {u"Available Item", false},
    {u"Pricelist", false}, {u"Accounts", false}, {u"EntryTypes", true}, {u"JournalEntryTypes", true},
    {u"CBEntryTypes", true}, {u"PaymentCashbookEntryTypes", true}, {u"ReceiptCashbookEntryTypes", true},
    {u"CJournalEntryTypes", true}, {u"Balance Sheet Accounts", false}, {u"Income Statement Accounts", false},
    {u"BOM", true}, {u"Contract", false}, {u"GroupInHouse", false}, {u"GroupBookings", false},
    {u"GroupBookingsResDepart", false}, {u"MenuItems", false}, {u"POS Accounts", false},
    {u"Departure Accounts", false}, {u"List Reservations", false}, {u"List Item Category", false},
    {u"List Item Category SubHire", false}, {u"List Item Sub Category", false},
    {u"Departure Group Accounts", false}, {u"Deposits", false}, {u"GroupDeposits", false},
    {u"ContractDeposits", false}, {u"CustomerCategories", true}, {u"KitItems", false}, {u"PaymentTerms", false},
    {u"Shifts", false}, {u"LinkedCustomers", false}, {u"LinkedSuppliers", false}, {u"PosMenuCategories", false},
    {u"PosExtraCategories", false}, {u"Areas", false}, {u"WaitingList", false}, {u"Properties", false},
    {u"UnpaidBookings", false}, {u"UnpaidContracts", false}, {u"UnpaidSubhires", false},
    {u"PastelInventoryBusiness", true}, {u"PastelCostCodesBusiness", true}, {u"ArrearsContracts", false},
    {u"MultiStore", true}, {u"DiscountAcc", false}, {u"Contracts", false}, {u"SalesMan", true},
    {u"Specials", false}, {u"ListItems", false}, {u"ListItemsSerial", false}, {u"ListBranches", false},
    {u"ServiceAgent", false}, {u"POSInvoice", false}, {u"POSInvoiceNotWO", false}, {u"POSWOInvoice", false},
    {u"POSCreditNotes", false}, {u"POSNotLinkedInvoices", false}, {u"ListReceipts", false},
    {u"ListGroupReceipts", false}, {u"EvoTranTypes", true}, {u"EvoGLAccounts", true},
    {u"ListSupplierPrices", false}, {u"Customers", false}, {u"RecoveryContract", false},
    {u"XeroGLAccounts", false}, {u"XeroGLInventoryAccounts", false},
};

const KindRow* findKind(const QString& kind)
{
    for (const KindRow& row : kKinds) {
        if (kind == QStringView(row.kind))
            return &row;
    }
    return nullptr;
}

} // namespace

SelectAgentKind& SelectAgentKind::operator=(const QString& kind)
{
    m_owner.setItemType(kind);
    return *this;
}

frmSelectAgent::frmSelectAgent(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectAgent"_s);
    setModal(true);
    setWindowTitle(u"Select Agent"_s);
    resize(px(kDesignWidth), px(kDesignHeight));

    txtSearch = new TextBox(this);
    txtSearch->setObjectName(u"txtSearch"_s);
    lvAgents = new ListView(this);
    lvAgents->setObjectName(u"lvAgents"_s);
    lvAgents->setGeometry(rectOf(120, 135, 4845, 5595));
    lvAgents->setSorted(true);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setGeometry(rectOf(5070, 120, 1215, 420));
    btnAccept->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(rectOf(5070, 690, 1215, 420));
    btnCancel->setAutoDefault(false);

    FrameRadio = new QGroupBox(u"Search By"_s, this);
    FrameRadio->setObjectName(u"FrameRadio"_s);
    FrameRadio->setGeometry(rectOf(120, 5820, 2895, 660));
    cboSearchBy = new QComboBox(FrameRadio);
    cboSearchBy->setObjectName(u"cboSearchBy"_s);
    cboSearchBy->setGeometry(rectOf(120, 240, 2655, 315));
    // The two sort buttons stay hidden: the drop-down chooses the searched and sorted column.
    radCode = new QRadioButton(u"Code"_s, FrameRadio);
    radCode->setObjectName(u"radCode"_s);
    radCode->setChecked(true);
    radCode->hide();
    radDesc = new QRadioButton(u"Description"_s, FrameRadio);
    radDesc->setObjectName(u"radDesc"_s);
    radDesc->hide();

    frameSearch = new QGroupBox(this);
    frameSearch->setObjectName(u"frameSearch"_s);
    frameSearch->setGeometry(rectOf(3225, 5820, 3075, 660));
    lblSearchFor = new QLabel(u"Search For"_s, frameSearch);
    lblSearchFor->setObjectName(u"lblSearchFor"_s);
    lblSearchFor->setGeometry(rectOf(120, 270, 900, 255));
    txtSearch->setParent(frameSearch);
    txtSearch->setGeometry(rectOf(1080, 240, 1875, 315));
    txtSearch->onKeyPress = [this](std::int16_t& key) {
        if (radCode->isChecked() && key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
    };
    setTabOrder(txtSearch, lvAgents);
    setTabOrder(lvAgents, btnAccept);
    setTabOrder(btnAccept, btnCancel);
    setTabOrder(btnCancel, cboSearchBy);

    connect(btnAccept, &QPushButton::clicked, this, &frmSelectAgent::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelectAgent::btnCancel_Click);
    connect(lvAgents, &QTreeWidget::itemDoubleClicked, this, &frmSelectAgent::lvAgents_DblClick);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmSelectAgent::txtSearch_Change);
    connect(cboSearchBy, &QComboBox::activated, this, &frmSelectAgent::cboSearchBy_Click);
    connect(radCode, &QRadioButton::clicked, this, &frmSelectAgent::radCode_Click);
    connect(radDesc, &QRadioButton::clicked, this, &frmSelectAgent::radDesc_Click);
    txtSearch->setFocus();
    SetFirstSize(*this);
}

frmSelectAgent::~frmSelectAgent()
{
    // The two unpaid lists remember their search column when the window is unloaded.
    if (!searchIndexKey().isEmpty()) {
        try {
            WriteSearchIndex(cboSearchBy->currentIndex());
        } catch (...) {
            // An unwritable settings file costs only the remembered column.
        }
    }
}

ListItem* frmSelectAgent::SelectedItem() const { return lvAgents->SelectedItem(); }

void frmSelectAgent::Form_Load() {}

void frmSelectAgent::ShowModal()
{
    if (hook())
        hook()(*this);
    else
        exec();
}

void frmSelectAgent::setItemType(const QString& kind)
{
    ItemType.m_value = kind;
    lvAgents->ClearListItems();
    while (lvAgents->ColumnHeaderCount() > 0)
        lvAgents->RemoveColumnHeader(lvAgents->ColumnHeaderCount());

    if (const KindRow* row = findKind(kind); row && !(row->noXero && XeroInterface())) {
        if (kind == u"Rate"_s)
            LoadRateList(u"Blocked = False AND Item = False"_s);
        else if (kind == u"RateNoTax"_s)
            LoadRateList(u"Blocked = False AND AllowTax = False AND Item = False"_s);
        else if (kind == u"RateTax"_s)
            LoadRateList(u"Blocked = False AND AllowTax = True AND Item = False"_s);
        else if (kind == u"List Item Category"_s)
            LoadItemCategories();
        else if (kind == u"MultiStore"_s)
            LoadMultiStores();
        // Kinds without a loader here give a list with no columns and no rows.
    }

    FillSearchByList();
    if (m_numberColumn != 0) {
        selectSearchBy(m_numberColumn);
        lvAgents->setSortOrder(ListView::SortDescending);
    }
    if (!searchIndexKey().isEmpty()) {
        const int remembered = ReadSearchIndex();
        if (remembered >= 0 && remembered < cboSearchBy->count())
            selectSearchBy(remembered);
    }
}

void frmSelectAgent::FillSearchByList()
{
    const QSignalBlocker block(cboSearchBy);
    cboSearchBy->clear();
    for (int column = 1; column <= lvAgents->ColumnHeaderCount(); ++column)
        cboSearchBy->addItem(lvAgents->ColumnHeaderText(column));
    // A kind that knows no columns: selecting entry 0 of an empty list is the invalid value,
    // except for the kinds that exist and simply have no loader here.
    if (cboSearchBy->count() == 0) {
        if (const KindRow* row = findKind(ItemType.value()); !row || (row->noXero && XeroInterface()))
            throw invalidPropertyValue();
        return;
    }
    selectSearchBy(0);
}

void frmSelectAgent::selectSearchBy(int index)
{
    {
        const QSignalBlocker block(cboSearchBy);
        cboSearchBy->setCurrentIndex(index);
    }
    cboSearchBy_Click();
}

void frmSelectAgent::cboSearchBy_Click()
{
    lvAgents->setSortKey(std::max(0, cboSearchBy->currentIndex()));
    txtSearch_Change();
}

void frmSelectAgent::radCode_Click()
{
    radCode->setChecked(true);
    lvAgents->setSortKey(0);
    txtSearch_Change();
}

void frmSelectAgent::radDesc_Click()
{
    radDesc->setChecked(true);
    lvAgents->setSortKey(1);
    txtSearch_Change();
}

void frmSelectAgent::txtSearch_Change()
{
    QString text = txtSearch->text().trimmed().toUpper();
    const int column = cboSearchBy->currentIndex();
    if (m_zeroFill && column == m_numberColumn && !text.isEmpty()) {
        bool numeric = false;
        const qlonglong number = text.toLongLong(&numeric);
        // Padded only when it fits a 32-bit number; anything longer is searched as typed.
        if (numeric && number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            text = QString::number(number).rightJustified(8, u'0');
    }
    if (text.isEmpty() || column < 0)
        return;
    ListItem* best = nullptr;
    int bestCount = 0;
    for (int i = 1; i <= lvAgents->ListItemCount(); ++i) {
        ListItem* row = lvAgents->ListItems(i);
        const QString value = (column == 0 ? row->Text() : row->SubItems(column)).toUpper();
        if (value.isEmpty() || value.at(0) != text.at(0))
            continue;
        int agree = 0;
        while (agree < text.size() && agree < value.size() && value.at(agree) == text.at(agree))
            ++agree;
        if (agree > bestCount) {
            bestCount = agree;
            best = row;
        }
    }
    if (best) {
        lvAgents->setSelectedItem(best);
        best->EnsureVisible();
    }
}

void frmSelectAgent::lvAgents_DblClick() { btnAccept_Click(); }

void frmSelectAgent::btnAccept_Click()
{
    if (lvAgents->ListItemCount() == 0)
        return;
    auto refuse = [] {
        ui::prompts().msgBox(u"You must select an agent"_s, ui::vbExclamation, u"Select Agent"_s);
    };
    ListItem* row = lvAgents->SelectedItem();
    if (!row) {
        refuse();
        return;
    }
    Code = row->Text().trimmed();
    Description = row->SubItems(1);
    const QString kind = ItemType.value();
    if (kind == u"PaymentCashbookEntryTypes"_s || kind == u"ReceiptCashbookEntryTypes"_s) {
        ExtraField = row->SubItems(3);
    } else if (kind == u"Rate"_s) {
        PriceItem = row->SubItems(4);
    } else if (kind == u"Category"_s || kind == u"SeasonCategory"_s) {
        if (BusinessType() == 1 || BusinessType() == 2)
            PriceItem = row->SubItems(2);
        if (BusinessType() == 2)
            PricePerson = row->SubItems(3);
    } else if (kind == u"GroupDeposits"_s) {
        Description = row->SubItems(2);
    } else if (kind == u"Shifts"_s) {
        try {
            ShiftStart = Variant(row->SubItems(2)).toDate();
            ShiftEnd = Variant(row->SubItems(3)).toDate();
        } catch (const Error&) {
            refuse();
            return;
        }
    } else if (kind == u"WaitingList"_s) {
        Id = row->SubItems(3);
    } else if (kind == u"Accounts"_s) {
        if (row->foreground(0).color() == vbColourToQColor(kGreyText)) {
            ui::prompts().msgBox(u"Please select an account with no sub accounts."_s, ui::vbInformation,
                                 u"Account contains sub accounts"_s);
            return;
        }
    } else if (kind == u"RecoveryContract"_s) {
        Code = row->SubItems(1);
        Description = row->SubItems(5);
    }
    hide();
    QDialog::accept();
}

void frmSelectAgent::btnCancel_Click() { reject(); }

void frmSelectAgent::reject()
{
    Code.clear();
    Description.clear();
    lvAgents->setSelectedItem(nullptr);
    lvAgents->clearSelection();
    QDialog::reject();
}

void frmSelectAgent::SetWindowWidth(int widthTwips)
{
    resize(px(widthTwips), height());
    m_listWidth = widthTwips - 1650;
    QRect list = lvAgents->geometry();
    list.setWidth(px(m_listWidth));
    lvAgents->setGeometry(list);
    const double left = 120 + m_listWidth + 120;
    btnAccept->move(px(left), btnAccept->y());
    btnCancel->move(px(left), btnCancel->y());
}

void frmSelectAgent::setListHeight(int heightTwips)
{
    QRect list = lvAgents->geometry();
    list.setHeight(px(heightTwips));
    lvAgents->setGeometry(list);
}

void frmSelectAgent::addColumn(const QString& caption, double widthTwips, int alignment)
{
    lvAgents->AddColumnHeader(caption, static_cast<float>(widthTwips), alignment);
}

QString frmSelectAgent::rateCaption() const { return Captions() ? Captions()->RateCaption() : QString(); }

QString frmSelectAgent::searchIndexKey() const
{
    if (ItemType.value() == u"UnpaidBookings"_s)
        return u"AccPayBSearchIndex"_s;
    if (ItemType.value() == u"UnpaidContracts"_s)
        return u"AccPayCSearchIndex"_s;
    return QString();
}

int frmSelectAgent::ReadSearchIndex() const
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    bool numeric = false;
    const int value = ini.ReadValue(u"SelectAgent"_s, searchIndexKey()).trimmed().toInt(&numeric);
    return numeric ? value : 0;
}

void frmSelectAgent::WriteSearchIndex(int position) const
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(u"SelectAgent"_s, searchIndexKey(), QString::number(position));
}

void setSelectAgentHook(std::function<void(frmSelectAgent&)> h) { hook() = std::move(h); }

} // namespace qb
