/*
 * Runs a modal window that records a work order for one item, either for open damages or for a
 * service, and lists the orders the item already has. A caller goes through the serviceWorkOrders
 * hook, which sets the item and the mode before Form_Load fills the window. From there the user
 * finds a supplier, which unlocks the amount and the damage list or rate grid, and then records.
 * Recording clears the entry and reloads the lists, so the next order starts again at the
 * supplier. Clicking a listed order passes it to a second hook and then reloads the list.
 */
#include "workorders/windows/frmMaintenanceRepairs.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "workorders/ServiceWorkOrders.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Gives the globals reset an action that empties both opener hooks and the modal hook, so that no
// handler set earlier outlives a reset.
const globals::ResetRegistrar reset([] {
    serviceWorkOrders() = nullptr;
    maintenanceUpdateOneWorkOrder() = nullptr;
    modalHook<frmMaintenanceRepairs>() = nullptr;
});

const QString Title = u"Quellbay"_s;
// Red sits in the low byte of these colours, so 255 is pure red, the same shade as the #ff0000
// swatch of Shape5.
constexpr std::int32_t Red = 255;
constexpr std::int32_t Black = 0;

// Puts routine, number and description in one message, for example
// "frmMaintenanceRepairs.Form_Load", then on the next line "5 - " and the text. Handlers call it
// from their catch blocks so that an Error does not travel on into Qt's event loop.
void reportError(const char* routine, const Error& e)
{
    ui::prompts().msgBox(u"frmMaintenanceRepairs."_s + QString::fromLatin1(routine) + u"\n"_s +
                             QString::number(e.number()) + u" - "_s + e.description(),
                         ui::vbCritical, Title);
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Takes a pointer to a clsCaptions getter, so a call such as word(&clsCaptions::ItemCaption) names
// the caption wanted and CaptionWord fetches it.
QString word(const QString& (clsCaptions::*caption)() const) { return CaptionWord(caption); }

// Null and empty database values both become an empty string, so labels can take the result
// without a test of their own.
QString codeText(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

// Null and empty become -1, so a code that was never entered stays distinct from a stored 0.
std::int32_t code(const Variant& v) { return v.isNull() || v.isEmpty() ? -1 : v.toInt32(); }

// Treats the present width as a minimum and adds 8 pixels of air to the measured contents. With a
// column at 73, contents of 90 give 98, while contents of 60 give 68 and the column stays at 73.
// Since the widened column is the minimum for the next call, reloading a list does not shrink it.
void widenToContents(ListView& list)
{
    for (int c = 0; c < list.columnCount(); ++c) {
        const int design = list.columnWidth(c);
        list.resizeColumnToContents(c);
        list.setColumnWidth(c, std::max(design, list.columnWidth(c) + 8));
    }
}

void warn(const QString& text, const QString& title) { ui::prompts().msgBox(text, ui::vbExclamation, title); }

} // namespace

// Returns a reference to a function-local static, so the same call serves to install, clear or run
// the opener. The static is built on first use, which keeps it independent of the order in which
// globals are initialised. It is empty until someone assigns it, so test it before calling.
std::function<void(const OneWorkOrderUpdate&)>& maintenanceUpdateOneWorkOrder()
{
    static std::function<void(const OneWorkOrderUpdate&)> opener;
    return opener;
}

// Same pattern as the hook above; the arguments are the item code and whether services rather than
// repairs are to be recorded.
std::function<void(const QString&, bool)>& serviceWorkOrders()
{
    static std::function<void(const QString&, bool)> opener;
    return opener;
}

// The window lives on the stack for one showing, so nothing carries over between calls. GetItem
// and Services have to be set before Form_Load, which reads both to choose the layout and run its
// queries.
void InstallMaintenanceRepairs()
{
    serviceWorkOrders() = [](const QString& itemCode, bool services) {
        frmMaintenanceRepairs window(ProgramMainWindow());
        window.GetItem = itemCode;
        window.Services = services;
        window.Form_Load();
        showModal(window);
    };
}

// Builds the controls for both modes, lays them out and connects them, without touching the
// database. Captions given here are defaults, several of which ArrangeForMode replaces with the
// configured words. Every widget gets a Qt parent, which deletes it along with the window.
frmMaintenanceRepairs::frmMaintenanceRepairs(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmMaintenanceRepairs"_s);
    setWindowTitle(u"Record Work Order Details"_s);
    setModal(true);

    lblItem = label(this, "lblItem", u"Property Code :"_s);
    lblCode = label(this, "lblCode", QString());
    lblDescription = label(this, "lblDescription", u"Description :"_s);
    lblDesc = label(this, "lblDesc", QString());
    lblReg = label(this, "lblReg", u"Registration Number :"_s);
    lblRegi = label(this, "lblRegi", QString());

    lblSupplier = label(this, "lblSupplier", u"Supplier Code"_s);
    txtSupplier = new TextBox(this);
    txtSupplier->setObjectName(u"txtSupplier"_s);
    // Filled from the supplier search only, so it always names a stored supplier.
    txtSupplier->setLocked(true);
    txtSupplier->setFixedWidth(100);
    lblSupplier->setBuddy(txtSupplier);
    btnFind = new QPushButton(this);
    btnFind->setObjectName(u"btnFind"_s);
    btnFind->setToolTip(u"Search"_s);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
    // would then press one of them.
    btnFind->setAutoDefault(false);
    shpSupplier = new QFrame(this);
    shpSupplier->setObjectName(u"shpSupplier"_s);
    shpSupplier->setFrameShape(QFrame::StyledPanel);
    lblSupplierDesc = label(shpSupplier, "lblSupplierDesc", QString());
    lblSupplierDesc->setMinimumWidth(220);
    auto* supplierShape = new QHBoxLayout(shpSupplier);
    supplierShape->setContentsMargins(4, 2, 4, 2);
    supplierShape->addWidget(lblSupplierDesc);

    lblDueDate = label(this, "lblDueDate", u"Due Date:"_s);
    dtpDueDate = new QDateEdit(this);
    dtpDueDate->setObjectName(u"dtpDueDate"_s);
    dtpDueDate->setCalendarPopup(true);
    dtpDueDate->setDisplayFormat(regional().shortDateFormat);
    lblDueDate->setBuddy(dtpDueDate);
    lblCost = label(this, "lblCost", u"Quoted Amount For Repairs:"_s);
    txtCost = new TextBox(this);
    txtCost->setObjectName(u"txtCost"_s);
    txtCost->setFixedWidth(110);
    lblCost->setBuddy(txtCost);

    lvwRepairs = new ListView(this);
    lvwRepairs->setObjectName(u"lvwRepairs"_s);
    // Design heights are in twips, 15 to the pixel, so 1815 becomes 121 pixels.
    lvwRepairs->setMinimumHeight(1815 / 15);
    chkOne = new QCheckBox(u"One by one"_s, this);
    chkOne->setObjectName(u"chkOne"_s);
    chkMulti = new QCheckBox(u"Multiple"_s, this);
    chkMulti->setObjectName(u"chkMulti"_s);
    grdServices = new QTableWidget(this);
    grdServices->setObjectName(u"grdServices"_s);
    grdServices->setMinimumHeight(1815 / 15);
    grdServices->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdServices->setSelectionMode(QAbstractItemView::NoSelection);
    grdServices->verticalHeader()->hide();
    // The parent is the grid's viewport, not the grid, so the cell rectangle used in
    // placeRateButton applies without conversion.
    btnRate = new QPushButton(u"..."_s, grdServices->viewport());
    btnRate->setObjectName(u"btnRate"_s);
    btnRate->setAutoDefault(false);
    btnRate->hide();

    lblWork = label(this, "lblWork", u"Works Orders Details:"_s);
    lvwWork = new ListView(this);
    lvwWork->setObjectName(u"lvwWork"_s);
    lvwWork->setMinimumHeight(150);
    // The order here fixes the sub-item numbers used elsewhere: Date is the row's own text, WO Num
    // is 1, Supplier 2, and WO Type 4. lvwWork_Click reads those three sub-items back, so moving a
    // column means changing it and LoadItemWorkOrders as well.
    for (const auto& [caption, width] : {std::pair{u"Date"_s, 1100.0f}, {u"WO Num"_s, 900.0f},
                                         {u"Supplier"_s, 1000.0f}, {u"Cost Total"_s, 1000.0f},
                                         {u"WO Type"_s, 1200.0f}, {u"Supplier Inv No."_s, 1400.0f},
                                         {u"PN Num"_s, 1000.0f}, {u"Remarks"_s, 1600.0f}})
        lvwWork->AddColumnHeader(caption, width);
    lblAll = label(this, "lblAll", u"All WO (0)"_s);
    lblActive = label(this, "lblActive", u"Active WO (0)"_s);
    lblHistoric = label(this, "lblHistoric", u"Historic WO (0)"_s);
    lblTotal = label(this, "lblTotal", u"Total Costs on all Work Orders:"_s);
    txtTotal = new TextBox(this);
    txtTotal->setObjectName(u"txtTotal"_s);
    txtTotal->setLocked(true);
    txtTotal->setFixedWidth(110);
    txtTotal->setAlignment(Qt::AlignRight);
    lblTotal->setBuddy(txtTotal);
    Shape5 = new QFrame(this);
    Shape5->setObjectName(u"Shape5"_s);
    Shape5->setFixedSize(14, 14);
    Shape5->setStyleSheet(u"background-color: #ff0000; border: 1px solid black;"_s);
    lblComeBack = label(this, "lblComeBack", u"Come Backs"_s);

    btnRecord = new QPushButton(u"&Record Work Order"_s, this);
    btnRecord->setObjectName(u"btnRecord"_s);
    btnRecord->setAutoDefault(false);
    btnCancel = new QPushButton(u"&Close"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setAutoDefault(false);
    for (QPushButton* b : {btnRecord, btnCancel})
        b->setMinimumHeight(30);

    auto* top = new QGridLayout;
    top->addWidget(lblItem, 0, 0);
    top->addWidget(lblCode, 0, 1, 1, 3);
    top->addWidget(lblDescription, 1, 0);
    top->addWidget(lblDesc, 1, 1, 1, 3);
    top->addWidget(lblReg, 2, 0);
    top->addWidget(lblRegi, 2, 1, 1, 3);
    top->addWidget(lblSupplier, 3, 0);
    auto* supplier = new QHBoxLayout;
    supplier->addWidget(txtSupplier);
    supplier->addWidget(btnFind);
    supplier->addWidget(shpSupplier, 1);
    top->addLayout(supplier, 3, 1, 1, 3);
    top->addWidget(lblDueDate, 4, 0);
    top->addWidget(dtpDueDate, 4, 1);
    top->addWidget(lblCost, 5, 0);
    top->addWidget(txtCost, 5, 1);
    top->setColumnStretch(3, 1);

    auto* choice = new QHBoxLayout;
    choice->addWidget(chkOne);
    choice->addWidget(chkMulti);
    choice->addStretch();

    auto* counts = new QHBoxLayout;
    counts->addWidget(lblAll);
    counts->addSpacing(12);
    counts->addWidget(lblActive);
    counts->addSpacing(12);
    counts->addWidget(lblHistoric);
    counts->addStretch();
    counts->addWidget(Shape5);
    counts->addWidget(lblComeBack);

    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(lblTotal);
    total->addWidget(txtTotal);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnRecord);
    buttons->addWidget(btnCancel);

    // Damage list and service grid both sit in the page with equal stretch. A hidden widget takes
    // no room in a layout, so whichever one ArrangeForMode shows gets the space.
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(lvwRepairs, 1);
    page->addWidget(grdServices, 1);
    page->addLayout(choice);
    page->addWidget(lblWork);
    page->addWidget(lvwWork, 2);
    page->addLayout(counts);
    page->addLayout(total);
    page->addLayout(buttons);

    connect(btnFind, &QPushButton::clicked, this, &frmMaintenanceRepairs::btnFind_Click);
    connect(btnRate, &QPushButton::clicked, this, &frmMaintenanceRepairs::btnRate_Click);
    connect(btnRecord, &QPushButton::clicked, this, &frmMaintenanceRepairs::btnRecord_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmMaintenanceRepairs::btnCancel_Click);
    // The clicked signal comes from the user's action and not from setChecked, so the two handlers
    // can set each other's box without calling one another.
    connect(chkMulti, &QCheckBox::clicked, this, &frmMaintenanceRepairs::chkMulti_MouseDown);
    connect(chkOne, &QCheckBox::clicked, this, &frmMaintenanceRepairs::chkOne_MouseDown);
    // Unlike clicked, textChanged also fires when code sets the text. btnRecord_Click relies on
    // that: emptying the supplier locks the entry again.
    connect(txtSupplier, &QLineEdit::textChanged, this, &frmMaintenanceRepairs::txtSupplier_Change);
    connect(txtCost, &QLineEdit::editingFinished, this, &frmMaintenanceRepairs::txtCost_LostFocus);
    // Qt counts rows and header sections from 0 while the handlers count from 1, hence the + 1
    // here and in the next connection.
    connect(lvwWork, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        lvwWork_Click(lvwWork->indexOfTopLevelItem(item) + 1);
    });
    connect(lvwWork->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvwWork_ColumnClick(section + 1); });
    // The button does not move along with its cell when the grid scrolls, so it is hidden rather
    // than left over the wrong column. placeRateButton brings it back.
    connect(grdServices->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        btnRate->hide();
        btnRate->lower();
    });
}

// Needs GetItem and Services set beforehand. Starts with recording locked until a supplier is
// found, then fills the window. An Error on the way is reported, and the window is still sized and
// can be shown with whatever was loaded.
void frmMaintenanceRepairs::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    btnFind->setIcon(Picture(u"Search"_s));
    btnRecord->setEnabled(false);
    txtCost->setEnabled(false);
    // A single blank stands for "no amount entered yet"; btnRecord_Click compares against exactly
    // this text.
    txtCost->setText(u" "_s);
    btnRate->hide();
    chkOne->setChecked(true);
    chkMulti->setChecked(false);
    lvwRepairs->setEnabled(false);
    grdServices->setEnabled(false);
    try {
        ArrangeForMode();
        lblCode->setText(GetItem);
        m_rateCode.clear();
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Description, Registration FROM Item WHERE Code = ?"_s, {Variant(GetItem)},
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // An item code without a row leaves the description and registration labels blank and is
        // not treated as an error.
        if (!rs->eof()) {
            lblDesc->setText(codeText(rs->value(u"Description"_s)).trimmed());
            lblRegi->setText(codeText(rs->value(u"Registration"_s)).trimmed());
        }
        rs->close();
        dtpDueDate->setDate(clock::today());
        LoadItemWorkOrders();
        const bool property = BusinessType() == business::PropertyManagement;
        Shape5->setVisible(property);
        lblComeBack->setVisible(property);
    } catch (const Error& e) {
        reportError("Form_Load", e);
    }
    // Sized once the lists hold their rows, whose columns may have widened.
    SetFirstSize(*this, 9600, 0);
}

// Applies the captions and switches between the two modes. The service branch returns early, so in
// that mode the damage list gets neither columns nor rows. The window title changes for hire and
// property businesses only; other types keep the constructor's title in service mode.
void frmMaintenanceRepairs::ArrangeForMode()
{
    const std::int32_t type = BusinessType();
    const bool property = type == business::PropertyManagement;
    lblReg->setVisible(!property);
    lblRegi->setVisible(!property);
    lblItem->setText(word(&clsCaptions::ItemCaption) + u" Code :"_s);
    lblReg->setText(word(&clsCaptions::serialNumber));
    lblSupplier->setText(word(&clsCaptions::SupplierCaption) + u" Code"_s);
    const QString maintenance = word(&clsCaptions::MaintenanceCaption);
    if (Services) {
        SetupServiceGrid();
        grdServices->show();
        lvwRepairs->hide();
        chkOne->hide();
        chkMulti->hide();
        if (type == business::VehicleHire)
            setWindowTitle(u"Record Service Work Order"_s);
        else if (property)
            setWindowTitle(u"Record Routine Maintenance"_s);
        lblCost->setText(u"Quoted Amount For Services:"_s);
        return;
    }
    lvwRepairs->ClearListItems();
    // Columns are numbered from 1 and removed from the last one back, which leaves none over to be
    // doubled by the additions below.
    while (lvwRepairs->ColumnHeaderCount() > 0)
        lvwRepairs->RemoveColumnHeader(lvwRepairs->ColumnHeaderCount());
    const bool narrow = property;
    // Property management shows two more columns, so the first four are narrowed to make room: the
    // six add up to 7350 twips against 7400 for the four wide ones.
    lvwRepairs->AddColumnHeader(u"No"_s, narrow ? 700 : 800);
    lvwRepairs->AddColumnHeader(maintenance + u" Part"_s, narrow ? 1700 : 2600);
    lvwRepairs->AddColumnHeader(u"Type of "_s + maintenance, narrow ? 1800 : 2000);
    lvwRepairs->AddColumnHeader(u"WO Type"_s, narrow ? 1200 : 2000);
    if (property) {
        lvwRepairs->AddColumnHeader(word(&clsCaptions::CategoryCaption), 950);
        lvwRepairs->AddColumnHeader(u"Importance"_s, 1000);
    }
    LoadOpenDamages();
    lvwRepairs->show();
    grdServices->hide();
    setWindowTitle(u"Record "_s + maintenance + u" Work Order"_s);
    lblCost->setText(u"Quoted Amount For Repairs:"_s);
}

// Resets the grid to one empty row, both at load and after a service is recorded. The clear call
// deletes the cell items, so each cell must get a new one: placeRateButton and btnRate_Click use
// item(0, c) without a null test.
void frmMaintenanceRepairs::SetupServiceGrid()
{
    grdServices->clear();
    grdServices->setColumnCount(3);
    grdServices->setRowCount(1);
    grdServices->setHorizontalHeaderLabels({u"Number"_s, u"Rate"_s, u"Work Order Type"_s});
    const int widths[] = {800, 4600, 2000};
    for (int c = 0; c < 3; ++c) {
        // Never narrower than the heading the font gives it.
        grdServices->setColumnWidth(c, std::max(widths[c] / 15, grdServices->horizontalHeader()->sectionSizeHint(c)));
        grdServices->setItem(0, c, new QTableWidgetItem);
    }
    txtSupplier->setEnabled(true);
    btnFind->setEnabled(true);
}

// Refills the list with the item's open damages. Without any, the supplier search is disabled, and
// since Record is enabled only after a search, nothing can be recorded.
void frmMaintenanceRepairs::LoadOpenDamages()
{
    lvwRepairs->ClearListItems();
    // The qb:: prefix is needed because the member of the same name hides the free function that
    // does the query.
    const std::vector<OpenDamage> damages = qb::LoadOpenDamages(GetItem);
    if (damages.empty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{btnFind, txtSupplier, chkOne, chkMulti, dtpDueDate})
            w->setEnabled(false);
        return;
    }
    const QString maintenance = word(&clsCaptions::MaintenanceCaption);
    const bool property = BusinessType() == business::PropertyManagement;
    for (const OpenDamage& d : damages) {
        // The row's text is the damage number, and btnRecord_Click turns it back into an integer
        // to tell which damages were chosen.
        ListItem* row = lvwRepairs->AddListItem(QString::number(d.DamageID));
        // A code never entered shows an empty cell.
        row->setSubItems(1, d.PartDamaged.isNull() ? QString() : GetPartDescription(code(d.PartDamaged)));
        row->setSubItems(2, d.TypeOfDamage.isNull() ? QString() : GetDamageTypeDescription(code(d.TypeOfDamage)));
        row->setSubItems(3, maintenance);
        if (property) {
            row->setSubItems(4, MaintenanceCategoryText(code(d.Category)));
            row->setSubItems(5, PriorityText(code(d.Importance)));
        }
    }
    widenToContents(*lvwRepairs);
}

// Zeroes the counts and total and disables the list first, so an item without orders, or a query
// that fails, does not leave old figures on screen. Runs at load, after recording and after an
// order has been opened.
void frmMaintenanceRepairs::LoadItemWorkOrders()
{
    lblAll->setText(u"All WO (0)"_s);
    lblActive->setText(u"Active WO (0)"_s);
    lblHistoric->setText(u"Historic WO (0)"_s);
    txtTotal->setText(u"0"_s);
    lvwWork->ClearListItems();
    lvwWork->setEnabled(false);
    const ItemWorkOrders orders = qb::LoadItemWorkOrders(GetItem);
    if (orders.rows.empty())
        return;
    lvwWork->setEnabled(true);
    for (const ItemWorkOrder& wo : orders.rows) {
        ListItem* row = lvwWork->AddListItem(vbFormat(wo.Date, u"Short Date"_s));
        row->setSubItems(1, QString::number(wo.Number));
        row->setSubItems(2, wo.SupplierID);
        row->setSubItems(3, wo.Cost.toFixed(2));
        row->setSubItems(4, wo.Source);
        // The stored word "None" means there is no supplier invoice, and it is shown as an empty
        // cell.
        row->setSubItems(5, wo.InvNum == u"None"_s ? QString() : wo.InvNum);
        row->setSubItems(6, wo.PNNum);
        row->setSubItems(7, wo.Remarks);
        const std::int32_t colour = wo.Comeback ? Red : Black;
        row->setForeColor(colour);
        for (int k = 1; k <= 6; ++k)
            row->setSubItemForeColor(k, colour);
    }
    lblAll->setText(u"All WO ("_s + QString::number(orders.all) + u")"_s);
    lblActive->setText(u"Active WO ("_s + QString::number(orders.active) + u")"_s);
    lblHistoric->setText(u"Historic WO ("_s + QString::number(orders.historic) + u")"_s);
    txtTotal->setText(orders.total.toFixed(2));
    // Columns widen to what they hold, so no date or type is cut.
    widenToContents(*lvwWork);
    // Leaves no row highlighted or current after a refill.
    lvwWork->clearSelection();
    lvwWork->setCurrentItem(nullptr);
}

// Runs the supplier search and then sets the controls by what the supplier box holds, not by what
// the search returned. Cancelling a second search therefore keeps the earlier supplier and leaves
// the entry unlocked.
void frmMaintenanceRepairs::btnFind_Click()
{
    {
        frmSuppliersKestra list(this);
        list.Search = true;
        ShowSupplierList(list);
        if (!list.Number.isEmpty()) {
            txtSupplier->setText(list.Number);
            lblSupplierDesc->setText(list.Description);
        }
    }
    if (!txtSupplier->text().isEmpty()) {
        btnRecord->setEnabled(true);
        txtCost->setEnabled(true);
        if (Services) {
            grdServices->setEnabled(true);
            grdServices->setCurrentCell(0, 1);
            placeRateButton();
        } else {
            lvwRepairs->setEnabled(true);
        }
    } else {
        btnRate->hide();
        grdServices->setEnabled(false);
        btnRecord->setEnabled(false);
    }
}

// Puts a square button at the right end of the Rate cell, at least 20 pixels a side.
// QRect::right() is the last pixel inside the cell, hence the + 1: with right at 358 and a height
// of 30, the button starts at 329 and ends at 358.
void frmMaintenanceRepairs::placeRateButton()
{
    const QRect cell = grdServices->visualItemRect(grdServices->item(0, 1));
    const int side = std::max(cell.height(), 20);
    btnRate->setGeometry(cell.right() - side + 1, cell.top(), side, side);
    btnRate->setEnabled(true);
    btnRate->show();
    btnRate->raise();
}

// Lets the user pick a rate, then reads it from the Rates table by its code. All queries come
// before the first change on screen, so if one fails the earlier rate and amount stay as they
// were. Cancelling, or a code without a row, also changes nothing.
void frmMaintenanceRepairs::btnRate_Click()
{
    try {
        frmSelectAgent list(this);
        list.ItemType = u"Rate"_s;
        list.ShowModal();
        if (list.Code.isEmpty())
            return;
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Code, Description, Rate FROM Rates WHERE Code = ?"_s, {Variant(list.Code)},
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof()) {
            rs->close();
            return;
        }
        const QString rateCode = codeText(rs->value(u"Code"_s));
        const QString description = codeText(rs->value(u"Description"_s));
        const Variant price = rs->value(u"Rate"_s);
        rs->close();
        const std::int32_t next = NextServiceNumber(GetItem);
        // The rate's price replaces whatever amount was there, and a null price becomes 0.00. The
        // user can still edit it before recording.
        txtCost->setText(vbFormat(price.isNull() ? Variant(Currency()) : price, u"0.00"_s));
        // This code is what gets recorded; the description in the grid is for display only.
        m_rateCode = rateCode;
        grdServices->item(0, 0)->setText(QString::number(next));
        grdServices->item(0, 1)->setText(description);
        grdServices->item(0, 2)->setText(u"Service"_s);
    } catch (const Error& e) {
        reportError("btnRate_Click", e);
    }
}

// Checks the amount and, for a service, the rate, and stops at the first thing that is wrong. It
// then stores the order, clears the entry and reloads the lists.
void frmMaintenanceRepairs::btnRecord_Click()
{
    const QString amountText = txtCost->text();
    if (amountText == u" "_s) {
        if (Services) {
            warn(u"Please select a Service"_s, u"Service"_s);
            grdServices->setFocus();
        } else {
            warn(u"Please enter the Quoted Amount for the Repair/Service"_s, u"Quoted Amount"_s);
            txtCost->setFocus();
        }
        return;
    }
    const Variant amount(amountText);
    if (!amount.isNumeric()) {
        warn(u"Please enter a numeric value for the cost"_s, u"Numeric Value"_s);
        txtCost->selectAll();
        txtCost->setFocus();
        return;
    }
    if (Services && m_rateCode.isEmpty()) {
        warn(u"Please select a Rate for the service."_s, u"Select Rate"_s);
        return;
    }
    try {
        WorkOrderRecording recording;
        recording.itemCode = GetItem;
        recording.supplierID = txtSupplier->text();
        recording.dueDate = dtpDueDate->date();
        recording.amount = amount.toCurrency();
        recording.service = Services;
        recording.rateCode = m_rateCode;
        recording.source = word(&clsCaptions::MaintenanceCaption);
        // In service mode the damage list was not filled, so no damage numbers are collected.
        // Otherwise each selected row adds one, several when Multiple is ticked.
        for (int i = 1; i <= lvwRepairs->ListItemCount(); ++i)
            if (const ListItem* row = lvwRepairs->ListItems(i); row->Selected())
                recording.damageIds << row->Text().toInt();
        Code = RecordWorkOrder(recording).number;
    } catch (const Error& e) {
        // Returning here keeps the supplier, amount and selection on screen, so the user can try
        // again without entering them anew.
        reportError("btnRecord_Click", e);
        return;
    }
    btnRate->hide();
    txtCost->setText(QString());
    // Emptying the box triggers txtSupplier_Change, which disables Record and the damage list
    // until another supplier is found.
    txtSupplier->setText(QString());
    lblSupplierDesc->setText(QString());
    m_rateCode.clear();
    // A separate try, because the order is already stored by now: an error here concerns only the
    // reloading of the lists.
    try {
        if (Services) {
            grdServices->setEnabled(false);
            SetupServiceGrid();
        } else {
            LoadOpenDamages();
        }
        LoadItemWorkOrders();
    } catch (const Error& e) {
        reportError("btnRecord_Click", e);
    }
}

// Takes a row number counted from 1 and ignores one that has no item. The supplier is looked up
// first because the opener needs its description; if it is missing, the user is told and the order
// is not opened.
void frmMaintenanceRepairs::lvwWork_Click(int row)
{
    ListItem* item = lvwWork->ListItems(row);
    if (!item)
        return;
    lvwWork->setSelectedItem(item);
    // Lets the new selection be painted before the query and the next window hold up the event
    // loop.
    QApplication::processEvents();
    try {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Description FROM SupplierMaster WHERE [Number] = ?"_s,
                                 {Variant(item->SubItems(2))}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool found = !rs->eof();
        const QString description = found ? codeText(rs->value(u"Description"_s)).trimmed() : QString();
        rs->close();
        if (!found) {
            warn(u"The "_s + word(&clsCaptions::SupplierCaption).toLower() + u" connected to the workorder "_s +
                     u"cannot be found in the current database."_s,
                 u"Supplier doesn't exist"_s);
            return;
        }
        // Passes the order number, whether it is a service, and the supplier's description. With
        // no opener installed, the click just reloads the list.
        if (const auto& open = maintenanceUpdateOneWorkOrder())
            open({item->SubItems(1).toInt(), item->SubItems(4) == u"Service"_s, description});
        // The order may have been changed in the other window. Reloading clears the rows, so item
        // must not be used after this call.
        LoadItemWorkOrders();
    } catch (const Error& e) {
        reportError("lvwWork_Click", e);
    }
}

// Columns arrive counted from 1 and sort keys start at 0, so a click on WO Num comes in as 2 and
// sorts by key 1. The order is descending on every click; a second click on the same heading does
// not reverse it.
void frmMaintenanceRepairs::lvwWork_ColumnClick(int column)
{
    lvwWork->setSortKey(column - 1);
    lvwWork->setSortOrder(ListView::SortDescending);
    lvwWork->SortNow();
}

// By the time clicked arrives the box has already toggled, so ticking it again means a click on a
// ticked box cannot clear it. With chkOne_MouseDown doing the same, the pair behaves like radio
// buttons.
void frmMaintenanceRepairs::chkMulti_MouseDown()
{
    chkMulti->setChecked(true);
    chkOne->setChecked(false);
    lvwRepairs->setMultiSelect(true);
}

void frmMaintenanceRepairs::chkOne_MouseDown()
{
    chkOne->setChecked(true);
    chkMulti->setChecked(false);
    lvwRepairs->setMultiSelect(false);
}

// Acts only when the box becomes empty. Unlocking is left to btnFind_Click, which knows the mode
// and which controls belong to it.
void frmMaintenanceRepairs::txtSupplier_Change()
{
    if (!txtSupplier->text().isEmpty())
        return;
    lvwRepairs->setEnabled(false);
    btnRecord->setEnabled(false);
}

// Rewrites a numeric amount with two decimals, so 12.5 becomes 12.50. Other text is left as typed,
// for btnRecord_Click to report.
void frmMaintenanceRepairs::txtCost_LostFocus()
{
    const Variant amount(txtCost->text());
    if (amount.isNumeric())
        txtCost->setText(vbFormat(amount, u"0.00"_s));
}

void frmMaintenanceRepairs::btnCancel_Click() { close(); }

} // namespace qb
