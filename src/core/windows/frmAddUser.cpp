/*
 * Implements the editor in which a user account is added or changed, from building its widgets to
 * writing the record. Setting a user id refills the whole window, from the stored row or from a
 * new record's defaults, while a filling flag keeps the change handlers from taking that for the
 * user's own input. The permission mask is the central state: the profile list, the grid's boxes,
 * the restaurant tab and the Accept button are brought in line with it after a change. Accept runs
 * its checks in order, gathers the widgets into one row and writes that row and the linked users
 * in a single transaction. Cancel and Accept both merely hide the window, so the remembered user
 * name tells the caller how it ended.
 */
#include "core/windows/frmAddUser.h"

#include "core/clsCaptions.h"
#include "controls/WindowSize.h"
#include "core/clsTagReader.h"
#include "core/windows/frmSerialConn.h"

#include "controls/ListView.h"
#include "platform/ui/widgets/VbColour.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectListView.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/CashDrawerPorts.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/Validation.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/windows/frmMDIMain.h"
#include "controls/frmSelectAgent.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QTableView>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString kTitle = u"Quellbay"_s;
// The check mark and the "choose this heading" mark of the permission boxes.
const QString kTick = u"a"_s;
const QString kHeadingMark = u"u"_s;

// These are bit positions in the permission mask, used through bitOf and hasBit. kManager differs:
// it is an index into PermissionTable, whose Bit value is then tested.
constexpr int kProfileR = 10;
constexpr int kProfileB = 11;
constexpr int kItemGrid = 9;
constexpr int kShop = 13;
constexpr int kManager = 18;

// Both hooks are empty by default, which means that the real pick list and the real modal loop are
// used.
frmAddUser::PickList g_pickList;
std::function<void(frmAddUser&)> g_showHook;
// The registered function empties both hooks, so that a replacement set earlier does not outlive a
// reset of the globals.
const globals::ResetRegistrar reset([] {
    g_pickList = {};
    g_showHook = {};
});

// Turns a bit position into its mask value, for example 10 into 1024. The index must lie within
// the 32 bits, since a shift outside them is undefined.
std::int32_t bitOf(int index) { return std::int32_t(1) << index; }

// Form_Load asks this before opening the port and ApplyBusinessTypeLayout before showing the tag
// field, so the field and the reader appear for the same business types.
bool tagReaderBusiness()
{
    const std::int32_t type = BusinessType();
    return type == business::EquipmentHire || type == business::Restaurant || type == business::Till;
}

// Compares the text shown in the profile list, so renaming an entry there changes this rule. Only
// a user with one of these two profiles may be a master user.
bool isShopOrCustom(const QString& profile)
{
    return profile == u"Shop"_s || profile == u"Custom"_s;
}

// The company's lists that the editor's pickers offer ("MultiStore", "RateNoTax"), shown in the
// universal pick list; an empty Code when the user cancelled.
PickResult defaultPick(const QString& itemType)
{
    frmSelectAgent list;
    list.ItemType = itemType;
    list.ShowModal();
    return {list.Code, list.Description};
}

// The pickers of this editor all come through here, so one replaced function answers for every
// list.
PickResult pick(const QString& itemType)
{
    return g_pickList ? g_pickList(itemType) : defaultPick(itemType);
}

// The chosen code and its description go into the box and its label; nothing changes when none is chosen.
void pickInto(const QString& itemType, TextBox* codeBox, QLabel* descriptionLabel)
{
    const PickResult chosen = pick(itemType);
    // An empty code stands for a cancelled choice, and the box and its label must then keep
    // matching each other.
    if (!chosen.Code.isEmpty()) {
        codeBox->setText(chosen.Code);
        descriptionLabel->setText(chosen.Description);
    }
}

QLabel* label(const QString& text, QWidget* parent, const QString& name = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) {
        l->setObjectName(name);
    }
    return l;
}

TextBox* textBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    // QLineEdit applies this limit to text set by code as well as to typing, so it must be at
    // least as long as the stored value.
    box->setMaxLength(maxLength);
    return box;
}

QCheckBox* checkBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Creates the small square beside a branch list. Its FillColor property is the data that
// ShapeColour reads back, and it starts at 0, which means no branch.
QFrame* colourBox(const QString& name, QWidget* parent)
{
    auto* shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setFrameShape(QFrame::Box);
    shape->setFixedSize(20, 20);
    shape->setProperty("FillColor", 0);
    return shape;
}

// The box carries the branch id; id 0 is no branch (no branch has that colour), shown as an empty
// box rather than a black one.
void setShapeColour(QFrame* shape, std::int32_t colour)
{
    // The property is what ShapeColour returns and what Accept stores as the branch id. The
    // palette below is display only, so changing it alone would not change the saved branch.
    shape->setProperty("FillColor", colour);
    shape->setAutoFillBackground(colour != 0);
    QPalette p = shape->palette();
    // Id 0 borrows the parent's window colour, so the shape must have a parent when this runs.
    p.setColor(QPalette::Window, colour != 0 ? vbColourToQColor(colour) : shape->parentWidget()->palette().color(QPalette::Window));
    shape->setPalette(p);
}

// A box takes the colour as its base; a frame only as its own background, so that the boxes on
// it keep the normal base colour.
void setBack(QWidget* w, std::int32_t colour, bool frameOnly = false)
{
    // Without the automatic fill a plain widget would not paint its Window colour, and the palette
    // change would stay invisible.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColourToQColor(colour));
    if (!frameOnly)
        p.setColor(QPalette::Base, vbColourToQColor(colour));
    w->setPalette(p);
    // Keeps the colour as the number passed in, since the palette holds just the converted QColor.
    w->setProperty("BackColor", colour);
}

} // namespace

// Replaces the pick list for all editors at once, because the hook is global. An empty function
// brings the real dialog back.
void frmAddUser::setPickList(PickList pickList)
{
    g_pickList = std::move(pickList);
}

// A hook set here takes the place of the modal loop in ShowModal, and an empty one restores it.
void frmAddUser::setShowHook(std::function<void(frmAddUser&)> hook)
{
    g_showHook = std::move(hook);
}

// With a hook set, no event loop is entered: the hook receives the editor, works on it directly,
// and this method returns as soon as the hook does.
void frmAddUser::ShowModal()
{
    if (g_showHook) {
        g_showHook(*this);
        return;
    }
    exec();
}

// Reads the branch id back from the square. The accept step uses this and not the list's index, so
// a stored branch that the list lacks is still known.
std::int32_t frmAddUser::ShapeColour(const QFrame* shape)
{
    return shape->property("FillColor").toInt();
}

// Builds the pages first, then connects the signals, and calls Form_Load last, because that method
// touches widgets of every page. The user's data is not loaded here; that waits for setUserId.
frmAddUser::frmAddUser(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddUser"_s);
    setModal(true);
    auto* outer = new QVBoxLayout(this);

    ssTab1 = new QTabBar(this);
    ssTab1->setObjectName(u"ssTab1"_s);
    // The order of these captions fixes the tab numbers used elsewhere: 2 for the accounting page
    // and 3 for the restaurant page in setTabShown, and 0 to 4 in ssTab1_Click.
    for (const QString& caption : {u"General"_s, u"Permissions"_s, u"Pastel"_s, u"Restaurant"_s, u"Linked Users"_s}) {
        ssTab1->addTab(caption);
    }
    outer->addWidget(ssTab1);
    auto* pages = new QGridLayout;
    outer->addLayout(pages);
    // All pages are put into the same grid cell, so they lie on top of each other and ssTab1_Click
    // must keep just one of them visible.
    const auto frame = [this, pages](const QString& name) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        pages->addWidget(f, 0, 0);
        return f;
    };
    frameTabGeneral = frame(u"frameTabGeneral"_s);
    frameTabPermissions = frame(u"frameTabPermissions"_s);
    frameTabPastel = frame(u"frameTabPastel"_s);
    frameTabRestaurant = frame(u"frameTabRestaurant"_s);
    frameTabUserDept = frame(u"frameTabUserDept"_s);

    // General.
    {
        auto* g = new QGridLayout(frameTabGeneral);
        QWidget* f = frameTabGeneral;
        int r = 0;
        txtUserName = textBox(u"txtUserName"_s, 10, f);
        g->addWidget(label(u"User Name"_s, f), r, 0);
        // The row counter moves on with the last widget of a row, so a new field must use r for
        // its label and r++ for its final widget.
        g->addWidget(txtUserName, r++, 1);
        txtPassword = textBox(u"txtPassword"_s, 10, f);
        txtPassword->setEchoMode(QLineEdit::Password);
        g->addWidget(label(u"Password"_s, f), r, 0);
        g->addWidget(txtPassword, r++, 1);
        txtTagCode = textBox(u"txtTagCode"_s, 10, f);
        lblTagCode = label(u"Tag Code"_s, f, u"lblTagCode"_s);
        g->addWidget(lblTagCode, r, 0);
        g->addWidget(txtTagCode, r++, 1);
        txtFirstName = textBox(u"txtFirstName"_s, 20, f);
        g->addWidget(label(u"First Name"_s, f), r, 0);
        g->addWidget(txtFirstName, r++, 1);
        txtLastName = textBox(u"txtLastName"_s, 50, f);
        g->addWidget(label(u"Last Name"_s, f), r, 0);
        g->addWidget(txtLastName, r++, 1);
        cboBranches = new QComboBox(f);
        cboBranches->setObjectName(u"cboBranches"_s);
        shapeBranch = colourBox(u"shapeBranch"_s, f);
        g->addWidget(label(u"Branch"_s, f), r, 0);
        g->addWidget(cboBranches, r, 1);
        g->addWidget(shapeBranch, r++, 2);
        cboManagerBranch = new QComboBox(f);
        cboManagerBranch->setObjectName(u"cboManagerBranch"_s);
        shapeManagerBranch = colourBox(u"shapeManagerBranch"_s, f);
        g->addWidget(label(u"Manager Branch"_s, f), r, 0);
        g->addWidget(cboManagerBranch, r, 1);
        g->addWidget(shapeManagerBranch, r++, 2);
        chkIsCashier = checkBox(u"chkIsCashier"_s, u"Dedicated Cashier in Branch"_s, f);
        chkIsInvoiceUser = checkBox(u"chkIsInvoiceUser"_s, u"Dedicated User for Invoice Processing"_s, f);
        chkLoadGrid = checkBox(u"chkLoadGrid"_s, u"Load Item Grid"_s, f);
        chkLinkToSync = checkBox(u"chkLinkToSync"_s, u"Synchronization To External Master Database"_s, f);
        chkDisplayAllMaintWO =
            checkBox(u"chkDisplayAllMaintWO"_s, u"Display Work Orders From All Branches (Maintenance Branch)"_s, f);
        chkIsMasterUser = checkBox(u"chkIsMasterUser"_s, u"Master User Profile"_s, f);
        for (QCheckBox* box : {chkIsCashier, chkIsInvoiceUser, chkLoadGrid, chkLinkToSync, chkDisplayAllMaintWO,
                               chkIsMasterUser}) {
            g->addWidget(box, r++, 0, 1, 3);
        }
        lblMasterUserID = label(u"0"_s, f, u"lblMasterUserID"_s);
        g->addWidget(label(u"Master User ID"_s, f), r, 0);
        g->addWidget(lblMasterUserID, r++, 1);
    }

    // Permissions.
    {
        auto* g = new QGridLayout(frameTabPermissions);
        QWidget* f = frameTabPermissions;
        cboProfiles = new QComboBox(f);
        cboProfiles->setObjectName(u"cboProfiles"_s);
        g->addWidget(label(u"Permission Type"_s, f), 0, 0);
        g->addWidget(cboProfiles, 0, 1);
        Flex = new ctlFlexGrid(f);
        Flex->setObjectName(u"Flex"_s);
        // The width of 3400 is the sum of the grid's column widths 200, 2900 and 300. Integer
        // division gives 226, plus 20 makes 246 pixels, and the height comes to 186.
        Flex->setMinimumSize(3400 / 15 + 20, 2800 / 15);
        g->addWidget(Flex, 1, 0, 1, 2);
    }

    // Accounting package.
    {
        auto* g = new QGridLayout(frameTabPastel);
        QWidget* f = frameTabPastel;
        int r = 0;
        chkUsePastel = checkBox(u"chkUsePastel"_s, u"Link to Pastel Database"_s, f);
        g->addWidget(chkUsePastel, r++, 0, 1, 4);
        lblCustPastelUser = label(u"Import Customer Documents to Pastel User"_s, f, u"lblCustPastelUser"_s);
        cboCustPastelUser = new QComboBox(f);
        cboCustPastelUser->setObjectName(u"cboCustPastelUser"_s);
        g->addWidget(lblCustPastelUser, r, 0);
        g->addWidget(cboCustPastelUser, r++, 1, 1, 3);
        lblSuppPastelUser = label(u"Import Supplier Documents to Pastel User"_s, f, u"lblSuppPastelUser"_s);
        cboSuppPastelUser = new QComboBox(f);
        cboSuppPastelUser->setObjectName(u"cboSuppPastelUser"_s);
        g->addWidget(lblSuppPastelUser, r, 0);
        g->addWidget(cboSuppPastelUser, r++, 1, 1, 3);
        lblMultiStore1 = label(u"Multi-Store 1"_s, f, u"lblMultiStore1"_s);
        txtMultiStoreCode = textBox(u"txtMultiStoreCode"_s, 3, f);
        txtMultiStoreCode->setText(u"001"_s);
        btnMultiStore = button(u"btnMultiStore"_s, u"Search"_s, f);
        lblMultiStoreDesc = label(QString(), f, u"lblMultiStoreDesc"_s);
        g->addWidget(lblMultiStore1, r, 0);
        g->addWidget(txtMultiStoreCode, r, 1);
        g->addWidget(btnMultiStore, r, 2);
        g->addWidget(lblMultiStoreDesc, r++, 3);
        lblMultiStore2 = label(u"Maintenance Multistore"_s, f, u"lblMultiStore2"_s);
        txtMultiStoreCode2 = textBox(u"txtMultiStoreCode2"_s, 3, f);
        txtMultiStoreCode2->setText(u"001"_s);
        btnMultiStore2 = button(u"btnMultiStore2"_s, u"Search"_s, f);
        lblMultiStoreDesc2 = label(QString(), f, u"lblMultiStoreDesc2"_s);
        g->addWidget(lblMultiStore2, r, 0);
        g->addWidget(txtMultiStoreCode2, r, 1);
        g->addWidget(btnMultiStore2, r, 2);
        g->addWidget(lblMultiStoreDesc2, r++, 3);
    }

    // Restaurant.
    {
        auto* g = new QGridLayout(frameTabRestaurant);
        QWidget* f = frameTabRestaurant;
        lblGratuityAccount = label(u"Gratuity GL Account"_s, f, u"lblGratuityAccount"_s);
        txtGratuityAccount = textBox(u"txtGratuityAccount"_s, 15, f);
        btnSelectGratuityAccount = button(u"btnSelectGratuityAccount"_s, u"Search"_s, f);
        lblGratuityAccountDesc = label(QString(), f, u"lblGratuityAccountDesc"_s);
        btnClearGratuity = button(u"btnClearGratuity"_s, u"Clear"_s, f);
        g->addWidget(lblGratuityAccount, 0, 0);
        g->addWidget(txtGratuityAccount, 0, 1);
        g->addWidget(btnSelectGratuityAccount, 0, 2);
        g->addWidget(lblGratuityAccountDesc, 0, 3);
        g->addWidget(btnClearGratuity, 0, 4);
        lblGratuityRate = label(u"Gratuity "_s, f, u"lblGratuityRate"_s);
        txtGratuityRateCode = textBox(u"txtGratuityRateCode"_s, 15, f);
        btnGratuityRate = button(u"btnGratuityRate"_s, u"Search"_s, f);
        lblGratuityRateDesc = label(QString(), f, u"lblGratuityRateDesc"_s);
        g->addWidget(lblGratuityRate, 1, 0);
        g->addWidget(txtGratuityRateCode, 1, 1);
        g->addWidget(btnGratuityRate, 1, 2);
        g->addWidget(lblGratuityRateDesc, 1, 3);
    }

    // Linked users.
    {
        auto* g = new QGridLayout(frameTabUserDept);
        QWidget* f = frameTabUserDept;
        g->addWidget(label(QString(), f, u"lblNbrH"_s), 0, 0);
        g->addWidget(label(u"User ID"_s, f, u"lblDeptUserIDH"_s), 0, 1);
        g->addWidget(label(u"User Name"_s, f, u"lblDeptUserNameH"_s), 0, 2);
        g->addWidget(label(u"Surname And Name"_s, f, u"lblDeptNameSurnameH"_s), 0, 3);
        g->addWidget(label(u"Branch"_s, f, u"lblDeptProfileH"_s), 0, 4);
        g->addWidget(label(u"Status"_s, f, u"lblUserDeptStatusH"_s), 0, 5);
        for (int r = 0; r < LinkedUserRows; ++r) {
            // One index ties the seven widget arrays together: the same i addresses the same line
            // of the page in each of them.
            const auto i = std::size_t(r);
            // This label is more than decoration: its number is the entry's position in
            // m_LinkedUsers, and rowInUse and rowNumber read it back.
            lblNbr[i] = label(QString(), f, u"lblNbr"_s);
            lblUserDeptID[i] = label(QString(), f, u"lblUserDeptID"_s);
            txtDeptUserName[i] = new QLineEdit(f);
            txtDeptUserName[i]->setObjectName(u"txtDeptUserName"_s);
            lblDeptNameSurname[i] = label(QString(), f, u"lblDeptNameSurname"_s);
            txtUserDeptProfile[i] = new QLineEdit(f);
            txtUserDeptProfile[i]->setObjectName(u"txtUserDeptProfile"_s);
            txtUserDeptStatus[i] = new QLineEdit(f);
            txtUserDeptStatus[i]->setObjectName(u"txtUserDeptStatus"_s);
            chkAllocate[i] = checkBox(u"chkAllocate"_s, QString(), f);
            // Grid row 0 holds the headings, so line r is placed in row r + 1.
            g->addWidget(lblNbr[i], r + 1, 0);
            g->addWidget(lblUserDeptID[i], r + 1, 1);
            g->addWidget(txtDeptUserName[i], r + 1, 2);
            g->addWidget(lblDeptNameSurname[i], r + 1, 3);
            g->addWidget(txtUserDeptProfile[i], r + 1, 4);
            g->addWidget(txtUserDeptStatus[i], r + 1, 5);
            g->addWidget(chkAllocate[i], r + 1, 6);
        }
        auto* buttons = new QHBoxLayout;
        btnStart = button(u"btnStart"_s, u"<< First"_s, f);
        btnBack = button(u"btnBack"_s, u"< Previous"_s, f);
        btnNext = button(u"btnNext"_s, u"Next >"_s, f);
        btnEnd = button(u"btnEnd"_s, u"Last >>"_s, f);
        btnSelectAll = button(u"btnSelectAll"_s, u"Select All"_s, f);
        btnSelectNone = button(u"btnSelectNone"_s, u"Select None"_s, f);
        btnAddUserDept = button(u"btnAddUserDept"_s, u"Add Users"_s, f);
        btnRemoveUserDept = button(u"btnRemoveUserDept"_s, u"Remove Users"_s, f);
        for (QPushButton* b : {btnStart, btnBack, btnNext, btnEnd, btnSelectAll, btnSelectNone, btnAddUserDept,
                               btnRemoveUserDept}) {
            buttons->addWidget(b);
        }
        g->addLayout(buttons, LinkedUserRows + 1, 0, 1, 7);
    }

    auto* bottom = new QHBoxLayout;
    // Why Accept waits, for a restaurant or bar user.
    lblAcceptReason = label(QString(), this, u"lblAcceptReason"_s);
    lblAcceptReason->setStyleSheet(u"color: #c00000"_s);
    // Stays hidden until updateAccept has a reason to show.
    lblAcceptReason->hide();
    bottom->addWidget(lblAcceptReason);
    bottom->addStretch();
    btnAccept = button(u"btnAccept"_s, u"Accept"_s, this);
    btnCancel = button(u"btnCancel"_s, u"Cancel"_s, this);
    bottom->addWidget(btnAccept);
    bottom->addWidget(btnCancel);
    outer->addLayout(bottom);

    connect(ssTab1, &QTabBar::currentChanged, this, [this](int tab) { ssTab1_Click(tab); });
    // This signal also fires when code changes the index. The handler therefore asks userChanged,
    // and code that wants no reaction uses a QSignalBlocker.
    connect(cboProfiles, &QComboBox::currentIndexChanged, this, [this](int) { cboProfiles_Click(); });
    // The filter sees the focus arrive before the list handles it, which lets cboProfiles_GotFocus
    // note the entry to go back to if a change is refused.
    cboProfiles->installEventFilter(this);
    // The clicked signal is not sent by setChecked, so ticks set while a user is loaded do not run
    // these two handlers.
    connect(chkIsMasterUser, &QCheckBox::clicked, this, &frmAddUser::chkIsMasterUser_Click);
    connect(chkDisplayAllMaintWO, &QCheckBox::clicked, this, &frmAddUser::chkDisplayAllMaintWO_Click);
    // Unlike clicked, toggled is also sent when code sets the tick, which is why
    // chkUsePastel_Click tests m_filling itself.
    connect(chkUsePastel, &QCheckBox::toggled, this, &frmAddUser::chkUsePastel_Click);
    connect(cboBranches, &QComboBox::currentIndexChanged, this, &frmAddUser::cboBranches_Click);
    connect(cboManagerBranch, &QComboBox::currentIndexChanged, this, &frmAddUser::cboManagerBranch_Click);
    connect(btnMultiStore, &QPushButton::clicked, this, &frmAddUser::btnMultiStore_Click);
    connect(btnMultiStore2, &QPushButton::clicked, this, &frmAddUser::btnMultiStore2_Click);
    connect(btnGratuityRate, &QPushButton::clicked, this, &frmAddUser::btnGratuityRate_Click);
    connect(btnSelectGratuityAccount, &QPushButton::clicked, this, &frmAddUser::btnSelectGratuityAccount_Click);
    connect(btnClearGratuity, &QPushButton::clicked, this, &frmAddUser::btnClearGratuity_Click);
    connect(btnStart, &QPushButton::clicked, this, &frmAddUser::btnStart_Click);
    connect(btnBack, &QPushButton::clicked, this, &frmAddUser::btnBack_Click);
    connect(btnNext, &QPushButton::clicked, this, &frmAddUser::btnNext_Click);
    connect(btnEnd, &QPushButton::clicked, this, &frmAddUser::btnEnd_Click);
    connect(btnSelectAll, &QPushButton::clicked, this, &frmAddUser::btnSelectAll_Click);
    connect(btnSelectNone, &QPushButton::clicked, this, &frmAddUser::btnSelectNone_Click);
    connect(btnAddUserDept, &QPushButton::clicked, this, &frmAddUser::btnAddUserDept_Click);
    connect(btnRemoveUserDept, &QPushButton::clicked, this, &frmAddUser::btnRemoveUserDept_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmAddUser::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddUser::btnCancel_Click);
    // These four texts decide whether Accept is possible. The signal also comes from setText, so a
    // value chosen in a pick list or removed by Clear is taken into account too.
    for (TextBox* box : {txtUserName, txtPassword, txtGratuityRateCode, txtGratuityAccount}) {
        connect(box, &QLineEdit::textChanged, this, [this] { updateAccept(); });
    }
    for (TextBox* box : {txtUserName, txtPassword, txtTagCode}) {
        box->onGotFocus = [box] { SelectAllText(*box); };
    }

    // Must come after all widgets and connections exist, as it fills the profile list, builds the
    // grid and sets the state of Accept.
    Form_Load();
    SetFirstSize(*this);
}

// The port is closed before the reader object goes, and both happen while the rest of the window
// still exists.
frmAddUser::~frmAddUser()
{
    CloseTagReaderPort();
    m_objTagReader.reset();
}

// Does the work that depends on the installation and business type but not on a user: page
// captions, tag reader, profiles and permission grid. It runs once, from the constructor.
void frmAddUser::Form_Load()
{
    // The accounting page at load.
    if (!AccountingPackageReachable()) {
        setTabShown(2, false);
    }
    if (EvolutionInterface()) {
        ssTab1->setTabText(2, u"Evolution"_s);
        chkUsePastel->setText(u"Link to Evolution Database"_s);
        // With Evolution the link is not optional. ShowUserTicks and btnAccept_Click set the same
        // tick, so the box can be disabled here.
        chkUsePastel->setEnabled(false);
        lblCustPastelUser->setText(u"Import Customer Documents to Evolution User"_s);
        lblSuppPastelUser->setText(u"Import Supplier Documents to Evolution User"_s);
    }

    // The reader object is made for every business type, but its port is opened below just for
    // those that use tags. Otherwise it stays idle.
    m_objTagReader = std::make_unique<SerialCommControl>();
    connect(m_objTagReader.get(), &SerialCommControl::commEvent, this, [this] {
        // The event code and the text are handed on as plain values, so the handler can be run
        // without a real reader.
        m_objTagReader_OnComm(m_objTagReader->CommEvent(), QString::fromLatin1(m_objTagReader->Input()));
    });
    if (tagReaderBusiness()) {
        OpenTagReaderPort();
    }

    m_HighlightRow = 0;
    for (QFrame* f : {frameTabGeneral, frameTabPermissions, frameTabPastel, frameTabRestaurant}) {
        // The last argument limits the colour to the frame itself, so the text boxes on it keep
        // their normal base.
        setBack(f, vbcolour::ButtonFace, true);
    }
    frameTabGeneral->show();
    frameTabPermissions->hide();
    frameTabPastel->hide();
    frameTabRestaurant->hide();
    frameTabUserDept->hide();

    // The order matters: the profile list is filled from m_Profiles, and the boxes are placed on
    // rows that SetupPermissionGrid must have created first.
    m_Profiles = BuildProfiles(BusinessType());
    FillProfileList();
    SetupPermissionGrid();
    PlacePermissionBoxes();

    // No user is loaded yet, so Accept stays off until PrepareEditor or a change of text works out
    // its state.
    btnAccept->setEnabled(false);
    ApplyBusinessTypeLayout();
}

void frmAddUser::ApplyBusinessTypeLayout()
{
    const bool tags = tagReaderBusiness();
    lblTagCode->setVisible(tags);
    txtTagCode->setVisible(tags);
    // The restaurant page starts hidden and comes back through UpdateRestaurantTab once the
    // permissions contain one of the two bits that call for it.
    HideRestaurantTab();
    // The caption is completed with the configured word for a rate. AcceptHeldBack puts this
    // label's text into its message, so both use the same wording.
    lblGratuityRate->setText(u"Gratuity "_s + (Captions() ? Captions()->RateCaption() : QString()));
}

void frmAddUser::changeEvent(QEvent* event)
{
    // Activation changes arrive on losing the focus as well, so the second test limits the work to
    // the moment this window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (frmMDIMain* main = MainWindow()) {
            setWindowIcon(main->windowIcon());
        }
        // PrepareEditor disables the box too; repeating it here keeps the synchronization tick for
        // display only each time the window is activated.
        chkLinkToSync->setEnabled(false);
    }
    QDialog::changeEvent(event);
}

// This is how a caller chooses what to edit: 0 starts a new user, any other number loads that
// user. Each call refills the window, so one instance can serve several users in turn.
void frmAddUser::setUserId(std::int16_t userId)
{
    m_UserId = userId;
    PrepareEditor();
}

// Refills every page for m_UserId. The steps build on each other: branches come before the user,
// and the profile before the master user and work order ticks, which depend on it.
void frmAddUser::PrepareEditor()
{
    // While this is set, userChanged answers false and chkUsePastel_Click returns at once. It must
    // be cleared again before the user gets the window, or no rule would react to input.
    m_filling = true;
    ssTab1->setCurrentIndex(0);
    // Setting the index sends no signal when tab 0 is already current, so the handler is called
    // directly to be sure that the General page shows.
    ssTab1_Click(0);
    FillBranchLists();
    m_MultiStoreOK = true;
    chkLinkToSync->setEnabled(false);

    if (m_UserId != 0) {
        setWindowTitle(u"Edit user"_s);
        LoadUserIntoEditor();
    } else {
        setWindowTitle(u"Add user"_s);
        for (TextBox* box : {txtUserName, txtPassword, txtTagCode, txtFirstName, txtLastName}) {
            box->clear();
        }
        // A reused window must not carry the previous user's branches or departments into a new one.
        setShapeColour(shapeBranch, 0);
        setShapeColour(shapeManagerBranch, 0);
        m_LinkedUsers.clear();
        // Empties the visible lines as well, because the page holds copies of the entries and not
        // the list itself.
        ClearLinkedUserPage();
        // A new user starts from a new record's defaults, not from the ticks of the user shown before.
        const clsUser defaults;
        // Every tick comes from an untouched record, so a new user and a loaded one go through the
        // same code.
        ShowUserTicks(defaults);
        // Defaults of the multi-store fields and the package users.
        if (!UsePastelInterface() || XeroInterface()) {
            txtMultiStoreCode->clear();
            lblMultiStoreDesc->clear();
            txtMultiStoreCode2->clear();
            lblMultiStoreDesc2->clear();
        } else if (AccountingPackageReachable()) {
            clsUser& current = *CurrentUser();
            txtMultiStoreCode->setText(current.GetDefaultMultiStoreCode(QString()));
            lblMultiStoreDesc->setText(current.MultiStoreDesc());
            // The package user to preselect is 1 for Evolution and 0 otherwise. If the package
            // does not offer that number, FillAccountUsers takes the first one and says so.
            const QString fill = EvolutionInterface() ? u"1"_s : u"0"_s;
            FillAccountUsers(fill, fill);
            txtMultiStoreCode2->setText(current.GetDefaultMultiStoreCode(QString()));
            lblMultiStoreDesc2->setText(current.MultiStoreDesc2());
        }
        // With 0 remembered, any branch picked for the new user counts as a change, so
        // cboBranches_Click fetches that branch's multi-store codes.
        m_BranchId = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{txtGratuityAccount, txtGratuityRateCode}) {
            static_cast<QLineEdit*>(w)->clear();
        }
        lblGratuityAccountDesc->clear();
        lblGratuityRateDesc->clear();
        m_profilesLocked = false;
        selectProfile(0);
        // Reads the profile's name from the list, so it has to follow selectProfile.
        ShowMasterUser(defaults);
        // Depends on both the profile and the branch square, so it comes after both are set.
        ShowAllBranchWorkOrders(defaults);
    }

    // The highlighted row is -1 when the permissions contain no heading, and then there is nothing
    // to scroll to.
    if (m_HighlightRow >= 0 && m_HighlightRow < Flex->Rows()) {
        Flex->setTopRow(m_HighlightRow);
        RefreshPermissionBoxes();
    }
    // A forced administrator must keep that profile, so both the list and the boxes are locked.
    cboProfiles->setEnabled(!m_ForceAdministrator);
    EnablePermissionBoxes();
    m_filling = false;
    // The state of Accept is worked out once more when everything is filled, since the earlier
    // calls saw a half-filled window.
    updateAccept();
}

// Reads the record into a clsUser and closes the recordset first, then spreads the values over the
// pages. PrepareEditor calls it with m_filling set, so the handlers it triggers do not act as if
// the user had made a choice.
void frmAddUser::LoadUserIntoEditor()
{
    std::unique_ptr<clsUser> user;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserId = "_s + QString::number(m_UserId),
                                 db::CursorType::Static, db::LockType::ReadOnly);
        if (!rs->eof()) {
            user = std::make_unique<clsUser>();
            user->LoadFromRS(*rs);
        }
        rs->close();
    }
    if (!user) {
        return;
    }
    txtUserName->setText(user->UserName());
    txtTagCode->setText(user->TagCode());
    txtFirstName->setText(user->FirstName());
    txtLastName->setText(user->LastName());
    // The stored password is not shown. CanAccept asks for one for a new user only, so the box may
    // stay empty here.
    txtPassword->clear();

    const auto& branches = BranchTable();
    // Returns a position in BranchTable, or -1. It can be used as the list's index because
    // FillBranchLists adds one item per branch in table order.
    const auto findBranch = [&branches](std::int32_t id) {
        for (std::size_t i = 0; i < branches.size(); ++i) {
            if (branches[i].Id == id) {
                return int(i);
            }
        }
        return -1;
    };
    cboBranches->setCurrentIndex(-1);
    const int branch = findBranch(user->BranchID());
    if (branch >= 0) {
        // Must be set before the list changes: cboBranches_Click compares the two ids, and when
        // they are equal it neither replaces the multi-store codes nor warns about missing ones.
        m_BranchId = user->BranchID();
        cboBranches->setCurrentIndex(branch);
        cboBranches_Click();
    } else {
        // The stored branch stays with the user although the list does not offer it.
        m_BranchId = user->BranchID();
        setShapeColour(shapeBranch, user->BranchID());
    }
    cboManagerBranch->setCurrentIndex(-1);
    const int manager = findBranch(user->ManagerBranch());
    if (manager >= 0) {
        cboManagerBranch->setCurrentIndex(manager);
        cboManagerBranch_Click();
    } else {
        // As with the branch, an id that the list lacks stays in the square, from which Accept
        // takes it.
        setShapeColour(shapeManagerBranch, user->ManagerBranch());
    }

    ShowUserTicks(*user);

    const bool reachable = AccountingPackageReachable();
    if (reachable) {
        txtMultiStoreCode->setText(user->MultiStoreCode());
        txtMultiStoreCode2->setText(user->MultiStoreCode2());
        // This call switches all the multi-store controls on or off together and resets the second
        // caption. The next one then narrows the second store, so they cannot be swapped.
        if (ApplyMultiStoreAccess(user->Permission())) {
            lblMultiStoreDesc->setText(user->MultiStoreDesc());
            lblMultiStoreDesc2->setText(user->MultiStoreDesc2());
        }
        if (ApplySecondStoreAccess(user->Permission())) {
            lblMultiStoreDesc2->setText(user->MultiStoreDesc2());
        }
    }

    // Gratuity: the charge, and the account as stored (no package here names it).
    if (const auto rate = user->GratuityRate()) {
        txtGratuityRateCode->setText(rate->Code());
        lblGratuityRateDesc->setText(rate->Description());
    } else {
        txtGratuityRateCode->clear();
        lblGratuityRateDesc->clear();
    }
    // The box holds the form meant for display. Accept passes it through StoredGratuityAccount
    // before it goes into the row.
    txtGratuityAccount->setText(ShownGratuityAccount(user->GratuityAccount()));
    lblGratuityAccountDesc->clear();

    // Profile.
    m_profilesLocked = false;
    // The result equals the number of profiles when no profile has this exact mask, and that is
    // the position of the Custom entry.
    const std::int16_t index = ProfileIndexOf(m_Profiles, user->Permission());
    selectProfile(index);
    // For Custom, cboProfiles_Click has no profile to take permissions from, so the mask, the
    // highlight, the boxes and the restaurant tab are set here instead.
    if (index == std::int16_t(m_Profiles.size())) {
        m_Permission = user->Permission();
        highlight(FirstGrantedGroupRow());
        RefreshPermissionBoxes();
        UpdateRestaurantTab();
    }

    // Must be done before ShowMasterUser, which fills the list again when this user is a master
    // user.
    m_LinkedUsers.clear();
    ClearLinkedUserPage();

    ShowMasterUser(*user);
    ShowAllBranchWorkOrders(*user);

    if (reachable) {
        FillAccountUsers(QString::number(user->PasCustUserId()), QString::number(user->PasSuppUserId()));
    }
}

// The General page's ticks from a user record: a stored user's, or a new record's defaults.
void frmAddUser::ShowUserTicks(const clsUser& user)
{
    // Evolution forces the link on, whatever the record says.
    chkUsePastel->setChecked(user.UsePastel() || EvolutionInterface());
    chkIsCashier->setChecked(user.IsCashier());
    chkIsInvoiceUser->setChecked(user.IsInvoiceUser());
    chkLoadGrid->setChecked(user.LoadGrid());
    // The stored tick is shown just when this installation is a synchronization slave; otherwise
    // the box appears empty.
    chkLinkToSync->setChecked(user.LinkToSync() && SyncSlaveOn());
}

// Sets up the master user tick and the linked users page from the profile and the user's own
// master. Three cases follow: a profile that cannot be a master, one that can and has no master,
// and a user who is linked to one.
void frmAddUser::ShowMasterUser(const clsUser& user)
{
    const QString profile = profileText();
    const std::int16_t master = user.MasterUserID();
    lblMasterUserID->setText(QString::number(master));
    if (!isShopOrCustom(profile)) {
        chkIsMasterUser->setChecked(false);
        chkIsMasterUser->setEnabled(master < 1);
        frameTabUserDept->setEnabled(false);
    } else if (master < 1) {
        chkIsMasterUser->setEnabled(true);
        if (user.IsMasterUser()) {
            chkIsMasterUser->setChecked(true);
            frameTabUserDept->setEnabled(true);
            // The links are read just for an actual master user. In the other cases the list stays
            // as the caller left it, which is empty.
            m_LinkedUsers = qb::LoadLinkedUsers(m_UserId);
            ShowLinkedUserPage(0, 10);
        } else {
            chkIsMasterUser->setChecked(false);
            frameTabUserDept->setEnabled(false);
        }
    } else {
        chkIsMasterUser->setChecked(false);
        chkIsMasterUser->setEnabled(false);
        frameTabUserDept->setEnabled(false);
        // A user linked to a master may not change profile. The lock makes cboProfiles_Click put
        // the old entry back.
        m_profilesLocked = true;
    }
}

// The tick is possible for a maintenance branch or an administrator, and not at all where
// synchronization runs, as master or as slave.
void frmAddUser::ShowAllBranchWorkOrders(const clsUser& user)
{
    const QString profile = profileText();
    chkDisplayAllMaintWO->setEnabled(false);
    const bool sync = Parameters() && (Parameters()->SyncMaster() || Parameters()->SyncSlave());
    if (sync) {
        chkDisplayAllMaintWO->setChecked(false);
    } else {
        chkDisplayAllMaintWO->setEnabled(BranchIsMaintenance(ShapeColour(shapeBranch)) ||
                                         profile == u"Administrator"_s);
        // Uses the state set just above, so a stored tick is not shown when the profile and branch
        // no longer allow it.
        chkDisplayAllMaintWO->setChecked(user.DisplayAllMaintWO() && chkDisplayAllMaintWO->isEnabled());
    }
}

// A user name is needed in any case and a password for a new user, as spaces do not count. The
// restaurant rules come last, through AcceptHeldBack.
bool frmAddUser::CanAccept() const
{
    if (txtUserName->text().trimmed().isEmpty()) {
        return false;
    }
    if (m_UserId == 0 && txtPassword->text().trimmed().isEmpty()) {
        return false;
    }
    return AcceptHeldBack().isEmpty();
}

// The returned text serves as both test and message: empty means that nothing is missing. It
// concerns restaurant and bar permissions alone, so other users get an empty text at once.
QString frmAddUser::AcceptHeldBack() const
{
    if (!hasBit(kProfileR) && !hasBit(kProfileB)) {
        return QString();
    }
    // The page's name is taken from its tab, so the message names the page as the user sees it.
    const QString page = ssTab1->tabText(3);
    if (txtGratuityRateCode->text().isEmpty()) {
        return u"A restaurant or bar user needs a "_s + lblGratuityRate->text() + u" ("_s + page + u" page)."_s;
    }
    // The account is needed only when short and over amounts are posted and no general account is
    // set for them. An account set there makes this box optional.
    if (POSParameter() && POSParameter()->ShortOverPosting() && ShortOverAccount().trimmed().isEmpty() &&
        txtGratuityAccount->text().isEmpty()) {
        return u"A restaurant or bar user needs a "_s + lblGratuityAccount->text() + u" ("_s + page + u" page)."_s;
    }
    return QString();
}

// Sets the button and the explanation together. A missing name or password disables Accept without
// a text; a missing gratuity setting is named beside the button.
void frmAddUser::updateAccept()
{
    btnAccept->setEnabled(CanAccept());
    const QString reason = btnAccept->isEnabled() ? QString() : AcceptHeldBack();
    lblAcceptReason->setText(reason);
    lblAcceptReason->setVisible(!reason.isEmpty());
}

// Tells the user's change from one made by code: no filling is under way and the control has the
// focus. A change made by code while that control has the focus therefore counts as the user's.
bool frmAddUser::userChanged(const QWidget* control) const
{
    return !m_filling && control->hasFocus();
}

bool frmAddUser::hasBit(int index) const
{
    return (m_Permission & bitOf(index)) != 0;
}

// ---- Permissions page ----

void frmAddUser::FillProfileList()
{
    // Clearing and refilling would otherwise send index changes to cboProfiles_Click, which could
    // replace the permission mask.
    const QSignalBlocker block(cboProfiles);
    cboProfiles->clear();
    for (const ProfileEntry& p : m_Profiles) {
        cboProfiles->addItem(p.Name);
    }
    // Custom has to be the last entry, because its index must equal the size of m_Profiles, the
    // value ProfileIndexOf gives for an unknown mask.
    cboProfiles->addItem(u"Custom"_s);
    // The first item added to an empty list becomes current by itself, so the selection is removed
    // explicitly.
    cboProfiles->setCurrentIndex(-1);
}

// Names the profile for any mask without changing the selection. A mask that matches no profile
// gives the text Custom.
QString frmAddUser::ProfileDescription(std::int32_t permission) const
{
    return cboProfiles->itemText(ProfileIndexOf(m_Profiles, permission));
}

// Lays out four columns: the first two carry the names, the third leaves room for the check box,
// and the fourth keeps the permission's index. The grid gets exactly one row per entry of
// m_gridRows, so a row number is valid in both.
void frmAddUser::SetupPermissionGrid()
{
    Flex->setCols(4);
    Flex->setFixedRows(0);
    Flex->setFixedCols(0);
    Flex->setAppearance(1);
    Flex->setScrollBars(2);
    Flex->setAllowSelection(false);
    Flex->setGridLines(0);
    Flex->setMergeCells(1);
    Flex->setBackColorBkg(vbcolour::Window);
    Flex->setBackColor(vbcolour::Window);
    Flex->setGridColor(vbcolour::White);
    Flex->setForeColor(vbcolour::WindowText);
    // The fourth column has width 0: it hides the index that chkPermission_Click reads back to
    // learn which permission a row stands for.
    const int widths[] = {200, 2900, 300, 0};
    for (int c = 0; c < 4; ++c) {
        Flex->setColWidth(c, widths[c]);
        if (c < 3) {
            Flex->setColAlignment(c, 1);
        }
    }
    Flex->setRowHeightMin(350);
    Flex->setRows(0);

    m_gridRows = PermissionGridRows(BusinessType());
    const auto& table = PermissionTable();
    for (const PermissionGridRow& row : m_gridRows) {
        switch (row.kind) {
        case PermissionGridRow::Kind::Heading: {
            const QString& name = table[std::size_t(row.index)].Name;
            // The name goes into both leading columns, since merging joins neighbouring cells with
            // equal text and so shows the heading across both.
            Flex->AddItem(name + u'\t' + name + u"\t\t"_s + QString::number(row.index));
            const int r = Flex->Rows() - 1;
            for (int c = 0; c < 2; ++c) {
                // Cell formatting acts on the current cell, so row and column are set before each
                // change.
                Flex->setRow(r);
                Flex->setCol(c);
                Flex->setCellFontBold(true);
            }
            Flex->setMergeRow(r, true);
            ColourGridRow(r, vbcolour::ButtonFace, vbcolour::WindowText);
            break;
        }
        case PermissionGridRow::Kind::Entry:
            // An entry leaves the first column blank, which indents it under its heading. Index 9,
            // for example, ends up as the text 9 in the hidden column.
            Flex->AddItem(u"\t"_s + table[std::size_t(row.index)].Name + u"\t\t"_s + QString::number(row.index));
            break;
        case PermissionGridRow::Kind::Spacer:
            Flex->AddItem(u"\t\t\t"_s);
            break;
        }
    }
}

// Puts a check box on each row that stands for a permission. It needs the finished grid, as it
// takes the names from it and attaches the boxes to its cells.
void frmAddUser::PlacePermissionBoxes()
{
    QTableView* view = Flex->flexGrid();
    const int rows = int(m_gridRows.size());
    // Both vectors have one element per grid row. Spacer rows keep a null box, so loops over
    // chkPermission have to test for it.
    chkPermission.assign(std::size_t(rows), nullptr);
    m_boxText.assign(std::size_t(rows), QString());
    for (int r = 0; r < rows; ++r) {
        if (m_gridRows[std::size_t(r)].kind == PermissionGridRow::Kind::Spacer) {
            continue;
        }
        // The view shows its cell widgets itself; the box inside is shown and hidden by its row's state.
        auto* cell = new QWidget(view);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(2, 0, 0, 0);
        auto* box = new QCheckBox(cell);
        box->setObjectName(u"chkPermission"_s);
        box->setProperty("Index", r);
        box->setAccessibleName(Flex->TextMatrix(r, 1));
        layout->addWidget(box);
        // The view takes ownership of the cell widget, and the box inside goes with it.
        view->setIndexWidget(view->model()->index(r, 2), cell);
        // The clicked signal does not come from setChecked, so RefreshPermissionBoxes can set the
        // boxes without starting this handler again.
        connect(box, &QCheckBox::clicked, this, [this, r] { chkPermission_Click(r); });
        chkPermission[std::size_t(r)] = box;
    }
}

// Gives an empty text for a row outside the grid, the same as for a permission that is not
// granted.
QString frmAddUser::PermissionBoxText(int row) const
{
    return row >= 0 && row < int(m_boxText.size()) ? m_boxText[std::size_t(row)] : QString();
}

// Derives all boxes from m_Permission, so it must be called after each change of the mask. A
// heading shows a tick or the choose mark, and an entry a tick or nothing.
void frmAddUser::RefreshPermissionBoxes()
{
    for (int r = 0; r < int(m_gridRows.size()); ++r) {
        QCheckBox* box = chkPermission[std::size_t(r)];
        if (!box) {
            continue;
        }
        const PermissionGridRow& row = m_gridRows[std::size_t(r)];
        QString text;
        bool shown = true;
        bool clickable = true;
        if (row.kind == PermissionGridRow::Kind::Heading) {
            // The chosen heading keeps its tick: its set is changed through its entries.
            text = hasBit(row.index) ? kTick : kHeadingMark;
            // A granted heading cannot be clicked, since a click would have to remove it and leave
            // its entries without a group.
            clickable = !hasBit(row.index);
        } else {
            // Entries are visible just while their own heading is granted, so the grid shows the
            // permissions of the chosen group.
            shown = hasBit(row.heading);
            text = hasBit(row.index) ? kTick : QString();
        }
        // The text is kept apart from the box because a click flips the box before the handler
        // runs. chkPermission_Click reads the earlier state from here.
        m_boxText[std::size_t(r)] = text;
        box->setChecked(text == kTick);
        // Mouse and focus are blocked instead of disabling the box, so it is not greyed out. The
        // enabled state is left to EnablePermissionBoxes.
        box->setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
        box->setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
        box->setVisible(shown);
    }
}

// Finds the row to highlight for the current mask. The result is -1 when no heading is granted,
// and highlight and PrepareEditor accept that.
std::int16_t frmAddUser::FirstGrantedGroupRow() const
{
    for (std::size_t r = 0; r < m_gridRows.size(); ++r) {
        if (m_gridRows[r].kind == PermissionGridRow::Kind::Heading && hasBit(m_gridRows[r].index)) {
            return std::int16_t(r);
        }
    }
    return -1;
}

void frmAddUser::ColourGridRow(int row, std::int32_t back, std::int32_t fore)
{
    // This check lets callers pass -1 for no row. It also covers a remembered row that the grid
    // does not have.
    if (row < 0 || row >= Flex->Rows()) {
        return;
    }
    for (int c = 0; c < Flex->Cols(); ++c) {
        Flex->setRow(row);
        Flex->setCol(c);
        Flex->setCellBackColor(back);
        Flex->setCellForeColor(fore);
    }
}

// Moves the highlight from the old row to the new one. The old row gets the heading colours back,
// so only heading rows should be passed, or -1 to remove the highlight.
void frmAddUser::highlight(std::int16_t row)
{
    ColourGridRow(m_HighlightRow, vbcolour::ButtonFace, vbcolour::WindowText);
    m_HighlightRow = row;
    ColourGridRow(m_HighlightRow, vbcolour::Highlight, vbcolour::HighlightText);
}

void frmAddUser::setTabShown(int tab, bool shown)
{
    if (ssTab1->isTabVisible(tab) != shown) {
        ssTab1->setTabVisible(tab, shown);
    }
}

void frmAddUser::HideRestaurantTab() { setTabShown(3, false); }
void frmAddUser::ShowRestaurantTab() { setTabShown(3, true); }

// Follows the mask: either of the two bits brings the page up, and losing both hides it. Callers
// must have updated m_Permission first.
void frmAddUser::UpdateRestaurantTab()
{
    if (hasBit(kProfileR) || hasBit(kProfileB)) {
        ShowRestaurantTab();
    } else {
        HideRestaurantTab();
    }
}

void frmAddUser::EnablePermissionBoxes()
{
    for (QCheckBox* box : chkPermission) {
        if (box) {
            box->setEnabled(!m_ForceAdministrator);
        }
    }
}

QString frmAddUser::profileText() const
{
    return cboProfiles->currentText();
}

// Blocks the signal and then calls the handler itself, so the handler runs exactly once, even when
// the index was already the one wanted.
void frmAddUser::selectProfile(int index)
{
    {
        const QSignalBlocker block(cboProfiles);
        cboProfiles->setCurrentIndex(index);
    }
    cboProfiles_Click();
}

// Removed entries stay in the list with a mark, so an empty list is not the right test for having
// no linked users.
bool frmAddUser::anyLinkedUserKept() const
{
    for (const LinkedUserEntry& e : m_LinkedUsers) {
        if (!e.Removed) {
            return true;
        }
    }
    return false;
}

// Notes the entry to return to. The focus filter calls it before the user can pick anything.
void frmAddUser::cboProfiles_GotFocus()
{
    m_PrevProfileIndex = std::int16_t(cboProfiles->currentIndex());
}

// Runs for the user's choice and for selectProfile alike. The refusals at the top and the master
// user rules at the end apply to the user's choice alone; the part between them takes over the
// profile's permissions in both cases.
void frmAddUser::cboProfiles_Click()
{
    const int index = cboProfiles->currentIndex();
    const bool byUser = userChanged(cboProfiles);
    const QString entry = profileText();
    if (byUser && m_profilesLocked) {
        // Putting the old entry back must not call this handler again, hence the blocker.
        const QSignalBlocker block(cboProfiles);
        cboProfiles->setCurrentIndex(m_PrevProfileIndex);
        return;
    }
    // A master user whose linked users are not all marked as removed must keep a profile that can
    // be a master, so the choice is refused and undone.
    if (byUser && chkIsMasterUser->isChecked() && !isShopOrCustom(entry) && anyLinkedUserKept()) {
        ui::prompts().msgBox(u" "_s + entry + u" Can Not be Set as a Master User. Remove Linked Users."_s,
                             ui::vbInformation, kTitle);
        {
            const QSignalBlocker block(cboProfiles);
            cboProfiles->setCurrentIndex(m_PrevProfileIndex);
        }
        m_PrevProfileIndex = std::int16_t(cboProfiles->currentIndex());
        return;
    }
    // Custom lies one past the last profile and so fails the range test: choosing it keeps the
    // permissions as they are, as a starting point for changes in the grid.
    if (index >= 0 && index < int(m_Profiles.size()) && m_Profiles[std::size_t(index)].Permission != m_Permission) {
        m_Permission = m_Profiles[std::size_t(index)].Permission;
        highlight(FirstGrantedGroupRow());
        RefreshPermissionBoxes();
        if (m_HighlightRow >= 0) {
            // Brings the group's heading to the top of the view, and the boxes are then set again
            // for the scrolled grid.
            Flex->setTopRow(m_HighlightRow);
            RefreshPermissionBoxes();
        }
        UpdateRestaurantTab();
        if (hasBit(kProfileR)) {
            ShowRestaurantBarStores(true);
        }
        if (hasBit(kProfileB)) {
            ShowBarRestaurantStores(true);
        }
        updateAccept();
    }
    if (byUser) {
        // A number other than 0 means that the user is linked to a master, and such a user cannot
        // be a master too.
        if (lblMasterUserID->text() != u"0"_s) {
            chkIsMasterUser->setChecked(false);
            chkIsMasterUser->setEnabled(false);
            frameTabUserDept->setEnabled(false);
        } else if (!isShopOrCustom(entry)) {
            chkIsMasterUser->setChecked(false);
            frameTabUserDept->setEnabled(false);
        } else {
            frameTabUserDept->setEnabled(chkIsMasterUser->isChecked());
        }
    }
    // The list may keep the focus over several changes, so each accepted one becomes the entry to
    // return to.
    m_PrevProfileIndex = std::int16_t(index);
}

// Changes the mask according to what the box showed before the click, then redraws all boxes and
// moves the profile list to the matching entry. Spacer rows, disabled boxes and row numbers
// outside the grid are ignored.
void frmAddUser::chkPermission_Click(int r)
{
    if (r < 0 || r >= int(chkPermission.size()) || !chkPermission[std::size_t(r)] ||
        !chkPermission[std::size_t(r)]->isEnabled()) {
        return;
    }
    // The hidden column gives the permission's index, which is also its bit position in the mask.
    const int entry = Flex->TextMatrix(r, 3).toInt();
    const QString text = m_boxText[std::size_t(r)];
    // An empty text is an entry not yet granted, so its bit is added and the others stay.
    if (text.isEmpty()) {
        m_Permission |= bitOf(entry);
    } else if (text == kTick) {
        // A ticked entry is taken away again. A ticked heading is left alone, as its set is
        // changed through its entries.
        if (m_gridRows[std::size_t(r)].kind == PermissionGridRow::Kind::Entry) {
            m_Permission &= ~bitOf(entry);
        }
    } else {
        // Choosing a heading starts a new set: the whole mask is replaced by that one bit. For
        // index 10 it becomes 1024, whatever was granted before.
        m_Permission = bitOf(entry);
        UpdateRestaurantTab();
        highlight(std::int16_t(r));
    }
    RefreshPermissionBoxes();
    {
        const QSignalBlocker block(cboProfiles);
        // A mask that equals a profile selects that profile, and any other selects Custom. The
        // signal is blocked because the permissions are already in place.
        cboProfiles->setCurrentIndex(ProfileIndexOf(m_Profiles, m_Permission));
    }
    m_PrevProfileIndex = std::int16_t(cboProfiles->currentIndex());
    updateAccept();
}

bool frmAddUser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboProfiles && event->type() == QEvent::FocusIn) {
        cboProfiles_GotFocus();
    }
    // The event is passed on, so the list still handles its focus in the normal way.
    return QDialog::eventFilter(watched, event);
}

// ---- General page rules ----

void frmAddUser::chkIsMasterUser_Click()
{
    if (!userChanged(chkIsMasterUser) && !chkIsMasterUser->hasFocus()) {
        return;
    }
    // The check goes by the user id and not by the list in this window, so marking links as
    // removed is not enough here. A new user has no id and skips it.
    if (!chkIsMasterUser->isChecked() && m_UserId != 0 && HasLinkedUsers(m_UserId)) {
        ui::prompts().msgBox(u"Linked Users Must First be Remove to Change the Setting."_s, ui::vbInformation, kTitle);
        chkIsMasterUser->setChecked(true);
        return;
    }
    if (chkIsMasterUser->isChecked()) {
        // A profile that cannot be a master loses the tick at once, and the linked users page
        // stays closed.
        if (!isShopOrCustom(profileText())) {
            frameTabUserDept->setEnabled(false);
            chkIsMasterUser->setChecked(false);
        } else {
            frameTabUserDept->setEnabled(true);
        }
    } else {
        frameTabUserDept->setEnabled(false);
    }
}

void frmAddUser::chkDisplayAllMaintWO_Click()
{
    if (!userChanged(chkDisplayAllMaintWO) || m_UserId == 0) {
        return;
    }
    const bool sync = Parameters() && (Parameters()->SyncMaster() || Parameters()->SyncSlave());
    // Takes back a tick that the rules do not allow and closes the box. The rules are those of
    // ShowAllBranchWorkOrders.
    if (sync || (!BranchIsMaintenance(ShapeColour(shapeBranch)) && profileText() != u"Administrator"_s)) {
        chkDisplayAllMaintWO->setChecked(false);
        chkDisplayAllMaintWO->setEnabled(false);
    }
}

void frmAddUser::chkUsePastel_Click()
{
    // Setting the tick is always allowed. This also ends the second call that the setChecked below
    // causes through the toggled signal.
    if (m_filling || chkUsePastel->isChecked()) {
        return;
    }
    // An administrator and any Evolution user must stay linked, so removing the tick is undone.
    if (profileText() == u"Administrator"_s || EvolutionInterface()) {
        chkUsePastel->setChecked(true);
    }
}

// ---- Branches, multi-stores, package users, gratuity ----

void frmAddUser::FillBranchLists()
{
    // Both lists are rebuilt in silence, since the first item added would otherwise count as a
    // chosen branch.
    const QSignalBlocker b1(cboBranches);
    const QSignalBlocker b2(cboManagerBranch);
    cboBranches->clear();
    cboManagerBranch->clear();
    for (const BranchEntry& branch : BranchTable()) {
        // Both lists take every branch in table order, so an index in either list is also an index
        // in BranchTable. The handlers rely on that.
        const QString text = branch.Country.isEmpty() ? branch.City : branch.City + u",  "_s + branch.Country;
        cboBranches->addItem(text);
        cboManagerBranch->addItem(text);
    }
    cboBranches->setCurrentIndex(-1);
    cboManagerBranch->setCurrentIndex(-1);
}

// Copies the branch id into the square, adjusts the work order tick if the user made the choice,
// and fetches the branch's multi-store codes when it is not the branch remembered in m_BranchId.
void frmAddUser::cboBranches_Click()
{
    const int index = cboBranches->currentIndex();
    const auto& branches = BranchTable();
    // The list has index -1 while it is being reset, and then the square keeps its id.
    if (index < 0 || index >= int(branches.size())) {
        return;
    }
    setShapeColour(shapeBranch, branches[std::size_t(index)].Id);
    if (userChanged(cboBranches)) {
        const bool sync = Parameters() && (Parameters()->SyncMaster() || Parameters()->SyncSlave());
        if (sync) {
            chkDisplayAllMaintWO->setChecked(false);
            chkDisplayAllMaintWO->setEnabled(false);
        } else if (m_UserId != 0) {
            if (BranchIsMaintenance(ShapeColour(shapeBranch))) {
                chkDisplayAllMaintWO->setEnabled(true);
            } else if (profileText() == u"Administrator"_s) {
                chkDisplayAllMaintWO->setEnabled(true);
            } else {
                chkDisplayAllMaintWO->setChecked(false);
                chkDisplayAllMaintWO->setEnabled(false);
            }
        }
    }
    const std::int32_t id = ShapeColour(shapeBranch);
    if (id != m_BranchId) {
        // Without the accounting package, or with Xero, no multi-store codes are needed and the
        // branch is acceptable as it is.
        if (!UsePastelInterface() || XeroInterface()) {
            m_MultiStoreOK = true;
        } else {
            const QString code = GetBranchMultiStoreCode(id);
            const QString code2 = GetBranchMultiStoreCode2(id);
            txtMultiStoreCode->setText(code);
            txtMultiStoreCode2->setText(code2);
            // Both codes must be present. If one is missing, the flag remains false and
            // btnAccept_Click refuses to save while the package is in use.
            if (!code.isEmpty() && !code2.isEmpty()) {
                m_MultiStoreOK = true;
            } else {
                m_MultiStoreOK = false;
                ui::prompts().msgBox(u"Branch Multi-Store and Maintenance Multi-Store not setup."_s,
                                     ui::vbExclamation, kTitle);
            }
        }
    }
}

void frmAddUser::cboManagerBranch_Click()
{
    const int index = cboManagerBranch->currentIndex();
    const auto& branches = BranchTable();
    if (index >= 0 && index < int(branches.size())) {
        setShapeColour(shapeManagerBranch, branches[std::size_t(index)].Id);
    }
}

// Fills both lists with the package's users and selects the two wanted numbers, which are passed
// as text. With Xero, or without a function that reads the users, both lists stay empty.
void frmAddUser::FillAccountUsers(const QString& customer, const QString& supplier)
{
    cboCustPastelUser->clear();
    cboSuppPastelUser->clear();
    if (XeroInterface() || !AccountUsers()) {
        return;
    }
    try {
        const std::vector<AccountUserEntry> users = AccountUsers()(PastelPath());
        const auto wanted = [](const QString& text) {
            bool ok = false;
            const int n = text.trimmed().toInt(&ok);
            // Text that is not a number becomes -1, so an unreadable wish is treated as a user who
            // is not there.
            return ok ? n : -1;
        };
        const int cust = wanted(customer);
        const int supp = wanted(supplier);
        for (const AccountUserEntry& u : users) {
            // Users whose password field begins with character code 1 are not offered.
            if (u.Password.startsWith(QChar(1))) {
                continue;
            }
            // User 7 becomes 07, a dash and the description. btnAccept_Click takes the number back
            // from the first two characters, so this layout and that reading belong together.
            const QString text = QString::number(u.ID).rightJustified(2, u'0') + u" - "_s + u.Description.trimmed();
            cboCustPastelUser->addItem(text);
            cboSuppPastelUser->addItem(text);
        }
        const auto select = [](QComboBox* list, int number) {
            for (int i = 0; i < list->count(); ++i) {
                bool ok = false;
                // The part before the first space is the number again, so 07 matches a wanted 7.
                // The ok test keeps unreadable text from passing as 0.
                if (TextBefore(list->itemText(i), u" "_s).toInt(&ok) == number && ok) {
                    list->setCurrentIndex(i);
                    return;
                }
            }
            list->setCurrentIndex(-1);
        };
        select(cboCustPastelUser, cust);
        select(cboSuppPastelUser, supp);
        const QString message = EvolutionInterface() ? u"Please Select an Evolution User For Cashup."_s
                                                     : u"Please Select a Pastel User For Cashup."_s;
        for (QComboBox* list : {cboCustPastelUser, cboSuppPastelUser}) {
            // When the wanted user is not offered, the first one is taken and the user is told to
            // check it. This is done per list, so two messages are possible.
            if (list->currentIndex() < 0 && list->count() > 0) {
                list->setCurrentIndex(0);
                ui::prompts().msgBox(message, ui::vbInformation, kTitle);
            }
        }
    } catch (const Error&) {
        // The lists stay as far as they were filled.
    }
}

// Four permissions open the multi-store fields, and any one of them is enough. The answer tells
// the caller whether to show the descriptions.
bool frmAddUser::ApplyMultiStoreAccess(std::int32_t permission)
{
    const bool on = (permission & (bitOf(kProfileR) | bitOf(kItemGrid) | bitOf(kShop) | bitOf(kProfileB))) != 0;
    EnableMultiStores(on);
    return on;
}

void frmAddUser::EnableMultiStores(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtMultiStoreCode, btnMultiStore, lblMultiStoreDesc,
                                                      txtMultiStoreCode2, btnMultiStore2, lblMultiStoreDesc2}) {
        w->setEnabled(on);
    }
    // The caption may still read Bar or Restaurant from the user shown before, so it goes back to
    // the general wording.
    lblMultiStore2->setText(u"Maintenance Multi-Store"_s);
}

// Decides what the second store means: the bar for a restaurant user, the restaurant for a bar
// user. For others it is disabled and its caption emptied. The restaurant bit is tested first and
// wins if both are set.
bool frmAddUser::ApplySecondStoreAccess(std::int32_t permission)
{
    if ((permission & bitOf(kProfileR)) != 0) {
        ShowRestaurantBarStores(true);
        return true;
    }
    if ((permission & bitOf(kProfileB)) != 0) {
        ShowBarRestaurantStores(true);
        return true;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{txtMultiStoreCode2, btnMultiStore2, lblMultiStoreDesc2}) {
        w->setEnabled(false);
    }
    lblMultiStore2->clear();
    return false;
}

// The counterpart of ShowBarRestaurantStores: here the first code belongs to the restaurant and
// the second to the bar.
void frmAddUser::ShowRestaurantBarStores(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtMultiStoreCode2, btnMultiStore2, lblMultiStoreDesc2}) {
        w->setEnabled(on);
    }
    lblMultiStore1->setText(u"Restaurant Multi-Store"_s);
    lblMultiStore2->setText(u"Bar Multi-Store"_s);
}

// The same controls with the roles exchanged, so the first code is the bar's own store.
void frmAddUser::ShowBarRestaurantStores(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtMultiStoreCode2, btnMultiStore2, lblMultiStoreDesc2}) {
        w->setEnabled(on);
    }
    lblMultiStore1->setText(u"Bar Multi-Store"_s);
    lblMultiStore2->setText(u"Restaurant Multi-Store"_s);
}

void frmAddUser::btnMultiStore_Click()
{
    if (XeroInterface()) {
        return;
    }
    pickInto(u"MultiStore"_s, txtMultiStoreCode, lblMultiStoreDesc);
}

void frmAddUser::btnMultiStore2_Click()
{
    if (XeroInterface()) {
        return;
    }
    pickInto(u"MultiStore"_s, txtMultiStoreCode2, lblMultiStoreDesc2);
}

void frmAddUser::btnGratuityRate_Click()
{
    ui::prompts().msgBox(u"Note - Only Rates with Allow Tax un-checked are displayed"_s, ui::vbOKOnly);
    // Filling the code box sends its change signal, and updateAccept then removes the reason
    // beside the button if this was the missing value.
    pickInto(u"RateNoTax"_s, txtGratuityRateCode, lblGratuityRateDesc);
}

void frmAddUser::btnSelectGratuityAccount_Click()
{
    pickInto(u"Balance Sheet Accounts"_s, txtGratuityAccount, lblGratuityAccountDesc);
}

void frmAddUser::btnClearGratuity_Click()
{
    // Clearing the box also runs updateAccept, so Accept may be held back again where the account
    // is required.
    txtGratuityAccount->clear();
    lblGratuityAccountDesc->clear();
}

// Hides all pages before showing one, because they share a single grid cell. An unknown tab
// number, such as -1, leaves them all hidden.
void frmAddUser::ssTab1_Click(int tab)
{
    for (QFrame* f : {frameTabGeneral, frameTabPermissions, frameTabPastel, frameTabRestaurant, frameTabUserDept}) {
        f->hide();
    }
    switch (tab) {
    case 0:
        frameTabGeneral->show();
        break;
    case 1:
        // The lock is worked out anew whenever the page is opened, since btnAccept_Click can set
        // the master's number to 0 and still leave the window open.
        m_profilesLocked = lblMasterUserID->text() != u"0"_s;
        frameTabPermissions->show();
        break;
    case 2:
        frameTabPastel->show();
        break;
    case 3:
        frameTabRestaurant->show();
        break;
    case 4:
        frameTabUserDept->show();
        break;
    default:
        break;
    }
}

// ---- Linked users page ----

bool frmAddUser::rowInUse(int row) const
{
    // A line is in use when its number label holds a number. The text itself is not compared with
    // 0, because 0 is the number of the first entry.
    bool ok = false;
    lblNbr[std::size_t(row)]->text().toInt(&ok);
    return ok;
}

// The result is used as an index into m_LinkedUsers. An unused line also gives 0, so callers ask
// rowInUse first.
int frmAddUser::rowNumber(int row) const
{
    return lblNbr[std::size_t(row)]->text().toInt();
}

void frmAddUser::ResetLinkedUserColours()
{
    for (int r = 0; r < LinkedUserRows; ++r) {
        const auto i = std::size_t(r);
        for (QWidget* w : std::initializer_list<QWidget*>{lblUserDeptID[i], txtDeptUserName[i], lblDeptNameSurname[i],
                                                          txtUserDeptProfile[i], txtUserDeptStatus[i]}) {
            setBack(w, vbcolour::Window);
        }
    }
}

// Empties every line before another page is shown. It also resets the colours, or a line would
// stay marked as removed for the next entry shown in it.
void frmAddUser::ClearLinkedUserPage()
{
    ResetLinkedUserColours();
    for (int r = 0; r < LinkedUserRows; ++r) {
        const auto i = std::size_t(r);
        lblNbr[i]->clear();
        lblUserDeptID[i]->clear();
        txtDeptUserName[i]->clear();
        lblDeptNameSurname[i]->clear();
        txtUserDeptProfile[i]->clear();
        txtUserDeptStatus[i]->clear();
        chkAllocate[i]->setChecked(false);
    }
    // Called after the number labels are emptied, so that all lines now count as unused and are
    // disabled.
    EnableLinkedUserRows();
}

// Copies the entries from first to last onto the lines, counting from the top. Lines beyond the
// last entry are not touched, so callers clear the page first when it may have held more.
void frmAddUser::ShowLinkedUserPage(int first, int last)
{
    if (m_LinkedUsers.empty()) {
        EnableLinkedUserRows();
        return;
    }
    const int lastIndex = int(m_LinkedUsers.size()) - 1;
    // For the first page the given end is ignored and worked out again. With 25 entries it becomes
    // 10, and with 4 entries it becomes 3.
    if (first == 0) {
        last = std::min(lastIndex, 10);
    }
    // Keeps the end within both the list and the lines of the page, as a larger one would run past
    // the widget arrays.
    last = std::min(last, std::min(lastIndex, first + LinkedUserRows - 1));
    for (int i = first; i <= last; ++i) {
        const auto r = std::size_t(i - first);
        const LinkedUserEntry& e = m_LinkedUsers[std::size_t(i)];
        lblNbr[r]->setText(QString::number(e.Nbr));
        lblUserDeptID[r]->setText(e.UserID);
        txtDeptUserName[r]->setText(e.UserName);
        lblDeptNameSurname[r]->setText(e.FullName);
        txtUserDeptProfile[r]->setText(e.Branch);
        txtUserDeptStatus[r]->setText(e.Status);
        for (QLineEdit* box : {txtDeptUserName[r], txtUserDeptProfile[r], txtUserDeptStatus[r]}) {
            box->setReadOnly(true);
        }
        chkAllocate[r]->setChecked(false);
    }
    // Needs the number labels just written, as does the marking of removed entries that follows.
    EnableLinkedUserRows();
    MarkRemovedLinkedUsers();
}

void frmAddUser::EnableLinkedUserRows()
{
    for (int r = 0; r < LinkedUserRows; ++r) {
        const auto i = std::size_t(r);
        txtDeptUserName[i]->setReadOnly(true);
        const bool used = rowInUse(r);
        txtUserDeptProfile[i]->setEnabled(used);
        chkAllocate[i]->setEnabled(used);
        txtUserDeptStatus[i]->setEnabled(false);
    }
}

// Gives removed entries a black background. It is called again for each page shown, since the mark
// lives in the list and the colours in the widgets.
void frmAddUser::MarkRemovedLinkedUsers()
{
    if (m_LinkedUsers.empty()) {
        return;
    }
    // Lines are filled from the top without gaps, so the loop may end at the first unused one.
    for (int r = 0; r < LinkedUserRows && rowInUse(r); ++r) {
        const int n = rowNumber(r);
        if (n >= 0 && n < int(m_LinkedUsers.size()) && m_LinkedUsers[std::size_t(n)].Removed) {
            const auto i = std::size_t(r);
            for (QWidget* w : std::initializer_list<QWidget*>{lblUserDeptID[i], txtDeptUserName[i],
                                                              lblDeptNameSurname[i], txtUserDeptProfile[i],
                                                              txtUserDeptStatus[i]}) {
                setBack(w, 0);
            }
        }
    }
}

void frmAddUser::btnStart_Click()
{
    if (m_LinkedUsers.empty() || !rowInUse(0)) {
        return;
    }
    ClearLinkedUserPage();
    ShowLinkedUserPage(0, 10);
}

void frmAddUser::btnBack_Click()
{
    if (m_LinkedUsers.empty() || !rowInUse(0)) {
        return;
    }
    // The position is read from the top line and must be taken before the page is cleared, as
    // clearing removes the number.
    int s = rowNumber(0) - LinkedUserRows;
    int e = s + 10;
    // A step back past the start shows the first page.
    if (s < 0) {
        s = 0;
        e = 10;
    }
    ClearLinkedUserPage();
    ShowLinkedUserPage(s, e);
}

void frmAddUser::btnNext_Click()
{
    // An unused last line means that the page is not full and no entries follow it.
    if (m_LinkedUsers.empty() || !rowInUse(LinkedUserRows - 1)) {
        return;
    }
    const int u = int(m_LinkedUsers.size()) - 1;
    const int f = rowNumber(0);
    const int s = rowNumber(LinkedUserRows - 1) + 1;
    ClearLinkedUserPage();
    // The page was full and also the last one, so it is shown again from its old first entry.
    if (s > u) {
        ShowLinkedUserPage(f, u);
    } else {
        ShowLinkedUserPage(s, std::min(s + 10, u));
    }
}

void frmAddUser::btnEnd_Click()
{
    const int u = int(m_LinkedUsers.size()) - 1;
    if (u < LinkedUserRows) {
        return;
    }
    ClearLinkedUserPage();
    // Integer division rounds down to the start of a page. If a page had 11 lines, 25 entries
    // would give u = 24, and the last page would begin at 22.
    ShowLinkedUserPage(LinkedUserRows * (u / LinkedUserRows), u);
}

void frmAddUser::btnSelectAll_Click()
{
    if (m_LinkedUsers.empty()) {
        return;
    }
    // Works on the lines of the visible page; turning the page clears the ticks.
    for (int r = 0; r < LinkedUserRows && rowInUse(r); ++r) {
        chkAllocate[std::size_t(r)]->setChecked(true);
    }
}

void frmAddUser::btnSelectNone_Click()
{
    if (m_LinkedUsers.empty()) {
        return;
    }
    for (int r = 0; r < LinkedUserRows && rowInUse(r); ++r) {
        chkAllocate[std::size_t(r)]->setChecked(false);
    }
}

bool frmAddUser::IsLinkedUserListed(const QString& userId) const
{
    for (const LinkedUserEntry& e : m_LinkedUsers) {
        if (e.UserID == userId) {
            return true;
        }
    }
    return false;
}

void frmAddUser::btnAddUserDept_Click()
{
    frmSelectListView list(this);
    list.setWindowTitle(u"Available User Departments"_s);
    list.setMultiSelect(true);
    list.AddColumnHeader(u"User ID"_s, 1000, 0);
    list.AddColumnHeader(u"User Name"_s, 1500, 0);
    list.AddColumnHeader(u"Description"_s, 2500, 0);
    list.AddColumnHeader(u"User Department"_s, 3500, 0);
    for (const AvailableDepartment& d : AvailableDepartments(m_UserId)) {
        ListItem* item = list.AddListItem(d.UserID);
        item->setSubItems(1, d.UserName);
        item->setSubItems(2, d.Description);
        item->setSubItems(3, d.Department);
    }
    list.Display();
    // Nothing selected covers both a cancelled list and one accepted without a choice.
    if (!list.SelectedItem()) {
        return;
    }
    const std::size_t before = m_LinkedUsers.size();
    // The list counts its items from 1, unlike the vectors here.
    for (int i = 1; i <= list.ListItemCount(); ++i) {
        ListItem* item = list.ListItems(i);
        if (!item->Selected() || IsLinkedUserListed(item->Text())) {
            continue;
        }
        LinkedUserEntry entry;
        // The new entry gets the list's current size as its number, which is the index it will
        // have after being added. A user who cannot be read is left out and uses up no number.
        if (ReadLinkedUser(item->Text().toInt(), std::int16_t(m_LinkedUsers.size()), entry)) {
            m_LinkedUsers.push_back(entry);
        }
    }
    if (m_LinkedUsers.size() > before) {
        ClearLinkedUserPage();
        // Fills the first page so that there is something to leave, then jumps to the end where
        // the new entries are. With a single page btnEnd_Click does nothing and this page stays.
        ShowLinkedUserPage(0, 10);
        btnEnd_Click();
    }
}

void frmAddUser::btnRemoveUserDept_Click()
{
    if (m_LinkedUsers.empty()) {
        return;
    }
    for (int r = 0; r < LinkedUserRows && rowInUse(r); ++r) {
        if (chkAllocate[std::size_t(r)]->isChecked()) {
            const int n = rowNumber(r);
            if (n >= 0 && n < int(m_LinkedUsers.size())) {
                // Entries are marked and not erased. The numbers on the lines stay valid as
                // indexes, and writeUser can hand the marks on with the whole list.
                m_LinkedUsers[std::size_t(n)].Removed = true;
            }
            chkAllocate[std::size_t(r)]->setChecked(false);
        }
    }
    MarkRemovedLinkedUsers();
}

// ---- Accept, Cancel, closing ----

bool frmAddUser::ValidateUniqueUser()
{
    // Returns true when neither the name nor the password collides with another user. Otherwise it
    // shows which one does and puts the cursor into that box.
    const QString name = txtUserName->text().trimmed();
    const QString password = txtPassword->text().trimmed();
    const UserConflict conflict = FindConflictingUser(m_UserId, name, password);
    if (!conflict.found) {
        return true;
    }
    // The name and password are on the General page, which must be in front before one of them can
    // take the focus.
    ssTab1->setCurrentIndex(0);
    if (conflict.sameName) {
        ui::prompts().msgBox(u"Cannot create user.\r\rUser '"_s + name + u"' already exists."_s, ui::vbExclamation,
                             kTitle);
        txtUserName->setFocus();
    } else {
        ui::prompts().msgBox(u"An user with the same password already exists.\r\rPlease enter an unique password."_s,
                             ui::vbExclamation, kTitle);
        txtPassword->setFocus();
    }
    return false;
}

// Checks first and writes last: each failed check shows a message and returns with the window
// still open. The database is written in writeUser, after all checks have passed.
void frmAddUser::btnAccept_Click()
{
    const QString profile = profileText();
    if (!isShopOrCustom(profile)) {
        // A master's linked users need a Shop or Custom profile, so the links must be removed
        // before another profile is saved.
        if (!m_LinkedUsers.empty() && anyLinkedUserKept()) {
            ui::prompts().msgBox(u" "_s + profile +
                                     u" Can Not be Set as a Master User. Change to Custom User or Remove Linked Users."_s,
                                 ui::vbInformation, kTitle);
            return;
        }
        if (m_LinkedUsers.empty() && lblMasterUserID->text().toInt() != 0) {
            ui::prompts().msgBox(u"User Removed From Linked User Profile."_s, ui::vbInformation, kTitle);
            // The label is also the value that goes into the row below, so setting it to 0
            // releases the user from the master.
            lblMasterUserID->setText(u"0"_s);
        }
    }
    // A synchronization slave does not save users at all, whatever was entered.
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Accept Not Allowed."_s, ui::vbExclamation, kTitle);
        return;
    }
    if (UsePastelInterface()) {
        const bool currentUsesPastel = CurrentUser() && CurrentUser()->UsePastel();
        // It is enough that either the current user is linked to the package or its engine is
        // available.
        if (!currentUsesPastel && !AccountingEngineAvailable()) {
            ui::prompts().msgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s,
                                 ui::vbExclamation, kTitle);
            return;
        }
        if (!m_MultiStoreOK) {
            ui::prompts().msgBox(u"Branch Multi-Store and Maintenance Multi-Store not setup."_s, ui::vbExclamation,
                                 kTitle);
            return;
        }
    }
    // An administrator is linked to the package and needs no branch, so the branch checks apply to
    // the other profiles.
    if (profile == u"Administrator"_s) {
        chkUsePastel->setChecked(true);
    } else {
        if (EvolutionInterface()) {
            chkUsePastel->setChecked(true);
        }
        const std::int32_t manager = PermissionTable()[std::size_t(kManager)].Bit;
        // A Bit of 0 in the table means no manager permission, so the test for 0 keeps such an
        // entry from making anyone a manager.
        const bool isManager = manager != 0 && (manager & m_Permission) != 0;
        if (isManager) {
            if (cboBranches->currentText().isEmpty() || cboManagerBranch->currentText().isEmpty()) {
                ui::prompts().msgBox(u"Branch and Manager Branch required"_s, ui::vbExclamation, kTitle);
                return;
            }
        } else if (cboBranches->currentText().isEmpty()) {
            ui::prompts().msgBox(u"Branch required"_s, ui::vbExclamation, kTitle);
            return;
        }
    }
    if (txtFirstName->text().isEmpty() || txtLastName->text().isEmpty()) {
        ui::prompts().msgBox(u"First Name and Last Name required."_s, ui::vbExclamation, kTitle);
        return;
    }
    // Comes last among the checks, so the search for other users is made only when the entries are
    // otherwise complete.
    if (!ValidateUniqueUser()) {
        return;
    }

    UserRowValues row;
    if (!XeroInterface()) {
        if (cboCustPastelUser->currentIndex() >= 0) {
            // Reads the two digits that FillAccountUsers put in front, so 07 gives 7. With nothing
            // selected the row keeps its default.
            row.PasCustUserId = cboCustPastelUser->currentText().left(2).toInt();
        }
        if (cboSuppPastelUser->currentIndex() >= 0) {
            row.PasSuppUserId = cboSuppPastelUser->currentText().left(2).toInt();
        }
    }
    row.UserName = txtUserName->text().trimmed();
    row.Password = txtPassword->text().trimmed();
    // The position in the list is stored, so the order of the profiles has a meaning; for Custom
    // it is the number of profiles.
    row.Profile = std::int16_t(cboProfiles->currentIndex());
    row.Permission = m_Permission;
    row.MultiStoreCode = txtMultiStoreCode->text();
    row.TagCode = txtTagCode->text();
    row.FirstName = txtFirstName->text();
    row.LastName = txtLastName->text();
    row.GratuityRateCode = txtGratuityRateCode->text();
    row.MultiStoreCode2 = txtMultiStoreCode2->text();
    row.GratuityAccount = StoredGratuityAccount(txtGratuityAccount->text());
    row.UsePastel = chkUsePastel->isChecked();
    // Taken from the square and not from the list, which keeps a stored branch that the list does
    // not offer.
    row.BranchID = ShapeColour(shapeBranch);
    row.IsCashier = chkIsCashier->isChecked();
    row.IsInvoiceUser = chkIsInvoiceUser->isChecked();
    row.ManagerBranch = ShapeColour(shapeManagerBranch);
    row.LoadGrid = chkLoadGrid->isChecked();
    row.LinkToSync = chkLinkToSync->isChecked();
    row.DisplayAllMaintWO = chkDisplayAllMaintWO->isChecked();
    row.MasterUserID = lblMasterUserID->text().toInt();
    if (!writeUser(row)) {
        // Another workstation took the name meanwhile.
        ValidateUniqueUser();
        return;
    }

    if (CurrentUser() && CurrentUser()->Id() == m_UserId && m_UserId != 0) {
        CurrentUser()->setId(m_UserId);
    }
    // A name here tells the caller that the user was saved, as btnCancel_Click empties it.
    m_UserName = row.UserName;
    if (Parameters() && Parameters()->SyncMaster()) {
        FlagSyncChange(13);
    }
    // Hiding a QDialog ends its modal loop but sets no result code for success, so callers have to
    // go by the user name.
    hide();
}

bool frmAddUser::writeUser(UserRowValues& row)
{
    // The name is tested again under the write lock, so that two workstations cannot both take
    // it; the links and the row are written together or not at all.
    db::TransactionGuard transaction(CompanyConnection());
    // Returning here leaves the transaction without a commit, and false means a name taken in the
    // meantime.
    if (UserNameTaken(m_UserId, row.UserName)) {
        return false;
    }
    // The links are saved before the row because HasLinkedUsers, asked next, decides from them
    // whether this is a master user. A new user has no id yet and is stored as no master.
    qb::SaveLinkedUsers(m_UserId, m_LinkedUsers);
    row.IsMasterUser = m_UserId != 0 && HasLinkedUsers(m_UserId);
    WriteUserRow(m_UserId, row);
    transaction.commit();
    // The box follows what was stored, not what was ticked, and is set after the commit so that a
    // failed write does not change it.
    chkIsMasterUser->setChecked(row.IsMasterUser);
    return true;
}

// The empty name tells the caller that nothing was saved. The entered values stay in the widgets
// until the next setUserId.
void frmAddUser::btnCancel_Click()
{
    m_UserName.clear();
    hide();
}

// QDialog calls this for the Escape key, and sending it through Cancel makes sure that the user
// name is emptied there too.
void frmAddUser::reject()
{
    btnCancel_Click();
}

void frmAddUser::closeEvent(QCloseEvent* event)
{
    // Closing a visible window is turned into Cancel, which hides it. Once hidden, a close request
    // goes through to QDialog.
    if (isVisible()) {
        event->ignore();
        btnCancel_Click();
        return;
    }
    QDialog::closeEvent(event);
}

// ---- Tag reader ----

void frmAddUser::OpenTagReaderPort()
{
    // A reader that cannot be opened leaves the tag code to be typed.
    OpenTagReader(*m_objTagReader);
}

// Can be called when no reader exists or its port is already closed; nothing happens then.
void frmAddUser::CloseTagReaderPort()
{
    if (m_objTagReader && m_objTagReader->PortOpen())
        m_objTagReader->setPortOpen(false);
}

bool frmAddUser::TagReaderOpen() const
{
    return m_objTagReader && m_objTagReader->PortOpen();
}

// Puts a tag held to the reader into the tag code box, replacing what was there. The value is
// saved with the rest when the user accepts.
void frmAddUser::m_objTagReader_OnComm(int commEvent, const QString& input)
{
    if (commEvent != 2) {
        return;
    }
    const QString tag = ExtractTagNumber(input);
    // Input without a tag number leaves the box alone, so an incomplete reading does not erase a
    // code already entered.
    if (!tag.isEmpty()) {
        txtTagCode->setText(tag);
    }
}

} // namespace qb
