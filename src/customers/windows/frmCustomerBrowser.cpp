#include "customers/windows/frmCustomerBrowser.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "customers/windows/frmAddCustomer.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const globals::ResetRegistrar reset([] { frmCustomerBrowser::AccountReceiptOpener() = nullptr; });

// A designed width too narrow for this font grows, so that a heading, number or name is read whole.
void fitColumn(ctlFlexGrid& grid, int column, const QString& text)
{
    const int need = (grid.fontMetrics().horizontalAdvance(text) + 14) * 15;
    if (!text.isEmpty() && need > grid.ColWidth(column))
        grid.setColWidth(column, need);
}

// A column at its designed width, or wide enough for its heading.
void setColumn(ctlFlexGrid& grid, int column, const QString& heading, int twips)
{
    grid.setColWidth(column, twips);
    grid.setTextMatrix(0, column, heading);
    fitColumn(grid, column, heading);
}

// The grid as the list loading sees it.
class GridSink : public CustomerListSink {
public:
    explicit GridSink(ctlFlexGrid& grid) : m_grid(grid) {}
    int AppendRow(const QString& cells) override
    {
        m_grid.AddItem(cells);
        const QStringList texts = cells.split(u'\t');
        for (int c = 0; c < std::min<int>(static_cast<int>(texts.size()), 9); ++c)
            fitColumn(m_grid, c, texts[c]);
        return m_grid.Rows() - 1;
    }
    void SelectRow(int row) override { m_grid.setSelectedRow(row); }
    void ColourCell(int row, int column, std::int32_t colour) override
    {
        m_grid.setRow(row);
        m_grid.setCol(column);
        m_grid.setCellForeColor(colour);
    }

private:
    ctlFlexGrid& m_grid;
};

// Rows are appended with the grid hidden and the hourglass shown, whatever happens meanwhile.
class Filling {
public:
    explicit Filling(ctlFlexGrid& grid) : m_grid(grid)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_grid.setUpdatesEnabled(false);
    }
    ~Filling()
    {
        m_grid.setUpdatesEnabled(true);
        QApplication::restoreOverrideCursor();
    }

private:
    ctlFlexGrid& m_grid;
};


} // namespace

std::function<void(const QString&, const QString&)>& frmCustomerBrowser::AccountReceiptOpener()
{
    static std::function<void(const QString&, const QString&)> opener;
    return opener;
}

frmCustomerBrowser::frmCustomerBrowser(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCustomerBrowser"_s);
    setModal(true);
    setWindowTitle(u"Customers"_s);
    auto* root = new QGridLayout(this);

    fgCustomers = new ctlFlexGrid(this);
    fgCustomers->setObjectName(u"fgCustomers"_s);
    fgCustomers->setMinimumSize(760, 330);
    root->addWidget(fgCustomers, 0, 0);

    frameSearch = new QGroupBox(u"Search"_s, this);
    frameSearch->setObjectName(u"frameSearch"_s);
    auto* search = new QGridLayout(frameSearch);
    const std::array<std::pair<QRadioButton**, const char16_t*>, 9> options{{
        {&radNumber, u"radNumber"},
        {&radDescription, u"radDescription"},
        {&radSearchNumber, u"radSearchNumber"},
        {&radTelephone, u"radTelephone"},
        {&radMobile, u"radMobile"},
        {&radExternalRef, u"radExternalRef"},
        {&radPhysical, u"radPhysical"},
        {&radPostal, u"radPostal"},
        {&radEmail, u"radEmail"},
    }};
    for (int i = 0; i < 9; ++i) {
        const CustomerSearchModeInfo& mode = CustomerSearchModes()[static_cast<std::size_t>(i)];
        auto* option = new QRadioButton(QString::fromUtf16(mode.caption), frameSearch);
        option->setObjectName(QString::fromUtf16(options[static_cast<std::size_t>(i)].second));
        // One group per window: the options are cleared together when the filter box is entered.
        option->setAutoExclusive(false);
        *options[static_cast<std::size_t>(i)].first = option;
        m_options[static_cast<std::size_t>(i)] = option;
        search->addWidget(option, i < 5 ? 0 : 1, i < 5 ? i : i - 5);
        connect(option, &QRadioButton::clicked, this, [this, i] { radOption_Click(i); });
    }
    txtFilter = new TextBox(frameSearch);
    txtFilter->setObjectName(u"txtFilter"_s);
    txtFilter->setMinimumWidth(180);
    search->addWidget(txtFilter, 0, 5);
    root->addWidget(frameSearch, 1, 0);

    auto* buttons = new QVBoxLayout;
    const std::array<std::pair<QPushButton**, std::pair<const char16_t*, const char16_t*>>, 5> made{{
        {&btnRefresh, {u"btnRefresh", u"Refresh <F5>"}},
        {&btnAddNew, {u"btnAddNew", u"Add New <F6>"}},
        {&btnEdit, {u"btnEdit", u"Edit"}},
        {&btnSelect, {u"btnSelect", u"Select <F7>"}},
        {&btnClose, {u"btnClose", u"Close"}},
    }};
    for (const auto& [member, names] : made) {
        *member = new QPushButton(QString::fromUtf16(names.second), this);
        (*member)->setObjectName(QString::fromUtf16(names.first));
        (*member)->setAutoDefault(false);
        if (*member == btnSelect)
            buttons->addStretch(1);
        buttons->addWidget(*member);
    }
    root->addLayout(buttons, 0, 1, 2, 1);

    connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefresh_Click(); });
    connect(btnAddNew, &QPushButton::clicked, this, [this] { btnAddNew_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelect_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(fgCustomers, &ctlFlexGrid::ItemClick, this, [this](std::int16_t) { fgCustomers_ItemClick(); });
    connect(fgCustomers, &ctlFlexGrid::DblClick, this, [this] { fgCustomers_DblClick(); });
    connect(fgCustomers, &ctlFlexGrid::VScroll, this, [this] { fgCustomers_VScroll(); });
    txtFilter->onGotFocus = [this] { txtFilter_GotFocus(); };
    txtFilter->onKeyPress = [this](std::int16_t& key) {
        if (CustomerBrowserState::FilterCapitals(State.Option()) && key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
    };

    m_customerWindow = std::make_unique<frmAddCustomer>(this);
    SetupCustomerGrid();
    SetFirstSize(*this);
}

frmCustomerBrowser::~frmCustomerBrowser() = default;

void frmCustomerBrowser::Form_Load()
{
    setWindowIcon(ProgramIcon());
    m_customerWindow->NewContract = State.NewContract;
    SetupCustomerGrid();
    // Where the browser only picks a customer (the till's account payment), Add New and Edit are
    // shown unavailable rather than left to do nothing when pressed.
    btnAddNew->setEnabled(State.EnableEdit);
    btnEdit->setEnabled(false);
    btnSelect->setEnabled(false);
    btnSelect->setVisible(State.Search);
    btnClose->setText(State.Search ? u"Close"_s : u"Cancel"_s);
}

void frmCustomerBrowser::SetupCustomerGrid()
{
    fgCustomers->setRows(1);
    fgCustomers->setCols(CustomerGridColumns);
    fgCustomers->setFixedRows(1);
    fgCustomers->setFixedCols(0);
    fgCustomers->setRowHeightMin(315);
    fgCustomers->setAppearance(0);
    fgCustomers->setBorderStyle(0);
    fgCustomers->setBackColorBkg(vbcolour::ButtonFace);
    const QStringList headings = CustomerBrowserState::Headings(CustomerBrowserState::NoOption);
    const auto widths = CustomerBrowserState::Widths(CustomerBrowserState::NoOption);
    for (int c = 0; c < CustomerGridColumns; ++c) {
        setColumn(*fgCustomers, c, headings[c], widths[static_cast<std::size_t>(c)]);
        fgCustomers->setColAlignment(c, 1);
    }
    // The inactive flag's column holds "True" or "False": wide enough to read them.
    fitColumn(*fgCustomers, CustomerGridColumns - 1, u"False"_s);
}

void frmCustomerBrowser::showOption(int option)
{
    const QStringList headings = CustomerBrowserState::Headings(option);
    const auto widths = CustomerBrowserState::Widths(option);
    for (int c = 0; c < 9; ++c)
        setColumn(*fgCustomers, c, headings[c], widths[static_cast<std::size_t>(c)]);
    for (int i = 0; i < 9; ++i) {
        m_options[static_cast<std::size_t>(i)]->setChecked(i == option);
        m_options[static_cast<std::size_t>(i)]->setEnabled(i == option);
    }
    txtFilter->setMaxLength(CustomerBrowserState::FilterMaxLength(option));
    if (CustomerBrowserState::FilterCapitals(option))
        txtFilter->setText(txtFilter->text().toUpper());
}

void frmCustomerBrowser::radOption_Click(int option)
{
    State.ChooseOption(option);
    showOption(option);
    RefillCustomerList();
}

void frmCustomerBrowser::RefillCustomerList()
{
    btnEdit->setEnabled(false);
    btnSelect->setEnabled(false);
    fgCustomers->setRows(1);
    {
        const Filling filling(*fgCustomers);
        GridSink sink(*fgCustomers);
        State.RefillCustomerList(txtFilter->text(), sink);
    }
    // A new list is read from its top, not from where the last one was scrolled to.
    if (fgCustomers->Rows() > 1)
        fgCustomers->setTopRow(1);
}

void frmCustomerBrowser::fgCustomers_VScroll()
{
    const Filling filling(*fgCustomers);
    GridSink sink(*fgCustomers);
    State.ExtendCustomerList(fgCustomers->TopRow(), fgCustomers->Rows(), sink);
}

void frmCustomerBrowser::fgCustomers_ItemClick()
{
    btnEdit->setEnabled(State.EnableEdit);
    btnSelect->setEnabled(true);
}

void frmCustomerBrowser::ReadSelectedCustomer()
{
    const int row = fgCustomers->SelectedRow();
    if (row < 1 || row >= fgCustomers->Rows())
        return;
    QStringList cells;
    for (int c = 0; c < CustomerGridColumns; ++c)
        cells << fgCustomers->TextMatrix(row, c);
    State.ReadSelectedCustomer(cells);
}

bool frmCustomerBrowser::refusedBySync(CustomerBrowserState::Action action)
{
    const auto& parameters = Parameters();
    const QString message = CustomerBrowserState::CentralSyncRefusal(
        action, SyncMasterOn(), SyncSlaveOn(), parameters && parameters->ForceCustCodeAdjective());
    if (message.isEmpty())
        return false;
    ui::prompts().msgBox(message, ui::vbExclamation | ui::vbOKOnly, u"Quellbay"_s);
    return true;
}

bool frmCustomerBrowser::selectOffered() const { return !btnSelect->isHidden() && btnSelect->isEnabled(); }

void frmCustomerBrowser::openAccountReceipt()
{
    ReadSelectedCustomer();
    if (const auto& open = AccountReceiptOpener())
        open(State.Number, State.Description);
}

void frmCustomerBrowser::btnSelect_Click()
{
    if (refusedBySync(CustomerBrowserState::Action::Select))
        return;
    if (State.NewContract) {
        btnEdit_Click();
        return;
    }
    if (State.Payment) {
        openAccountReceipt();
        return;
    }
    ReadSelectedCustomer();
    hide();
}

void frmCustomerBrowser::fgCustomers_DblClick()
{
    if (fgCustomers->SelectedRow() < 1)
        return;
    if (State.NewContract)
        btnEdit_Click();
    else if (State.FromPOS && selectOffered())
        btnSelect_Click();
    if (State.Payment)
        openAccountReceipt();
}

CustomerFieldValues frmCustomerBrowser::dialogValues() const
{
    const frmAddCustomer& d = *m_customerWindow;
    return {d.CustomerCode(), d.CustomerDescription(), d.CustomerSearchNumber(), d.Telephone(), d.CellPhone(),
            d.ExternalReference(), d.DelivAddress(0), d.Address(0), d.email()};
}

void frmCustomerBrowser::btnAddNew_Click()
{
    if (refusedBySync(CustomerBrowserState::Action::AddNew) || !State.EnableEdit)
        return;
    frmAddCustomer& dialog = *m_customerWindow;
    dialog.NewContract = State.NewContract;
    dialog.setCustomerCode(QString());
    showModal(dialog);
    if (dialog.CustomerCode().isEmpty())
        return;
    if (State.Option() == CustomerBrowserState::NoOption) {
        // With no search chosen nothing would be listed: the new customer is listed by its number.
        txtFilter->setText(dialog.CustomerCode());
        radOption_Click(0);
        return;
    }
    txtFilter->setText(State.FilterAfterAddNew(dialogValues(), txtFilter->text()));
    RefillCustomerList();
}

void frmCustomerBrowser::btnEdit_Click()
{
    if (refusedBySync(CustomerBrowserState::Action::Edit) || !State.EnableEdit)
        return;
    ReadSelectedCustomer();
    frmAddCustomer& dialog = *m_customerWindow;
    dialog.setCustomerCode(State.Number);
    dialog.NewContract = State.NewContract;
    showModal(dialog);
    if (dialog.CustomerCode().isEmpty())
        return;
    const auto filter = State.FilterAfterEdit(dialogValues());
    if (!filter)
        return;
    txtFilter->setText(filter->text);
    if (filter->switchToNumber)
        radOption_Click(0);
}

void frmCustomerBrowser::btnRefresh_Click()
{
    // The whole list again from its start, by number: a refresh that listed nothing would look
    // like a company without customers.
    txtFilter->clear();
    radOption_Click(0);
}

void frmCustomerBrowser::btnClose_Click()
{
    State.CloseWithoutChoice();
    hide();
}

void frmCustomerBrowser::txtFilter_GotFocus()
{
    State.ClearOption();
    for (QRadioButton* option : m_options) {
        option->setEnabled(true);
        option->setChecked(false);
    }
    txtFilter->clear();
}

void frmCustomerBrowser::Form_Unload()
{
    if (State.Option() == CustomerBrowserState::NoOption)
        return;
    try {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"Customers"_s, u"SearchIndex"_s, QString::number(State.Option()));
    } catch (const Error& e) {
        ui::prompts().msgBox(e.description(), ui::vbExclamation, u"Quellbay"_s);
    }
}

void frmCustomerBrowser::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F5: btnRefresh_Click(); return;
    case Qt::Key_F6: btnAddNew_Click(); return;
    case Qt::Key_F7:
        if (selectOffered())
            btnSelect_Click();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void frmCustomerBrowser::closeEvent(QCloseEvent* event)
{
    event->ignore();
    btnClose_Click();
}

void frmCustomerBrowser::reject() { btnClose_Click(); }

} // namespace qb
