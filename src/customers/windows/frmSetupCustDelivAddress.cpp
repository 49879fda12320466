#include "customers/windows/frmSetupCustDelivAddress.h"

#include "controls/ControlHelpers.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "customers/windows/CustomerSiteGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

frmSetupCustDelivAddress::frmSetupCustDelivAddress(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupCustDelivAddress"_s);
    setWindowTitle(u"Sites"_s);
    setWindowIcon(MainWindowIcon());
    fgSites = new ctlFlexGrid(this);
    fgSites->setObjectName(u"fgSites"_s);
    fgSites->setMinimumSize(px(9000), px(3600));
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    btnSelect = button("btnSelect", u"Select"_s);
    btnAdd = button("btnAdd", u"Add"_s);
    btnEdit = button("btnEdit", u"Edit"_s);
    btnDelete = button("btnDelete", u"Delete"_s);
    btnClose = button("btnClose", u"Close"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fgSites, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSelect, btnAdd, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelect_Click(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(fgSites, &ctlFlexGrid::DblClick, this, [this] { btnSelect_Click(); });
    SetUpSiteGrid(*fgSites);
}

frmSetupCustDelivAddress::~frmSetupCustDelivAddress() = default;

void frmSetupCustDelivAddress::Form_Load()
{
    SiteID.clear();
    Site.clear();
    for (QPushButton* b : {btnAdd, btnEdit, btnDelete})
        b->setEnabled(AllowEdit);
    m_sites.GetCustDelivAddress(ClientCode);
    FillSiteGrid(*fgSites, m_sites);
    fgSites->setSelectedRow(-1);
    SetFirstSize(*this);
}

void frmSetupCustDelivAddress::btnSelect_Click()
{
    const std::int32_t row = fgSites->SelectedRow();
    if (row < 1 || row > m_sites.Count())
        return;
    const auto site = m_sites.Item(row);
    SiteID = site->Id();
    Site = site->Site();
    hide();
    accept();
}

void frmSetupCustDelivAddress::btnAdd_Click()
{
    if (AllowEdit)
        AddSite(this, *fgSites, m_sites, ClientCode);
}

void frmSetupCustDelivAddress::btnEdit_Click()
{
    if (AllowEdit)
        EditSelectedSite(this, *fgSites, m_sites, ClientCode);
}

void frmSetupCustDelivAddress::btnDelete_Click()
{
    if (AllowEdit)
        DeleteSelectedSite(*fgSites, m_sites);
}

void frmSetupCustDelivAddress::btnClose_Click()
{
    SiteID.clear();
    Site.clear();
    hide();
    reject();
}

} // namespace qb
