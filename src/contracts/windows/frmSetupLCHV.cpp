/*
 * Keeps a grid of one customer's sites in step with the collection it was filled from, and hands a
 * chosen site back to the caller. The constructor only builds the widgets, so Form_Load has to run
 * once ClientCode is set. The add, edit and delete handlers pass both the grid and m_sites to
 * shared helpers, and a database error in them ends in a message box instead of leaving the slot.
 */
#include "contracts/windows/frmSetupLCHV.h"

#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "customers/clsCustDelivAddress.h"
#include "customers/windows/CustomerSiteGrid.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

// An empty collection from the start means Sites() and the handlers have something to dereference
// before Form_Load has run.
frmSetupLCHV::frmSetupLCHV(QWidget* parent) : QDialog(parent), m_sites(std::make_unique<collCustDelivAddress>())
{
    setWindowTitle(u"LCHV Setup"_s);
    setWindowIcon(MainWindowIcon());
    auto* layout = new QVBoxLayout(this);
    cfgLCHV = new ctlFlexGrid(this);
    cfgLCHV->setObjectName(u"cfgLCHV"_s);
    layout->addWidget(cfgLCHV);
    auto* buttons = new QHBoxLayout;
    // Buttons join the row in call order, so the stretch added between Delete and Select pushes
    // Select and Close to the far end.
    const auto button = [&](QPushButton*& b, const QString& name, const QString& caption, void (frmSetupLCHV::*click)()) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, click);
    };
    button(btnAdd, u"btnAdd"_s, u"Add"_s, &frmSetupLCHV::btnAdd_Click);
    button(btnEdit, u"btnEdit"_s, u"Edit"_s, &frmSetupLCHV::btnEdit_Click);
    button(btnDelete, u"btnDelete"_s, u"Delete"_s, &frmSetupLCHV::btnDelete_Click);
    buttons->addStretch();
    button(btnSelect, u"btnSelect"_s, u"Select"_s, &frmSetupLCHV::btnSelect_Click);
    button(btnClose, u"btnClose"_s, u"Close"_s, &frmSetupLCHV::btnClose_Click);
    layout->addLayout(buttons);
    SetFirstSize(*this, 9000, 4500);
}

// Defined here because the header only forward-declares collCustDelivAddress, and unique_ptr needs
// the complete type to delete it.
frmSetupLCHV::~frmSetupLCHV() = default;

// Catches Error alone; an exception of another type still leaves the handler.
template <typename F>
void frmSetupLCHV::guarded(const char* routine, F&& handler)
{
    try {
        handler();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"frmSetupLCHV."_s + QString::fromLatin1(routine) + u"\n"_s + QString::number(e.number()) +
                                 u" - "_s + e.description(),
                             ui::vbCritical, ui::applicationTitle());
    }
}

void frmSetupLCHV::Form_Load()
{
    cfgLCHV->setRowHeightMin(315);
    cfgLCHV->setAppearance(0);
    cfgLCHV->setBorderStyle(0);
    cfgLCHV->setBackColorBkg(vbcolour::ButtonFace);
    cfgLCHV->setScrollBars(2);
    SetUpSiteGrid(*cfgLCHV);
    for (int c = 0; c < 5; ++c)
        cfgLCHV->setColAlignment(c, 1);
    guarded("Form_Load", [this] {
        // If the read throws, the fill is skipped but m_sites still points to a collection.
        m_sites = std::make_unique<collCustDelivAddress>();
        m_sites->GetCustDelivAddress(ClientCode);
        FillSiteGrid(*cfgLCHV, *m_sites);
    });
}

void frmSetupLCHV::btnAdd_Click()
{
    guarded("btnAdd_Click", [this] { AddSite(this, *cfgLCHV, *m_sites, ClientCode); });
}

void frmSetupLCHV::btnEdit_Click()
{
    guarded("btnEdit_Click", [this] { EditSelectedSite(this, *cfgLCHV, *m_sites, ClientCode); });
}

void frmSetupLCHV::btnDelete_Click()
{
    guarded("btnDelete_Click", [this] { DeleteSelectedSite(*cfgLCHV, *m_sites); });
}

void frmSetupLCHV::btnSelect_Click()
{
    // A row of -1 means nothing is selected: SiteID and Site keep their earlier values and the
    // window hides all the same.
    const std::int32_t row = cfgLCHV->SelectedRow();
    if (row != -1) {
        SiteID = cfgLCHV->TextMatrix(row, 0);
        Site = cfgLCHV->TextMatrix(row, 1);
    }
    hide();
}

void frmSetupLCHV::btnClose_Click() { hide(); }

} // namespace qb
