// The frame of the hire contract window: its controls, opening, showing a contract and its lines.
#include "contracts/windows/frmGroups.h"

#include "bookings/windows/BookingDetailWindows.h"
#include "contracts/ContractActionLists.h"
#include "contracts/ContractLineList.h"
#include "contracts/ContractLineRows.h"
#include "contracts/ContractLookups.h"
#include "contracts/ContractOpening.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/MonthEndLock.h"
#include "controls/ctlFlexGrid.h"
#include "controls/TextBox.h"
#include "controls/frmSelectContract.h"
#include "core/CompanyConnection.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/KeyboardBack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Asks the company database itself rather than the contract object, so that ShowContract can tell
// a stored number from one that has no row. The number is an integer turned into digits, so it
// goes into the SQL without quoting. An Error from opening the recordset is left to the caller.
bool GroupRowExists(std::int32_t number)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number FROM Groups WHERE Number = "_s +
                                                         QString::number(number),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// Drops the time of day and uses the regional short format, the same one buildControls gives the
// date pickers, so a text box and its picker show a date alike.
QString dateText(const DateTime& d) { return d.date().toString(regional().shortDateFormat); }

// A contract locked by a month-end run whose program ended part-way need not wait for someone to
// unlock it by hand: its run's locks are freed, and the user is told.
void releaseEndedMonthEndRun(clsGroupReservation& contract)
{
    std::optional<MonthEndLockHolder> ended;
    try {
        ended = ReleaseEndedMonthEndRun(*CompanyConnection());
    } catch (const Error&) {
        // Not learnt: the contract stays locked, as it stood.
        return;
    }
    // An empty holder means that no ended run was found. The contract then stays locked without a
    // message, as it does after an error.
    if (!ended)
        return;
    // EditLock() was true on the loaded object just before this helper was called, so the flag is
    // cleared here as well as the run's locks in the database. Without this the open window would
    // go on treating the contract as locked.
    contract.setEditLock(false);
    ui::prompts().msgBox(EndedMonthEndRunText(*ended, false), ui::vbInformation | ui::vbOKOnly, u"Quellbay"_s);
}

QString customerTypeText(bool cash)
{
    return cash ? u"C A S H  C U S T O M E R"_s : u"A C C O U N T  C U S T O M E R"_s;
}

} // namespace

// The contract object exists before any control does, because the handlers wired in buildControls
// use m_group without a null check. The constructor loads no contract: Form_Load does that from
// fields such as GroupNumber, BookingNumber and NewContract, so those must be set before it runs.
frmGroups::frmGroups(QWidget* parent) : QDialog(parent), m_group(std::make_unique<clsGroupReservation>())
{
    setObjectName(u"frmGroups"_s);
    setWindowTitle(u"Contract Details"_s);
    setModal(true);
    buildControls();
    // The counter works this window from its function keys, also right after each date dialog.
    ui::takeKeyboardBackAfterDialogs(*this);
}

// Defaulted here, where clsGroupReservation is a complete type, because the unique_ptr m_group
// needs the full class to delete it.
frmGroups::~frmGroups() = default;

// Creates the fields first with the window as parent, then places them in tab layouts, which give
// them their new parents. The order of the later build calls matters: the header and state
// controls extend grids and frames made earlier, and the connections come last, when the widgets
// they name exist.
void frmGroups::buildControls()
{
    const auto label = [this](const QString& text, const char* name) { return Named(new QLabel(text, this), name); };
    const auto box = [this](const char* name) { return Named(new TextBox(this), name); };
    const auto button = [this](const QString& text, const char* name) {
        auto* b = Named(new QPushButton(text, this), name);
        // Inside a QDialog a push button is auto-default, so Enter in a text box could press one.
        // Turning this off keeps Enter from starting an action.
        b->setAutoDefault(false);
        return b;
    };
    const auto picker = [this](const char* name) {
        auto* p = Named(new QDateEdit(this), name);
        p->setCalendarPopup(true);
        p->setDisplayFormat(regional().shortDateFormat);
        p->hide();
        return p;
    };

    txtGroupNumber = box("txtGroupNumber");
    txtGroupNumber->setLocked(true);
    btnBrowseGroup = button(u"..."_s, "btnBrowseGroup");
    btnBrowseGroup->setToolTip(u"Search"_s);
    txtGroupDescription = box("txtGroupDescription");
    lblContractID = label(QString(), "lblContractID");
    txtCustomerCode = box("txtCustomerCode");
    txtCustomerDescription = box("txtCustomerDescription");
    lblCustomerType = label(QString(), "lblCustomerType");
    lblCustomerCategory = label(QString(), "lblCustomerCategory");
    txtStartDate = box("txtStartDate");
    txtEndDate = box("txtEndDate");
    dpStartDate = picker("dpStartDate");
    dpEndDate = picker("dpEndDate");
    cboStatus = Named(new QComboBox(this), "cboStatus");
    cboBranches = Named(new QComboBox(this), "cboBranches");
    cboIssued = Named(new QComboBox(this), "cboIssued");
    // The order of these texts is fixed by ShowContractHeader, which picks index 0 for "Deliver"
    // and index 1 for "Collect".
    cboIssued->addItems(IssuedListTexts());
    txtOrderNum = box("txtOrderNum");
    txtSiteNumber = box("txtSiteNumber");
    txtSiteDescription = box("txtSiteDescription");
    // the site and agent searches
    makeSiteAgentControls();
    txtIncrementDate = box("txtIncrementDate");
    txtBookingContainer = box("txtBookingContainer");
    txtBookingContainer->setLocked(true);
    txtInvoiceNumber = box("txtInvoiceNumber");
    txtInvoiceNumber->setLocked(true);
    cboCurrentMonth = Named(new QComboBox(this), "cboCurrentMonth");
    // The list index is the month less one. March is index 2 here, ShowContract selects it with
    // month() - 1, and pricingOptions adds the 1 back to get 3. The names are English whatever the
    // regional settings are.
    for (int m = 1; m <= 12; ++m)
        cboCurrentMonth->addItem(QLocale(QLocale::English).monthName(m));
    txtCurrentYear = box("txtCurrentYear");
    lblShiftNum = label(QString(), "lblShiftNum");
    lblUserName = label(QString(), "lblUserName");

    // General tab: the header.
    auto* general = Named(new QWidget(this), "frameGeneral");
    // These two carry the grid and its next free row out of the block below, so that
    // buildStateControls can go on under the header fields.
    QGridLayout* generalGrid = nullptr;
    int generalRow = 0;
    {
        auto* g = new QGridLayout(general);
        generalGrid = g;
        int row = 0;
        // Puts a caption in column col and its field in the column to the right: col 0 fills
        // columns 0 and 1, col 2 fills columns 2 and 3. The row is captured by reference, so each
        // ++row moves the pairs that follow.
        const auto pair = [&](const QString& caption, const char* name, QWidget* w, int col) {
            g->addWidget(label(caption, name), row, col);
            g->addWidget(w, row, col + 1);
        };
        auto* number = new QHBoxLayout;
        number->addWidget(txtGroupNumber, 1);
        number->addWidget(btnBrowseGroup);
        g->addWidget(label(u"Contract Number :"_s, "lblGroupNumber"), row, 0);
        g->addLayout(number, row, 1);
        pair(u"Contract ID :"_s, "lblContractIDH", lblContractID, 2);
        ++row;
        pair(u"Description :"_s, "lblGroupDescription", txtGroupDescription, 0);
        pair(u"Status :"_s, "lblStatus", cboStatus, 2);
        ++row;
        pair(CustomerCodeCaption(), "lblCustomerCode", txtCustomerCode, 0);
        pair(u"Customer Name :"_s, "lblCustomerDescription", txtCustomerDescription, 2);
        ++row;
        g->addWidget(lblCustomerType, row, 1);
        g->addWidget(lblCustomerCategory, row, 3);
        ++row;
        auto* start = new QHBoxLayout;
        start->addWidget(txtStartDate);
        start->addWidget(dpStartDate);
        auto* end = new QHBoxLayout;
        end->addWidget(txtEndDate);
        end->addWidget(dpEndDate);
        g->addWidget(label(u"Start Date :"_s, "lblStartDate"), row, 0);
        g->addLayout(start, row, 1);
        g->addWidget(label(u"End Date :"_s, "lblEndDate"), row, 2);
        g->addLayout(end, row, 3);
        ++row;
        shapeBranch = Named(new QFrame(this), "shapeBranch");
        shapeBranch->setFixedSize(20, 20);
        // cboBranches_Click colours the swatch through its palette's Window role, which Qt paints
        // for a child widget when it fills its own background.
        shapeBranch->setAutoFillBackground(true);
        shapeBranch->setFrameShape(QFrame::Box);
        auto* branch = new QHBoxLayout;
        branch->addWidget(cboBranches, 1);
        branch->addWidget(shapeBranch);
        g->addWidget(label(u"Branch :"_s, "lblBranch"), row, 0);
        g->addLayout(branch, row, 1);
        pair(u"Deliver / Collect :"_s, "lblIssued", cboIssued, 2);
        ++row;
        // the site search beside the site number, and the agent row
        auto* site = new QHBoxLayout;
        site->addWidget(txtSiteNumber, 1);
        site->addWidget(btnBrowseSiteNumber);
        g->addWidget(label(u"Site Number :"_s, "lblSiteNumber"), row, 0);
        g->addLayout(site, row, 1);
        pair(u"Site :"_s, "lblSiteDescription", txtSiteDescription, 2);
        ++row;
        auto* agent = new QHBoxLayout;
        agent->addWidget(txtAgentCode, 1);
        agent->addWidget(btnSearchAgents);
        g->addWidget(label(u"Agent :"_s, "lblAgentCode"), row, 0);
        g->addLayout(agent, row, 1);
        pair(u"Agent Name :"_s, "lblAgentDescription", txtAgentDescription, 2);
        ++row;
        pair(u"Order Number :"_s, "lblOrderNum", txtOrderNum, 0);
        pair(u"Increment Date :"_s, "lblIncrementDate", txtIncrementDate, 2);
        ++row;
        pair(u"Deposit Container :"_s, "lblBookingContainer", txtBookingContainer, 0);
        pair(u"Invoice Number :"_s, "lblInvoiceNumber", txtInvoiceNumber, 2);
        ++row;
        generalRow = row;
    }

    // Hire Item tab: the lines.
    auto* lines = Named(new QWidget(this), "frameReservation");
    lvBookings = Named(new ListView(lines), "lvBookings");
    btnDisplayRes = button(u"Display <F1>"_s, "btnDisplayRes");
    {
        auto* v = new QVBoxLayout(lines);
        v->addWidget(lvBookings, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(btnDisplayRes);
        buildLineButtons(h);
        h->addStretch(1);
        v->addLayout(h);
    }
    buildStateControls(generalGrid, generalRow, lines);
    // This empty last row takes the spare height. buildHeaderControls counts on that: it takes the
    // stretch off row rowCount() - 1 and adds its own rows after it.
    generalGrid->setRowStretch(generalRow, 1);
    generalGrid->setColumnStretch(1, 1);
    generalGrid->setColumnStretch(3, 1);
    const QStringList captions = LineListCaptions();
    // The status wide enough for its longest texts ("Provisional", "Partially Paid").
    const int widths[] = {1100, 900, 2200, 960, 820, 1000, 450, 1500, 700, 550,
                          450,  400, 550,  500, 450, 550,  650, 800, 700, 0, 0};
    // The loop runs over the captions and reads one width for each, from a table of 21. A new
    // caption therefore needs its width at the same position, or the loop reads past the end of
    // the table. The last two widths are 0, so those columns carry text without showing it.
    for (int i = 0; i < captions.size(); ++i) {
        // Columns 4, 5 and 9 to 19 are right-aligned and the rest are left-aligned, so column 5,
        // whose heading FillContractLines rewrites, lines up on the right, and columns 6 to 8 do
        // not.
        const bool right = (i >= 4 && i <= 5) || (i >= 9 && i <= 19);
        lvBookings->AddColumnHeader(captions[i], static_cast<float>(widths[i]),
                                    right ? ListView::ColumnRight : ListView::ColumnLeft);
    }

    // ssTab1_Click recognises a page by its object name, so pages may change places as long as the
    // names stay. General must remain at index 0, because several handlers send the user back
    // there with setCurrentIndex(0).
    ssTab1 = Named(new QTabWidget(this), "ssTab1");
    ssTab1->addTab(general, u"General"_s);
    ssTab1->addTab(lines, HireItemTabCaption());
    ssTab1->addTab(buildNonSerialTab(), u"Non-Serial"_s);
    // the kit tab
    ssTab1->addTab(buildKitTab(), u"Kit Group/Quote"_s);

    btnAdd = button(u"Add New"_s, "btnAdd");
    btnEdit = button(u"Edit"_s, "btnEdit");
    btnSave = button(u"Save"_s, "btnSave");
    btnCancel = button(u"Cancel"_s, "btnCancel");
    btnClose = button(u"Close"_s, "btnClose");
    btnAdd->hide();
    auto* v = new QVBoxLayout(this);
    v->addWidget(ssTab1, 1);
    auto* bar = new QHBoxLayout;
    bar->addWidget(label(u"Shift :"_s, "lblShiftNumH"));
    bar->addWidget(lblShiftNum);
    bar->addWidget(label(u"User :"_s, "lblUserNameH"));
    bar->addWidget(lblUserName);
    bar->addStretch(1);
    bar->addWidget(btnAdd);
    bar->addWidget(btnEdit);
    bar->addWidget(btnSave);
    bar->addWidget(btnCancel);
    bar->addWidget(btnClose);
    v->addLayout(bar);
    // The money tabs must be built before the header controls, which add rows to the layout of
    // frameDeposits. Both come after the tabs are added, so the currentChanged signal that Qt
    // sends for the first tab does not reach ssTab1_Click.
    buildMoneyTabs();
    buildHeaderControls();
    // Cancel Contract
    connectCancelContract();
    // item actions: Apply Selection and the line buttons
    buildItemActionButtons();
    resize(1020, 680);

    connect(btnBrowseGroup, &QPushButton::clicked, this, [this] { guarded([this] { btnBrowseGroup_Click(); }); });
    // The argument says whether the user pressed the button. The window passes false when it goes
    // back to editing by itself, after a repricing or a first save.
    connect(btnEdit, &QPushButton::clicked, this, [this] { guarded([this] { btnEdit_Click(true); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { guarded([this] { btnSave_Click(); }); });
    // The user's Cancel asks first about kit lines not applied or saved.
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        guarded([this] {
            if (KitChangesDiscarded())
                btnCancel_Click();
        });
    });
    connect(btnClose, &QPushButton::clicked, this, [this] { guarded([this] { btnClose_Click(); }); });
    connect(btnDisplayRes, &QPushButton::clicked, this, [this] { guarded([this] { btnDisplayRes_Click(); }); });
}

// Handlers run through here because Qt does not support an exception leaving a slot. An Error is
// shown to the user and the rest of that handler is skipped; what it had already changed stays
// changed. Other exception types are not caught.
void frmGroups::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

// Turns the fields set by the opener into a shown window. DecideContractOpening reduces them to
// flags, then a stored contract is shown or the fields are cleared, and the remaining flags are
// applied on top in order: new contract, customer set-up, booking, billing month, and last the
// contract picker.
void frmGroups::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    LoadReportPrinterChoices();
    LoadPrinterChoices();
    cboDayLimitRate->clear();
    // Without POS parameters the list stays empty and has no current entry. pricingOptions turns
    // that -1 into 0.
    if (POSParameter())
        cboDayLimitRate->addItems(DayLimitRateListTexts());
    CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    // The customer the window was opened for; showing or clearing a contract moves ClientCode.
    const QString openedFor = ClientCode;
    // Must come before ShowContract, because ShowContractHeader selects the contract's branch by
    // its index in this list.
    FillBranchList();
    prepareHireDayBoxes();
    m_group = std::make_unique<clsGroupReservation>();
    ContractOpeningRequest request;
    request.GroupNumber = GroupNumber;
    request.BookingNumber = BookingNumber;
    request.NewContract = NewContract;
    request.CreateContract = CreateContract;
    request.SearchContract = SearchContract;
    // The last contract number is passed as a function, so that its lookup runs when the decision
    // calls for it and not on every opening.
    const ContractOpening opening = DecideContractOpening(request, [] { return LastBranchGroupNumber(); });
    // The decision can settle on another number than the one asked for. ShowContract reads
    // GroupNumber, so it has to be written back first.
    GroupNumber = opening.GroupNumber;
    if (opening.ShowStored) {
        ShowContract();
        SetControlStates();
    } else {
        ClearContractFields();
        SetControlStates();
    }
    if (opening.StartNew)
        btnAdd_Click();
    // Uses openedFor and not ClientCode, which may have moved since. Setting the code box also
    // brings ClientCode back to this customer through the box's textChanged connection.
    if (opening.CreateSetUp) {
        txtCustomerCode->setText(openedFor);
        txtSiteNumber->setText(CustDelivCode);
        btnAdd->setEnabled(false);
        txtCustomerDescription->setText(GetCustomerDescription(openedFor));
        lblCustomerCategory->setText(GetCustomerCategoryDescription(GetCustomerCategory(openedFor).trimmed()));
        m_group->setUseItemTariff(GetCustomerUseItemTariff(openedFor));
        txtSiteDescription->setText(GetDeliveryAddressSite(CustDelivCode));
        setHireDayDefaults();
    }
    if (opening.FromBooking) {
        const OpenedFromBooking opened = OpenFromBooking(*m_group, BookingNumber, BranchID, openedFor);
        if (!opened.Cells.isEmpty()) {
            // The first cell is the row's own text and the others are its sub-items, counted from
            // 1. The loop therefore starts at 1, where cell and sub-item numbers agree.
            ListItem* item = lvBookings->AddListItem(opened.Cells.value(0));
            for (int i = 1; i < opened.Cells.size(); ++i)
                item->setSubItems(i, opened.Cells[i]);
        }
        cboBranches->setCurrentIndex(opened.BranchListIndex);
        txtCustomerCode->setText(opened.CustomerCode);
        txtCustomerDescription->setText(opened.CustomerDescription);
        // When these writes change the pickers, the date steps that follow are queued, not run at
        // once. They start when control is back in an event loop, and by then both dates and the
        // text boxes are filled.
        dpStartDate->setDate(opened.StartDate.date());
        dpEndDate->setDate(opened.EndDate.date());
        txtStartDate->setText(dateText(opened.StartDate));
        txtEndDate->setText(dateText(opened.EndDate));
        cboStatus->setCurrentIndex(cboStatus->findText(opened.StatusText));
        SetEndDateEditable();
    }
    // For a stored contract ShowContract has already set the billing month from the start date.
    // Otherwise billing starts at the current month: in June the index is 5.
    if (GroupNumber == 0 || !opening.ShowStored) {
        const QDate today = clock::today();
        cboCurrentMonth->setCurrentIndex(today.month() - 1);
        txtCurrentYear->setText(QString::number(today.year()));
    }
    lblCustomerType->setText(customerTypeText(CashAccount));
    // Last, because the picker is modal and the contract chosen in it replaces what has been set
    // up so far.
    if (opening.OpenPicker)
        btnBrowseGroup_Click();
}

// Qt can send a show event more than once in the life of a window, so Form_Activate has to bear
// being repeated. It hides boxes and may move the focus, and changes no contract data.
void frmGroups::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmGroups::Form_Activate()
{
    // Monthly hire belongs to the all-in-one and container businesses only.
    const std::int32_t business = Parameters() ? Parameters()->ThisDatabaseManages() : 0;
    // With no parameters loaded the business counts as 0, so the monthly boxes are left as they
    // are.
    if (business != 0 && business != 5) {
        chkMonthlyBilled->hide();
        chkMonthlyContainer->hide();
    }
    // Puts the cursor in the order number of an unsaved contract when its customer must give one.
    // The two cheap tests come first, so the customer lookup is skipped for a stored contract or a
    // filled box.
    if (m_group->Number() == 0 && txtOrderNum->text().isEmpty() &&
        GetCustomerOrderNumberRequired(txtCustomerCode->text().trimmed()))
        txtOrderNum->setFocus();
}

// Receives the keys that the focused control has not used up. Form_KeyDown sees each of them
// first, and all but Escape then go on to QDialog, even when Form_KeyDown has acted on them.
void frmGroups::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown(event->key());
    if (event->key() == Qt::Key_Escape)
        return;   // Close, not the dialog's own Escape
    QDialog::keyPressEvent(event);
}

// Filling an empty combo box makes Qt select its first entry, so a caller has to set the wanted
// index after this call, as ShowContractHeader and ClearContractFields do.
void frmGroups::FillStatusList()
{
    cboStatus->clear();
    for (const StatusEntry& e : StatusTable())
        cboStatus->addItem(e.Text);
}

// Entry 0 of the branch table is left out, so a list index is the table index less one.
// ShowContractHeader takes 1 off to select a branch and cboBranches_Click adds it back: table
// entry 3 is list item 2.
void frmGroups::FillBranchList()
{
    cboBranches->clear();
    const std::vector<BranchEntry>& table = BranchTable();
    for (std::size_t i = 1; i < table.size(); ++i)
        cboBranches->addItem(table[i].Country.isEmpty() ? table[i].City : table[i].City + u",  "_s + table[i].Country);
}

// Loads contract GroupNumber into m_group and copies it to the controls. The callers here follow
// it with SetControlStates, which is why a lock left by an ended month-end run is dealt with near
// the top, before any control is set.
void frmGroups::ShowContract()
{
    m_group->setNumber(GroupNumber);
    clsGroupReservation& g = *m_group;
    // A number without a row shows as an empty contract.
    if (g.Number() != 0 && !GroupRowExists(g.Number()))
        g.setNumber(0);
    if (g.Number() != 0 && g.EditLock())
        releaseEndedMonthEndRun(g);
    ContractID = g.ContractID();
    lblContractID->setText(QString::number(ContractID));
    ContainerBooking = g.BookingContainer();
    txtGroupNumber->setText(QString::number(g.Number()));
    txtGroupDescription->setText(g.Description());
    txtIncrementDate->setText(g.IncrementDate().isZero() ? QString() : dateText(g.IncrementDate()));
    // Set before ShowContractHeader, which reads the customer category through this box. The write
    // also moves ClientCode.
    txtCustomerCode->setText(g.ClientCode());
    cboCurrentMonth->setCurrentIndex(g.dateStart().date().month() - 1);
    txtCurrentYear->setText(QString::number(g.dateStart().date().year()));
    // A contract billed monthly in any of these three ways does not use the item tariff.
    // btnBrowseCustomer_Click keeps the same rule when the customer changes.
    if (g.MonthlyBilled() || g.MonthlyContainer() || g.MonthlyRecovery())
        g.setUseItemTariff(false);
    showBillingKind();
    ShowContractHeader();
    PopulateReceipts();
    FillContractLines();
    CurrentShiftNumber() = CurrentUser() ? CurrentUser()->ShiftNumber() : QString();
    lblShiftNum->setText(CurrentShiftNumber());
    lblUserName->setText(CurrentUser() ? CurrentUser()->UserName() : QString());
    DepositRequired = GetCustomerDepositRequired(g.ClientCode());
    // The stored open cheque, so that the next save writes it back rather than blanking it.
    showOpenCheque(g.IsOpenCheque(), g.BankName(), g.AccountNumber(), g.ChequeNumber());
}

// Ticking comes first because a change of the tick runs chkOpenCheque_Click at once; the
// visibility set afterwards then has the last word. With ticked false both the box and its frame
// are hidden, but the three texts are still written.
void frmGroups::showOpenCheque(bool ticked, const QString& bank, const QString& account, const QString& cheque)
{
    chkOpenCheque->setChecked(ticked);
    // The wanted visibility goes to m_states as well as to the widget. Keep the two calls
    // together: a widget on a tab that is not in front reports isVisible() as false whatever was
    // set on it.
    m_states.show(u"chkOpenCheque"_s, ticked);
    chkOpenCheque->setVisible(ticked);
    m_states.show(u"frameOpenCheque"_s, ticked);
    frameOpenCheque->setVisible(ticked);
    txtBankName->setText(bank);
    txtAccountNumber->setText(account);
    txtChequeNumber->setText(cheque);
}

void frmGroups::ShowContractHeader()
{
    clsGroupReservation& g = *m_group;
    txtInvoiceNumber->setText(g.InvoiceNum());
    // A customer who is not corporate counts as a cash customer. ssTab1_Click uses the same flag
    // to decide whether the deposit tab may be opened.
    CashAccount = !GetCustomerIsCorporate(g.ClientCode());
    lblCustomerType->setText(customerTypeText(CashAccount));
    lblCustomerCategory->setText(GetCustomerCategoryDescription(GetCustomerCategory(txtCustomerCode->text().trimmed()).trimmed()));
    txtCustomerDescription->setText(g.ClientDescription());
    txtStartDate->setText(dateText(g.dateStart()));
    dpStartDate->setDate(g.dateStart().date());
    txtEndDate->setText(dateText(g.dateEnd()));
    dpEndDate->setDate(g.dateEnd().date());
    txtBookingContainer->setText(QString::number(g.BookingContainer()));
    txtOrderNum->setText(g.OrderNum());
    FillStatusList();
    // findText gives -1 for a text that is not in the list, which leaves the box blank. With an
    // empty status the entry selected by the refill stays.
    if (!g.Status().isEmpty())
        cboStatus->setCurrentIndex(cboStatus->findText(StatusText(g.Status())));
    // Remembered as text and turned back into a number by cboStatus_Click, which returns to this
    // entry when a chosen status is refused.
    PreviousStatusIndex = QString::number(cboStatus->currentIndex());
    txtSiteNumber->setText(g.siteNumber());
    txtSiteDescription->setText(g.SiteDescription());
    // the agent
    txtAgentCode->setText(g.AgentCode());
    txtAgentDescription->setText(g.AgentCode().isEmpty() ? QString() : GetAgentDescription(g.AgentCode()));
    // Cleared first, so that an unknown stored text shows no choice instead of the one left from
    // the contract shown before. An empty text counts as "Collect".
    cboIssued->setCurrentIndex(-1);
    if (g.Issued() == u"Deliver"_s)
        cboIssued->setCurrentIndex(0);
    else if (g.Issued() == u"Collect"_s || g.Issued().isEmpty())
        cboIssued->setCurrentIndex(1);
    cboBranches->setCurrentIndex(-1);
    const std::vector<BranchEntry>& table = BranchTable();
    for (std::size_t i = 1; i < table.size(); ++i)
        if (g.BranchID() != 0 && table[i].Id == g.BranchID()) {
            cboBranches->setCurrentIndex(static_cast<int>(i) - 1);
            break;
        }
}

// Rebuilds the list from the lines held in m_group. The first cell becomes the row's text and has
// to be the booking number, because cboStatus_Click finds the selected line by reading it back.
void frmGroups::FillContractLines()
{
    lvBookings->ClearListItems();
    clsGroupReservation& g = *m_group;
    bool decided = false;
    for (const auto& line : g.Reservations()) {
        const QStringList cells = LineRowCells(*line);
        ListItem* item = lvBookings->AddListItem(cells.value(0));
        for (int i = 1; i < cells.size(); ++i)
            item->setSubItems(i, cells[i]);
        // Column 5 has one heading for the whole list, taken from the first line that is not a
        // deposit container. With no such line the heading stays as it was.
        if (!decided && cells.value(2) != u"Deposit Container"_s) {
            RateHeadingInputs in;
            in.MonthlyContainer = g.MonthlyContainer();
            in.MonthlyBilled = g.MonthlyBilled();
            in.MonthlyRecovery = g.MonthlyRecovery();
            in.MonthlyFixedRate = Parameters() && Parameters()->MonthlyFixedRate();
            in.FixedTerm = g.FixedTerm();
            in.FixedTermUnit = g.FixedTermUnit();
            in.DurationCharged = line->DurationCharged().toDouble();
            // The length of the month in which the line arrives, for example 30 for an arrival in
            // June.
            in.DaysInArrivalMonth = line->ArrivalDate().date().daysInMonth();
            lvBookings->SetColumnHeaderText(5, DecideRateHeading(in, lvBookings->ColumnHeaderText(5)));
            decided = true;
        }
    }
    // Every refill ends in "Hire Item", whose choice builds the list again with its state marks.
    FillItemActionList();
    cboItemAction->setCurrentIndex(ActionHireItem);
    cboItemAction->setStyleSheet(QString());
}

// Empties the controls and the two numbers kept beside them, ContractID and ContainerBooking. It
// does not replace m_group, so a caller that needs a fresh contract object has to make one itself.
void frmGroups::ClearContractFields()
{
    for (TextBox* b : {txtGroupNumber, txtGroupDescription, txtOrderNum})
        b->clear();
    chkFixedTerm->setChecked(false);
    frameFixedTermUnit->hide();
    lblContractID->clear();
    txtDiscount->setText(u"0"_s);
    cboDayLimitRate->setCurrentIndex(0);
    // A window opened for a new contract keeps its customer and site for the contract it starts;
    // the customer code box is left alone so that ClientCode, which follows it, keeps the customer.
    if (!NewContract) {
        txtSiteNumber->clear();
        txtCustomerCode->clear();
        txtCustomerDescription->clear();
        lblCustomerCategory->clear();
    }
    txtSiteDescription->clear();
    ContainerBooking = 0;
    ContractID = 0;
    txtIncrementDate->clear();
    for (TextBox* b : {txtInvoiceNumber, txtStartDate, txtEndDate})
        b->clear();
    const QDate today = clock::today();
    // A QDateEdit cannot be blank, so the pickers get today while the date text boxes stay empty.
    dpStartDate->setDate(today);
    dpEndDate->setDate(today);
    txtBookingContainer->setText(u"0"_s);
    FillStatusList();
    cboStatus->setCurrentIndex(-1);
    cboBranches->setCurrentIndex(-1);
    cboIssued->setCurrentIndex(-1);
    frameMonth->hide();
    // setChecked does not send the clicked signal that the billing handlers listen to, so clearing
    // the boxes starts no repricing.
    for (QCheckBox* c : {chkMonthlyBilled, chkMonthlyContainer, chkMonthlyRecovery})
        c->setChecked(false);
    FlexReceipts->setRows(1);
    lvBookings->ClearListItems();
    // the agent and the kit tab
    txtAgentCode->clear();
    txtAgentDescription->clear();
    // A new contract does not take over the cheque of the one shown before it.
    showOpenCheque(false, QString(), u"0"_s, u"0"_s);
    resetKitTab();
}

// Shows contract GroupNumber again from a new object. Changes held in the old object and not saved
// are lost, and references to it or its lines are no longer valid after this call.
void frmGroups::RefreshContractView()
{
    m_group = std::make_unique<clsGroupReservation>();
    ShowContract();
    SetControlStates();
}

void frmGroups::btnBrowseGroup_Click()
{
    frmSelectContract picker(this);
    picker.setItemType(u"Contract"_s);
    picker.ShowModal();
    // An empty code means that nothing was chosen, and the shown contract stays.
    if (picker.Code.isEmpty())
        return;
    const std::int32_t chosen = picker.Code.toInt();
    // Choosing the contract already shown does nothing, so edits in progress are not overwritten
    // by a reload.
    if (chosen == GroupNumber)
        return;
    // ShowContract takes the contract from this field, so it changes first. A code that is not a
    // number gives 0, which shows as an empty contract.
    GroupNumber = chosen;
    resetKitTab();   // the kit tab
    ShowContract();
    SetControlStates();
    // Back to General, a page for which ssTab1_Click returns before firstSave, so that picking a
    // contract cannot start a save.
    ssTab1->setCurrentIndex(0);
}

} // namespace qb
