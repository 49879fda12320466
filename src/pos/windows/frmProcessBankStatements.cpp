/*
 * Imports a bank statement file, matches its payments to bookings and processes the chosen
 * allocations. Each imported transaction adds a row to lvwPayments and an entry to m_lines, paired
 * by position: row n belongs to entry n - 1. Selecting a payment lists its candidate bookings in
 * lvwBookings, in candidate order. Ticks, typed amounts and bookings added by hand change m_lines,
 * and the lists are then brought into line with it. Processing works from m_lines and removes
 * finished lines from both sides. Two floating panels disable the main frame while open.
 */
#include "pos/windows/frmProcessBankStatements.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/ReportedLoad.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "items/clsItem.h"
#include "platform/system/Globals.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "pos/BankStatementFile.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Sets this window's modal hook to null whenever the globals are reset.
const globals::ResetRegistrar reset([] { modalHook<frmProcessBankStatements>() = nullptr; });

constexpr std::int32_t Red = 255;

// Qt keeps override cursors on a stack, so each set needs one restore. The destructor supplies it
// on early returns and exceptions alike.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

QString amountText(Currency amount) { return vbFormat(Variant(amount), u"#,##0.00"_s); }

// Text that cannot be read as an amount counts as zero instead of raising an error.
Currency amountOf(const QString& text)
{
    try {
        return Variant(text).toCurrency();
    } catch (const Error&) {
        return Currency();
    }
}

// Drops the time of day first, so the date alone is formatted.
QString shortDate(const DateTime& d) { return vbFormat(Variant(DateTime::fromDate(d.date())), u"Short Date"_s); }

// Creates the list through the reference, so the window's own member is set, and returns it so
// that the call can stand inside a layout call. The columns appear in the order given.
ListView* reportList(ListView*& member, const QString& name, QWidget* parent,
                     std::initializer_list<std::pair<const char*, int>> columns, bool checks)
{
    controls::make(member, name, parent);
    member->setCheckBoxes(checks);
    for (const auto& [caption, width] : columns)
        member->AddColumnHeader(QString::fromUtf8(caption), static_cast<float>(width));
    return member;
}

// Works like reportList for a right-aligned amount box. A locked box is for display; the
// allocation panel leaves just the amount to allocate unlocked.
TextBox* amountBox(TextBox*& member, const QString& name, QWidget* parent, bool locked)
{
    controls::make(member, name, parent);
    member->setLocked(locked);
    member->setAlignment(Qt::AlignRight);
    return member;
}

} // namespace

// Builds the main frame and the two panels, then connects the signals. Stored settings are not
// read here but in Form_Load, so the setup boxes are still empty afterwards.
frmProcessBankStatements::frmProcessBankStatements(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmProcessBankStatements"_s);
    setWindowTitle(u"Process Bank Statement"_s);
    resize(1240, 700);
    auto* layout = new QVBoxLayout(this);

    controls::make(frameMain, u"frameMain"_s, this);
    frameMain->setFlat(true);
    auto* main = new QVBoxLayout(frameMain);
    auto* top = new QHBoxLayout;
    controls::make(fraProcessing, u"fraProcessing"_s, frameMain, u"Processing"_s);
    auto* processing = new QGridLayout(fraProcessing);
    processing->addWidget(controls::caption(u"Bank Statement File to import : "_s, fraProcessing), 0, 0, 1, 2);
    controls::make(txtFile, u"txtFile"_s, fraProcessing);
    controls::make(cmdFile, u"cmdFile"_s, fraProcessing);
    cmdFile->setFixedWidth(px(450));
    processing->addWidget(txtFile, 1, 0);
    processing->addWidget(cmdFile, 1, 1);
    controls::make(cmdImport, u"cmdImport"_s, fraProcessing, u"Import Payments"_s);
    processing->addWidget(cmdImport, 2, 0, Qt::AlignLeft);
    top->addWidget(fraProcessing, 3);

    controls::make(fraSetup, u"fraSetup"_s, frameMain, u"Processing Setup"_s);
    auto* setup = new QGridLayout(fraSetup);
    setup->addWidget(controls::caption(u"Lines per Transaction on Bank Statement :"_s, fraSetup), 0, 0);
    controls::make(txtTransactionLines, u"txtTransactionLines"_s, fraSetup);
    setup->addWidget(txtTransactionLines, 1, 0);
    setup->addWidget(controls::caption(u"Date Format per Transaction Line :"_s, fraSetup), 2, 0);
    controls::make(cboDateFormat, u"cboDateFormat"_s, fraSetup);
    setup->addWidget(cboDateFormat, 3, 0);
    setup->addWidget(controls::caption(u"Column Position :"_s, fraSetup), 0, 1, 1, 2);
    const char* const positions[] = {"Date :", "Description :", "Amount :"};
    for (int i = 0; i < 3; ++i) {
        setup->addWidget(controls::caption(QString::fromUtf8(positions[i]), fraSetup), 1 + i, 1);
        controls::make(txtColPosition[static_cast<std::size_t>(i)], u"txtColPosition_"_s + QString::number(i), fraSetup);
        txtColPosition[static_cast<std::size_t>(i)]->setFixedWidth(px(700));
        setup->addWidget(txtColPosition[static_cast<std::size_t>(i)], 1 + i, 2);
        // The handler gets the box's index, 0 for date, 1 for description and 2 for amount. The
        // bool argument is left untouched, because the handler puts corrected text in the box
        // instead.
        txtColPosition[static_cast<std::size_t>(i)]->onValidate = [this, i](bool&) { txtColPosition_Validate(i); };
    }
    setup->addWidget(controls::caption(u"Number of Columns :"_s, fraSetup), 0, 3);
    controls::make(txtTotalColumns, u"txtTotalColumns"_s, fraSetup);
    txtTotalColumns->setFixedWidth(px(700));
    setup->addWidget(txtTotalColumns, 1, 3);
    txtTransactionLines->onValidate = [this](bool&) { txtTransactionLines_Validate(); };
    txtTotalColumns->onValidate = [this](bool&) { txtTotalColumns_Validate(); };
    top->addWidget(fraSetup, 4);
    main->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(controls::caption(u"Payments Received on Bank Statement"_s, frameMain));
    left->addWidget(reportList(lvwPayments, u"lvwPayments"_s, frameMain,
                               {{"", 706}, {"Date", 2293}, {"Description", 4904}, {"Amount", 2117}}, true));
    lvwPayments->headerItem()->setTextAlignment(3, Qt::AlignRight);
    middle->addLayout(left, 5);
    auto* right = new QVBoxLayout;
    right->addWidget(controls::caption(u"(Double click on a booking to allocate the payment received)"_s, frameMain));
    right->addWidget(reportList(lvwBookings, u"lvwBookings"_s, frameMain,
                                {{"", 706}, {"Booking", 1587}, {"Customer", 1587}, {"Item", 1587}, {"Arrival", 1940},
                                 {"Departure", 1940}, {"Total", 1764}, {"Due", 1764}, {"Allocated", 1764}},
                                true));
    // Column 0 holds the tick box, so Total, Due and Allocated are columns 6 to 8.
    // ShowStatementCandidates aligns the cells by the same numbers.
    for (int col = 6; col <= 8; ++col)
        lvwBookings->headerItem()->setTextAlignment(col, Qt::AlignRight);
    middle->addLayout(right, 7);
    main->addLayout(middle, 1);
    layout->addWidget(frameMain, 1);

    auto* bottom = new QHBoxLayout;
    controls::make(lblProcessing, u"lblProcessing"_s, this);
    bottom->addWidget(lblProcessing, 1);
    controls::make(cmdPayments, u"cmdPayments"_s, this, u"Process Payments"_s);
    controls::make(cmdClose, u"cmdClose"_s, this, u"Close"_s);
    bottom->addWidget(cmdPayments);
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom);

    mnuFile = new QMenu(u"File"_s, this);
    mnuFile->setObjectName(u"mnuFile"_s);
    mnuFileAdd = mnuFile->addAction(u"Add Booking"_s);
    mnuFileAdd->setObjectName(u"mnuFileAdd"_s);
    // Without this policy Qt does not emit customContextMenuRequested, and the Add Booking menu
    // would not open.
    lvwBookings->setContextMenuPolicy(Qt::CustomContextMenu);

    buildAllocationPanel();
    buildManualPanel();
    // Both panels must exist by now, since closePanels goes through the two of them. It leaves
    // them hidden and the main frame enabled.
    closePanels();

    connect(cmdFile, &QPushButton::clicked, this, &frmProcessBankStatements::cmdFile_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmProcessBankStatements::cmdImport_Click);
    connect(cmdPayments, &QPushButton::clicked, this, &frmProcessBankStatements::cmdPayments_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmProcessBankStatements::cmdClose_Click);
    // The cast relies on every row of this list being a ListItem, which holds because rows are
    // added through AddListItem.
    connect(lvwPayments, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { lvwPayments_ItemClick(static_cast<ListItem*>(item)); });
    connect(lvwPayments, &ListView::ItemCheck, this, &frmProcessBankStatements::lvwPayments_ItemCheck);
    connect(lvwBookings, &QTreeWidget::itemDoubleClicked, this, [this] { lvwBookings_DblClick(); });
    connect(lvwBookings, &ListView::ItemCheck, this, [this] { lvwBookings_ItemCheck(); });
    // A booking is added to a payment line, so the menu stays closed while there are no payments.
    // The position is given relative to the viewport and is mapped from there.
    connect(lvwBookings, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (lvwPayments->ListItemCount() > 0)
            mnuFile->popup(lvwBookings->viewport()->mapToGlobal(at));
    });
    connect(mnuFileAdd, &QAction::triggered, this, &frmProcessBankStatements::mnuFileAdd_Click);
}

// The panel is a child of the dialog but in none of its layouts, so it floats above the main
// frame. That is why it is given a size here and a position in openPanel.
void frmProcessBankStatements::buildAllocationPanel()
{
    controls::make(frameAllocatedAmounts, u"frameAllocatedAmounts"_s, this);
    frameAllocatedAmounts->setAutoFillBackground(true);
    auto* grid = new QGridLayout(frameAllocatedAmounts);
    grid->addWidget(controls::caption(u"Payment Allocation for Booking : "_s, frameAllocatedAmounts), 0, 0);
    controls::make(lblBooking, u"lblBooking"_s, frameAllocatedAmounts);
    grid->addWidget(lblBooking, 0, 1);
    const std::pair<const char*, TextBox*> rows[] = {
        {"Payment Received : ", amountBox(txtPaymentReceived, u"txtPaymentReceived"_s, frameAllocatedAmounts, true)},
        {"Payment Already Allocated : ",
         amountBox(txtPaymentAlreadyAllocated, u"txtPaymentAlreadyAllocated"_s, frameAllocatedAmounts, true)},
        {"Amount to Allocate to Booking : ", amountBox(txtAllocatedAmount, u"txtAllocatedAmount"_s, frameAllocatedAmounts, false)},
        {"Amount Available for Allocation : ",
         amountBox(txtPaymentToBeAllocated, u"txtPaymentToBeAllocated"_s, frameAllocatedAmounts, true)},
    };
    int r = 1;
    for (const auto& [caption, box] : rows) {
        grid->addWidget(controls::caption(QString::fromUtf8(caption), frameAllocatedAmounts), r, 0);
        grid->addWidget(box, r++, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    controls::make(cmdAccept, u"cmdAccept"_s, frameAllocatedAmounts, u"Accept"_s);
    controls::make(cmdCancel, u"cmdCancel"_s, frameAllocatedAmounts, u"Cancel"_s);
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, r, 0, 1, 2);
    frameAllocatedAmounts->resize(px(6500), px(3300));
    // textChanged also fires when code sets the text, so filling the box in lvwBookings_DblClick
    // runs this handler as well.
    connect(txtAllocatedAmount, &QLineEdit::textChanged, this, &frmProcessBankStatements::txtAllocatedAmount_Change);
    connect(txtAllocatedAmount, &QLineEdit::returnPressed, this, &frmProcessBankStatements::cmdAccept_Click);
    connect(cmdAccept, &QPushButton::clicked, this, &frmProcessBankStatements::cmdAccept_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmProcessBankStatements::cmdCancel_Click);
}

// This panel floats like the allocation panel. The number and customer boxes are locked: they are
// filled from the browse window, not typed.
void frmProcessBankStatements::buildManualPanel()
{
    controls::make(frameManualEntries, u"frameManualEntries"_s, this, u"Select Unpaid Bookings"_s);
    frameManualEntries->setAutoFillBackground(true);
    auto* grid = new QGridLayout(frameManualEntries);
    controls::make(optBookingOption[0], u"optBookingOption_0"_s, frameManualEntries, u"Contract"_s);
    controls::make(optBookingOption[1], u"optBookingOption_1"_s, frameManualEntries, u"Reservation"_s);
    grid->addWidget(optBookingOption[0], 0, 0);
    grid->addWidget(optBookingOption[1], 0, 1);
    controls::make(lblNumber, u"lblNumber"_s, frameManualEntries, u"Contract Number : "_s);
    controls::make(txtSearchNumber, u"txtSearchNumber"_s, frameManualEntries);
    txtSearchNumber->setLocked(true);
    controls::make(cmdSearchBrowse, u"cmdSearchBrowse"_s, frameManualEntries);
    grid->addWidget(lblNumber, 1, 0);
    grid->addWidget(txtSearchNumber, 1, 1);
    grid->addWidget(cmdSearchBrowse, 1, 2);
    grid->addWidget(controls::caption(u"Customer : "_s, frameManualEntries), 2, 0);
    controls::make(txtCustomer, u"txtCustomer"_s, frameManualEntries);
    txtCustomer->setLocked(true);
    grid->addWidget(txtCustomer, 2, 1, 1, 2);
    grid->addWidget(reportList(lvwAddBookingManually, u"lvwAddBookingManually"_s, frameManualEntries,
                               {{"Res Num", 1100}, {"Item", 2600}, {"Arrival Date", 1400}, {"Departure Date", 1400},
                                {"Amount", 1300}},
                               false),
                    3, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    controls::make(cmdAddBooking, u"cmdAddBooking"_s, frameManualEntries, u"Add"_s);
    controls::make(cmdCloseManual, u"cmdCloseManual"_s, frameManualEntries, u"Close"_s);
    buttons->addWidget(cmdAddBooking);
    buttons->addWidget(cmdCloseManual);
    grid->addLayout(buttons, 4, 0, 1, 3);
    frameManualEntries->resize(px(8600), px(5600));
    // clicked comes from the user's clicks and not from setChecked, so code that checks an option
    // has to call optBookingOption_Click itself.
    for (int i = 0; i < 2; ++i)
        connect(optBookingOption[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optBookingOption_Click(i); });
    connect(cmdSearchBrowse, &QPushButton::clicked, this, &frmProcessBankStatements::cmdSearchBrowse_Click);
    connect(lvwAddBookingManually, &QTreeWidget::itemDoubleClicked, this, [this] { cmdAddBooking_Click(); });
    connect(cmdAddBooking, &QPushButton::clicked, this, &frmProcessBankStatements::cmdAddBooking_Click);
    connect(cmdCloseManual, &QPushButton::clicked, this, &frmProcessBankStatements::cmdCloseManual_Click);
}

void frmProcessBankStatements::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    cmdFile->setIcon(Picture(u"Search"_s));
    cmdSearchBrowse->setIcon(Picture(u"Search"_s));
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    // Read before the boxes are filled, since FillDateFormats and the lines below take their
    // values from m_settings.
    m_settings = ReadBankStatementSettings(ini);
    txtTransactionLines->setText(QString::number(m_settings.TransactionLines));
    FillDateFormats();
    txtColPosition[0]->setText(QString::number(m_settings.ColPosDate));
    txtColPosition[1]->setText(QString::number(m_settings.ColPosDesc));
    txtColPosition[2]->setText(QString::number(m_settings.ColPosAmount));
    txtTotalColumns->setText(QString::number(m_settings.TotalAmountColumns));
}

// The stored index refers to the order of StatementDateFormats, so the list is shown unsorted and
// in full.
void frmProcessBankStatements::FillDateFormats()
{
    cboDateFormat->clear();
    cboDateFormat->addItems(StatementDateFormats());
    cboDateFormat->setCurrentIndex(m_settings.DateFormatIndex);
}

// Saves what the boxes show, not m_settings. The widgets must therefore still exist, which
// ShowProcessBankStatements ensures by calling this before the window goes out of scope.
void frmProcessBankStatements::Form_Unload()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    WriteBankStatementSettings(ini, {txtTransactionLines->text(), cboDateFormat->currentText(), txtColPosition[0]->text(),
                                     txtColPosition[1]->text(), txtColPosition[2]->text(), txtTotalColumns->text()});
}

// Checks the position against the number of columns last accepted in m_settings, then writes the
// resulting text to the box and the value to the setting, so the two agree.
void frmProcessBankStatements::txtColPosition_Validate(int index)
{
    TextBox* box = txtColPosition[static_cast<std::size_t>(index)];
    const SetupBoxEntry e = ValidateColumnPosition(box->text(), m_settings.TotalAmountColumns);
    box->setText(e.Text);
    (index == 0 ? m_settings.ColPosDate : index == 1 ? m_settings.ColPosDesc : m_settings.ColPosAmount) = e.Value;
}

void frmProcessBankStatements::txtTotalColumns_Validate()
{
    const SetupBoxEntry e = ValidateTotalColumns(txtTotalColumns->text());
    txtTotalColumns->setText(e.Text);
    // Kept in m_settings because the checks of the column positions read the limit from there, not
    // from the box.
    m_settings.TotalAmountColumns = e.Value;
}

void frmProcessBankStatements::txtTransactionLines_Validate()
{
    const SetupBoxEntry e = ValidateTransactionLines(txtTransactionLines->text());
    txtTransactionLines->setText(e.Text);
    // The import reads the number of lines per transaction from m_settings, so the accepted value
    // has to be stored as well as shown.
    m_settings.TransactionLines = e.Value;
}

void frmProcessBankStatements::cmdFile_Click()
{
    // The import lets events through while it runs, so a click can arrive here in the middle of
    // it.
    if (m_importing)
        return;
    ui::FileDialogRequest request;
    request.filter = u"Text Files (*.csv)|*.csv"_s;
    const QString chosen = ui::prompts().openFile(request);
    // Cancelling the dialog returns empty text and leaves the current file and lists as they are.
    if (chosen.isEmpty())
        return;
    txtFile->setText(chosen);
    lvwPayments->ClearListItems();
    lvwBookings->ClearListItems();
    lblProcessing->clear();
}

// Reads the file, turns it into transactions and adds each one to the list and to m_lines, then
// shows the candidates of the first payment. A second click during the run is ignored.
void frmProcessBankStatements::cmdImport_Click()
{
    if (m_importing)
        return;
    if (txtFile->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Bank Statement File is a required field."_s, ui::vbExclamation, u"Text Field Empty"_s);
        txtFile->setFocus();
        return;
    }
    // Set before the first processEvents call. The file, import, payment and close handlers test
    // it, because their clicks can be delivered during the loop.
    m_importing = true;
    const BusyPointer busy;
    // The window repaints between lines; the file and the settings stay as the import read them.
    fraProcessing->setEnabled(false);
    fraSetup->setEnabled(false);
    // Undoes the locking above. It has to run on each way out after the flag is set, or the window
    // could neither import again nor close.
    const auto done = [this] {
        m_importing = false;
        fraProcessing->setEnabled(true);
        fraSetup->setEnabled(true);
    };
    lvwPayments->ClearListItems();
    lvwBookings->ClearListItems();
    lblProcessing->clear();
    // Qt gives -1 when nothing is selected; this becomes 0, the first format.
    m_settings.DateFormatIndex = std::max(0, cboDateFormat->currentIndex());
    const std::optional<QStringList> file = ReadStatementFileLines(txtFile->text());
    // No lines could be read, so the import stops here, with both lists already emptied.
    if (!file) {
        done();
        return;
    }
    ReportedLoad([&] {
        StatementCandidateSource source(BusinessType());
        m_lines.clear();
        const QList<StatementTransaction> transactions = ReadStatementTransactions(*file, m_settings);
        QStringList descriptions;
        for (const StatementTransaction& t : transactions)
            descriptions.append(t.Description);
        // Hands over all descriptions before the first line is matched, so the source can prepare
        // for the whole file at once.
        source.Preload(descriptions);
        for (const StatementTransaction& t : transactions) {
            ListItem* row = lvwPayments->AddListItem(QString());
            row->setSubItems(1, t.DateText);
            row->setSubItems(2, t.Description);
            row->setSubItems(3, amountText(t.Amount));
            row->setTextAlignment(3, Qt::AlignRight);
            lblProcessing->setText(u"Processing Payments... "_s + QString::number(row->Index()));
            // Repaints the progress text and delivers waiting events between lines, which is why
            // m_importing and the disabled frames are needed.
            QCoreApplication::processEvents();
            // Passes the row number, which starts at 1, and the amount read back from the cell, so
            // the stored line carries the amount the user sees. Adding row and line together keeps
            // their positions paired.
            AddStatementLine(m_lines, row->Index(), DateTime::fromDate(t.LineDate), t.Description,
                             amountOf(row->SubItems(3)), &source);
        }
    });
    done();
    const int rows = lvwPayments->ListItemCount();
    // A list of more than 20 rows gets a narrower Date column. The width is changed in
    // m_paymentWidths, so later resizes keep it.
    if (rows > 20) {
        m_paymentWidths[1] = 1050;
        fitColumns();
    }
    if (rows == 0) {
        ui::prompts().msgBox(u"No Records Found"_s, ui::vbInformation, u"No Records"_s);
        return;
    }
    lblProcessing->setText(u"Payments Received : "_s + QString::number(rows));
    // Selecting in code does not emit itemClicked, so the candidates of row 1 are shown by a
    // direct call.
    lvwPayments->setSelectedItem(lvwPayments->ListItems(1));
    ShowStatementCandidates(1);
}

// Takes a list row counted from 1. A row outside m_lines leaves the booking list empty.
void frmProcessBankStatements::ShowStatementCandidates(std::int32_t row)
{
    lvwBookings->ClearListItems();
    if (row < 1 || row > m_lines.size())
        return;
    const BankStatementLine& line = m_lines[row - 1];
    // Stops at the smaller of the stated count and the real size, so a count that is too high
    // cannot read past the candidates.
    for (int k = 0; k < line.CandidateCount && k < line.Candidates.size(); ++k) {
        const BankStatementCandidate& c = line.Candidates[k];
        ListItem* item = lvwBookings->AddListItem(QString());
        const QString cells[] = {QString::number(c.BookingNumber), c.ClientCode, c.ItemCode, shortDate(c.ArrivalDate),
                                 shortDate(c.DepartureDate), amountText(c.InvoiceTotal), amountText(c.AmountDue),
                                 amountText(c.AllocatedAmount)};
        // Column 0 is the tick box, so the eight cells go to columns 1 to 8: cells[0], the booking
        // number, lands in column 1 and cells[7], the allocated amount, in column 8.
        for (int col = 1; col <= 8; ++col) {
            item->setSubItems(col, cells[col - 1]);
            if (col >= 6)
                item->setTextAlignment(col, Qt::AlignRight);
        }
        item->setChecked(c.Selected);
        // Candidates that stand out are set bold and red in every text column. The font is copied
        // from the cell, so just its weight changes.
        if (CandidateStandsOut(c, line))
            for (int col = 1; col <= 8; ++col) {
                QFont bold = item->font(col);
                bold.setBold(true);
                item->setFont(col, bold);
                item->setSubItemForeColor(col, Red);
            }
    }
    // No booking starts out selected, so the double-click and accept handlers find a row only
    // after the user has picked one.
    lvwBookings->setSelectedItem(nullptr);
}

// Gives the position in m_lines of the selected payment: row 3 gives 2. Without a selection, or
// with a row that has no line behind it, the answer is -1, which callers must test.
int frmProcessBankStatements::currentLine() const
{
    const ListItem* row = lvwPayments->SelectedItem();
    return row && row->Index() <= m_lines.size() ? row->Index() - 1 : -1;
}

void frmProcessBankStatements::lvwPayments_ItemClick(ListItem* item)
{
    if (item)
        ShowStatementCandidates(item->Index());
}

// Stores the payment's tick in its line, because processing is given m_lines and not the list.
void frmProcessBankStatements::lvwPayments_ItemCheck(ListItem* item)
{
    if (item && item->Index() <= m_lines.size())
        m_lines[item->Index() - 1].Selected = item->Checked();
}

// Copies the ticks from m_lines to the screen, for the candidates and for the payment itself. It
// expects lvwBookings to be showing the candidates of this same line.
void frmProcessBankStatements::showTicks(int lineIndex)
{
    if (lineIndex < 0 || lineIndex >= m_lines.size())
        return;
    const BankStatementLine& line = m_lines[lineIndex];
    for (int r = 1; r <= lvwBookings->ListItemCount() && r <= line.Candidates.size(); ++r)
        lvwBookings->ListItems(r)->setChecked(line.Candidates[r - 1].Selected);
    if (ListItem* row = lvwPayments->ListItems(lineIndex + 1))
        row->setChecked(line.Selected);
}

// Shows the same message once per entry, so two conflicts give two messages; which candidates they
// are is not told.
void frmProcessBankStatements::warnChosenElsewhere(const QList<int>& candidates)
{
    for (int i = 0; i < candidates.size(); ++i)
        ui::prompts().msgBox(AlreadySelectedText, ui::vbCritical, u"Already Selected"_s);
}

// Sends the ticks of all rows to TickCandidates, whose result in m_lines may differ from what was
// clicked. The ticks are therefore redrawn from there, and the warnings come last, over the final
// state.
void frmProcessBankStatements::lvwBookings_ItemCheck()
{
    const int line = currentLine();
    if (line < 0)
        return;
    QList<bool> ticks;
    for (int r = 1; r <= lvwBookings->ListItemCount(); ++r)
        ticks << lvwBookings->ListItems(r)->Checked();
    const QList<int> warnings = TickCandidates(m_lines, line, ticks);
    showTicks(line);
    warnChosenElsewhere(warnings);
}

void frmProcessBankStatements::openPanel(QGroupBox* panel)
{
    // Hides the other panel too. It must come before the next line, because closePanels enables
    // the main frame again.
    closePanels();
    frameMain->setEnabled(false);
    // Centres the panel over the window: in a window 1240 wide, a panel 400 wide starts at (1240 -
    // 400) / 2 = 420.
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    panel->setEnabled(true);
    panel->show();
    panel->raise();
}

// Brings back the state with no panel open and may be called when none is. The disabled state
// matters as well: cmdAccept_Click uses it to tell that its panel is closed.
void frmProcessBankStatements::closePanels()
{
    for (QGroupBox* panel : {frameAllocatedAmounts, frameManualEntries}) {
        panel->hide();
        panel->setEnabled(false);
    }
    frameMain->setEnabled(true);
}

void frmProcessBankStatements::lvwBookings_DblClick()
{
    const ListItem* row = lvwBookings->SelectedItem();
    const int line = currentLine();
    if (!row || line < 0)
        return;
    openPanel(frameAllocatedAmounts);
    lblBooking->setText(row->SubItems(1));
    // m_panel has to be filled before the boxes, since setting the amount to allocate runs
    // txtAllocatedAmount_Change, which works on m_panel.
    m_panel = OpenAllocation(m_lines[line], row->Index() - 1);
    txtPaymentReceived->setText(amountText(m_panel.PaymentReceived));
    txtPaymentAlreadyAllocated->setText(amountText(m_panel.PaymentAlreadyAllocated));
    txtAllocatedAmount->setText(amountText(m_panel.AmountToAllocate));
    // Written here as well, because the change handler does not run when the amount box already
    // held the same text.
    txtPaymentToBeAllocated->setText(amountText(m_panel.AmountAvailable()));
    txtAllocatedAmount->setFocus();
    txtAllocatedAmount->selectAll();
}

// Keeps the typed amount acceptable and updates the amount still available as the user types.
void frmProcessBankStatements::txtAllocatedAmount_Change()
{
    const QString kept = AllocationText(txtAllocatedAmount->text());
    if (kept != txtAllocatedAmount->text()) {
        // Setting the text runs this handler again with the corrected text, and that inner call
        // updates m_panel. Returning afterwards avoids doing it twice. This ends only because
        // AllocationText leaves its own result unchanged.
        txtAllocatedAmount->setText(kept);
        return;
    }
    TypeAllocation(m_panel, kept);
    txtPaymentToBeAllocated->setText(amountText(m_panel.AmountAvailable()));
}

void frmProcessBankStatements::cmdAccept_Click()
{
    // Ignores the call when the panel is not open.
    if (!frameAllocatedAmounts->isEnabled())
        return;
    // Allocating the whole remainder leaves exactly zero and is accepted; only a negative
    // remainder is refused, with the panel kept open for correction.
    if (m_panel.AmountAvailable() < Currency()) {
        ui::prompts().msgBox(AllocationRefusedText, ui::vbCritical, u"Invalid Value"_s);
        txtAllocatedAmount->selectAll();
        return;
    }
    closePanels();
    const int line = currentLine();
    ListItem* row = lvwBookings->SelectedItem();
    if (line < 0 || !row)
        return;
    // The cell is written here because showTicks refreshes the ticks and not the amounts.
    row->setSubItems(8, amountText(m_panel.AmountToAllocate));
    QList<int> warnings;
    AcceptAllocation(m_lines, line, row->Index() - 1, m_panel, &warnings);
    showTicks(line);
    warnChosenElsewhere(warnings);
}

void frmProcessBankStatements::cmdCancel_Click() { closePanels(); }

void frmProcessBankStatements::mnuFileAdd_Click()
{
    openPanel(frameManualEntries);
    txtSearchNumber->clear();
    txtCustomer->clear();
    lvwAddBookingManually->ClearListItems();
    // setChecked does not emit clicked, so the handler is called on the next line to set the
    // caption for contracts.
    optBookingOption[0]->setChecked(true);
    optBookingOption_Click(0);
}

// A number found under one option means nothing under the other, so the number, customer and
// booking list are emptied on a change.
void frmProcessBankStatements::optBookingOption_Click(int index)
{
    lblNumber->setText(index == 0 ? u"Contract Number : "_s : u"Reservation Number : "_s);
    txtSearchNumber->clear();
    txtCustomer->clear();
    lvwAddBookingManually->ClearListItems();
}

// Lets the user pick an unpaid contract or reservation and then lists the bookings for it.
// ItemType is set before the pick window is shown, as it tells which list to offer.
void frmProcessBankStatements::cmdSearchBrowse_Click()
{
    ReportedLoad([this] {
        const bool reservation = optBookingOption[1]->isChecked();
        frmSelectAgent pick(this);
        pick.Form_Load();
        pick.ItemType = reservation ? u"UnpaidBookings"_s : u"UnpaidContracts"_s;
        pick.ShowModal();
        // The row belongs to the pick window, so it is read while that window still exists.
        // Leaving without a code or a row changes nothing.
        const ListItem* row = pick.SelectedItem();
        if (pick.Code.isEmpty() || !row)
            return;
        // The customer's columns follow the number; a booking list outside property management
        // shows the departure date between them.
        const int customer = reservation && BusinessType() != business::PropertyManagement ? 3 : 2;
        // Must be set before LoadManualBookings, which takes the number from this box.
        txtSearchNumber->setText(row->SubItems(1).trimmed());
        // The description is the column after the code: with the customer at 3, the code comes
        // from column 3 and the description from column 4.
        txtCustomer->setText(row->SubItems(customer).trimmed() + u" - "_s + row->SubItems(customer + 1));
        LoadManualBookings(row->SubItems(customer).trimmed());
    });
}

// Lists the bookings matching the number in txtSearchNumber and the given customer, ordered by
// item and booking number.
void frmProcessBankStatements::LoadManualBookings(const QString& customerCode)
{
    lvwAddBookingManually->ClearListItems();
    std::int32_t number = 0;
    try {
        number = Variant(txtSearchNumber->text()).toInt32();
    } catch (const Error&) {
        // A number that cannot be read is passed on as 0, and the filter decides whether anything
        // can still be searched for.
        number = 0;
    }
    const QString filter = ManualBookingsFilter(BusinessType(), optBookingOption[0]->isChecked(), number, customerCode);
    // An empty filter is not passed to Find; the list stays empty instead.
    if (filter.isEmpty())
        return;
    collReservations found;
    found.Find(filter, u"ItemCode, BookingNumber"_s);
    for (const auto& booking : found) {
        // The booking number is the row's own text, which cmdAddBooking_Click converts back to a
        // number, so it must stay in this column as plain digits.
        ListItem* row = lvwAddBookingManually->AddListItem(QString::number(booking->BookingNumber()));
        const auto& item = booking->Item();
        // A booking without an item record shows its bare item code.
        row->setSubItems(1, item ? item->Code() + u" - "_s + item->Description() : booking->ItemCode());
        row->setSubItems(2, shortDate(booking->ArrivalDate()));
        row->setSubItems(3, shortDate(booking->DepartureDate()));
        row->setSubItems(4, amountText(booking->GetInvoiceInclTotal(false, false)));
        row->setTextAlignment(4, Qt::AlignRight);
    }
}

void frmProcessBankStatements::cmdAddBooking_Click()
{
    // The panel closes even when nothing was chosen. Hiding it does not clear its list, so the
    // selection can still be read below.
    closePanels();
    const ListItem* chosen = lvwAddBookingManually->SelectedItem();
    const int line = currentLine();
    if (!chosen || line < 0)
        return;
    ReportedLoad([&] {
        AddManualCandidate(m_lines, line, chosen->Text().toInt());
        // Redraws the payment's candidates with the added booking. Lines count from 0 and rows
        // from 1, hence the + 1.
        ShowStatementCandidates(line + 1);
    });
}

void frmProcessBankStatements::cmdCloseManual_Click() { closePanels(); }

// Processes the selected payments, reports the result and takes the finished lines out of the
// window.
void frmProcessBankStatements::cmdPayments_Click()
{
    if (lvwPayments->ListItemCount() == 0 || m_importing)
        return;
    StatementRunResult result;
    {
        // The inner block ends the busy pointer before the summary message appears. The callback's
        // message about a date out of period comes up while processing is still going on.
        const BusyPointer busy;
        result = ProcessStatementPayments(m_lines, [](const DateTime& date) {
            ui::prompts().msgBox(OutOfPeriodText(date), ui::vbExclamation, u"Date out of period"_s);
        });
    }
    ui::prompts().msgBox(StatementRunText(result), ui::vbInformation, u"Task Completed"_s);
    // What was booked leaves the lists; a line still holding a failed or refused choice stays.
    for (qsizetype i = result.FinishedLines.size() - 1; i >= 0; --i) {
        const int line = result.FinishedLines[i];
        m_lines.removeAt(line);
        // Takes out the row at the same position, so rows and lines stay paired. takeTopLevelItem
        // hands the item to the caller, who must delete it.
        delete lvwPayments->takeTopLevelItem(line);
    }
    lvwBookings->ClearListItems();
    lblProcessing->clear();
    // Once no payment is left the file name is cleared too, so the next import asks for a file.
    if (lvwPayments->ListItemCount() == 0)
        txtFile->clear();
}

// Shrinks the columns in proportion when they are wider than the list, and never widens them. With
// 1000 pixels wanted and 800 available the scale is 0.8, so a column of 200 becomes 160. Rounding
// down keeps the sum within the room.
void frmProcessBankStatements::fitColumns()
{
    const auto fit = [](ListView* list, const std::vector<int>& twips) {
        int sum = 0;
        for (const int t : twips)
            sum += px(t);
        const int room = list->viewport()->width();
        // A list without any width yet keeps scale 1, so its columns do not collapse to nothing.
        const double scale = room > 0 && sum > room ? static_cast<double>(room) / sum : 1.0;
        for (std::size_t c = 0; c < twips.size(); ++c)
            list->setColumnWidth(static_cast<int>(c), static_cast<int>(px(twips[c]) * scale));
    };
    fit(lvwPayments, m_paymentWidths);
    fit(lvwBookings, m_bookingWidths);
}

void frmProcessBankStatements::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitColumns();
}

void frmProcessBankStatements::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitted again on showing, because the widths of the viewports may not have been settled
    // before.
    fitColumns();
}

// Goes through reject(), so the button obeys the same block during an import as Escape and the
// title bar.
void frmProcessBankStatements::cmdClose_Click() { reject(); }

void frmProcessBankStatements::reject()
{
    // The import hands control to the message loop between lines; it must finish first.
    if (!m_importing)
        QDialog::reject();
}

// Runs the window from loading to saving. If loading fails, it is not shown and the settings are
// not written, so half-filled boxes cannot replace the stored ones.
void ShowProcessBankStatements()
{
    frmProcessBankStatements window(ProgramMainWindow());
    if (!ReportedLoad([&window] { window.Form_Load(); }))
        return;
    showModal(window);
    // Runs however the window was closed, so the setup is saved even when no payment was
    // processed.
    ReportedLoad([&window] { window.Form_Unload(); });
}

} // namespace qb
