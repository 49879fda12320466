/*
 * Edits one delivery site that the caller owns and shares. The caller sets CustDelivAddress and
 * ClientCode, calls Form_Load to copy the site into the boxes, and shows the dialog modally. Until
 * Accept, typing changes only the boxes; Accept checks them, draws a code for a new site, copies
 * the boxes into the site and saves it within one transaction. Cancel puts an existing site back
 * to its state at Form_Load. Both end by hiding the dialog, and the caller learns from the site
 * itself whether a new one was saved.
 */
#include "customers/windows/frmAddCustDelivAddress.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectListView.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Validation.h"
#include "customers/SiteCodes.h"
#include "customers/clsCustDelivAddress.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Registers a function that clears this dialog's modal hook, so that a hook does not outlast a
// reset of the globals.
const globals::ResetRegistrar reset([] { modalHook<frmAddCustDelivAddress>() = nullptr; });

constexpr std::int32_t AblutionHire = 6;

void warn(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation, u"Quellbay"_s); }

// An area without a row and one whose description is Null both give an empty text. The code is
// passed as a parameter, so it needs no quoting.
QString areaDescription(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description FROM Areas WHERE Code = ?"_s, {Variant(code)},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString description;
    if (!rs->eof() && !rs->field(0).value().isNull())
        description = rs->field(0).value().toString();
    rs->close();
    return description;
}

TextBox* makeBox(QWidget* parent, const QString& name, int maxLength)
{
    auto* box = new TextBox(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

// The buddy is the box that gets the focus when the label's shortcut is used; without one the
// label is plain text.
QLabel* makeLabel(QWidget* parent, const QString& caption, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(caption, parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

} // namespace

frmAddCustDelivAddress::frmAddCustDelivAddress(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddCustDelivAddress"_s);
    setWindowTitle(u"Add Delivery Address"_s);
    setModal(true);

    // The site code, customer code and site number are disabled: they come from the site, the
    // caller or the code drawn in btnAccept_Click, not from typing.
    txtCode = makeBox(this, u"txtCode"_s, 24);
    txtCode->setEnabled(false);
    txtClientCode = makeBox(this, u"txtClientCode"_s, 20);
    txtClientCode->setEnabled(false);
    lblClientDescription = new QLabel(this);
    lblClientDescription->setObjectName(u"lblClientDescription"_s);
    txtSite = makeBox(this, u"txtSite"_s, 50);
    txtCustDelivCode = makeBox(this, u"txtCustDelivCode"_s, 3);
    txtCustDelivCode->setEnabled(false);
    txtContact = makeBox(this, u"txtContact"_s, 16);
    txtTelephone = makeBox(this, u"txtTelephone"_s, 16);
    txtCell = makeBox(this, u"txtCell"_s, 16);
    txtFax = makeBox(this, u"txtFax"_s, 16);
    txtEmail = makeBox(this, u"txtEmail"_s, 50);

    auto* grid = new QGridLayout;
    int row = 0;
    // The lambda holds row by reference, so each call fills the current grid row and moves on to
    // the next; the order of the calls below is the order on screen.
    const auto addRow = [&](const QString& caption, QWidget* box, QWidget* beside = nullptr) {
        grid->addWidget(makeLabel(this, caption, box), row, 0);
        grid->addWidget(box, row, 1);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
    };
    addRow(u"Site Code:"_s, txtCode);
    addRow(u"Customer Code:"_s, txtClientCode, lblClientDescription);
    addRow(u"Site Description:"_s, txtSite);
    addRow(u"Site Number/ Code:"_s, txtCustDelivCode);
    addRow(u"Contact Person:"_s, txtContact);
    addRow(u"Telephone:"_s, txtTelephone);
    addRow(u"Mobile Phone:"_s, txtCell);
    addRow(u"Fax Number:"_s, txtFax);
    addRow(u"Email Address:"_s, txtEmail);
    // The width is measured in the box's own font, as 36 letters n, so it follows the font in use.
    for (TextBox* wide : {txtSite, txtEmail})
        wide->setMinimumWidth(wide->fontMetrics().horizontalAdvance(QString(36, u'n')));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // The five address lines, borderless, stacked on one box.
    auto* group = new QGroupBox(u"Delivery Address"_s, this);
    FrameTabDAddress = group;
    group->setObjectName(u"FrameTabDAddress"_s);
    txtDeliveryContainer = new QFrame(group);
    txtDeliveryContainer->setObjectName(u"txtDeliveryContainer"_s);
    txtDeliveryContainer->setFrameShape(QFrame::StyledPanel);
    txtDeliveryContainer->setFrameShadow(QFrame::Sunken);
    txtDeliveryContainer->setFocusPolicy(Qt::NoFocus);
    auto* lines = new QVBoxLayout(txtDeliveryContainer);
    lines->setContentsMargins(2, 2, 2, 2);
    lines->setSpacing(0);
    for (std::size_t i = 0; i < txtDelivAddress.size(); ++i) {
        TextBox* line = makeBox(txtDeliveryContainer, u"txtDelivAddress_"_s + QString::number(i), 30);
        line->setFrame(false);
        lines->addWidget(line);
        txtDelivAddress[i] = line;
    }
    auto* groupLayout = new QGridLayout(group);
    groupLayout->addWidget(txtDeliveryContainer, 0, 0, 1, 4);

    txtAreaCode = makeBox(group, u"txtAreaCode"_s, 10);
    txtAreaCode->setEnabled(false);
    btnAreaSearch = new QPushButton(group);
    btnAreaSearch->setObjectName(u"btnAreaSearch"_s);
    // A push button in a dialog is auto-default, so without this it would take Enter from Accept
    // while it has the focus.
    btnAreaSearch->setAutoDefault(false);
    btnAreaSearch->setIcon(Picture(u"Search"_s));
    btnAreaSearch->setToolTip(u"Search"_s);
    lblAreaH = new QLabel(group);
    lblAreaH->setObjectName(u"lblAreaH"_s);
    groupLayout->addWidget(makeLabel(group, u"Area Code:"_s, txtAreaCode), 1, 0);
    groupLayout->addWidget(txtAreaCode, 1, 1);
    groupLayout->addWidget(btnAreaSearch, 1, 2);
    groupLayout->addWidget(lblAreaH, 1, 3);
    lblDeliverySequenceH = new QLabel(group);
    lblDeliverySequenceH->setObjectName(u"lblDeliverySequenceH"_s);
    groupLayout->addWidget(new QLabel(u"Service Sequence"_s, group), 2, 0);
    groupLayout->addWidget(lblDeliverySequenceH, 2, 1);
    groupLayout->setColumnStretch(3, 1);

    txtGPS1 = makeBox(this, u"txtGPS1"_s, 11);
    txtGPS2 = makeBox(this, u"txtGPS2"_s, 11);
    auto* gps = new QGridLayout;
    int gpsRow = 0;
    for (TextBox* box : {txtGPS1, txtGPS2}) {
        box->setTag(GpsMask);
        // The box pointer is captured by value because the loop variable is gone by the time a key
        // is pressed. The key code arrives by reference, so the mask can change it.
        box->onKeyPress = [this, box](std::int16_t& keyAscii) { txtGPS_KeyPress(*box, keyAscii); };
        box->onGotFocus = [box] { SelectAllText(*box); };
        gps->addWidget(makeLabel(this, gpsRow == 0 ? u"GPS (N/S) :"_s : u"GPS (E/W) :"_s, box), gpsRow, 0);
        gps->addWidget(box, gpsRow, 1);
        gps->addWidget(new QLabel(u"Format As: -031.123564"_s, this), gpsRow, 2);
        ++gpsRow;
    }
    gps->setColumnStretch(3, 1);

    // The key code is a reference, so what BlockApostrophe returns replaces the key typed.
    for (TextBox* box : {txtSite, txtContact, txtTelephone, txtCell, txtFax, txtEmail})
        box->onKeyPress = [](std::int16_t& keyAscii) { keyAscii = BlockApostrophe(keyAscii); };
    txtSite->onGotFocus = [this] { SelectAllText(*txtSite); };

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);

    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(group);
    root->addLayout(gps);
    root->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, &frmAddCustDelivAddress::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAddCustDelivAddress::btnCancel_Click);
    connect(btnAreaSearch, &QPushButton::clicked, this, &frmAddCustDelivAddress::btnAreaSearch_Click);
    connect(txtClientCode, &QLineEdit::textChanged, this, &frmAddCustDelivAddress::txtClientCode_Change);

    // The disabled boxes are left out because they cannot take the focus. The area search comes
    // first, ahead of the site description.
    QWidget* order[] = {btnAreaSearch, txtSite, txtContact, txtTelephone, txtCell, txtFax, txtEmail,
                        txtDelivAddress[0], txtDelivAddress[1], txtDelivAddress[2], txtDelivAddress[3],
                        txtDelivAddress[4], txtGPS1, txtGPS2, btnAccept, btnCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    SetFirstSize(*this);
}

void frmAddCustDelivAddress::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    // The site is dereferenced at once, so the caller must have set it before this call.
    clsCustDelivAddress& site = *CustDelivAddress;
    if (site.IsNew()) {
        setWindowTitle(u"Add Delivery Address"_s);
    } else {
        setWindowTitle(u"Edit Delivery Address"_s);
        // Keeps the copy that Cancel restores. A new site has no earlier state to return to, so it
        // gets none, and btnCancel_Click makes the same distinction.
        site.BeginEdit();
    }
    txtCode->setText(site.Id());
    txtClientCode->setText(ClientCode);
    // setText signals only a real change, so an empty customer code, or the same one loaded again,
    // would not refresh the description without this direct call.
    txtClientCode_Change();
    txtSite->setText(site.Site());
    txtCustDelivCode->setText(site.CustDelivCode());
    txtContact->setText(site.Contact());
    txtTelephone->setText(site.Telephone());
    txtCell->setText(site.Cell());
    txtFax->setText(site.Fax());
    txtEmail->setText(site.email());
    txtAreaCode->setText(site.AreaCode());
    // A site without an area skips the query.
    lblAreaH->setText(site.AreaCode().isEmpty() ? QString() : areaDescription(site.AreaCode()));
    lblDeliverySequenceH->setText(QString::number(site.DeliverySequence()));
    txtGPS1->setText(GpsShown(site.GPS1()));
    txtGPS2->setText(GpsShown(site.GPS2()));
    for (std::int16_t i = 0; i < 5; ++i)
        txtDelivAddress[static_cast<std::size_t>(i)]->setText(site.DelAddress(i));
}

void frmAddCustDelivAddress::txtClientCode_Change()
{
    lblClientDescription->setText(GetCustomerDescription(txtClientCode->text()));
}

void frmAddCustDelivAddress::txtGPS_KeyPress(TextBox& box, std::int16_t& keyAscii) { MaskKeyPress(box, keyAscii); }

void frmAddCustDelivAddress::btnAreaSearch_Click()
{
    frmSelectListView list(this);
    FillAreaPickList(list);
    // "Add New Area" is offered while this list is shown.
    QWidget* addArea = list.findChild<QWidget*>(u"btnAddArea"_s);
    if (addArea)
        addArea->setVisible(true);
    list.Display();
    if (addArea)
        addArea->setVisible(false);
    // The item belongs to the list, which lives only until this method returns, so its texts are
    // copied now. When nothing was chosen the area already shown stays.
    if (const ListItem* chosen = list.SelectedItem()) {
        txtAreaCode->setText(chosen->Text());
        lblAreaH->setText(chosen->SubItems(1));
    }
}

void frmAddCustDelivAddress::btnAccept_Click()
{
    // Noted first but reported last: the checks run GPS, area, site, and only the first failure is
    // shown. None of them has touched the site object yet, so returning leaves it unchanged.
    const bool siteMissing = txtSite->text().isEmpty();
    if (!GpsLengthOk(txtGPS1->text())) {
        warn(u"GPS (N/S)incorrect format. Must be in format -039.123654."_s);
        return;
    }
    if (!GpsLengthOk(txtGPS2->text())) {
        warn(u"GPS (E/W)incorrect format. Must be in format -039.123654."_s);
        return;
    }
    // Parameters() can be null, so it is tested before it is used; without parameters, or for
    // another kind of database, an empty area is accepted.
    if (txtAreaCode->text().isEmpty() && Parameters() && Parameters()->ThisDatabaseManages() == AblutionHire) {
        warn(u"No Area Code Selected."_s);
        return;
    }
    if (siteMissing) {
        warn(u"Site is a required field."_s);
        txtSite->setFocus();
        return;
    }

    clsCustDelivAddress& site = *CustDelivAddress;
    // A full copy taken before the first setter runs, for the catch below to put back.
    const clsCustDelivAddress before = site;
    // Declared outside the try block so that the message is shown after the guard is gone, rather
    // than holding the transaction open while the user reads it.
    bool noFreeCode = false;
    try {
        // The drawn code is checked free and written in one write transaction, so that two
        // workstations cannot both take it.
        db::TransactionGuard guard(CompanyConnection());
        // An existing site keeps the code loaded into txtCode. A new one draws its code on each
        // Accept, so a second try after a failed save does not rely on the code drawn before.
        if (site.IsNew()) {
            const std::optional<DrawnCode> code = NextFreeSiteCode(txtClientCode->text());
            if (!code) {
                noFreeCode = true;
            } else {
                txtCode->setText(code->Id);
                txtCustDelivCode->setText(code->Number);
            }
        }
        // Without a free code the setters, the save and the commit are all skipped, so the site
        // stays new and unchanged.
        if (!noFreeCode) {
            site.setId(txtCode->text());
            site.setClientCode(txtClientCode->text());
            site.setSite(txtSite->text());
            site.setCustDelivCode(txtCustDelivCode->text());
            site.setContact(txtContact->text());
            site.setTelephone(txtTelephone->text());
            site.setCell(txtCell->text());
            site.setFax(txtFax->text());
            site.setemail(txtEmail->text());
            site.setAreaCode(txtAreaCode->text());
            site.setGPS1(txtGPS1->text());
            site.setGPS2(txtGPS2->text());
            for (std::int16_t i = 0; i < 5; ++i)
                site.setDelAddress(i, txtDelivAddress[static_cast<std::size_t>(i)]->text());
            // The commit follows the save, so an exception from Save leaves the block with the
            // transaction uncommitted.
            site.Save();
            guard.commit();
        }
    } catch (const std::exception& e) {
        // Only the site goes back; the boxes keep what was typed and the dialog stays open for
        // another try.
        site = before;
        ui::prompts().msgBox(QString::fromUtf8(e.what()), ui::vbCritical, u"Quellbay"_s);
        return;
    }
    if (noFreeCode) {
        ui::prompts().msgBox(u"Details on this error available from the Error Log"_s);
        LogNoFreeSiteCode(txtClientCode->text());
        return;
    }
    // Hiding carries no result code: AddSite asks the site whether it is still new.
    hide();
}

void frmAddCustDelivAddress::btnCancel_Click()
{
    // A new site is left as it is, for the caller to drop from its list.
    if (!CustDelivAddress->IsNew())
        CustDelivAddress->CancelEdit();
    hide();
}

// Escape and the window's close button arrive here, so they too restore an existing site instead
// of just closing.
void frmAddCustDelivAddress::reject() { btnCancel_Click(); }

} // namespace qb
