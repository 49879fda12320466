/*
 * Lists one customer's delivery sites in a grid and lets the caller pick one. The constructor
 * builds and wires the controls; Form_Load must run after the caller has set ClientCode and
 * AllowEdit, and fills the grid from m_sites. Add, Edit and Delete hand the grid and m_sites
 * together to the shared site grid functions, since both describe the same list. Select and Close
 * only hide the dialog, so SiteID and Site can still be read from the object afterwards.
 */
#include "customers/windows/frmSetupCustDelivAddress.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "customers/windows/CustomerSiteGrid.h"
#include "platform/system/Globals.h"
#include "platform/ui/widgets/VbColour.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Registered at start-up so that a reset of the globals also drops a modal hook set for this
// dialog.
const globals::ResetRegistrar reset([] { modalHook<frmSetupCustDelivAddress>() = nullptr; });

} // namespace

frmSetupCustDelivAddress::frmSetupCustDelivAddress(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCustDelivAddress"_s);
    setWindowTitle(u"Customer Delivery Address Setup"_s);
    setModal(true);
    cfgCustDelivAddress = new ctlFlexGrid(this);
    cfgCustDelivAddress->setObjectName(u"cfgCustDelivAddress"_s);
    cfgCustDelivAddress->setMinimumSize(px(8800), px(3600));
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Qt makes buttons in a dialog auto-default, so Enter would press one of them; this turns
        // that off.
        b->setAutoDefault(false);
        return b;
    };
    btnSelect = button("btnSelect", u"Select"_s);
    btnAdd = button("btnAdd", u"Add"_s);
    btnEdit = button("btnEdit", u"Edit"_s);
    btnDelete = button("btnDelete", u"Delete"_s);
    btnClose = button("btnClose", u"Close"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cfgCustDelivAddress, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSelect, btnAdd, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnSelect, &QPushButton::clicked, this, &frmSetupCustDelivAddress::btnSelect_Click);
    connect(btnAdd, &QPushButton::clicked, this, &frmSetupCustDelivAddress::btnAdd_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSetupCustDelivAddress::btnEdit_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmSetupCustDelivAddress::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSetupCustDelivAddress::btnClose_Click);
    // A double click runs the same handler as Select, so it too closes the window.
    connect(cfgCustDelivAddress, &ctlFlexGrid::DblClick, this, &frmSetupCustDelivAddress::btnSelect_Click);
}

frmSetupCustDelivAddress::~frmSetupCustDelivAddress() = default;

void frmSetupCustDelivAddress::Form_Load()
{
    ctlFlexGrid& grid = *cfgCustDelivAddress;
    SetUpSiteGrid(grid);
    grid.setRowHeightMin(315);
    grid.setAppearance(0);
    grid.setBorderStyle(0);
    grid.setBackColorBkg(vbcolour::ButtonFace);
    grid.setScrollBars(2);
    for (std::int32_t c = 0; c < 5; ++c)
        grid.setColAlignment(c, 1);
    setWindowIcon(MainWindowIcon());
    // AllowEdit is read once here for the look of the buttons; changing it after loading does not
    // enable them again.
    if (!AllowEdit)
        for (QPushButton* b : {btnEdit, btnDelete, btnAdd})
            b->setEnabled(false);
    m_sites.GetCustDelivAddress(ClientCode);
    FillSiteGrid(grid, m_sites);
    // -1 stands for no selected row, so pressing Select before clicking a row picks nothing.
    grid.setSelectedRow(-1);
    SetFirstSize(*this);
}

// Copies the ID from column 0 and the name from column 1 of the selected row. Without a selection
// both members keep the caller's values, and the window closes either way.
void frmSetupCustDelivAddress::btnSelect_Click()
{
    const std::int32_t row = cfgCustDelivAddress->SelectedRow();
    if (row != -1) {
        SiteID = cfgCustDelivAddress->TextMatrix(row, 0);
        Site = cfgCustDelivAddress->TextMatrix(row, 1);
    }
    hide();
}

void frmSetupCustDelivAddress::btnAdd_Click()
{
    // The handlers are public and can be called without the button, so each of the three tests
    // AllowEdit itself.
    if (AllowEdit)
        AddSite(this, *cfgCustDelivAddress, m_sites, ClientCode);
}

void frmSetupCustDelivAddress::btnEdit_Click()
{
    if (AllowEdit)
        EditSelectedSite(this, *cfgCustDelivAddress, m_sites, ClientCode);
}

void frmSetupCustDelivAddress::btnDelete_Click()
{
    if (AllowEdit)
        DeleteSelectedSite(*cfgCustDelivAddress, m_sites);
}

void frmSetupCustDelivAddress::btnClose_Click() { hide(); }

} // namespace qb
