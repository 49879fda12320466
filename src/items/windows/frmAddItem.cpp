/*
 * Builds the dialog that adds or edits one item, shows a clsItem in it and writes the edited item
 * back. The constructor makes, places and connects the controls and applies the settings; setItem
 * then loads the item to work on. Controls are found by object name, so building, layout, showing
 * and saving all depend on the same names. m_currentItem, m_kitRows and m_pendingTransfer carry
 * the changes until btnAccept_Click has checked them and SaveItem writes them in one transaction.
 * Cancelling drops the item pointer, so setItem must run again before the window is reused.
 */
#include "items/windows/frmAddItem.h"

#include "accounting/ItemImportOpeners.h"
#include "controls/NamedControls.h"
#include "items/windows/frmImageGallery.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/Pictures.h"
#include "controls/frmSelectAgent.h"
#include "controls/ModalHook.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsPastelTax.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/SyncFlags.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/frmSuppliersKestra.h"
#include "items/ItemCodeGenerator.h"
#include "core/RecordFields.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "items/windows/BranchTransferInputOpener.h"
#include "items/windows/ItemCategoryPickers.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/db/Connection.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "items/ItemReadScope.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace qb::ui;

namespace qb {

namespace {

constexpr std::int32_t EquipmentHire = 2;
// The two kinds are passed to FlagSyncChange when this database is the sync master: items inside
// SaveItem's transaction, rates after it in btnAccept_Click.
constexpr std::int16_t SyncKindItems = 1;
constexpr std::int16_t SyncKindRates = 4;
// The same text is an entry of the type list, the value stored as the item's type and the value
// the code compares with. Changing it would stop saved items from matching.
const QString NonSerial = u"Non-Serial"_s;
const QString OnTransfer = u"On Transfer"_s;
const QString Title = u"Quellbay"_s;

// Both helpers dereference without a test. The parameters must be loaded before the window is
// constructed, and a user must be signed in before an item is shown.
clsParameters& settings() { return *Parameters(); }
clsUser& user() { return *CurrentUser(); }
// The caption can be set per installation; when no captions are loaded the plain word keeps titles
// and messages readable.
QString itemWord() { return Captions() ? Captions()->ItemCaption() : u"Item"_s; }

int msg(const QString& text, int flags, const QString& title = Title) { return prompts().msgBox(text, flags, title); }

// A partly checked box counts as ticked here, while the checked helper in copyIntoItem accepts the
// fully checked state alone. The two agree for ordinary two-state boxes.
bool ticked(const QCheckBox* box) { return box->checkState() != Qt::Unchecked; }
void tick(QCheckBox* box, bool on) { box->setChecked(on); }
// An empty or blank box counts as zero, so clearing an amount stores 0 and does not send empty
// text through the conversion.
Currency amount(const QString& text) { return text.trimmed().isEmpty() ? Currency() : Variant(text).toCurrency(); }
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString plain(Currency value) { return Variant(value).toString(); }
// True when the signed-in user's branch is the branch named in the parameters. It forces the
// subhire tick and the plant number text in ShowItem, skips the duplicate plant number questions
// in btnAccept_Click and can choose another category list.
bool onSubHireBranch() { return user().BranchID() == settings().BranchID(); }

// Names the three controls of one price row: the amount with tax, the amount without it and the
// label for the tax. Handlers, layout and display go through these names, so a new price row
// starts here.
struct PricePair {
    const char* incl;
    const char* excl;
    const char* tax;
};
// Per hour first: the order a tax-code change recalculates them in.
constexpr std::array<PricePair, 5> PricePairs{{{"txtInclPerson", "txtExclPerson", "lblTaxPerson"},
                                              {"txtPriceIncl", "txtPriceExcl", "lblVAT"},
                                              {"txtPriceInclPound", "txtPriceExclPound", "lblVATPound"},
                                              {"txtPriceInclMonth", "txtPriceExclMonth", "lblVatMonth"},
                                              {"txtPricePerService", "txtPricePerServiceExcl", "lblTaxService"}}};

// Gives members of a control group names with their index, so indexed("txtUDF", 2) yields
// "txtUDF(2)". The same function must be used for creating and for finding them.
QString indexed(const char* name, int i) { return QString::fromLatin1(name) + u"("_s + QString::number(i) + u")"_s; }

// The item just saved gets its inventory item in the linked package (Xero only while its
// organisation is active); a failure is told and the window goes on.
void importItemToPackage(clsItem& item)
{
    // The openers are optional function objects; one that has not been set is skipped without a
    // message, and so is a Xero import while its organisation is not active.
    const ItemImportOpeners& open = itemImportOpeners();
    try {
        if (!XeroInterface()) {
            if (open.pastelItem)
                open.pastelItem(item);
        } else if (XeroOrganisationActive() && open.xeroItem) {
            open.xeroItem(item);
        }
    } catch (const std::exception& e) {
        // By now SaveItem has committed, so an exception from the import is shown as a message and
        // goes no further. The item stays saved, and btnAccept_Click can finish.
        msg(QString::fromUtf8(e.what()), vbCritical);
    }
}

} // namespace

// Creates a control and gives it the object name by which the rest of the window finds it. The
// parent owns the control, so nothing here deletes it. A name must be unique in the window,
// because findChild returns a single match.
template <class W> W* frmAddItem::make(QWidget* parent, const QString& name)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Looks a control up by name; every control of the window has one.
#define CTRL(Type, name) findChild<Type*>(QStringLiteral(name))

// The empty item is made before the body runs because the tax list filled in loadTimeSetUp reads
// and sets the current item's tax code. buildControls must come before loadTimeSetUp, which looks
// the controls up by name.
frmAddItem::frmAddItem(QWidget* parent) : QDialog(parent), m_currentItem(std::make_shared<clsItem>())
{
    setObjectName(u"frmAddItem"_s);
    setWindowTitle(u"Add Item"_s);
    setWindowIcon(MainWindowIcon());
    buildControls();
    loadTimeSetUp();
    SetFirstSize(*this, 11000, 8200);
}

frmAddItem::~frmAddItem() = default;

// Works in three stages: create the controls frame by frame, place them with layOutControls, then
// connect the handlers. Connecting last means that the texts set while building do not start
// handlers which look for controls that are not there yet.
void frmAddItem::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    header->setLayout(new QGridLayout);
    root->addWidget(header);
    const auto label = [this](QWidget* p, const char* name, const char* text) {
        make<QLabel>(p, QString::fromLatin1(name))->setText(QString::fromUtf8(text));
    };
    const auto box = [this](QWidget* p, const char* name, int maxLength) {
        auto* b = make<TextBox>(p, QString::fromLatin1(name));
        b->setMaxLength(maxLength);
        return b;
    };
    const auto check = [this](QWidget* p, const char* name, const char* text) {
        auto* c = make<QCheckBox>(p, QString::fromLatin1(name));
        c->setText(QString::fromUtf8(text));
        return c;
    };
    const auto button = [this](QWidget* p, const char* name, const char* text) {
        auto* b = make<QPushButton>(p, QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        // Without this, QDialog would let Enter press a button that happens to be the automatic
        // default while the user is typing in a box.
        b->setAutoDefault(false);
        // A button without a caption is a search button, which shows the search picture.
        if (!*text)
            b->setIcon(Picture(u"Search"_s));
        return b;
    };

    label(header, "lblCode", "Code");
    box(header, "txtCode", 8);
    label(header, "lblDescription", "Description");
    box(header, "txtDescription", 70);
    label(header, "lblBarcode", "Barcode");
    box(header, "txtBarcode", 0);
    check(header, "chkOnHireMaintenance", "On-Site Maintenance");
    check(header, "chkCreatePastel", "Create Item In Pastel");
    button(header, "btnImages", "Web Image");
    button(header, "btnAccept", "Accept");
    button(header, "btnCancel", "Cancel");

    auto* tabs = new TabbedDialog(this);
    tabs->setObjectName(u"ssTab1"_s);
    // The order of the captions fixes the tab numbers used elsewhere: HideTab(4) means the Pastel
    // tab, HideTab(7) the quote tab, and ssTab1_Click lists its frames in the same order.
    for (const char* caption : {"General", "Details", "Financial", "User Defined Fields", "Pastel Interface",
                                "Kit Items", "Fixed Non-Rentals", "Quote Details"})
        tabs->AddTab(QString::fromLatin1(caption));
    root->addWidget(tabs);
    // The frames are not children of the tab control's pages. They lie below it in the window's
    // layout and are kept by name in m_frames, from which ssTab1_Click shows those of the chosen
    // tab.
    const auto frame = [&](const char* name) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setLayout(new QGridLayout);
        root->addWidget(f);
        m_frames[f->objectName()] = f;
        return f;
    };

    QFrame* g = frame("frameTabGeneral");
    const char* headers[] = {"Branch", "Plant Number", "Serial Number", "External Reference", "Manufacturer"};
    for (int i = 0; i < 5; ++i)
        make<QLabel>(g, indexed("lblGeneralTabHeader", i))->setText(QString::fromLatin1(headers[i]));
    make<QComboBox>(g, u"cboBranches"_s);
    box(g, "txtPlantNumber", 15);
    box(g, "txtSerial", 30);
    // Stands in for the serial number box on a subhired item. It shares that box's grid cell, so
    // it starts hidden, and the handler of chkSubhireItem swaps the two.
    box(g, "txtSerialRegNum", 30)->setText(u"Subhired"_s);
    CTRL(TextBox, "txtSerialRegNum")->hide();
    box(g, "txtExternalReference", 15);
    box(g, "txtMake", 20);
    label(g, "lblHomeBranch", "Home Branch");
    make<QComboBox>(g, u"cboHomeBranch"_s);
    label(g, "lblType", "Type");
    make<QComboBox>(g, u"cboType"_s);
    label(g, "lblItemCategory", "Item Category");
    box(g, "txtItemCategoryCode", 0);
    button(g, "btnSearchItemCategory", "");
    label(g, "lblItemCategoryH", "");
    label(g, "lblItemSubCategory", "Item Sub Category");
    box(g, "txtItemSubCategoryCode", 0);
    label(g, "lblItemSubCategoryH", "");
    label(g, "lblInStock", "In Stock");
    box(g, "txtInStock", 16);
    label(g, "lblOnRent", "On Rent");
    box(g, "txtOnRent", 16);
    label(g, "lblAvailable", "Available");
    box(g, "txtAvailable", 16);
    label(g, "lblKitItemMasterH", "Kit Item Master");
    label(g, "lblKitItemMaster", "");
    label(g, "lblKitItemQtyMasterH", "Kit Quantity");
    box(g, "txtKitItemQtyMaster", 16);
    button(g, "btnTransfer", "Transfer");
    make<QComboBox>(g, u"cboTransferBranch"_s);
    label(g, "lblOnTransfer", "");
    button(g, "btnCancelTrans", "Cancel Transfer");
    label(g, "lblCategory", "Item Tariff");
    box(g, "txtCategory", 0);
    button(g, "btnSearchCategory", "");
    check(g, "chkShowOnGrid", "Show On Grid");
    check(g, "chkSubhireItem", "Subhire Item");
    check(g, "chkMonthlyBilledItem", "Monthly Billed Item");
    check(g, "chkMaintenanceItem", "Maintenance Item");
    check(g, "chkDisplayOnWeb", "Show On Web");
    check(g, "chkRainDayItem", "Rain Day/Off-Hire Item");
    check(g, "chkAllowOneDayBooking", "One Day Booking")->hide();
    // These charge boxes start hidden. loadTimeSetUp shows the Sunday, Saturday, holiday and
    // weekly ones when the matching parameter puts that choice at item level.
    for (auto [name, text] : {std::pair{"chkSunday", "Charge on Sunday"}, {"chkSaturday", "Charge on Saturday"},
                              {"chkSaturdayHalfDay", "Saturday Half Day"}, {"chkPublicHoliday", "Charge Public Holiday"},
                              {"chkWeeklyRates", "Charge Weekly Rate"}, {"chkDayLimitRateItem", "Day Limit Rate Item"}})
        check(g, name, text)->hide();
    check(g, "chkIsKitItem", "Kit Item");
    check(g, "chkForceHourReading", "Require Hour Reading Before Roll");
    // The user can't change this box; ShowItem fills it from the item and shows it while
    // maintenance is due, and copyIntoItem writes the same state back.
    check(g, "chkMaintenanceDue", "Maintenance Due")->setEnabled(false);
    check(g, "chkDisposed", "Disposed")->hide();

    // The Details tab has two frames, this one for the vehicle fields and frameTabDetailsH for the
    // notes; ssTab1_Click shows both together.
    QFrame* dv = frame("frameTabDetailsV");
    for (auto [l, t, b] : {std::tuple{"lblTyres", "Tyres Make", "txtTyres"}, {"lblSpare", "Spare Tyre Make", "txtSpare"},
                           {"lblBattery", "Battery Make", "txtBattery"}}) {
        label(dv, l, t);
        box(dv, b, 20);
    }
    label(dv, "lblLicense", "License Due");
    make<QDateEdit>(dv, u"dtpLicense"_s);
    label(dv, "lblSold", "Date Sold");
    make<QDateEdit>(dv, u"dtpSold"_s);
    label(dv, "lblWeight", "Weight");
    box(dv, "txtWeight", 0);
    label(dv, "lblFirst", "First Maintenance");
    box(dv, "txtMaintenanceFirst", 0);
    label(dv, "lblRecur", "Recurring Interval");
    box(dv, "txtMaintenanceRecur", 0);
    label(dv, "lblCurrentDistH", "Current Rental Days");
    box(dv, "txtCurrentDist", 0);
    label(dv, "lblNextMaintenanceH", "Next Maintenance");
    box(dv, "txtMaintenanceNext", 0);
    QFrame* dh = frame("frameTabDetailsH");
    label(dh, "lblDetailedDescriptionH", "Detailed Description of Item");
    box(dh, "txtRoomDesc", 0);

    QFrame* f = frame("frameTabFinancialV");
    label(f, "lblTaxCode", "Rental Tax:");
    make<QComboBox>(f, u"cboTaxCode"_s);
    label(f, "lblSuppTaxCode", "Purchase Tax Code:");
    make<QComboBox>(f, u"cboSuppTaxCode"_s);
    label(f, "lblDefaultRate", "Default Charge to Use:");
    make<QRadioButton>(f, u"radPerQty"_s)->setText(u"Per Day"_s);
    make<QRadioButton>(f, u"radPerPerson"_s)->setText(u"Per Hour"_s);
    label(f, "lblRateIncl", "Rental Incl Tax");
    label(f, "lblRateExcl", "Rental Excl Tax");
    label(f, "lblRateTax", "Tax");
    for (auto [caption, text] : {std::pair{"lblRoom", "Per Day"}, {"lblPound", "Per Week"}, {"lblMonth", "Per Month"},
                                 {"lblPerson", "Per Hour"}, {"lblService", "Per Service"}})
        label(f, caption, text);
    // Makes two boxes and a tax label for each price row from the names in PricePairs, so these
    // controls exist under exactly the names the price handlers look up.
    for (const PricePair& p : PricePairs) {
        box(f, p.incl, 20);
        box(f, p.excl, 20);
        label(f, p.tax, "0.00");
    }
    label(f, "lblSuppPriceIncl", "Supplier Price Incl");
    box(f, "txtSuppPriceIncl", 20);
    check(f, "chkSuppTax", "Tax");
    for (auto [l, t, b, s] : {std::tuple{"lblChargedContractH", "Contract Charge", "txtChargeContract",
                                         "btnSearchChargeContract"},
                              {"lblChargedInsuranceH", "Insurance Charge", "txtChargeInsurance",
                               "btnSearchChargeInsurance"},
                              {"lblChargedKMH", "Excess KM Charge", "txtChargeKM", "btnSearchChargeKM"}}) {
        label(f, l, t);
        box(f, b, 0);
        button(f, s, "");
    }
    for (int i = 0; i < 3; ++i)
        make<QPushButton>(f, indexed("btnClearCharge", i))->setText(u"Clear"_s);
    label(f, "lblExchangeToPound", "");
    label(f, "lblToPound", "To Pound(£)");
    label(f, "lblCostPrice", "Cost Price");
    box(f, "txtCostPrice", 20);
    label(f, "lblSupplierCode", "Supplier Code");
    box(f, "txtSupplierCode", 10);
    button(f, "btnSelectSupplier", "");
    label(f, "lblSupplierDescription", "");
    label(f, "lblDateOfPurchase", "Date Of Purchase");
    make<QDateEdit>(f, u"dtPickerDateOfPurchase"_s);
    label(f, "lblReplacementValue", "Replacement Value");
    box(f, "txtReplacementValue", 0);

    QFrame* u = frame("frameTabUDF");
    for (int i = 0; i < 5; ++i) {
        make<QLabel>(u, u"lblUDF"_s + QString::number(i + 1));
        // qPrintable points into a temporary that lives until the end of this statement. That is
        // long enough, since box turns the name into a QString before it returns.
        box(u, qPrintable(indexed("txtUDF", i)), 50);
    }
    label(u, "lblUDFReminder1H", "");
    make<QDateEdit>(u, u"dtUDFReminder1"_s);
    label(u, "lblUDFReminder2H", "");
    make<QDateEdit>(u, u"dtUDFReminder2"_s);

    QFrame* p = frame("frameTabPastelInterface");
    label(p, "lblPastelInvCodeH", "Pastel Inventory Code");
    box(p, "txtPastelInvCode", 0);
    button(p, "btnSearchPastelInvCode", "");
    button(p, "btnClearPastelInvCode", "Clear");
    label(p, "lblPastelInvDesc", "");
    label(p, "lblPastelCostCodeH", "Pastel Cost Code");
    box(p, "txtPastelCostCode", 0);
    button(p, "btnSearchPastelCostCode", "");
    button(p, "btnClearPastelCostCode", "Clear");
    label(p, "lblPastelCostCodeDesc", "");

    QFrame* k = frame("frameKitItems");
    // The cast holds because the frame helper gave each frame a QGridLayout.
    auto* kitGrid = static_cast<QGridLayout*>(k->layout());
    // The column headings over the kit lines (the line number's column has none).
    const char* kitHeaders[] = {"Kit Item", "Description", "Branch", "Kit Item Qty", "In Stock"};
    for (int c = 0; c < 5; ++c) {
        auto* heading = make<QLabel>(k, indexed("lblKitHeader", c));
        heading->setText(QString::fromLatin1(kitHeaders[c]));
        kitGrid->addWidget(heading, 0, c + 1);
    }
    for (int i = 0; i < KitLinesPerPage; ++i) {
        int column = 0;
        // Builds one kit line. The first letter of the name picks the class: l makes a label, t a
        // text box, and otherwise a check box. A new column name must follow this pattern, since
        // later code looks the controls up by class as well as by name.
        for (const char* name : {"lblNbr", "lblKitItem", "txtKitDesc", "lblKitBranch", "txtKitItemQty", "txtQtyInStock",
                                 "chkAllocate"}) {
            QWidget* w = nullptr;
            if (name[0] == 'l')
                w = new QLabel(k);
            else if (name[0] == 't')
                w = new TextBox(k);
            else
                w = new QCheckBox(k);
            w->setObjectName(indexed(name, i));
            // Row 0 holds the headings, so kit line i goes into grid row i + 1; the button bar
            // follows in row KitLinesPerPage + 1.
            kitGrid->addWidget(w, i + 1, column++);
        }
    }
    // The buttons get a widget of their own so that their widths do not follow the columns of the
    // kit lines. layOutControls finds it again as the parent of btnStart.
    auto* kitButtons = new QWidget(k);
    kitButtons->setLayout(new QGridLayout);
    kitGrid->addWidget(kitButtons, KitLinesPerPage + 1, 0, 1, 7);
    button(kitButtons, "btnStart", "<< First");
    button(kitButtons, "btnBack", "< Previous");
    button(kitButtons, "btnNext", "Next >");
    button(kitButtons, "btnEnd", "Last >>");
    button(kitButtons, "btnSelectAll", "Select All");
    button(kitButtons, "btnSelectNone", "Select None");
    button(kitButtons, "btnAddKitItem", "Add Kit Item");
    button(kitButtons, "btnRemoveKitItem", "Remove Kit Item");

    QFrame* fc = frame("frameTabFixedAddCosts");
    auto* addCost = new QGroupBox(u"Add/Edit Fixed Non-Rentals"_s, fc);
    addCost->setObjectName(u"frameAddFixedAddCost"_s);
    addCost->setLayout(new QGridLayout);
    box(addCost, "txtFixedAddCostRateCode", 0);
    button(addCost, "btnSearchFixedAddCostRate", "");
    label(addCost, "lblFixedAddCostRateDesc", "");
    box(addCost, "txtFixedAddCostQty", 2);
    check(addCost, "chkIsRecurring", "Recurring Charge");
    button(addCost, "btnAddFixedAddCost", "Add");
    button(addCost, "btnRemoveFixedAddCost", "Remove");
    make<ListView>(fc, u"lvwFixedAddCosts"_s);

    QFrame* q = frame("frameTabQuoteDetails");
    make<QLabel>(q, indexed("lblQuoteDetails", 0))->setText(u"Color:"_s);
    box(q, qPrintable(indexed("txtQuoteDetails", 0)), 20);
    make<QLabel>(q, indexed("lblQuoteDetails", 1))->setText(u"Dimensions:"_s);
    box(q, qPrintable(indexed("txtQuoteDetails", 1)), 20);
    make<QLabel>(q, indexed("lblQuoteImageHeader", 0))->setText(u"Current Quote Image:"_s);
    label(q, "lblQuoteImageFileName", "Not Selected");
    label(q, "lblQuoteImageSaved", "NOT SAVED");
    make<QLabel>(q, indexed("lblQuoteImageHeader", 1))
        ->setText(u"Recommended Image Size: 400 x 300 px (4:3 Aspect Ratio)"_s);
    button(q, "btnSearchQuoteImage", "Browse");
    label(q, "picQuoteImagePreview", "");
    auto* dimensions = new QGroupBox(u"Image Dimensions"_s, q);
    dimensions->setObjectName(u"fraQuoteImageDimensions"_s);
    dimensions->setLayout(new QGridLayout);
    make<QLabel>(dimensions, indexed("lblQuoteImageDimens", 0))->setText(u"Width (px):"_s);
    box(dimensions, qPrintable(indexed("txtQuoteImageDimens", 0)), 0);
    make<QLabel>(dimensions, indexed("lblQuoteImageDimens", 1))->setText(u"Height (px):"_s);
    box(dimensions, qPrintable(indexed("txtQuoteImageDimens", 1)), 0);

    layOutControls();

    // Handlers.
    connect(CTRL(QPushButton, "btnAccept"), &QPushButton::clicked, this, &frmAddItem::btnAccept_Click);
    connect(CTRL(QPushButton, "btnCancel"), &QPushButton::clicked, this, &frmAddItem::btnCancel_Click);
    connect(CTRL(QPushButton, "btnCancelTrans"), &QPushButton::clicked, this, &frmAddItem::btnCancelTrans_Click);
    connect(CTRL(QPushButton, "btnTransfer"), &QPushButton::clicked, this, &frmAddItem::btnTransfer_Click);
    // The activated signal comes from a choice by the user. ShowItem can therefore select the
    // branch of a running transfer in code without starting a new one.
    connect(CTRL(QComboBox, "cboTransferBranch"), &QComboBox::activated, this, &frmAddItem::cboTransferBranch_Click);
    // This signal also comes when code changes the index. Places that fill the list block it, and
    // then call cboTaxCode_Click themselves once the right row stands.
    connect(CTRL(QComboBox, "cboTaxCode"), &QComboBox::currentIndexChanged, this, &frmAddItem::cboTaxCode_Click);
    connect(CTRL(QComboBox, "cboType"), &QComboBox::currentIndexChanged, this, &frmAddItem::cboType_Click);
    connect(CTRL(QPushButton, "btnSearchItemCategory"), &QPushButton::clicked, this,
            &frmAddItem::btnSearchItemCategory_Click);
    connect(CTRL(QPushButton, "btnSelectSupplier"), &QPushButton::clicked, this, &frmAddItem::btnSelectSupplier_Click);
    connect(CTRL(QPushButton, "btnImages"), &QPushButton::clicked, this, &frmAddItem::btnImages_Click);
    connect(CTRL(QPushButton, "btnSearchQuoteImage"), &QPushButton::clicked, this,
            &frmAddItem::btnSearchQuoteImage_Click);
    connect(CTRL(QPushButton, "btnStart"), &QPushButton::clicked, this, &frmAddItem::btnStart_Click);
    connect(CTRL(QPushButton, "btnBack"), &QPushButton::clicked, this, &frmAddItem::btnBack_Click);
    connect(CTRL(QPushButton, "btnNext"), &QPushButton::clicked, this, &frmAddItem::btnNext_Click);
    connect(CTRL(QPushButton, "btnEnd"), &QPushButton::clicked, this, &frmAddItem::btnEnd_Click);
    connect(CTRL(QPushButton, "btnSelectAll"), &QPushButton::clicked, this, &frmAddItem::btnSelectAll_Click);
    connect(CTRL(QPushButton, "btnSelectNone"), &QPushButton::clicked, this, &frmAddItem::btnSelectNone_Click);
    connect(CTRL(QPushButton, "btnRemoveKitItem"), &QPushButton::clicked, this, &frmAddItem::btnRemoveKitItem_Click);
    connect(CTRL(QPushButton, "btnAddKitItem"), &QPushButton::clicked, this, &frmAddItem::btnAddKitItem_Click);
    connect(CTRL(QPushButton, "btnSearchFixedAddCostRate"), &QPushButton::clicked, this,
            &frmAddItem::btnSearchFixedAddCostRate_Click);
    connect(CTRL(QPushButton, "btnAddFixedAddCost"), &QPushButton::clicked, this,
            &frmAddItem::btnAddFixedAddCost_Click);
    connect(CTRL(QPushButton, "btnRemoveFixedAddCost"), &QPushButton::clicked, this,
            &frmAddItem::btnRemoveFixedAddCost_Click);
    connect(CTRL(TextBox, "txtFixedAddCostRateCode"), &QLineEdit::textChanged, this,
            &frmAddItem::txtFixedAddCostRateCode_Change);
    connect(CTRL(TextBox, "txtFixedAddCostQty"), &QLineEdit::textChanged, this, &frmAddItem::fixedCostEditorChanged);
    // Uses clicked and not a state signal, so that loading a row's recurring flag in code does not
    // turn the button to Apply.
    connect(CTRL(QCheckBox, "chkIsRecurring"), &QCheckBox::clicked, this, [this] {
        auto* add = CTRL(QPushButton, "btnAddFixedAddCost");
        if (add->text() != u"Add"_s) {
            add->setText(u"Apply"_s);
            add->setEnabled(true);
        }
    });
    auto* list = CTRL(ListView, "lvwFixedAddCosts");
    // Qt counts top-level items from 0 and the ListView calls in this window count from 1, hence
    // the + 1. Clicking the third row passes 3.
    connect(list, &QTreeWidget::itemClicked, this,
            [this, list](QTreeWidgetItem* item) { lvwFixedAddCosts_ItemClick(list->indexOfTopLevelItem(item) + 1); });
    tabs->onClick = [this](int) { ssTab1_Click(); };
    // One handler serves the four search buttons. The tariff button picks from the category list
    // and the other three from the rates. The box receives "code  -  description", of which
    // copyIntoItem later stores the part before the first space.
    for (auto [name, target] : {std::pair{"btnSearchCategory", "txtCategory"}, {"btnSearchChargeContract", "txtChargeContract"},
                                {"btnSearchChargeInsurance", "txtChargeInsurance"}, {"btnSearchChargeKM", "txtChargeKM"}}) {
        const QString kind = QString::fromLatin1(name) == u"btnSearchCategory"_s ? u"Category"_s : u"Rate"_s;
        const QString targetName = QString::fromLatin1(target);
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this, [this, kind, targetName] {
            const auto [code, description] = pick(kind);
            if (!code.isEmpty())
                findChild<TextBox*>(targetName)->setText(code + u"  -  "_s + description);
        });
    }
    // The clear buttons are numbered 0 insurance, 1 contract, 2 kilometre charge. layOutControls
    // puts them beside their boxes by the same numbers, so the two tables must change together.
    for (auto [i, target] : {std::pair{0, "txtChargeInsurance"}, {1, "txtChargeContract"}, {2, "txtChargeKM"}}) {
        const QString targetName = QString::fromLatin1(target);
        connect(findChild<QPushButton*>(indexed("btnClearCharge", i)), &QPushButton::clicked, this,
                [this, targetName] { findChild<TextBox*>(targetName)->clear(); });
    }
    connect(CTRL(QPushButton, "btnSearchPastelCostCode"), &QPushButton::clicked, this,
            &frmAddItem::btnSearchPastelCostCode_Click);
    connect(CTRL(QPushButton, "btnClearPastelCostCode"), &QPushButton::clicked, this,
            &frmAddItem::btnClearPastelCostCode_Click);
    connect(CTRL(QPushButton, "btnSearchPastelInvCode"), &QPushButton::clicked, this,
            &frmAddItem::btnSearchPastelInvCode_Click);
    connect(CTRL(QPushButton, "btnClearPastelInvCode"), &QPushButton::clicked, this,
            &frmAddItem::btnClearPastelInvCode_Click);
    // Looks up the description again whenever the cost code text changes, by typing or from code.
    // Clearing the label first means an old description does not stay beside a new code if the
    // look-up throws.
    connect(CTRL(TextBox, "txtPastelCostCode"), &QLineEdit::textChanged, this, [this](const QString& text) {
        CTRL(QLabel, "lblPastelCostCodeDesc")->clear();
        CTRL(QLabel, "lblPastelCostCodeDesc")->setText(GetCostCodeDescription(text));
    });
    connect(CTRL(TextBox, "txtPastelInvCode"), &QLineEdit::textChanged, this,
            [this] { CTRL(QLabel, "lblPastelInvDesc")->clear(); });
    // Outside Xero the purchase tax list is hidden and its choice ignored, so the item's purchase
    // tax code is left alone here.
    connect(CTRL(QComboBox, "cboSuppTaxCode"), &QComboBox::activated, this, [this] {
        if (XeroInterface())
            m_currentItem->setSuppTaxCode(chosenTaxType(CTRL(QComboBox, "cboSuppTaxCode")));
    });
    connect(CTRL(QCheckBox, "chkDisposed"), &QCheckBox::stateChanged, this, &frmAddItem::chkDisposed_Click);
    connect(CTRL(QCheckBox, "chkDayLimitRateItem"), &QCheckBox::stateChanged, this,
            [this] { showPeriodCaptions(CTRL(QCheckBox, "chkDayLimitRateItem")->isChecked()); });
    // An item marked as a kit item can't have members of its own, so ticking the box disables the
    // kit lines.
    connect(CTRL(QCheckBox, "chkIsKitItem"), &QCheckBox::clicked, this, [this](bool on) {
        m_frames.at(u"frameKitItems"_s)->setEnabled(!on);
    });

    for (const PricePair& pp : PricePairs) {
        auto* incl = findChild<TextBox*>(QString::fromLatin1(pp.incl));
        auto* excl = findChild<TextBox*>(QString::fromLatin1(pp.excl));
        auto* tax = findChild<QLabel*>(QString::fromLatin1(pp.tax));
        // Each box of a pair drives the other through priceChanged. The last argument tells which
        // side was edited: true for the amount with tax, false for the amount without it.
        connect(incl, &QLineEdit::textChanged, this, [=, this] { priceChanged(incl, excl, tax, true); });
        connect(excl, &QLineEdit::textChanged, this, [=, this] { priceChanged(excl, incl, tax, false); });
        for (TextBox* b : {incl, excl}) {
            const bool service = b->objectName().startsWith(u"txtPricePerService"_s);
            // Setting cancel to true refuses the entry. The per-service pair goes through the
            // number check and the other four pairs through the amount check.
            b->onValidate = [b, service](bool& cancel) {
                cancel = !(service ? ValidateNumberBox(*b) : ValidateAmountBox(*b));
            };
        }
    }
    // Editing one of these boxes replaces the description, including one typed by hand. For that
    // reason ShowItem fills them before it writes the saved description.
    for (const char* name : {"txtMake", "txtPlantNumber", "txtSerial"})
        connect(findChild<TextBox*>(QString::fromLatin1(name)), &QLineEdit::textChanged, this,
                &frmAddItem::rebuildDescription);
    for (const char* name : {"txtCode", "txtPlantNumber"})
        findChild<TextBox*>(QString::fromLatin1(name))->onKeyPress = [](std::int16_t& key) { key = CodeKeyFilter(key); };
    CTRL(TextBox, "txtDescription")->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
    // Tells the user of a duplicate code when the box is validated, before the rest of the window
    // has been filled in for nothing.
    CTRL(TextBox, "txtCode")->onValidate = [this](bool& cancel) { cancel = !IsItemCodeUnique(); };
    // An empty cost price is accepted and is read as zero on saving. A number is rewritten with
    // two decimals, so 12.5 becomes 12.50; other text is selected again and refused.
    CTRL(TextBox, "txtCostPrice")->onValidate = [this](bool& cancel) {
        auto* b = CTRL(TextBox, "txtCostPrice");
        if (b->text().isEmpty())
            return;
        if (Variant(b->text()).isNumeric()) {
            b->setText(money(Variant(b->text()).toCurrency()));
            return;
        }
        msg(u"Value entered must be numeric"_s, vbExclamation, u"Invalid Value"_s);
        SelectAllText(*b);
        cancel = true;
    };
    for (const char* name : {"txtCurrentDist", "txtMaintenanceFirst", "txtMaintenanceNext"}) {
        auto* b = findChild<TextBox*>(QString::fromLatin1(name));
        b->onGotFocus = [b] { SelectAllText(*b); };
        b->onValidate = [b](bool& cancel) { cancel = !ValidateNumberBox(*b); };
    }
    for (const char* name : {"txtInStock", "txtKitItemQtyMaster"}) {
        auto* b = findChild<TextBox*>(QString::fromLatin1(name));
        b->onGotFocus = [b] { SelectAllText(*b); };
    }
    {
        auto* qty = CTRL(TextBox, "txtFixedAddCostQty");
        qty->onGotFocus = [qty] { SelectAllText(*qty); };
        qty->onValidate = [qty](bool& cancel) { cancel = !ValidateNumberBox(*qty); };
    }
    // The tick has the reverse sense: a ticked box means that no on-site maintenance is going on,
    // so the unchecked state is reported as in progress.
    connect(CTRL(QCheckBox, "chkOnHireMaintenance"), &QCheckBox::stateChanged, this,
            [this](int state) { showOnSiteMaintenance(state == Qt::Unchecked); });
    for (const char* name : {"txtWeight", "txtSuppPriceIncl"}) {
        auto* b = findChild<TextBox*>(QString::fromLatin1(name));
        b->onGotFocus = [b] { SelectAllText(*b); };
        b->onValidate = [b](bool& cancel) { cancel = !ValidateAmountBox(*b); };
    }
    // Setting the cleaned text raises this signal once more. The comparison ends that second pass,
    // since the text no longer has quotes to remove.
    connect(CTRL(TextBox, "txtRoomDesc"), &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString clean = RemoveQuotes(text);
        if (clean != text)
            CTRL(TextBox, "txtRoomDesc")->setText(clean);
    });
    // Writing into the box calls this handler again, which leads to the final value. With type
    // Serial, clearing the box gives 0, and the second pass turns 0 into 1, because a single item
    // counts as one piece.
    connect(CTRL(TextBox, "txtKitItemQtyMaster"), &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* b = CTRL(TextBox, "txtKitItemQtyMaster");
        const QString type = CTRL(QComboBox, "cboType")->currentText();
        if (text.isEmpty())
            b->setText(u"0"_s);
        else if ((type == u"Serial"_s || type == u"Hygiene"_s || type == u"Plant"_s || type == u"Container"_s) &&
                 text != u"1"_s)
            b->setText(u"1"_s);
    });
    // The four service boxes can be edited only while the item is marked for maintenance.
    connect(CTRL(QCheckBox, "chkMaintenanceItem"), &QCheckBox::stateChanged, this, [this](int state) {
        for (const char* name : {"txtMaintenanceFirst", "txtMaintenanceRecur", "txtCurrentDist", "txtMaintenanceNext"})
            findChild<TextBox*>(QString::fromLatin1(name))->setEnabled(state == Qt::Checked);
    });
    // Keeps Available equal to In Stock less On Rent: 10 in stock and 3 on rent give 7. Text that
    // is not a number turns into 0. For the single types the stock is set back to 1, and the
    // repeated signal then works out Available from that 1.
    connect(CTRL(TextBox, "txtInStock"), &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* stock = CTRL(TextBox, "txtInStock");
        const QString onRent = CTRL(TextBox, "txtOnRent")->text();
        const QString type = CTRL(QComboBox, "cboType")->currentText();
        if (text.isEmpty()) {
            stock->setText(u"0"_s);
            return;
        }
        if (Variant(text).isNumeric() && Variant(onRent).isNumeric())
            CTRL(TextBox, "txtAvailable")->setText(plain(Variant(text).toCurrency() - Variant(onRent).toCurrency()));
        else
            stock->setText(u"0"_s);
        if ((type == u"Serial"_s || type == u"Hygiene"_s || type == u"Plant"_s || type == u"Container"_s) &&
            stock->text() != u"1"_s)
            stock->setText(u"1"_s);
    });
    // Equipment hire keeps its serial fields for subhired items, so nothing changes there. In the
    // other business types a subhired item hides the serial and external reference, shows the
    // fixed text and closes the Details tab; the purchase tax list opens when Xero is in use.
    connect(CTRL(QCheckBox, "chkSubhireItem"), &QCheckBox::stateChanged, this, [this](int state) {
        if (BusinessType() == EquipmentHire)
            return;
        const bool subhired = state == Qt::Checked;
        CTRL(TextBox, "txtSerialRegNum")->setVisible(subhired);
        CTRL(TextBox, "txtSerial")->setVisible(!subhired);
        CTRL(TextBox, "txtExternalReference")->setVisible(!subhired);
        CTRL(TabbedDialog, "ssTab1")->setTabEnabled(1, !subhired);
        CTRL(QLabel, "lblSuppTaxCode")->setEnabled(subhired && XeroInterface());
        CTRL(QComboBox, "cboSuppTaxCode")->setEnabled(subhired && XeroInterface());
    });
    // Together with the next handler this keeps one rule: a half-day Saturday needs the Saturday
    // charge. Unticking Saturday clears the half day, and ticking the half day ticks Saturday.
    // Neither handler sets off an endless loop, because setting a box to the state it already has
    // sends no signal.
    connect(CTRL(QCheckBox, "chkSaturday"), &QCheckBox::stateChanged, this, [this](int state) {
        if (state != Qt::Checked)
            tick(CTRL(QCheckBox, "chkSaturdayHalfDay"), false);
    });
    connect(CTRL(QCheckBox, "chkSaturdayHalfDay"), &QCheckBox::stateChanged, this, [this](int state) {
        if (state == Qt::Checked)
            tick(CTRL(QCheckBox, "chkSaturday"), true);
    });
    for (int i = 0; i < KitLinesPerPage; ++i) {
        auto* qty = findChild<TextBox*>(indexed("txtKitItemQty", i));
        // textEdited comes from typing alone, so filling the lines in ShowKitRows does not mark
        // the kit as changed. The member is found when the text is edited and not when connecting,
        // because paging puts other members on the same line.
        connect(qty, &QLineEdit::textEdited, this, [this, i, qty](const QString& text) {
            const std::optional<int> position = linePosition(i);
            if (!position)
                return;
            // A refused entry stays visible in the box, but the member keeps its earlier quantity,
            // because the function returns before m.qty is set.
            if (!Variant(text).isNumeric()) {
                msg(u"Numerical value required!"_s, vbCritical);
                qty->setFocus();
                return;
            }
            KitMember& m = m_kitRows[static_cast<std::size_t>(*position)];
            // A member that is not Non-Serial is one physical piece, so whatever number was typed
            // becomes 1 before it is stored.
            if (m.itemType != NonSerial)
                qty->setText(u"1"_s);
            m.qty = Variant(qty->text()).toCurrency();
            m_kitRowsChanged = true;
        });
    }
}

// Each label on the line of its box, left of it; the boxes of a frame in columns.
void frmAddItem::layOutControls()
{
    // Sets the common spacing and returns the grid of a frame. The cast relies on buildControls
    // having given these widgets a QGridLayout.
    const auto grid = [](QWidget* frame) {
        auto* g = static_cast<QGridLayout*>(frame->layout());
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(6);
        return g;
    };
    // Places a control by its name. A name that buildControls did not create would give a null
    // widget here, so both functions must be changed together.
    const auto at = [this](QGridLayout* g, const QString& name, int row, int column, int rowSpan = 1, int columnSpan = 1) {
        QWidget* w = findChild<QWidget*>(name);
        g->addWidget(w, row, column, rowSpan, columnSpan);
    };
    const auto put = [&at](QGridLayout* g, const char* name, int row, int column, int rowSpan = 1, int columnSpan = 1) {
        at(g, QString::fromLatin1(name), row, column, rowSpan, columnSpan);
    };

    QWidget* header = CTRL(QLabel, "lblCode")->parentWidget();
    QGridLayout* h = grid(header);
    put(h, "lblCode", 0, 0);
    put(h, "txtCode", 0, 1);
    put(h, "lblDescription", 0, 2);
    put(h, "txtDescription", 0, 3, 1, 3);
    put(h, "lblBarcode", 1, 0);
    put(h, "txtBarcode", 1, 1);
    put(h, "chkOnHireMaintenance", 1, 3);
    put(h, "chkCreatePastel", 1, 4, 1, 2);
    put(h, "btnImages", 2, 1, 1, 1);
    put(h, "btnAccept", 2, 4);
    put(h, "btnCancel", 2, 5);
    h->setColumnStretch(3, 1);
    h->setColumnMinimumWidth(1, 140);

    // General: two columns of label and box, the category rows across the whole frame.
    QGridLayout* g = grid(m_frames.at(u"frameTabGeneral"_s));
    at(g, indexed("lblGeneralTabHeader", 0), 0, 0);
    put(g, "cboBranches", 0, 1, 1, 2);
    put(g, "lblHomeBranch", 0, 4);
    put(g, "cboHomeBranch", 0, 5, 1, 2);
    at(g, indexed("lblGeneralTabHeader", 1), 1, 0);
    put(g, "txtPlantNumber", 1, 1, 1, 2);
    put(g, "lblType", 1, 4);
    put(g, "cboType", 1, 5, 1, 2);
    at(g, indexed("lblGeneralTabHeader", 2), 2, 0);
    put(g, "txtSerial", 2, 1, 1, 2);
    // Shares cell 2,1 with txtSerial. The handler of chkSubhireItem makes one visible and hides
    // the other, so they do not appear on top of each other.
    put(g, "txtSerialRegNum", 2, 1, 1, 2);
    at(g, indexed("lblGeneralTabHeader", 3), 2, 4);
    put(g, "txtExternalReference", 2, 5, 1, 2);
    at(g, indexed("lblGeneralTabHeader", 4), 3, 0);
    put(g, "txtMake", 3, 1, 1, 2);
    put(g, "lblCategory", 3, 4);
    put(g, "txtCategory", 3, 5);
    put(g, "btnSearchCategory", 3, 6);
    put(g, "lblItemCategory", 4, 0);
    put(g, "txtItemCategoryCode", 4, 1);
    put(g, "btnSearchItemCategory", 4, 2);
    put(g, "lblItemCategoryH", 4, 3, 1, 4);
    put(g, "lblItemSubCategory", 5, 0);
    put(g, "txtItemSubCategoryCode", 5, 1);
    put(g, "lblItemSubCategoryH", 5, 3, 1, 4);
    put(g, "lblInStock", 6, 0);
    put(g, "txtInStock", 6, 1);
    put(g, "lblOnRent", 6, 4);
    put(g, "txtOnRent", 6, 5);
    put(g, "lblAvailable", 7, 0);
    put(g, "txtAvailable", 7, 1);
    put(g, "lblKitItemQtyMasterH", 7, 4);
    put(g, "txtKitItemQtyMaster", 7, 5);
    put(g, "lblKitItemMasterH", 8, 0);
    put(g, "lblKitItemMaster", 8, 1, 1, 2);
    put(g, "btnTransfer", 8, 4);
    put(g, "cboTransferBranch", 8, 5, 1, 2);
    put(g, "btnCancelTrans", 9, 4);
    put(g, "lblOnTransfer", 9, 5, 1, 2);
    int row = 10;
    int column = 0;
    for (const char* name : {"chkShowOnGrid", "chkSubhireItem", "chkMonthlyBilledItem", "chkMaintenanceItem",
                             "chkDisplayOnWeb", "chkRainDayItem", "chkAllowOneDayBooking", "chkSunday", "chkSaturday",
                             "chkSaturdayHalfDay", "chkPublicHoliday", "chkWeeklyRates", "chkDayLimitRateItem",
                             "chkIsKitItem", "chkForceHourReading", "chkMaintenanceDue", "chkDisposed"}) {
        // Spreads the check boxes over three columns that start at grid columns 0, 3 and 5 and are
        // two columns wide. The seventeen boxes fill rows 10 to 14 and two places of row 15, so
        // row is 15 after the loop and the stretch goes to row 16. A hidden box keeps its cell.
        put(g, name, row, column == 0 ? 0 : column == 1 ? 3 : 5, 1, column == 1 ? 2 : column == 0 ? 2 : 2);
        if (++column == 3) {
            column = 0;
            ++row;
        }
    }
    g->setRowStretch(row + 1, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(5, 1);
    g->setColumnMinimumWidth(3, 16);

    QGridLayout* dv = grid(m_frames.at(u"frameTabDetailsV"_s));
    row = 0;
    for (auto [l, b] : {std::pair{"lblTyres", "txtTyres"}, {"lblSpare", "txtSpare"}, {"lblBattery", "txtBattery"},
                        {"lblLicense", "dtpLicense"}, {"lblSold", "dtpSold"}, {"lblWeight", "txtWeight"}}) {
        put(dv, l, row, 0);
        put(dv, b, row++, 1);
    }
    row = 0;
    for (auto [l, b] : {std::pair{"lblFirst", "txtMaintenanceFirst"}, {"lblRecur", "txtMaintenanceRecur"},
                        {"lblCurrentDistH", "txtCurrentDist"}, {"lblNextMaintenanceH", "txtMaintenanceNext"}}) {
        put(dv, l, row, 3);
        put(dv, b, row++, 4);
    }
    dv->setColumnMinimumWidth(2, 16);
    dv->setRowStretch(6, 1);
    QGridLayout* dh = grid(m_frames.at(u"frameTabDetailsH"_s));
    put(dh, "lblDetailedDescriptionH", 0, 0);
    put(dh, "txtRoomDesc", 0, 1);

    // Financial: the price grid of inclusive, exclusive and tax columns; the other amounts beside it.
    QGridLayout* f = grid(m_frames.at(u"frameTabFinancialV"_s));
    put(f, "lblTaxCode", 0, 0);
    put(f, "cboTaxCode", 0, 1, 1, 3);
    put(f, "lblSuppTaxCode", 0, 5);
    put(f, "cboSuppTaxCode", 0, 6, 1, 3);
    put(f, "lblDefaultRate", 1, 0);
    put(f, "radPerQty", 1, 1);
    put(f, "radPerPerson", 1, 2);
    put(f, "lblRateIncl", 2, 1);
    put(f, "lblRateExcl", 2, 2);
    put(f, "lblRateTax", 2, 3);
    row = 3;
    // Shows the rows as day, week, month, hour and service, while PricePairs begins with the hour.
    // The numbers are indexes into PricePairs, so reordering that array means changing them here
    // too.
    for (auto [caption, pair] : {std::pair{"lblRoom", 1}, {"lblPound", 2}, {"lblMonth", 3}, {"lblPerson", 0}, {"lblService", 4}}) {
        const PricePair& pp = PricePairs[static_cast<std::size_t>(pair)];
        put(f, caption, row, 0);
        put(f, pp.incl, row, 1);
        put(f, pp.excl, row, 2);
        put(f, pp.tax, row++, 3);
    }
    put(f, "lblSuppPriceIncl", row, 0);
    put(f, "txtSuppPriceIncl", row, 1);
    put(f, "chkSuppTax", row++, 2);
    put(f, "lblCostPrice", row, 0);
    put(f, "txtCostPrice", row++, 1);
    // Remembers where the left column ended before row is reused for the right one. The left
    // column ends at 10 and the right at 9, so the stretch below goes to row 10, under the longer
    // of the two.
    const int priceRows = row;
    row = 1;
    // The last number is the index of the clear button, not a position: contract is 1 and
    // insurance 0, as connected in buildControls.
    for (auto [l, b, search, clear] : {std::tuple{"lblChargedContractH", "txtChargeContract", "btnSearchChargeContract", 1},
                                       {"lblChargedInsuranceH", "txtChargeInsurance", "btnSearchChargeInsurance", 0},
                                       {"lblChargedKMH", "txtChargeKM", "btnSearchChargeKM", 2}}) {
        put(f, l, row, 5);
        put(f, b, row, 6);
        put(f, search, row, 7);
        at(f, indexed("btnClearCharge", clear), row++, 8);
    }
    put(f, "lblExchangeToPound", row, 5);
    put(f, "lblToPound", row++, 6);
    put(f, "lblSupplierCode", row, 5);
    put(f, "txtSupplierCode", row, 6);
    put(f, "btnSelectSupplier", row++, 7);
    put(f, "lblSupplierDescription", row++, 6, 1, 3);
    put(f, "lblDateOfPurchase", row, 5);
    put(f, "dtPickerDateOfPurchase", row++, 6);
    put(f, "lblReplacementValue", row, 5);
    put(f, "txtReplacementValue", row++, 6);
    // The stretch takes up the spare height beneath both columns; on a row in use it would pull
    // that row apart.
    f->setRowStretch(std::max(row, priceRows), 1);
    f->setColumnMinimumWidth(4, 16);
    f->setColumnStretch(6, 1);

    QGridLayout* u = grid(m_frames.at(u"frameTabUDF"_s));
    for (int i = 0; i < 5; ++i) {
        at(u, u"lblUDF"_s + QString::number(i + 1), i, 0);
        at(u, indexed("txtUDF", i), i, 1);
    }
    put(u, "lblUDFReminder1H", 5, 0);
    put(u, "dtUDFReminder1", 5, 1);
    put(u, "lblUDFReminder2H", 6, 0);
    put(u, "dtUDFReminder2", 6, 1);
    u->setRowStretch(7, 1);
    u->setColumnStretch(1, 1);

    QGridLayout* p = grid(m_frames.at(u"frameTabPastelInterface"_s));
    put(p, "lblPastelInvCodeH", 0, 0);
    put(p, "txtPastelInvCode", 0, 1);
    put(p, "btnSearchPastelInvCode", 0, 2);
    put(p, "btnClearPastelInvCode", 0, 3);
    put(p, "lblPastelInvDesc", 1, 1, 1, 3);
    put(p, "lblPastelCostCodeH", 2, 0);
    put(p, "txtPastelCostCode", 2, 1);
    put(p, "btnSearchPastelCostCode", 2, 2);
    put(p, "btnClearPastelCostCode", 2, 3);
    put(p, "lblPastelCostCodeDesc", 3, 1, 1, 3);
    p->setRowStretch(4, 1);
    p->setColumnStretch(1, 1);

    QWidget* kitButtons = CTRL(QPushButton, "btnStart")->parentWidget();
    QGridLayout* kb = grid(kitButtons);
    column = 0;
    for (const char* name : {"btnStart", "btnBack", "btnNext", "btnEnd", "btnSelectAll", "btnSelectNone",
                             "btnAddKitItem", "btnRemoveKitItem"})
        put(kb, name, 0, column++);

    QGridLayout* fc = grid(m_frames.at(u"frameTabFixedAddCosts"_s));
    QGridLayout* ac = grid(CTRL(QGroupBox, "frameAddFixedAddCost"));
    put(ac, "txtFixedAddCostRateCode", 0, 0);
    put(ac, "btnSearchFixedAddCostRate", 0, 1);
    put(ac, "lblFixedAddCostRateDesc", 0, 2, 1, 3);
    put(ac, "txtFixedAddCostQty", 1, 0);
    put(ac, "chkIsRecurring", 1, 2);
    put(ac, "btnAddFixedAddCost", 1, 3);
    put(ac, "btnRemoveFixedAddCost", 1, 4);
    ac->setColumnStretch(2, 1);
    put(fc, "frameAddFixedAddCost", 0, 0);
    put(fc, "lvwFixedAddCosts", 1, 0);

    QGridLayout* q = grid(m_frames.at(u"frameTabQuoteDetails"_s));
    for (int i = 0; i < 2; ++i) {
        at(q, indexed("lblQuoteDetails", i), i, 0);
        at(q, indexed("txtQuoteDetails", i), i, 1);
    }
    at(q, indexed("lblQuoteImageHeader", 0), 2, 0);
    put(q, "lblQuoteImageFileName", 2, 1);
    put(q, "lblQuoteImageSaved", 2, 2);
    at(q, indexed("lblQuoteImageHeader", 1), 3, 0, 1, 3);
    put(q, "btnSearchQuoteImage", 4, 0);
    put(q, "picQuoteImagePreview", 5, 0, 1, 3);
    QGridLayout* qd = grid(CTRL(QGroupBox, "fraQuoteImageDimensions"));
    for (int i = 0; i < 2; ++i) {
        at(qd, indexed("lblQuoteImageDimens", i), i, 0);
        at(qd, indexed("txtQuoteImageDimens", i), i, 1);
    }
    put(q, "fraQuoteImageDimensions", 6, 0, 1, 2);
    q->setRowStretch(7, 1);
}

// Applies the settings that hold for the life of the window; what depends on the item is done
// again in ShowItem. It needs the controls from buildControls, the parameters and the empty
// current item.
void frmAddItem::loadTimeSetUp()
{
    clsParameters& p = settings();
    CTRL(QPushButton, "btnCancelTrans")->hide();
    ApplyBusinessTypeLayout();
    FillTaxCodeLists();
    // With this setting copyIntoItem makes the cost code from the first five characters of the
    // plant number, so a longer number would lose its end there.
    if (p.ForcePlantToCostCode())
        CTRL(TextBox, "txtPlantNumber")->setMaxLength(5);
    // Captions may contain an ampersand, which a label would take for a shortcut mark, hence the
    // escaping. A field without a caption gets a numbered one, so index 2 reads "User Defined
    // Field 3".
    for (int i = 0; i < 5; ++i)
    {
        const QString caption = EscapeAmpersand(p.ItemUDFDesc(std::int16_t(i)));
        controls::setCaption(findChild<QLabel*>(u"lblUDF"_s + QString::number(i + 1)),
                             caption.isEmpty() ? u"User Defined Field "_s + QString::number(i + 1) : caption);
    }
    for (int i = 0; i < 2; ++i) {
        QString caption = EscapeAmpersand(p.ItemUDFReminderDesc(std::int16_t(i)));
        const QString n = QString::number(i + 1);
        // A reminder that still has the standard room caption is shown with the word item in its
        // place; a caption changed by the user is left as it is.
        if (caption == u"Room User Defined Reminder "_s + n)
            caption = u"Item User Defined Reminder "_s + n;
        controls::setCaption(findChild<QLabel*>(u"lblUDFReminder"_s + n + u"H"_s), caption);
    }
    // A rate of zero or below is replaced by 1, so an exchange rate that was not set shows as
    // 1.00.
    m_exchangeRateToPound = p.ExchangeToPound().toDouble() <= 0 ? 1.0 : p.ExchangeToPound().toDouble();
    CTRL(QLabel, "lblExchangeToPound")->setText(vbFormat(Variant(m_exchangeRateToPound), u"0.00"_s));
    if (p.UseMaintenance()) {
        CTRL(QCheckBox, "chkMaintenanceItem")->setEnabled(true);
    } else {
        // Without maintenance the boxes are filled with the general intervals and locked, together
        // with the tick that would otherwise enable them.
        CTRL(TextBox, "txtMaintenanceFirst")->setText(QString::number(p.FirstMaintenance()));
        CTRL(TextBox, "txtMaintenanceRecur")->setText(QString::number(p.RecurringMaintenance()));
        for (const char* name : {"txtMaintenanceFirst", "txtMaintenanceRecur", "txtMaintenanceNext", "txtCurrentDist"})
            findChild<TextBox*>(QString::fromLatin1(name))->setEnabled(false);
        CTRL(QCheckBox, "chkMaintenanceItem")->setEnabled(false);
    }
    CTRL(QCheckBox, "chkDisplayOnWeb")->setVisible(p.KestraOnlineBookings());
    CTRL(QPushButton, "btnImages")->setVisible(p.KestraOnlineBookings());
    if (UsePastelInterface()) {
        // The package can be used only when the user is linked to it and the database engine is
        // present. If either fails, the user is told, the package tab goes and the create tick is
        // taken away, because btnAccept_Click imports the item whenever that box is ticked.
        if (!(user().UsePastel() && PervasiveEngineAvailable())) {
            const QString notLinked = u"User not linked to Pervasive database."_s;
            msg(onSubHireBranch() ? notLinked : u"Not available in this mode!\r\n\r\n"_s + notLinked, vbExclamation);
            HideTab(4);
            tick(CTRL(QCheckBox, "chkCreatePastel"), false);
            CTRL(QCheckBox, "chkCreatePastel")->setEnabled(false);
        }
    } else {
        HideTab(4);
        tick(CTRL(QCheckBox, "chkCreatePastel"), false);
        CTRL(QCheckBox, "chkCreatePastel")->setEnabled(false);
    }
    if (!p.UseQuoteImageLayout())
        HideTab(7);
    CTRL(QCheckBox, "chkMonthlyBilledItem")->setEnabled(p.UseMonthlyBilling());
    if (p.SundayItemLevel())
        CTRL(QCheckBox, "chkSunday")->show();
    if (p.SaturdayItemLevel()) {
        CTRL(QCheckBox, "chkSaturday")->show();
        CTRL(QCheckBox, "chkSaturdayHalfDay")->show();
    }
    if (p.HolidayItemLevel())
        CTRL(QCheckBox, "chkPublicHoliday")->show();
    if (p.WeeklyItemLevel())
        CTRL(QCheckBox, "chkWeeklyRates")->show();
    SetupFixedCostColumns();
    FillItemTypeList();
    // The tariff controls are hidden but still filled by ShowItem and read by copyIntoItem, so an
    // item's tariff passes through an edit without being seen.
    for (const char* name : {"txtCategory", "lblCategory", "btnSearchCategory"})
        findChild<QWidget*>(QString::fromLatin1(name))->hide();
    auto* tabs = CTRL(TabbedDialog, "ssTab1");
    if (XeroInterface()) {
        tabs->setTabCaption(4, u"Xero"_s);
        CTRL(QLabel, "lblTaxCode")->setText(u"Sales Tax Code"_s);
        CTRL(QLabel, "lblSuppTaxCode")->setText(u"Purchase Tax Code"_s);
        // Xero has no cost codes here: ShowItem and copyIntoItem skip the cost code, and
        // packageUsable refuses to look one up.
        for (const char* name : {"lblPastelCostCodeH", "txtPastelCostCode", "lblPastelCostCodeDesc"})
            findChild<QWidget*>(QString::fromLatin1(name))->hide();
    } else {
        if (EvolutionInterface()) {
            tabs->setTabCaption(4, u"Evolution"_s);
            CTRL(QLabel, "lblPastelInvCodeH")->setText(u"Evolution Inventory Code"_s);
            CTRL(QLabel, "lblPastelCostCodeH")->setText(u"Evolution Cost Code"_s);
        }
        // The purchase tax list belongs to Xero. For the other packages the supplier price takes
        // part instead, if supplier pricing is switched on.
        CTRL(QLabel, "lblSuppTaxCode")->hide();
        CTRL(QComboBox, "cboSuppTaxCode")->hide();
        for (const char* name : {"lblSuppPriceIncl", "txtSuppPriceIncl", "chkSuppTax"})
            findChild<QWidget*>(QString::fromLatin1(name))->setVisible(p.UseSupplierPricing());
    }
    // copyIntoItem reads this button to set SeasonQtyPerson, which is false while Per Day is
    // chosen.
    CTRL(QRadioButton, "radPerQty")->setChecked(true);
    CTRL(QRadioButton, "radPerPerson")->setEnabled(false);
    m_quoteImageChanged = false;
    m_quoteImagePath.clear();
    tabs->setTab(0);
}

// Sets the captions and hides the fields that the current business type does not use. It works on
// widgets alone and leaves the item untouched, so hidden fields keep their values and are still
// read on saving.
void frmAddItem::ApplyBusinessTypeLayout()
{
    auto* create = CTRL(QCheckBox, "chkCreatePastel");
    if (EvolutionInterface()) {
        create->setText(u"Create Item In Evolution"_s);
    } else {
        create->setText(XeroInterface() ? u"Create Item In Xero"_s : u"Create Item In Pastel"_s);
        create->setVisible(UsePastelInterface());
    }
    if (Captions()) {
        CTRL(QCheckBox, "chkSubhireItem")->setText(Captions()->SubhireCaption() + u" Item"_s);
        CTRL(QLabel, "lblCategory")->setText(Captions()->CategoryCaption());
    }
    // The word for the tax comes from the parameters, so the price headings read, for example,
    // Rental Incl followed by that word.
    const QString t = settings().TaxCaption();
    CTRL(QLabel, "lblRateExcl")->setText(u"Rental Excl "_s + t);
    CTRL(QLabel, "lblRateTax")->setText(t);
    CTRL(QLabel, "lblRateIncl")->setText(u"Rental Incl "_s + t);
    // Unlike most look-ups in this window, hide and show test for null, so a name in these lists
    // that matches no control is passed over without effect.
    const auto hide = [this](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n)))
                w->hide();
    };
    const auto show = [this](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n)))
                w->show();
    };
    // The exchange rate and the week and month rows, which only equipment hire shows.
    const auto hideWeekAndMonth = [&] {
        hide({"lblExchangeToPound", "lblToPound", "lblPound", "txtPriceInclPound", "txtPriceExclPound", "lblVATPound",
              "lblMonth", "txtPriceInclMonth", "txtPriceExclMonth", "lblVatMonth"});
    };
    switch (BusinessType()) {
    case business::DudivuraHire:
        hideWeekAndMonth();
        hide({"lblPerson", "txtInclPerson",
              "txtExclPerson", "lblTaxPerson", "lblRoom", "lblType", "cboType", "lblUDFReminder1H",
              "lblUDFReminder2H", "dtUDFReminder1", "dtUDFReminder2", "btnImages"});
        HideTab(1);
        break;
    case EquipmentHire:
        show({"lblType", "cboType", "lblRoom", "lblCostPrice", "txtCostPrice"});
        // Runs after the show call above, so a name that stood in both lists would end up hidden.
        hide({"lblSupplierCode", "txtSupplierCode", "btnSelectSupplier", "lblSupplierDescription", "lblDateOfPurchase",
              "dtPickerDateOfPurchase", "lblReplacementValue", "txtReplacementValue", "lblChargedContractH",
              "txtChargeContract", "btnSearchChargeContract", "lblChargedInsuranceH", "txtChargeInsurance",
              "btnSearchChargeInsurance", "lblChargedKMH", "txtChargeKM", "btnSearchChargeKM", "lblExchangeToPound",
              "lblToPound", "chkCreatePastel"});
        show({"btnImages"});
        break;
    case business::VehicleHire:
        // The unit comes from the captions when they are loaded and is KM otherwise.
        CTRL(QLabel, "lblChargedKMH")
            ->setText(u"Excess "_s + (Captions() ? Captions()->OdometerUnit() : u"KM"_s) + u" Charge"_s);
        findChild<QLabel*>(indexed("lblGeneralTabHeader", 2))->setText(u"Registration Number"_s);
        hideWeekAndMonth();
        hide({"lblRoom", "lblPerson",
              "txtInclPerson", "txtExclPerson", "lblTaxPerson", "btnImages"});
        break;
    case business::ContractManagement:
        hideWeekAndMonth();
        hide({"lblRoom", "lblPerson",
              "txtInclPerson", "txtExclPerson", "lblTaxPerson", "lblType", "cboType", "chkMonthlyBilledItem",
              "chkMaintenanceItem", "btnImages"});
        HideTab(1);
        break;
    default:
        break;
    }
    // The default charges' frame, clear buttons included, is vehicle hire's only.
    if (BusinessType() != business::VehicleHire)
        hide({"lblChargedContractH", "txtChargeContract", "btnSearchChargeContract", "lblChargedInsuranceH",
              "txtChargeInsurance", "btnSearchChargeInsurance", "lblChargedKMH", "txtChargeKM", "btnSearchChargeKM",
              "btnClearCharge(0)", "btnClearCharge(1)", "btnClearCharge(2)"});
}

void frmAddItem::HideTab(int index) { CTRL(TabbedDialog, "ssTab1")->HideTab(index); }

// Fills the sales list, and for Xero the purchase list, and selects the current item's codes, or
// the default tax type for an item without a code. It is called once at load and again from
// ShowItem, because the selection depends on the item.
void frmAddItem::FillTaxCodeLists()
{
    auto* sales = CTRL(QComboBox, "cboTaxCode");
    auto* purchase = CTRL(QComboBox, "cboSuppTaxCode");
    const bool xero = XeroInterface();
    if (!PastelTax())
        PastelTax() = std::make_unique<clsPastelTax>();
    {
        // Clearing the list would otherwise run cboTaxCode_Click with nothing selected, which sets
        // the item's tax code to 0 before the loop compares against it. The purchase list needs no
        // blocker, since its handler listens for choices made by the user.
        const QSignalBlocker quiet(sales);
        sales->clear();
        if (xero)
            purchase->clear();
        // An index of -1 stays when no code matches, which leaves the list without a selection.
        int chosen = -1;
        int chosenPurchase = -1;
        // Counts the rows added and not the tax types read. If the second of three types has no
        // description, the third becomes row 1, and that is the index to select.
        int j = 0;
        for (const TaxType& t : TaxTypes()) {
            if (t.TaxDescription.isEmpty())
                continue;
            // The code must stand at the front of the text, because chosenTaxType reads it back
            // from the first two characters.
            const QString text = t.TaxCode + u" - "_s + t.TaxDescription + u" ("_s + t.TaxPercentage + u"%)"_s;
            sales->addItem(text);
            if (xero)
                purchase->addItem(text);
            const int code = Variant(t.TaxCode).toInt32();
            if (!m_currentItem->Code().isEmpty()) {
                if (code == m_currentItem->TaxCode())
                    chosen = j;
                if (xero && code == m_currentItem->SuppTaxCode())
                    chosenPurchase = j;
            } else if (code == settings().DefaultTaxType()) {
                chosen = j;
                chosenPurchase = j;
            }
            ++j;
        }
        sales->setCurrentIndex(chosen);
        if (xero)
            purchase->setCurrentIndex(chosenPurchase);
    }
    // The signal was blocked while the list was filled, so the item's tax code and the amounts
    // without tax are brought into line here by a direct call.
    cboTaxCode_Click();
}

// Fills the three branch lists from the branch table and leaves them without a selection. Entry 0
// of the table is skipped, so row n of a list is entry n + 1; selectBranch and chosenBranchId
// depend on this shift.
void frmAddItem::FillBranchLists()
{
    for (const char* name : {"cboBranches", "cboTransferBranch", "cboHomeBranch"}) {
        auto* list = findChild<QComboBox*>(QString::fromLatin1(name));
        const QSignalBlocker quiet(list);
        list->clear();
        const auto& table = BranchTable();
        for (std::size_t i = 1; i < table.size(); ++i)
            list->addItem(table[i].Country.isEmpty() ? table[i].City : table[i].City + u",  "_s + table[i].Country);
        list->setCurrentIndex(-1);
    }
}

// Only equipment hire has item types. Elsewhere the list stays empty, its current text is empty,
// and the tests for a particular type do not match.
void frmAddItem::FillItemTypeList()
{
    auto* type = CTRL(QComboBox, "cboType");
    const QSignalBlocker quiet(type);
    type->clear();
    if (BusinessType() == EquipmentHire)
        type->addItems({u"Serial"_s, NonSerial, u"Hygiene"_s, u"Plant"_s, u"Container"_s, u"Recovery"_s});
}

// Starts work on an item, which must not be null. The pointer is shared and not copied, so a
// caller that keeps its own pointer sees the edits. A picture chosen for the previous item is
// forgotten first, or RefreshQuoteImage would show it for this one.
void frmAddItem::setItem(std::shared_ptr<clsItem> item)
{
    m_currentItem = std::move(item);
    m_quoteImageChanged = false;
    m_quoteImagePath.clear();
    ShowItem();
}

// Selects the row of a branch. An unknown branch leaves the selection as it was, so the caller has
// to clear the list first if an old choice must not remain.
void frmAddItem::selectBranch(QComboBox* list, std::int32_t branchId)
{
    const auto& table = BranchTable();
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i].Id == branchId) {
            list->setCurrentIndex(static_cast<int>(i) - 1);
            return;
        }
}

// Turns the selected row back into a branch number: row 2 reads entry 3 of the table. Without a
// selection, or past the end of the table, the result is 0.
std::int32_t frmAddItem::chosenBranchId(const QComboBox* list) const
{
    const int index = list->currentIndex();
    const auto& table = BranchTable();
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= table.size())
        return 0;
    return table[static_cast<std::size_t>(index) + 1].Id;
}

// Reads the code from the first two characters: "1 - Standard (15%)" gives "1 " and so 1, and a
// text beginning "12 - " gives 12. Codes must therefore have one or two digits. An empty list
// gives 0, which ValidateXeroTaxRates treats as nothing chosen.
std::int16_t frmAddItem::chosenTaxType(const QComboBox* list) const
{
    const QString head = list->currentText().left(2).trimmed();
    return head.isEmpty() ? std::int16_t(0) : Variant(head).toInt16();
}

// Shows the current item in the controls. Most values are written while the handlers are
// connected, so the order counts: a value that a handler would change is set after the control
// that starts that handler. An item without a code is a new one and gets starting values.
void frmAddItem::ShowItem()
{
    clsItem& it = *m_currentItem;
    clsParameters& p = settings();
    const bool isNew = it.Code().isEmpty();
    FillBranchLists();
    ClearKitRows();
    m_kitRows.clear();
    m_kitRowsChanged = false;
    // The branch can be changed only by a user who works for all branches.
    CTRL(QComboBox, "cboBranches")->setEnabled(user().BranchID() == AllBranchesId);
    // The service price with tax can't be typed; it comes from the item, or from the sub-category
    // picked in SelectItemSubCategory.
    CTRL(TextBox, "txtPricePerService")->setLocked(true);

    auto* transferList = CTRL(QComboBox, "cboTransferBranch");
    // A transfer that is already running shows its branch locked and offers to cancel it.
    // Otherwise the list stays hidden until btnTransfer_Click, and a new item offers no transfer
    // at all.
    if (it.TransferBranch() > 0) {
        selectBranch(transferList, it.TransferBranch());
        transferList->setEnabled(false);
        transferList->show();
        m_transferStatus = OnTransfer;
        CTRL(QPushButton, "btnTransfer")->hide();
        CTRL(QLabel, "lblOnTransfer")->setText(m_transferStatus);
        CTRL(QLabel, "lblOnTransfer")->show();
        CTRL(QPushButton, "btnCancelTrans")->show();
    } else {
        m_transferStatus.clear();
        transferList->hide();
        CTRL(QLabel, "lblOnTransfer")->hide();
        CTRL(QPushButton, "btnTransfer")->setVisible(!isNew);
    }
    // Forgets a transfer begun for the item shown before, so SaveItem writes one only if the user
    // starts or cancels it now.
    m_pendingTransfer = PendingBranchTransfer();

    auto* code = CTRL(TextBox, "txtCode");
    // A new item takes the code typed for it, or one made from its category when none is typed.
    code->setLocked(!isNew);
    if (isNew) {
        setWindowTitle(u"Add New "_s + itemWord());
        code->setFocusPolicy(Qt::StrongFocus);
        // A new item is offered for import, already ticked, if the package interface is on, the
        // user is linked and the engine is present. Existing items do not get the offer.
        const bool linked = UsePastelInterface() && user().UsePastel() && PervasiveEngineAvailable();
        CTRL(QCheckBox, "chkCreatePastel")->setVisible(linked);
        tick(CTRL(QCheckBox, "chkCreatePastel"), linked);
        CTRL(QPushButton, "btnImages")->hide();
        CTRL(QPushButton, "btnSearchItemCategory")->setEnabled(true);
        CTRL(QPushButton, "btnTransfer")->hide();
        CTRL(TextBox, "txtKitItemQtyMaster")->setText(u"0"_s);
    } else {
        setWindowTitle(u"Edit "_s + itemWord());
        code->setFocusPolicy(Qt::ClickFocus);
        CTRL(QCheckBox, "chkCreatePastel")->hide();
        CTRL(QPushButton, "btnImages")->show();
        CTRL(QPushButton, "btnSearchItemCategory")->setEnabled(false);
    }
    if (!p.KestraOnlineBookings())
        CTRL(QPushButton, "btnImages")->hide();

    code->setText(it.Code());
    // A new item shows 0 for both category codes; btnAccept_Click reads 0 as not chosen.
    CTRL(TextBox, "txtItemCategoryCode")->setText(QString::number(it.ItemCategoryCode()));
    CTRL(QLabel, "lblItemCategoryH")->setText(GetItemCategoryDescription(it.ItemCategoryCode()));
    CTRL(TextBox, "txtItemSubCategoryCode")->setText(QString::number(it.ItemSubCategoryCode()));
    CTRL(QLabel, "lblItemSubCategoryH")
        ->setText(GetSubCategoryDescription(it.ItemCategoryCode(), it.ItemSubCategoryCode()));

    // Cleared first because selectBranch keeps the old row when the branch is not in the table.
    CTRL(QComboBox, "cboBranches")->setCurrentIndex(-1);
    selectBranch(CTRL(QComboBox, "cboBranches"), isNew ? user().BranchID() : it.Branch());
    selectBranch(CTRL(QComboBox, "cboHomeBranch"), isNew ? user().BranchID() : it.HomeBranch());
    CTRL(QCheckBox, "chkSubhireItem")->setEnabled(onSubHireBranch());

    // These four boxes come before the description, since changing three of them rebuilds it and
    // would overwrite the saved text.
    CTRL(TextBox, "txtSerial")->setText(it.Registration());
    CTRL(TextBox, "txtExternalReference")->setText(it.ExternalReference());
    CTRL(TextBox, "txtMake")->setText(it.Manufacturer());
    CTRL(TextBox, "txtPlantNumber")->setText(it.PlantNumber());
    // An item's own description is shown as it was saved; one without is built from its parts.
    if (it.Description().trimmed().isEmpty())
        rebuildDescription();
    else
        CTRL(TextBox, "txtDescription")->setText(it.Description());

    // Shows the tariff as "code  -  description". copyIntoItem stores the part before the first
    // space again, so "A1  -  Sedan" goes back as A1. A tariff that is not found leaves the box
    // empty.
    CTRL(TextBox, "txtCategory")->clear();
    {
        const auto rs = OpenCompanyRecordset(u"SELECT CategoryName, Description FROM Categories WHERE CategoryName LIKE '"_s +
                                                 SqlLikeKey(it.Category()) + u"'"_s,
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof())
            CTRL(TextBox, "txtCategory")->setText(it.Category() + u"  -  "_s + fields::readPlain(rs->value(u"Description"_s)));
    }

    auto* onSite = CTRL(QCheckBox, "chkOnHireMaintenance");
    if (it.ItemType() != NonSerial) {
        onSite->setVisible(p.OnSiteMaintenance());
        // The tick is the reverse of the stored flag: an item in maintenance gets an unticked box.
        // The direct call that follows is needed because a box that already had this state sends
        // no signal, and its text would stay that of the previous item.
        tick(onSite, !it.OnHireMaintenance());
        showOnSiteMaintenance(it.OnHireMaintenance());
    } else {
        onSite->hide();
        tick(onSite, true);
    }

    tick(CTRL(QCheckBox, "chkShowOnGrid"), it.ShowOnGrid());
    tick(CTRL(QCheckBox, "chkDisplayOnWeb"), it.DisplayOnWeb());
    tick(CTRL(QCheckBox, "chkAllowOneDayBooking"), it.AllowOneDayBooking());
    tick(CTRL(QCheckBox, "chkRainDayItem"), it.RainDayItem());
    tick(CTRL(QCheckBox, "chkSunday"), it.Sunday());
    tick(CTRL(QCheckBox, "chkSaturday"), it.Saturday());
    tick(CTRL(QCheckBox, "chkSaturdayHalfDay"), it.SaturdayHalfDay());
    tick(CTRL(QCheckBox, "chkPublicHoliday"), it.Holiday());
    tick(CTRL(QCheckBox, "chkWeeklyRates"), it.WeeklyRates());
    tick(CTRL(QCheckBox, "chkDayLimitRateItem"), it.DayLimitRateItem());
    // Comes after the day limit box has been set, because that box's handler looks at the item
    // alone. This call also takes the general settings into account: the captions change when day
    // limit rates are on and either apply to all items or to this one.
    if (POSParameter())
        showPeriodCaptions(POSParameter()->DayLimitRate() && (!POSParameter()->DayLimitRateItem() || it.DayLimitRateItem()));
    tick(CTRL(QCheckBox, "chkMaintenanceDue"), it.MaintenanceDue());
    CTRL(QCheckBox, "chkMaintenanceDue")->setVisible(it.MaintenanceDue());

    // On Rent must be in place before In Stock, whose handler subtracts it to work out Available.
    // A new item therefore starts with 0 on rent, 1 in stock and 1 available.
    CTRL(TextBox, "txtOnRent")->setText(isNew ? u"0"_s : plain(it.OnRent()));
    CTRL(TextBox, "txtAvailable")->setText(isNew ? u"1"_s : plain(it.Available()));
    CTRL(TextBox, "txtInStock")->setText(isNew ? u"1"_s : plain(it.InStock()));
    tick(CTRL(QCheckBox, "chkSubhireItem"), it.SubhireItem());
    tick(CTRL(QCheckBox, "chkMonthlyBilledItem"), it.MonthlyBilledItem());
    {
        // With the signal open, loading a disposed item would run chkDisposed_Click, which
        // searches the bookings and may show a message.
        const QSignalBlocker quiet(CTRL(QCheckBox, "chkDisposed"));
        tick(CTRL(QCheckBox, "chkDisposed"), it.Disposed());
    }
    // Keeps the state the item was loaded with. chkDisposed_Click checks the bookings only when
    // this is 0, that is, when the disposal is new.
    m_disposedTag = it.Disposed() ? u"1"_s : u"0"_s;
    CTRL(QCheckBox, "chkMonthlyBilledItem")->setEnabled(p.UseMonthlyBilling());

    auto* type = CTRL(QComboBox, "cboType");
    if (type->count() > 0) {
        const int index = type->findText(it.ItemType());
        // A type that is not in the list falls back to the first entry. The handler is then called
        // directly, because setting the index already selected sends no signal and the fields that
        // depend on the type would not follow.
        type->setCurrentIndex(index < 0 ? 0 : index);
        cboType_Click();
    }

    auto* isKit = CTRL(QCheckBox, "chkIsKitItem");
    auto* kitFrame = m_frames.at(u"frameKitItems"_s);
    tick(isKit, it.IsKitItem());
    kitFrame->setEnabled(!it.IsKitItem());
    // Members are loaded for a saved item that is not itself a kit item. For an item without
    // members ShowKitRows still runs, to disable the empty lines.
    if (!it.IsKitItem() && !isNew) {
        if (HasKitMembers(it.Code()))
            m_kitRows = LoadKitMembers(it.Code(), m_kitRowsChanged);
        ShowKitRows(0, 0);
    }
    CTRL(TextBox, "txtKitItemQtyMaster")->setText(plain(it.KitItemQty()));
    CTRL(QLabel, "lblKitItemMaster")->setText(it.KitItemMaster());
    // The box can be changed only while the item belongs to no kit and has no members, so an item
    // can't become a part and an owner of parts at once.
    isKit->setEnabled(it.KitItemMaster().isEmpty() && m_kitRows.empty());

    CTRL(TextBox, "txtRoomDesc")->setText(it.Notes());
    clsItemDetailsVehicle& d = it.Details();
    tick(CTRL(QCheckBox, "chkMaintenanceItem"), d.IsRecurringMaintenance());
    CTRL(TextBox, "txtCurrentDist")->setText(plain(d.CurrentKM()));
    // A stored interval of zero means none was set, and the general interval from the parameters
    // is shown in its place. The recurring interval below follows the same rule.
    CTRL(TextBox, "txtMaintenanceFirst")
        ->setText(d.FirstMaintenance() != Currency() ? plain(d.FirstMaintenance())
                                                     : QString::number(p.FirstMaintenance()));
    CTRL(TextBox, "txtMaintenanceRecur")
        ->setText(d.RecurringMaintenanceValue() != Currency() ? plain(d.RecurringMaintenanceValue())
                                                              : QString::number(p.RecurringMaintenance()));
    CTRL(TextBox, "txtMaintenanceNext")->setText(plain(d.NextServiceKM()));
    CTRL(TextBox, "txtTyres")->setText(d.Tyre());
    CTRL(TextBox, "txtSpare")->setText(d.Spare());
    CTRL(TextBox, "txtBattery")->setText(d.Battery());
    CTRL(TextBox, "txtWeight")->setText(Variant(d.Weight()).toString());

    // Must come before the prices: their handlers work out the amounts without tax from the tax
    // code that this call sets on the item.
    FillTaxCodeLists();
    CTRL(TextBox, "txtPriceIncl")->setText(money(it.Price(0)));
    CTRL(TextBox, "txtSuppPriceIncl")->setText(money(it.SuppPriceIncl()));
    tick(CTRL(QCheckBox, "chkSuppTax"), it.SuppTax());
    CTRL(TextBox, "txtPriceInclMonth")->setText(money(it.Price(2)));
    CTRL(TextBox, "txtPriceInclPound")->setText(money(it.Price(1)));
    CTRL(TextBox, "txtInclPerson")->setText(money(it.PricePerQty()));
    CTRL(TextBox, "txtPricePerService")->setText(money(it.PricePerService()));
    for (const PricePair& pp : PricePairs) {
        // The signal is blocked so that writing the amount without tax does not run priceChanged
        // backwards and recalculate the amount with tax, which is the one that is stored.
        const QSignalBlocker quiet(findChild<TextBox*>(QString::fromLatin1(pp.excl)));
        findChild<TextBox*>(QString::fromLatin1(pp.excl))
            ->setText(PriceWithoutTaxText(findChild<TextBox*>(QString::fromLatin1(pp.incl))->text(), it.TaxCode()));
    }
    CTRL(TextBox, "txtCostPrice")->setText(money(it.CostPrice()));
    CTRL(QDateEdit, "dtPickerDateOfPurchase")->setDate(it.DateOfPurchase().toQDateTime().date());
    CTRL(TextBox, "txtSupplierCode")->setText(it.SupplierCode());
    controls::setCaption(CTRL(QLabel, "lblSupplierDescription"), EscapeAmpersand(it.SupplierDesc()));
    CTRL(TextBox, "txtReplacementValue")->setText(money(it.ReplacementValue()));
    for (int i = 0; i < 5; ++i)
        findChild<TextBox*>(indexed("txtUDF", i))->setText(it.UserDefined(std::int16_t(i)));
    // The package codes are shown only for this interface type, and copyIntoItem writes them back
    // under the same condition.
    if (TPInterfaceType() == 1) {
        CTRL(TextBox, "txtPastelInvCode")->setText(it.PastelCode());
        if (!XeroInterface()) {
            CTRL(TextBox, "txtPastelCostCode")->setText(it.PastelCostCode());
            CTRL(QLabel, "lblPastelCostCodeDesc")->setText(GetCostCodeDescription(it.PastelCostCode()));
        }
    }
    CTRL(QDateEdit, "dtUDFReminder1")->setDate(it.UDFReminder1().toQDateTime().date());
    CTRL(QDateEdit, "dtUDFReminder2")->setDate(it.UDFReminder2().toQDateTime().date());
    LoadFixedCosts();

    if (BusinessType() == business::VehicleHire) {
        // A rate code that RateExist does not find is shown as an empty box, and copyIntoItem
        // later stores what the box holds.
        for (auto [rate, target] : {std::pair{it.RateInsurance(), "txtChargeInsurance"},
                                    {it.RateContract(), "txtChargeContract"}, {it.RateKM(), "txtChargeKM"}}) {
            const bool found = !rate.isEmpty() && clsItem::RateExist(rate);
            findChild<TextBox*>(QString::fromLatin1(target))
                ->setText(found ? rate + u"  -  "_s + GetRateDescription(rate) : QString());
        }
    }
    // On this branch an item is subhired by definition, so the tick is set and locked. The length
    // is raised to 8 first, since "Sub Hire" has eight characters and the limit may have been 5.
    if (onSubHireBranch()) {
        tick(CTRL(QCheckBox, "chkSubhireItem"), true);
        CTRL(QCheckBox, "chkSubhireItem")->setEnabled(false);
        CTRL(TextBox, "txtPlantNumber")->setMaxLength(8);
        CTRL(TextBox, "txtPlantNumber")->setText(u"Sub Hire"_s);
    }
    m_focusPlantNumberOnActivate = true;
    // Has to follow cboType_Click, which clears this tick for types other than Plant.
    tick(CTRL(QCheckBox, "chkForceHourReading"), it.ForceHourReading());
    if (type->currentText() == u"Plant"_s)
        CTRL(QCheckBox, "chkForceHourReading")->setEnabled(true);
    CTRL(TextBox, "txtBarcode")->setText(it.barcode());
    if (p.UseQuoteImageLayout()) {
        RefreshQuoteImage();
        findChild<TextBox*>(indexed("txtQuoteDetails", 0))->setText(it.ItemColor());
        findChild<TextBox*>(indexed("txtQuoteDetails", 1))->setText(it.ItemDimensions());
    }
}

// Writes the description made from the sub-category, make and plant number over whatever the box
// holds. The sub-category label must therefore be up to date before the call, as
// SelectItemSubCategory takes care of.
void frmAddItem::rebuildDescription()
{
    CTRL(TextBox, "txtDescription")->setText(ItemDescriptionFrom(CTRL(QLabel, "lblItemSubCategoryH")->text(),
                                                                 CTRL(TextBox, "txtMake")->text(),
                                                                 CTRL(TextBox, "txtPlantNumber")->text()));
}

// Converts the edited amount and fills the other box and the tax label. At a rate of 15%, 115
// typed with tax gives 100 without it and 15 of tax. The tax code comes from the current item, so
// an item must be present. Text that can't be converted leaves the other box and the label as they
// are.
void frmAddItem::priceChanged(TextBox* source, TextBox* partner, QLabel* taxLabel, bool sourceIncludesTax)
{
    if (m_updatingPrices)
        return;
    const auto pair = ConvertPricePair(source->text(), sourceIncludesTax, m_currentItem->TaxCode());
    if (!pair)
        return;
    // Setting the partner's text sends its own change signal, which would convert back and could
    // rewrite, with a rounding difference, the box the user is still typing in. The flag stops
    // that second call.
    m_updatingPrices = true;
    partner->setText(pair->partner);
    taxLabel->setText(pair->tax);
    m_updatingPrices = false;
}

// Stores the chosen tax code on the item before the recalculation, because priceChanged reads it
// from there. The amounts with tax stay fixed, and the amounts without tax follow: at 15%, 115 has
// 100 without tax, and at 0% it has 115.
void frmAddItem::cboTaxCode_Click()
{
    m_currentItem->setTaxCode(chosenTaxType(CTRL(QComboBox, "cboTaxCode")));
    for (const PricePair& pp : PricePairs)
        priceChanged(findChild<TextBox*>(QString::fromLatin1(pp.incl)), findChild<TextBox*>(QString::fromLatin1(pp.excl)),
                     findChild<QLabel*>(QString::fromLatin1(pp.tax)), true);
}

// Adjusts the fields that depend on the item type. It runs from the list's signal and directly
// from ShowItem, so it must give the same result when run twice for one type.
void frmAddItem::cboType_Click()
{
    clsParameters& p = settings();
    CTRL(QCheckBox, "chkOnHireMaintenance")->setVisible(p.OnSiteMaintenance());
    CTRL(QCheckBox, "chkMonthlyBilledItem")->setEnabled(p.UseMonthlyBilling());
    const QString type = CTRL(QComboBox, "cboType")->currentText();
    auto* hour = CTRL(QCheckBox, "chkForceHourReading");
    // These four types stand for one physical piece, so stock and kit quantity are set to 1. Other
    // types take the stock from the item again, which undoes the 1 set by an earlier choice.
    const bool single = type == u"Serial"_s || type == u"Hygiene"_s || type == u"Plant"_s || type == u"Container"_s;
    if (single) {
        CTRL(TextBox, "txtInStock")->setText(u"1"_s);
        if (type == u"Hygiene"_s)
            tick(CTRL(QCheckBox, "chkMaintenanceItem"), true);
        CTRL(TextBox, "txtKitItemQtyMaster")->setText(u"1"_s);
    } else {
        CTRL(TextBox, "txtInStock")->setText(plain(m_currentItem->InStock()));
    }
    if (type == u"Plant"_s) {
        hour->setEnabled(true);
    } else {
        // The hour reading applies to the Plant type alone. The tick is cleared as well as locked,
        // so that it is not saved for another type.
        tick(hour, false);
        hour->setEnabled(false);
    }
    if (type == u"Container"_s) {
        // A container is not billed by the month: the box was enabled by the parameter above and
        // is closed again here.
        CTRL(QCheckBox, "chkMonthlyBilledItem")->setEnabled(false);
        tick(CTRL(QCheckBox, "chkMonthlyBilledItem"), false);
    }
    if (!single)
        CTRL(QCheckBox, "chkOnHireMaintenance")->hide();
}

// Called from showEvent, so it runs at each showing and has to allow for being repeated.
void frmAddItem::Form_Activate()
{
    clsParameters& p = settings();
    if (p.ThisDatabaseManages() != 0 && p.ThisDatabaseManages() != 2)
        CTRL(QCheckBox, "chkForceHourReading")->hide();
    if (p.ThisDatabaseManages() == 4) {
        findChild<QLabel*>(indexed("lblGeneralTabHeader", 1))->setText(u"Suit Color"_s);
        findChild<QLabel*>(indexed("lblGeneralTabHeader", 4))->setText(u"Brand Name"_s);
    }
    // Set by ShowItem, so the cursor jumps to the plant number once per loaded item and not at
    // later showings. The first tab must be in front, because the box lies in its frame.
    if (m_focusPlantNumberOnActivate) {
        CTRL(TabbedDialog, "ssTab1")->setTab(0);
        CTRL(TextBox, "txtPlantNumber")->setFocus();
        m_focusPlantNumberOnActivate = false;
    }
    // A slave database receives these fields from the centre, so they are closed here. Doing it
    // when the window is shown overrides what ShowItem opened beforehand, such as the category
    // search for a new item.
    if (p.SyncSlave()) {
        for (const char* name : {"txtMake", "txtPlantNumber", "txtSerial"})
            findChild<TextBox*>(QString::fromLatin1(name))->setLocked(true);
        for (const char* name : {"cboType", "btnSearchItemCategory", "frameTabPastelInterface", "cboTaxCode"})
            findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(false);
        if (XeroInterface())
            CTRL(QComboBox, "cboSuppTaxCode")->setEnabled(false);
    }
}

// The base class goes first, so the window has been through its own show handling when
// Form_Activate moves the focus.
void frmAddItem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Hides the frames and then shows those of the chosen tab. The table is indexed by the tab number
// and must keep the order of the captions in buildControls; a new tab needs an entry here and a
// larger limit in the test below.
void frmAddItem::ssTab1_Click()
{
    for (auto& [name, frame] : m_frames)
        frame->hide();
    static const std::array<std::vector<const char*>, 8> shown{{{"frameTabGeneral"},
                                                                {"frameTabDetailsH", "frameTabDetailsV"},
                                                                {"frameTabFinancialV"},
                                                                {"frameTabUDF"},
                                                                {"frameTabPastelInterface"},
                                                                {"frameKitItems"},
                                                                {"frameTabFixedAddCosts"},
                                                                {"frameTabQuoteDetails"}}};
    const int tab = CTRL(TabbedDialog, "ssTab1")->Tab();
    if (tab >= 0 && tab < 8)
        for (const char* name : shown[static_cast<std::size_t>(tab)])
            m_frames.at(QString::fromLatin1(name))->show();
}

// Drops the current item, so that a caller finds none after a cancel, and closes the window.
// Handlers that use the item must not run again until setItem has supplied another one.
void frmAddItem::CancelAndClose()
{
    m_currentItem.reset();
    hide();
    // A result of 0 is Rejected, so the base class finishes the dialog as a cancelled one; a
    // result already accepted is left standing.
    if (result() == 0)
        QDialog::reject();
}

// closeEvent passes mode 0. The close itself is refused because CancelAndClose has already hidden
// the window, which is kept for another use.
void frmAddItem::Form_QueryUnload(bool& cancel, int unloadMode)
{
    if (unloadMode == 0) {
        cancel = true;
        CancelAndClose();
    }
}

void frmAddItem::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel)
        event->ignore();
}

// ---- Accept ---------------------------------------------------------------------------------------

void frmAddItem::btnAccept_Click()
{
    // Checks come first and nothing is written until SaveItem. A failed check, or a No to a
    // question, returns with the window open and the entries kept.
    clsParameters& p = settings();
    clsItem& it = *m_currentItem;
    // Must be read before SaveItem, since saving gives a new item its code.
    const bool isNew = it.Code().isEmpty();
    const QString type = CTRL(QComboBox, "cboType")->currentText();
    const QString category = CTRL(TextBox, "txtItemCategoryCode")->text();
    const QString subCategory = CTRL(TextBox, "txtItemSubCategoryCode")->text();
    const QString plantNumber = CTRL(TextBox, "txtPlantNumber")->text();
    const QString continueQuestion = u"\r\n\r\nDo you wish to continue ?"_s;

    if (p.SyncSlave() && isNew) {
        msg(u"Central Database Sync: Adding Items Not Allowed."_s, vbExclamation);
        return;
    }
    if (Variant(category).isNumeric() && Variant(subCategory).isNumeric()) {
        // Compares the type with that of the last item in the same sub-category and asks when they
        // differ. An empty sub-category, or a last item without a type, raises no question.
        const QString last = LastSubCategoryItemCode();
        const QString lastType = last.isEmpty() ? QString() : GetItemType(last);
        if (!lastType.isEmpty() && lastType != type &&
            msg(u"Item Type Not in Line With Last Item Created For "_s + u"Item Category/Sub-Category Combination."_s +
                    continueQuestion,
                vbQuestion | vbYesNo) != vbYes)
            return;
    }
    if (isNew) {
        // On the subhire branch every item has the plant number "Sub Hire", so the checks for
        // duplicates would object each time and are left out.
        const bool screened = !onSubHireBranch();
        if (screened && ManufacturerPlantNumberExists(CTRL(TextBox, "txtMake")->text(), plantNumber) &&
            msg(u"Manufacturer/Plant number combination exists  "_s + u"in the Item Table."_s + continueQuestion,
                vbQuestion | vbYesNo, u"Save Item"_s) != vbYes)
            return;
        if (screened && PlantNumberExists(plantNumber)) {
            // When the plant number also serves as the cost code, a second item with the same
            // number is refused outright. Otherwise the user may go on after a question.
            // Non-Serial items take no cost code from the plant number and are not refused here.
            if (p.ForcePlantToCostCode() && type != NonSerial) {
                msg(u"Plant number exists in the Item Table"_s, vbInformation);
                return;
            }
            if (p.ThisDatabaseManages() != 4 &&
                msg(u"Plant number exists  "_s + u"in the Item Table."_s + continueQuestion, vbQuestion | vbYesNo,
                    u"Save Item"_s) != vbYes)
                return;
        }
    }
    auto* transferList = CTRL(QComboBox, "cboTransferBranch");
    // isHidden tells whether the list itself was hidden. isVisible would also be false when
    // another tab is in front, and a transfer without a branch would then slip through.
    if (!transferList->isHidden() && transferList->currentIndex() < 0) {
        msg(u"Please select transfer branch"_s, vbCritical);
        return;
    }
    // The text 0 is what ShowItem writes for an item without a category, so it counts as not
    // chosen; the sub-category below is treated alike.
    if (category.isEmpty() || category == u"0"_s) {
        msg(u"Please select Item Category Code"_s, vbCritical);
        return;
    }
    if (subCategory.isEmpty() || subCategory == u"0"_s) {
        msg(u"Please select Item Sub-Category Code"_s, vbCritical);
        return;
    }
    if (p.ForcePlantToCostCode() && type != NonSerial && plantNumber.isEmpty()) {
        msg(u"Please enter a Plant Number"_s, vbInformation);
        return;
    }
    const QString kitQty = CTRL(TextBox, "txtKitItemQtyMaster")->text();
    // Asked for only when the kit was changed; an item saved without touching its members keeps
    // the quantity it has.
    if (m_kitRowsChanged && (kitQty.isEmpty() || Variant(kitQty).toDouble() == 0)) {
        msg(u"Please enter the Kit Quantity"_s, vbInformation);
        return;
    }
    if (XeroInterface() && !ValidateXeroTaxRates())
        return;
    // SaveItem has already told the user why it failed, so this returns without another message
    // and leaves the window open.
    if (!SaveItem())
        return;
    // The import runs after the commit, so a failure in the other package can't undo the saved
    // item.
    if (CTRL(QCheckBox, "chkCreatePastel")->isChecked())
        importItemToPackage(*m_currentItem);
    // Saving an item also writes its charge row in Rates, so the rates are flagged here in
    // addition to the items flagged in SaveItem.
    if (p.SyncMaster())
        FlagSyncChange(SyncKindRates);
    accept();
}

// Checks the sales rate, and for a subhired item the purchase rate, against Xero's own rates. It
// returns false when the save must stop, after telling the user why.
bool frmAddItem::ValidateXeroTaxRates()
{
    struct Side {
        const char* list;
        QString name;       // "Sales", "Purchase"
        QString thing;      // what the zero-rate question ends with
        // A pointer to the flag that decides whether a rate may be used on this side, so one loop
        // can check both sales and purchases.
        bool XeroTaxRate::*usable;
        QString documents;
    };
    const Side sides[] = {{"cboTaxCode", u"Sales"_s, u"Item"_s, &XeroTaxRate::usableOnSales, u"Sales"_s},
                          {"cboSuppTaxCode", u"Purchase"_s, u"Property"_s, &XeroTaxRate::usableOnPurchases,
                           u"Purchase"_s}};
    for (const Side& side : sides) {
        // The second entry is the purchase side. Its tax code is stored for subhired items alone,
        // so for the others it is not checked.
        if (&side == &sides[1] && !CTRL(QCheckBox, "chkSubhireItem")->isChecked())
            break;
        const std::int16_t type = chosenTaxType(findChild<QComboBox*>(QString::fromLatin1(side.list)));
        // Nothing chosen is allowed after a warning, and the loop then goes on to the next side. A
        // chosen rate has to exist and be usable, or the save is refused.
        if (type == 0) {
            if (msg(u"Please note that you have not selected "_s + u"a specific 0% "_s + side.name +
                        u" Tax Rate, and that an incorrect tax rate "_s + u"might automatically be selected for this "_s +
                        side.thing + u". "_s + u"Are you sure you want to continue?"_s,
                    vbExclamation | vbYesNo) != vbYes)
                return false;
            continue;
        }
        const std::optional<XeroTaxRate> rate = LookUpXeroTaxRate(type);
        if (!rate) {
            msg(u"The selected "_s + side.name + u" Tax Rate could not be found."_s, vbCritical);
            return false;
        }
        if (!((*rate).*side.usable)) {
            msg(u"The selected "_s + side.name + u" Tax Rate '"_s + rate->displayText1 + u" - "_s + rate->displayText2 +
                    u"' cannot be used with "_s + side.documents + u" documents and transactions. "_s +
                    u"Please select a valid "_s + side.name + u" Tax Rate and try again."_s,
                vbCritical);
            return false;
        }
    }
    return true;
}

// Moves what the window shows into the current item without saving it. SaveItem calls it first,
// because the steps that follow read the item and not the boxes. Fields that the business type
// hides are copied too.
void frmAddItem::copyIntoItem()
{
    clsParameters& p = settings();
    clsItem& it = *m_currentItem;
    const QString type = CTRL(QComboBox, "cboType")->currentText();
    const auto checked = [this](const char* name) { return findChild<QCheckBox*>(QString::fromLatin1(name))->checkState() == Qt::Checked; };
    const auto text = [this](const char* name) { return findChild<TextBox*>(QString::fromLatin1(name))->text(); };

    // Must run before the description is replaced below, since an empty old description is the
    // sign of a first save. A first save sets N; a later save keeps N if it is still there and
    // otherwise sets U.
    if (it.Description().isEmpty())
        it.setWebUpdate(u"N"_s);
    else if (it.WebUpdate() != u"N"_s)
        it.setWebUpdate(u"U"_s);
    it.setDescription(text("txtDescription"));
    it.setbarcode(text("txtBarcode"));
    it.setCategory(TextBefore(text("txtCategory"), u" "_s));
    it.setRegistration(text("txtSerial"));
    it.setExternalReference(text("txtExternalReference"));
    it.setCategoryDescription(CTRL(QLabel, "lblItemCategoryH")->text());
    it.setPlantNumber(text("txtPlantNumber"));
    it.setBranch(chosenBranchId(CTRL(QComboBox, "cboBranches")));
    it.setManufacturer(text("txtMake"));
    it.setItemType(type.trimmed());
    it.setItemCategoryCode(Variant(text("txtItemCategoryCode")).toInt32());
    it.setItemSubCategoryCode(Variant(text("txtItemSubCategoryCode")).toInt32());
    it.setInventoryCategoryCode(GetInventoryCategoryCode(it.ItemCategoryCode()));
    it.setHomeBranch(chosenBranchId(CTRL(QComboBox, "cboHomeBranch")));
    it.setForceHourReading(ticked(CTRL(QCheckBox, "chkForceHourReading")));
    // Without a choice in the list the item keeps the transfer branch it had, so an edit does not
    // clear it.
    if (CTRL(QComboBox, "cboTransferBranch")->currentIndex() >= 0)
        it.setTransferBranch(chosenBranchId(CTRL(QComboBox, "cboTransferBranch")));
    // The box is ticked when no maintenance is going on, hence the negation. Non-Serial items, and
    // installations without on-site maintenance, store false whatever the box shows.
    it.setOnHireMaintenance(type != NonSerial && p.OnSiteMaintenance() && !checked("chkOnHireMaintenance"));
    it.setShowOnGrid(checked("chkShowOnGrid"));
    it.setDisplayOnWeb(checked("chkDisplayOnWeb"));
    it.setAllowOneDayBooking(true);
    it.setSubhireItem(checked("chkSubhireItem"));
    it.setDisposed(checked("chkDisposed"));
    it.setMonthlyBilledItem(checked("chkMonthlyBilledItem"));
    it.setRainDayItem(checked("chkRainDayItem"));
    it.setSunday(ticked(CTRL(QCheckBox, "chkSunday")));
    it.setSaturday(ticked(CTRL(QCheckBox, "chkSaturday")));
    it.setSaturdayHalfDay(ticked(CTRL(QCheckBox, "chkSaturdayHalfDay")));
    it.setHoliday(ticked(CTRL(QCheckBox, "chkPublicHoliday")));
    it.setWeeklyRates(ticked(CTRL(QCheckBox, "chkWeeklyRates")));
    it.setDayLimitRateItem(ticked(CTRL(QCheckBox, "chkDayLimitRateItem")));
    it.setMaintenanceDue(checked("chkMaintenanceDue"));
    // An empty amount box is stored as 0, here and in the price fields below.
    it.setInStock(amount(text("txtInStock")));
    it.setOnRent(amount(text("txtOnRent")));
    it.setAvailable(amount(text("txtAvailable")));
    it.setIsKitItem(ticked(CTRL(QCheckBox, "chkIsKitItem")));
    it.setKitItemQty(amount(text("txtKitItemQtyMaster")));
    it.setNotes(text("txtRoomDesc"));
    // Price 0 is the day, price 1 the week and price 2 the month. The hour and service prices have
    // fields of their own. Only the amounts with tax are stored, since the others can be worked
    // out again.
    it.setPrice(0, amount(text("txtPriceIncl")));
    it.setSuppPriceIncl(amount(text("txtSuppPriceIncl")));
    it.setSuppTax(ticked(CTRL(QCheckBox, "chkSuppTax")));
    it.setCostPrice(amount(text("txtCostPrice")));
    it.setPricePerQty(amount(text("txtInclPerson")));
    it.setPrice(1, amount(text("txtPriceInclPound")));
    it.setPrice(2, amount(text("txtPriceInclMonth")));
    it.setPricePerService(amount(text("txtPricePerService")));
    it.setSupplierCode(text("txtSupplierCode"));
    it.setSupplierDesc(CTRL(QLabel, "lblSupplierDescription")->text());
    it.setReplacementValue(amount(text("txtReplacementValue")));
    it.setDateOfPurchase(DateTime::fromDate(CTRL(QDateEdit, "dtPickerDateOfPurchase")->date()));
    if (BusinessType() == business::VehicleHire) {
        // The boxes hold "code  -  description", and the part before the first space is the code.
        // Other business types hide these boxes and keep the stored codes.
        it.setRateInsurance(TextBefore(text("txtChargeInsurance"), u" "_s));
        it.setRateContract(TextBefore(text("txtChargeContract"), u" "_s));
        it.setRateKM(TextBefore(text("txtChargeKM"), u" "_s));
    }
    it.setSeasonQtyPerson(!CTRL(QRadioButton, "radPerQty")->isChecked());
    // Set before the supplier price is worked out below, because that calculation asks the item
    // for its tax code.
    it.setTaxCode(chosenTaxType(CTRL(QComboBox, "cboTaxCode")));
    // The purchase tax code has a meaning for subhired items under Xero alone; in the other cases
    // 0 is stored, even if the list has a selection.
    it.setSuppTaxCode(checked("chkSubhireItem") && XeroInterface() ? chosenTaxType(CTRL(QComboBox, "cboSuppTaxCode"))
                                                                  : 0);
    if (it.SuppTax()) {
        // Takes the tax out of the supplier price: 115 at a rate of 15 is 115 * 100 / 115 = 100.
        // Formatting to two decimals rounds the result before it becomes money, so 100 at the same
        // rate is stored as 86.96.
        const double excl = it.SuppPriceIncl().toDouble() * 100.0 / (TaxRate(it.TaxCode()) + 100.0);
        it.setSuppPriceExcl(Variant(vbFormat(Variant(excl), u"0.00"_s)).toCurrency());
    } else {
        it.setSuppPriceExcl(it.SuppPriceIncl());
    }
    for (int i = 0; i < 5; ++i)
        it.setUserDefined(std::int16_t(i), findChild<TextBox*>(indexed("txtUDF", i))->text());
    if (TPInterfaceType() == 1) {
        it.setPastelCode(text("txtPastelInvCode"));
        if (!XeroInterface()) {
            // Builds the cost code from the plant number: ab-123x loses its dash, becomes AB123X
            // and is cut to AB123. Subhired items are left out, as their plant number may be the
            // shared text "Sub Hire", which would give them one common cost code.
            if (p.ForcePlantToCostCode() && type != NonSerial && !checked("chkSubhireItem") && !onSubHireBranch())
                CTRL(TextBox, "txtPastelCostCode")->setText(AlphaNumericOnly(text("txtPlantNumber")).toUpper().left(5));
            it.setPastelCostCode(text("txtPastelCostCode"));
        }
    }
    it.setUDFReminder1(DateTime::fromDate(CTRL(QDateEdit, "dtUDFReminder1")->date()));
    it.setUDFReminder2(DateTime::fromDate(CTRL(QDateEdit, "dtUDFReminder2")->date()));
    it.setChangeTimeStamp(fields::now());
    // Marks the item for transfer to the central database when this one is a slave.
    if (p.SyncSlave())
        it.setToSyncMaster(true);
}

// Writes the item and the rows that belong to it, and returns false if no code could be made for a
// new item. Other errors are passed on to the caller after the code box has been put right.
bool frmAddItem::SaveItem()
{
    clsParameters& p = settings();
    clsItem& it = *m_currentItem;
    auto* code = CTRL(TextBox, "txtCode");
    // Kept so that the box can be put back if the save fails after a code has been made; otherwise
    // the unsaved code would look like one typed by the user.
    const QString typedCodeBefore = code->text();
    // Both live outside the try block because they are reported after the transaction has ended.
    NewItemCode failure;
    std::optional<NewItemCode> lateFailure;
    try {
        // Everything the save writes, the new code's check included, is one write transaction.
        db::TransactionGuard guard(CompanyConnection());
        copyIntoItem();
        // A code is made only when the item has none and the user typed none. It uses the category
        // codes that copyIntoItem has just set on the item.
        if (it.Code().isEmpty() && code->text().trimmed().isEmpty()) {
            const NewItemCode made = MakeItemCode(it.ItemCategoryCode(), it.ItemSubCategoryCode());
            if (!made.made()) {
                failure = made;
                throw failure;
            }
            // The code goes into the box because the steps below read it from there; the item
            // itself receives it when it is saved.
            code->setText(made.code);
            // Without a package code of its own the new item takes its item code there too, and
            // the charge row picks it up later.
            if (it.PastelCode().isEmpty())
                it.setPastelCode(made.code);
        }
        if (!it.LinkCode().isEmpty())
            SaveLinkedItem();
        // Kit members and fixed costs are stored under the code in the box, since a new item still
        // has no code of its own at this point.
        SaveKitMembers(m_kitRows, code->text(), CTRL(QComboBox, "cboType")->currentText() == u"Plant"_s,
                       ticked(CTRL(QCheckBox, "chkForceHourReading")), p.SyncSlave());
        SaveFixedCosts();
        // Only fills the item's details object, so it must come before Save for the entries to be
        // part of what is written.
        SaveServiceDetails();
        it.setChangeTimeStamp(fields::now());
        if (p.SyncSlave())
            it.setToSyncMaster(true);
        if (p.UseQuoteImageLayout()) {
            it.setItemColor(findChild<TextBox*>(indexed("txtQuoteDetails", 0))->text());
            it.setItemDimensions(findChild<TextBox*>(indexed("txtQuoteDetails", 1))->text());
        }
        // From here on the item has its code, and the steps below may use it.Code().
        it.Save(code->text());
        if (p.SyncMaster())
            FlagSyncChange(SyncKindItems);
        if (CTRL(QComboBox, "cboType")->currentText() == NonSerial) {
            if (const auto linkFailure = CreateLCHVItem(it)) {
                // The item stays saved without a link item; the failure is told after the commit.
                lateFailure = *linkFailure;
            }
        }
        // The picture is written only if another one was chosen, so an ordinary edit does not
        // touch the stored one.
        if (p.UseQuoteImageLayout() && m_quoteImageChanged)
            SaveQuoteImage(it.Code(), m_quoteImagePath);
        SaveItemChargeRow();
        // Started by choosing a branch or by cancelling a running transfer. Both wait until here,
        // so leaving the window with Cancel changes no transfer.
        if (m_pendingTransfer.Pending)
            WriteBranchTransfer(it.Code(), it.Branch(), it.TransferBranch(), m_transferStatus, m_pendingTransfer,
                                user().Id());
        // If an exception leaves the block before this line, the guard goes out of scope without a
        // commit and the changes are rolled back.
        guard.commit();
    } catch (const NewItemCode&) {
        // Rolled back; the error row and the message come after the transaction.
        code->setText(failure.code.isEmpty() ? typedCodeBefore : failure.code);
        ReportItemCodeFailure(failure);
        return false;
    } catch (...) {
        // Puts back what the user had in the box, so that a made code does not stay there for an
        // item that was not saved.
        if (typedCodeBefore.isEmpty() || m_currentItem->Code().isEmpty())
            code->setText(typedCodeBefore);
        throw;
    }
    // Cleared after the commit alone: after a failed save the transfer is still pending for the
    // next try, and after a good one it is not written twice.
    m_pendingTransfer.Pending = false;
    if (lateFailure)
        ReportItemCodeFailure(*lateFailure);
    return true;
}

// Keeps one row in Rates under the item's own code, marked as an item, so the item can be charged
// like a rate. The row is added if there is none and otherwise updated. The rate is stored as
// zero; the item's prices stay with the item.
void frmAddItem::SaveItemChargeRow()
{
    const QString code = CTRL(TextBox, "txtCode")->text();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Rates"_s + fields::whereCode(code),
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(u"Code"_s, code);
    }
    rs->setValue(u"Item"_s, true);
    rs->setValue(u"Description"_s, CTRL(TextBox, "txtDescription")->text());
    rs->setValue(u"PastelCode"_s, m_currentItem->PastelCode());
    rs->setValue(u"Rate"_s, Currency());
    rs->setValue(u"AllowTax"_s, true);
    rs->setValue(u"TaxCode"_s, chosenTaxType(CTRL(QComboBox, "cboTaxCode")));
    rs->setValue(u"SuppTaxCode"_s,
                 std::int32_t(XeroInterface() ? chosenTaxType(CTRL(QComboBox, "cboSuppTaxCode")) : std::int16_t(0)));
    rs->setValue(u"PhysicalQty"_s, std::int16_t(1));
    rs->setValue(u"InventoryCategoryCode"_s, m_currentItem->InventoryCategoryCode());
    rs->setValue(u"PhysicalItem"_s, false);
    rs->setValue(u"ForceSerialNumber"_s, false);
    rs->setValue(u"ChangeTimeStamp"_s, fields::now());
    rs->update();
    rs->close();
}

// Carries the prices, tax and charge rules over to the item named by LinkCode with one UPDATE. It
// must run after copyIntoItem, whose values it reads. Stock, branch and codes are not carried
// over.
void frmAddItem::SaveLinkedItem()
{
    const clsItem& it = *m_currentItem;
    using namespace fields;
    // Column names and values are matched by position, 21 of each, so a new column needs its value
    // at the same place in the second list. The price columns count from 1 and the item's prices
    // from 0: Price1 takes Price(0).
    QStringList columns{u"RainDayItem"_s, u"Saturday"_s,      u"SaturdayHalfDay"_s, u"Sunday"_s,   u"Holiday"_s,
                        u"WeeklyRates"_s, u"DayLimitRateItem"_s, u"TaxCode"_s,       u"SuppTaxCode"_s, u"Price1"_s,
                        u"CostPrice"_s,   u"PricePerQty"_s,   u"Price2"_s,          u"Price3"_s, u"PricePerService"_s,
                        u"Description"_s, u"Manufacturer"_s,  u"SuppPriceIncl"_s,   u"SuppTax"_s, u"SuppPriceExcl"_s,
                        u"MonthlyBilledItem"_s};
    QStringList values{sqlBool(it.RainDayItem()),     sqlBool(it.Saturday()),   sqlBool(it.SaturdayHalfDay()),
                       sqlBool(it.Sunday()),          sqlBool(it.Holiday()),    sqlBool(it.WeeklyRates()),
                       sqlBool(it.DayLimitRateItem()), sqlInt16(it.TaxCode()),  sqlInt32(it.SuppTaxCode()),
                       sqlMoney(it.Price(0)),         sqlMoney(it.CostPrice()), sqlMoney(it.PricePerQty()),
                       sqlMoney(it.Price(1)),         sqlMoney(it.Price(2)),    sqlMoney(it.PricePerService()),
                       sqlText(it.Description()),     sqlText(it.Manufacturer()), sqlMoney(it.SuppPriceIncl()),
                       sqlBool(it.SuppTax()),         sqlMoney(it.SuppPriceExcl()), sqlBool(it.MonthlyBilledItem())};
    // Done before the UPDATE because that statement changes the row directly and not through a
    // clsItem.
    ForgetHeldItem(it.LinkCode());
    ExecuteCompanySql(u"UPDATE Item SET "_s + assignments(columns, values) + whereCode(it.LinkCode()));
}

// Copies the vehicle and service boxes into the item's details without saving them; empty number
// boxes become 0.
void frmAddItem::SaveServiceDetails()
{
    clsItemDetailsVehicle& d = m_currentItem->Details();
    const auto number = [this](const char* name) { return amount(findChild<TextBox*>(QString::fromLatin1(name))->text()); };
    d.setCurrentKM(number("txtCurrentDist"));
    d.setFirstMaintenance(number("txtMaintenanceFirst"));
    d.setRecurringMaintenanceValue(number("txtMaintenanceRecur"));
    d.setNextServiceKM(number("txtMaintenanceNext"));
    d.setIsRecurringMaintenance(CTRL(QCheckBox, "chkMaintenanceItem")->isChecked());
    d.setTyre(CTRL(TextBox, "txtTyres")->text());
    d.setSpare(CTRL(TextBox, "txtSpare")->text());
    d.setBattery(CTRL(TextBox, "txtBattery")->text());
    d.setLicense(DateTime::fromDate(CTRL(QDateEdit, "dtpLicense")->date()));
    d.setDateSold(DateTime::fromDate(CTRL(QDateEdit, "dtpSold")->date()));
    d.setWeight(amount(CTRL(TextBox, "txtWeight")->text()));
}

void frmAddItem::btnCancel_Click()
{
    // The question is asked for kit changes alone; other edits are dropped without one. Clearing
    // the flag keeps a later cancel from asking about changes already given up.
    if (m_kitRowsChanged) {
        if (msg(u"Kit Item Changes Not Saved! Continue?"_s, vbQuestion | vbYesNo) != vbYes)
            return;
        m_kitRowsChanged = false;
    }
    CancelAndClose();
}

// Only notes the cancellation. SaveItem writes it with the status set here, so the user must still
// accept the window.
void frmAddItem::btnCancelTrans_Click()
{
    if (settings().SyncMaster() || settings().SyncSlave()) {
        msg(u"Central Database Sync: Transfer Not Allowed."_s, vbExclamation);
        return;
    }
    m_transferStatus = u"Cancelled"_s;
    m_pendingTransfer.Pending = true;
    CTRL(QPushButton, "btnCancelTrans")->hide();
}

// Shows the branch list; the transfer begins when a branch is picked. Once the list is visible,
// btnAccept_Click insists on a branch.
void frmAddItem::btnTransfer_Click()
{
    if (settings().SyncMaster() || settings().SyncSlave()) {
        msg(u"Central Database Sync: Transfer Not Allowed."_s, vbExclamation);
        return;
    }
    CTRL(QComboBox, "cboTransferBranch")->show();
}

void frmAddItem::cboTransferBranch_Click()
{
    // An item that already has a transfer can't start a second one.
    if (m_currentItem->TransferBranch() != 0)
        return;
    m_transferStatus = OnTransfer;
    m_pendingTransfer.Pending = true;
    CTRL(QPushButton, "btnTransfer")->hide();
    // A single piece moves as a quantity of 1, and the listed types return with that. Other types
    // go on to ask for quantity, return date and kind of transfer.
    m_pendingTransfer.TransferQty = Currency::fromInt(1);
    const QString type = m_currentItem->ItemType();
    if (type == u"Serial"_s || type == u"Hygiene"_s || type == u"Plant"_s || type == u"Container"_s ||
        type == u"Recovery"_s)
        return;
    BranchTransferInputRequest request;
    request.BranchTo = chosenBranchId(CTRL(QComboBox, "cboTransferBranch"));
    request.Item = m_currentItem;
    request.CancelTrans = true;
    // The opener is optional. If none is set, the values the request was created with are taken
    // over below.
    if (const auto& open = branchTransferInput())
        open(request);
    m_pendingTransfer.TransferQty = amount(request.TransferQty);
    m_pendingTransfer.ReturnDate = request.ReturnDate;
    m_pendingTransfer.TransferType = request.TransferType;
    m_pendingTransfer.BranchToLCHV = request.BranchToCode;
}

// ---- look-ups -------------------------------------------------------------------------------------

void frmAddItem::btnSearchItemCategory_Click()
{
    // The subhire branch gets its own category list when a category has been set for it, and
    // otherwise the general one.
    const auto [code, description] = pick(onSubHireBranch() && settings().SubHireItemCategory() != 0
                                              ? u"List Item Category SubHire"_s
                                              : u"List Item Category"_s);
    if (!code.isEmpty()) {
        CTRL(TextBox, "txtItemCategoryCode")->setText(QString::number(Variant(code).toInt32()));
        CTRL(QLabel, "lblItemCategoryH")->setText(description);
    }
    // Runs even if the category pick was cancelled, so the user can change the sub-category under
    // the category already shown.
    if (!CTRL(TextBox, "txtItemCategoryCode")->text().isEmpty())
        SelectItemSubCategory();
}

namespace {

// One place builds the query for a sub-category by its two keys; the price and tax functions below
// differ only in the column they read.
db::RecordsetPtr subCategoryRow(std::int32_t category, std::int32_t subCategory)
{
    return OpenCompanyRecordset(u"SELECT * FROM ItemSubCategory WHERE ItemCategoryCode = "_s + SqlNumber(category) +
                                    u" AND ItemSubCategoryCode = "_s + SqlNumber(subCategory),
                                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// A sub-category that does not exist gives the text 0, so the price box still gets a number.
QString subCategoryPrice(std::int32_t category, std::int32_t subCategory, const QString& column)
{
    const auto row = subCategoryRow(category, subCategory);
    return row->eof() ? u"0"_s : plain(fields::readMoney(row->value(column)));
}

} // namespace

QString frmAddItem::GetSubCategoryDayPrice(std::int32_t category, std::int32_t subCategory)
{
    return subCategoryPrice(category, subCategory, u"Price"_s);
}

QString frmAddItem::GetSubCategoryWeekPrice(std::int32_t category, std::int32_t subCategory)
{
    return subCategoryPrice(category, subCategory, u"PricePerWeek"_s);
}

QString frmAddItem::GetSubCategoryMonthPrice(std::int32_t category, std::int32_t subCategory)
{
    return subCategoryPrice(category, subCategory, u"PricePerMonth"_s);
}

QString frmAddItem::GetSubCategoryHourPrice(std::int32_t category, std::int32_t subCategory)
{
    return subCategoryPrice(category, subCategory, u"PricePerHour"_s);
}

QString frmAddItem::GetSubCategoryServicePrice(std::int32_t category, std::int32_t subCategory)
{
    return subCategoryPrice(category, subCategory, u"PricePerService"_s);
}

// A missing row gives 0, the same value as no tax code chosen.
std::int16_t frmAddItem::GetSubCategoryTaxCode(std::int32_t category, std::int32_t subCategory)
{
    const auto row = subCategoryRow(category, subCategory);
    return row->eof() ? std::int16_t(0) : fields::readInt16(row->value(u"TaxCode"_s));
}

// Returns true when the code may be used. A saved item passes at once, as its code is locked and
// would be found as a duplicate of itself.
bool frmAddItem::IsItemCodeUnique()
{
    if (!m_currentItem->Code().isEmpty())
        return true;
    const QString code = CTRL(TextBox, "txtCode")->text();
    // Rates are searched as well, because SaveItemChargeRow stores a row there under the item's
    // code and would overwrite a charge with the same one.
    if (!clsItem::ItemExist(code) && !clsItem::RateExist(code))
        return true;
    msg(u"A "_s + itemWord().toLower() + u" or Charge with the specified code already exists. "_s + u"\n"_s +
            u"Code must be unique."_s,
        vbCritical);
    return false;
}

QString frmAddItem::LastSubCategoryItemCode() const
{
    return GetLastItemCodeInSubCategory(CTRL(TextBox, "txtItemCategoryCode")->text(),
                                        CTRL(TextBox, "txtItemSubCategoryCode")->text());
}

// Picks a sub-category and fills prices, description, tax and supplier price from it, replacing
// what was typed there. A cancelled pick changes nothing.
void frmAddItem::SelectItemSubCategory()
{
    const std::int32_t category = Variant(CTRL(TextBox, "txtItemCategoryCode")->text()).toInt32();
    const std::optional<QString> picked = PickItemSubCategory(this, category);
    if (!picked)
        return;
    const QString sub = *picked;
    CTRL(TextBox, "txtItemSubCategoryCode")->setText(sub);
    const std::int32_t subCode = Variant(sub).toInt32();
    // The label is set before rebuildDescription runs, since the description starts from its text.
    CTRL(QLabel, "lblItemSubCategoryH")->setText(GetSubCategoryDescription(category, subCode));
    CTRL(TextBox, "txtPriceIncl")->setText(GetSubCategoryDayPrice(category, subCode));
    CTRL(TextBox, "txtPriceInclPound")->setText(GetSubCategoryWeekPrice(category, subCode));
    CTRL(TextBox, "txtPriceInclMonth")->setText(GetSubCategoryMonthPrice(category, subCode));
    CTRL(TextBox, "txtInclPerson")->setText(GetSubCategoryHourPrice(category, subCode));
    CTRL(TextBox, "txtPricePerService")->setText(GetSubCategoryServicePrice(category, subCode));
    rebuildDescription();
    const std::int16_t tax = GetSubCategoryTaxCode(category, subCode);
    auto* taxList = CTRL(QComboBox, "cboTaxCode");
    // Looks for the row whose code matches the sub-category's tax. If none does, the earlier
    // choice stays. The handler is called directly too, since selecting the same row again sends
    // no signal.
    for (int i = 0; i < taxList->count(); ++i)
        if (Variant(taxList->itemText(i).left(2).trimmed()).toInt16() == tax) {
            taxList->setCurrentIndex(i);
            cboTaxCode_Click();
            break;
        }
    CTRL(TextBox, "txtSuppPriceIncl")->setText(plain(GetSubCategorySupplierPrice(category, subCode)));
    tick(CTRL(QCheckBox, "chkSuppTax"), GetSubCategorySupplierTax(category, subCode));
}

void frmAddItem::btnSelectSupplier_Click()
{
    frmSuppliersKestra suppliers(this);
    suppliers.Search = true;
    ShowSupplierList(suppliers);
    // An empty number means that no supplier was chosen, and the old one stays.
    if (!suppliers.Number.isEmpty()) {
        CTRL(TextBox, "txtSupplierCode")->setText(suppliers.Number);
        controls::setCaption(CTRL(QLabel, "lblSupplierDescription"), EscapeAmpersand(suppliers.Description));
    }
}

void frmAddItem::btnImages_Click()
{
    // An empty path or 0 counts as not set.
    const QString path = ReadImagesPath();
    if (path.isEmpty() || path == u"0"_s) {
        msg(u"Invalid images path."_s, vbInformation, QString());
        return;
    }
    // The folder's name is made from the item's code; without an item an empty code is passed.
    const std::optional<QString> folder = WebImageFolder(path, m_currentItem ? m_currentItem->Code() : QString());
    if (!folder)
        return;   // no folder is made from a code that is not one plain name
    if (!EnsureFolderExists(*folder))
        return;
    btnAccept_Click();
    frmImageGallery gallery(this);
    gallery.Dir = *folder;
    showModal(gallery);
}

// Opens the selection list for one kind of entry and returns code and description. The code is
// empty when nothing was chosen, so callers test it before they write anything.
std::pair<QString, QString> frmAddItem::pick(const QString& kind)
{
    frmSelectAgent list(this);
    list.ItemType = kind;
    list.ShowModal();
    return {list.Code, list.Description};
}

// Tells whether the linked package may be used now and shows the refusal if not. Cost codes are
// also refused under Xero, which this window treats as having none.
bool frmAddItem::packageUsable(bool costCode, const QString& refusal)
{
    if (user().UsePastel() && PervasiveEngineAvailable() && !(costCode && XeroInterface()))
        return true;
    msg(u"Not available in this mode!\r\n\r\n"_s + refusal, vbExclamation);
    return false;
}

void frmAddItem::btnSearchPastelCostCode_Click()
{
    if (!packageUsable(true, u"User not linked to Pervasive/Evolution database."_s))
        return;
    const auto [code, description] = pick(u"CostCode"_s);
    if (!code.isEmpty()) {
        CTRL(TextBox, "txtPastelCostCode")->setText(code);
        CTRL(QLabel, "lblPastelCostCodeDesc")->setText(description);
    }
}

// Clearing is refused under the same conditions as searching, so a user without the link can't
// remove a code that he could not pick again.
void frmAddItem::btnClearPastelCostCode_Click()
{
    if (packageUsable(true, u"User not linked to Pervasive database."_s))
        CTRL(TextBox, "txtPastelCostCode")->clear();
}

void frmAddItem::btnSearchPastelInvCode_Click()
{
    if (!packageUsable(false, u"User not linked to Pervasive database."_s))
        return;
    const auto [code, description] = pick(u"PastelInventory"_s);
    if (!code.isEmpty())
        CTRL(TextBox, "txtPastelInvCode")->setText(code);
}

void frmAddItem::btnClearPastelInvCode_Click()
{
    if (packageUsable(false, u"User not linked to Pervasive database."_s))
        CTRL(TextBox, "txtPastelInvCode")->clear();
}

// Sets text and colour together, so the box reads correctly whichever way its state came about. An
// empty style sheet takes the red away again.
void frmAddItem::showOnSiteMaintenance(bool inProgress)
{
    auto* onSite = CTRL(QCheckBox, "chkOnHireMaintenance");
    onSite->setText(inProgress ? u"On-Site Maintenance in Progress"_s : u"No Current On-Site Maintenance"_s);
    onSite->setStyleSheet(inProgress ? u"background-color: rgb(255, 0, 0);"_s : QString());
}

// Uses the captions of the day ranges from the POS parameters, or the usual periods when ranges
// are off or those parameters are not loaded. Only the labels change; the prices behind them stay
// in the same fields.
void frmAddItem::showPeriodCaptions(bool dayRanges)
{
    const clsPOSParameter* pos = POSParameter().get();
    const bool ranges = dayRanges && pos;
    CTRL(QLabel, "lblRoom")->setText(ranges ? pos->RentalCaption1() : u"Per Day"_s);
    CTRL(QLabel, "lblPound")->setText(ranges ? pos->RentalCaption2() : u"Per Week"_s);
    CTRL(QLabel, "lblMonth")->setText(ranges ? pos->RentalCaption3() : u"Per Month"_s);
    CTRL(QLabel, "lblPerson")->setText(ranges ? pos->RentalCaption4() : u"Per Hour"_s);
}

// Allows disposal only when the item has no open booking, and takes a disposed item off the grid.
// Taking the tick away opens the grid box again.
void frmAddItem::chkDisposed_Click()
{
    auto* disposed = CTRL(QCheckBox, "chkDisposed");
    auto* grid = CTRL(QCheckBox, "chkShowOnGrid");
    if (!disposed->isChecked()) {
        grid->setEnabled(true);
        return;
    }
    // The item was already disposed when it was loaded, so the bookings are not searched again.
    if (m_disposedTag != u"0"_s)
        return;
    const bool booked = fields::hasRow(
        u"SELECT BookingNumber, ClientCode, ClientDescription FROM Bookings WHERE ItemCode = "_s +
        SqlString(CTRL(TextBox, "txtCode")->text()) + u" AND (Status = 'P' OR Status = 'D' OR Status = 'L')"_s);
    if (!booked) {
        tick(grid, false);
        grid->setEnabled(false);
        m_disposedTag = u"0"_s;
        return;
    }
    msg(u"A "_s + itemWord().toLower() + u" cannot be disposed "_s + u"while there are active reservations on it"_s,
        vbExclamation, QString());
    // Unticking runs this handler once more, which takes the branch at the top and leaves the grid
    // box enabled.
    tick(disposed, false);
}

// ---- kits ---------------------------------------------------------------------------------------

std::optional<int> frmAddItem::linePosition(int line) const
{
    // The number label holds the member's place in m_kitRows, and an empty label means an unused
    // line. Callers use the result as an index, so a member's position must be equal to its place
    // in the vector.
    const QString text = findChild<QLabel*>(indexed("lblNbr", line))->text();
    if (text.isEmpty())
        return std::nullopt;
    return text.toInt();
}

// Empties the lines on the screen and leaves m_kitRows alone. Clearing the number labels is what
// makes linePosition report the lines as unused.
void frmAddItem::ClearKitRows()
{
    for (int i = 0; i < KitLinesPerPage; ++i) {
        // An emptied row loses the colours of the member it showed (removed, not "Non-Serial").
        for (const char* name : {"lblNbr", "lblKitItem", "lblKitBranch"}) {
            findChild<QLabel*>(indexed(name, i))->clear();
            findChild<QLabel*>(indexed(name, i))->setStyleSheet(QString());
        }
        findChild<TextBox*>(indexed("txtKitItemQty", i))->setStyleSheet(QString());
        for (const char* name : {"txtKitDesc", "txtKitItemQty", "txtQtyInStock"}) {
            const QSignalBlocker quiet(findChild<TextBox*>(indexed(name, i)));
            findChild<TextBox*>(indexed(name, i))->clear();
        }
        findChild<QCheckBox*>(indexed("chkAllocate", i))->setChecked(false);
    }
}

// Shows one page of members. It writes only the lines it needs, so ClearKitRows must run first, or
// members of a fuller page would remain below a short one.
void frmAddItem::ShowKitRows(int first, int last)
{
    if (m_kitRows.empty()) {
        // With no members there is nothing to save, so the changed flag is reset along with
        // disabling the lines.
        EnableKitRows();
        m_kitRowsChanged = false;
        return;
    }
    const KitPage range = KitPageRange(first, last, static_cast<int>(m_kitRows.size()));
    int line = 0;
    for (int pos = range.first; pos <= range.last && line < KitLinesPerPage; ++pos, ++line) {
        const KitMember& m = m_kitRows[static_cast<std::size_t>(pos)];
        findChild<QLabel*>(indexed("lblNbr", line))->setText(QString::number(m.position));
        findChild<QLabel*>(indexed("lblKitItem", line))->setText(m.code);
        findChild<QLabel*>(indexed("lblKitBranch", line))->setText(GetBranchName(m.branch));
        auto* desc = findChild<TextBox*>(indexed("txtKitDesc", line));
        desc->setText(m.description);
        desc->setLocked(true);
        auto* qty = findChild<TextBox*>(indexed("txtKitItemQty", line));
        qty->setText(plain(m.qty));
        // Only a Non-Serial member can have a quantity other than one, so the others are locked
        // and coloured.
        qty->setLocked(m.itemType != NonSerial);
        qty->setStyleSheet(m.itemType != NonSerial ? u"background-color: rgb(0, 255, 0);"_s : QString());
        auto* stock = findChild<TextBox*>(indexed("txtQtyInStock", line));
        stock->setText(plain(m.inStock));
        stock->setLocked(true);
        findChild<QCheckBox*>(indexed("chkAllocate", line))->setChecked(false);
        for (const char* name : {"lblNbr", "lblKitItem", "lblKitBranch"})
            findChild<QLabel*>(indexed(name, line))->setStyleSheet(QString());
    }
    // These two calls go last: both read the number labels written above, and the removal colours
    // would be lost if the styles were reset after them.
    EnableKitRows();
    MarkRemovedKitRows();
}

// A line can be used only while it shows a member. Description and stock are for information and
// stay disabled.
void frmAddItem::EnableKitRows()
{
    for (int line = 0; line < KitLinesPerPage; ++line) {
        const bool shown = linePosition(line).has_value();
        findChild<TextBox*>(indexed("txtKitDesc", line))->setEnabled(false);
        findChild<TextBox*>(indexed("txtQtyInStock", line))->setEnabled(false);
        findChild<TextBox*>(indexed("txtKitItemQty", line))->setEnabled(shown);
        findChild<QCheckBox*>(indexed("chkAllocate", line))->setEnabled(shown);
    }
}

void frmAddItem::MarkRemovedKitRows()
{
    if (m_kitRows.empty())
        return;
    for (int line = 0; line < KitLinesPerPage; ++line) {
        const std::optional<int> position = linePosition(line);
        // Lines are filled from the top, so the first empty one ends the page.
        if (!position)
            break;
        if (!m_kitRows[static_cast<std::size_t>(*position)].removed)
            continue;
        for (const char* name : {"lblNbr", "lblKitItem", "lblKitBranch"})
            findChild<QLabel*>(indexed(name, line))->setStyleSheet(u"background-color: black; color: white;"_s);
    }
}

// Also finds members marked as removed, because they stay in the list until the item is loaded
// again.
bool frmAddItem::KitListContains(const QString& code) const
{
    return std::any_of(m_kitRows.begin(), m_kitRows.end(), [&](const KitMember& m) { return m.code == code; });
}

void frmAddItem::FillAvailableKitItems(frmSelectItemListView& list)
{
    list.setWindowTitle(u"Available Kit Items (Item)"_s);
    list.setMultiSelect(true);
    list.AddColumnHeader(u"Code"_s, 1500);
    list.AddColumnHeader(u"Plant No"_s, 1500);
    list.AddColumnHeader(u"Description"_s, 5200);
    list.AddColumnHeader(u"Maintenance Due"_s, 1500);
    // Offers the items available in the branch chosen in the window, not in the user's own branch.
    for (const AvailableKitItem& a : AvailableKitItems(chosenBranchId(CTRL(QComboBox, "cboBranches")))) {
        ListItem* row = list.AddListItem(a.code);
        row->setSubItems(1, a.plantNumber);
        row->setSubItems(2, a.description);
        row->setSubItems(3, a.maintenanceDue ? u"Yes"_s : u"No"_s);
        // An item due for maintenance is coloured across the whole row as a warning; for the
        // others only the last column is coloured.
        if (a.maintenanceDue) {
            row->setForeColor(255);
            for (int k = 1; k <= 3; ++k)
                row->setSubItemForeColor(k, 255);
        } else {
            row->setSubItemForeColor(3, 0x00FF00);
        }
    }
}

// Works out the next page from the positions on the first and last line. This must happen before
// ClearKitRows wipes the labels those positions are read from. Without a page to go to, the lines
// stay as they are.
void frmAddItem::page(KitPaging action)
{
    const auto next = KitPageFor(action, linePosition(0), linePosition(KitLinesPerPage - 1),
                                 static_cast<int>(m_kitRows.size()));
    if (!next)
        return;
    ClearKitRows();
    ShowKitRows(next->first, next->last);
}

void frmAddItem::btnStart_Click() { page(KitPaging::First); }
void frmAddItem::btnBack_Click() { page(KitPaging::Previous); }
void frmAddItem::btnNext_Click() { page(KitPaging::Next); }
void frmAddItem::btnEnd_Click() { page(KitPaging::Last); }

void frmAddItem::btnAddKitItem_Click()
{
    frmSelectItemListView list(this);
    FillAvailableKitItems(list);
    list.Display();
    if (!list.SelectedItem())
        return;
    bool appended = false;
    // The list counts from 1, up to and including its count.
    for (int i = 1; i <= list.ListItems()->ListItemCount(); ++i) {
        const ListItem* row = list.ListItems()->ListItems(i);
        const QString code = row->Text();
        // Skips rows that were not selected, codes starting with ZGR in either case, and codes
        // already in the kit, so that a member is not entered twice.
        if (!row->Selected() || code.startsWith(u"ZGR"_s, Qt::CaseInsensitive) || KitListContains(code))
            continue;
        clsItem member;
        member.LoadFromId(code);
        KitMember m;
        // Taken before the member is appended, so it equals the index it is about to get: with
        // three members present the new one gets position 3.
        m.position = static_cast<std::int16_t>(m_kitRows.size());
        m.code = code;
        m.description = member.Description();
        m.branch = member.Branch();
        m.itemType = member.ItemType();
        // A Non-Serial member starts with its own kit quantity; a single piece counts as 1.
        m.qty = m.itemType == NonSerial ? member.KitItemQty() : Currency::fromInt(1);
        m.inStock = member.InStock();
        m_kitRows.push_back(m);
        m_kitRowsChanged = true;
        appended = true;
    }
    if (!appended)
        return;
    ClearKitRows();
    // The first page is drawn so that the lines have positions again; btnEnd_Click needs them to
    // page to the end, where the new members are.
    ShowKitRows(0, 0);
    btnEnd_Click();
    // An item with members can't be a kit item itself, so the box is locked as soon as one is
    // added.
    CTRL(QCheckBox, "chkIsKitItem")->setEnabled(false);
}

void frmAddItem::btnSelectAll_Click()
{
    for (int i = 0; i < KitLinesPerPage && linePosition(i); ++i)
        findChild<QCheckBox*>(indexed("chkAllocate", i))->setChecked(true);
}

void frmAddItem::btnSelectNone_Click()
{
    for (int i = 0; i < KitLinesPerPage && linePosition(i); ++i)
        findChild<QCheckBox*>(indexed("chkAllocate", i))->setChecked(false);
}

// Marks the ticked members as removed and leaves them in the vector. Erasing one would shift the
// members behind it, and the positions shown on the lines would point to the wrong ones.
// SaveKitMembers receives the marks.
void frmAddItem::btnRemoveKitItem_Click()
{
    for (int i = 0; i < KitLinesPerPage; ++i) {
        const std::optional<int> position = linePosition(i);
        if (!position)
            break;
        auto* box = findChild<QCheckBox*>(indexed("chkAllocate", i));
        if (!box->isChecked())
            continue;
        m_kitRows[static_cast<std::size_t>(*position)].removed = true;
        box->setChecked(false);
        m_kitRowsChanged = true;
    }
    MarkRemovedKitRows();
}

// ---- fixed non-rental costs -----------------------------------------------------------------------

void frmAddItem::SetupFixedCostColumns()
{
    auto* list = CTRL(ListView, "lvwFixedAddCosts");
    // Removes from the last column backwards until none is left, so setting up the columns twice
    // does not double them.
    while (list->ColumnHeaderCount() > 0)
        list->RemoveColumnHeader(list->ColumnHeaderCount());
    list->AddColumnHeader(u"Charge Code"_s, 1500);
    list->AddColumnHeader(u"Description"_s, 3500);
    list->AddColumnHeader(u"Quantity"_s, 1000);
    list->AddColumnHeader(u"Recurring"_s, 1000);
}

bool frmAddItem::FixedCostRowExists(const QString& rateCode) const { return FindFixedCostRow(rateCode).has_value(); }

// Returns the row counted from 1, as ListItems expects it, or nothing when the charge code is not
// in the list.
std::optional<int> frmAddItem::FindFixedCostRow(const QString& rateCode) const
{
    auto* list = CTRL(ListView, "lvwFixedAddCosts");
    for (int i = 1; i <= list->ListItemCount(); ++i)
        if (list->ListItems(i)->Text() == rateCode)
            return i;
    return std::nullopt;
}

// Passes the list as it stands under the code in the box, which for a new item has just been typed
// or made.
void frmAddItem::SaveFixedCosts() { SaveItemFixedCosts(CTRL(TextBox, "txtCode")->text(), fixedCostRows()); }

// Resets the editor and fills the list from the saved rows; a new item has none.
void frmAddItem::LoadFixedCosts()
{
    CTRL(TextBox, "txtFixedAddCostRateCode")->clear();
    CTRL(QLabel, "lblFixedAddCostRateDesc")->clear();
    CTRL(TextBox, "txtFixedAddCostQty")->clear();
    tick(CTRL(QCheckBox, "chkIsRecurring"), false);
    // The buttons are disabled after the boxes are cleared, because clearing the quantity runs
    // fixedCostEditorChanged, which may enable the Add button.
    CTRL(QPushButton, "btnAddFixedAddCost")->setEnabled(false);
    CTRL(QPushButton, "btnRemoveFixedAddCost")->setEnabled(false);
    auto* list = CTRL(ListView, "lvwFixedAddCosts");
    list->ClearListItems();
    if (m_currentItem->Code().isEmpty())
        return;
    for (const ItemFixedCost& c : LoadItemFixedCosts(m_currentItem->Code())) {
        ListItem* row = list->AddListItem(c.rateCode);
        row->setSubItems(1, c.description);
        row->setSubItems(2, c.qty);
        row->setSubItems(3, c.recurring ? u"YES"_s : u"NO"_s);
    }
}

std::vector<ItemFixedCost> frmAddItem::fixedCostRows() const
{
    std::vector<ItemFixedCost> rows;
    auto* list = CTRL(ListView, "lvwFixedAddCosts");
    for (int i = 1; i <= list->ListItemCount(); ++i) {
        const ListItem* row = list->ListItems(i);
        // The recurring flag is kept in the list as the text YES or NO, so this comparison must
        // match what LoadFixedCosts and btnAddFixedAddCost_Click write.
        rows.push_back({row->Text(), row->SubItems(1), row->SubItems(2), row->SubItems(3) == u"YES"_s});
    }
    return rows;
}

// Sets the button for the code entered. Its caption is also its state: Add for a code not in the
// list, Edit for one that is there, and Apply once that row's values were changed. Edit stays
// disabled, because there is nothing to apply yet.
void frmAddItem::txtFixedAddCostRateCode_Change()
{
    const QString code = CTRL(TextBox, "txtFixedAddCostRateCode")->text();
    auto* add = CTRL(QPushButton, "btnAddFixedAddCost");
    auto* remove = CTRL(QPushButton, "btnRemoveFixedAddCost");
    if (code.trimmed().isEmpty()) {
        CTRL(QLabel, "lblFixedAddCostRateDesc")->clear();
        add->setEnabled(false);
        return;
    }
    if (FixedCostRowExists(code)) {
        add->setText(u"Edit"_s);
        add->setEnabled(false);
        remove->setEnabled(true);
    } else {
        // The caption is set before the quantity, whose handler would otherwise see Edit and turn
        // it into Apply.
        add->setText(u"Add"_s);
        add->setEnabled(true);
        remove->setEnabled(false);
        CTRL(TextBox, "txtFixedAddCostQty")->setText(u"1"_s);
    }
}

void frmAddItem::fixedCostEditorChanged()
{
    auto* qty = CTRL(TextBox, "txtFixedAddCostQty");
    // Text that is not a number, empty text included, becomes 1. Setting it calls this function
    // again, and that second call looks after the button.
    if (!Variant(qty->text()).isNumeric()) {
        qty->setText(u"1"_s);
        return;
    }
    auto* add = CTRL(QPushButton, "btnAddFixedAddCost");
    if (add->text() != u"Add"_s) {
        add->setText(u"Apply"_s);
        add->setEnabled(true);
    }
}

void frmAddItem::btnSearchFixedAddCostRate_Click()
{
    const auto [code, description] = pick(u"Rate"_s);
    if (!code.isEmpty()) {
        CTRL(TextBox, "txtFixedAddCostRateCode")->setText(code);
        controls::setCaption(CTRL(QLabel, "lblFixedAddCostRateDesc"), EscapeAmpersand(description));
    }
}

// Adds a row or, in the Apply state, changes quantity and recurring flag of the row with this
// code. The item's saved costs change only when the window is accepted.
void frmAddItem::btnAddFixedAddCost_Click()
{
    auto* list = CTRL(ListView, "lvwFixedAddCosts");
    auto* add = CTRL(QPushButton, "btnAddFixedAddCost");
    const QString code = CTRL(TextBox, "txtFixedAddCostRateCode")->text();
    const QString qty = CTRL(TextBox, "txtFixedAddCostQty")->text();
    const QString recurring = CTRL(QCheckBox, "chkIsRecurring")->isChecked() ? u"YES"_s : u"NO"_s;
    if (add->text() == u"Add"_s) {
        ListItem* row = list->AddListItem(code);
        // The label holds doubled ampersands, so the list gets them back as single ones: "Fuel &&
        // Oil" becomes "Fuel & Oil".
        row->setSubItems(1, CTRL(QLabel, "lblFixedAddCostRateDesc")->text().replace(u"&&"_s, u"&"_s));
        row->setSubItems(2, qty);
        row->setSubItems(3, recurring);
    } else if (const std::optional<int> row = FindFixedCostRow(code)) {
        list->ListItems(*row)->setSubItems(2, qty);
        list->ListItems(*row)->setSubItems(3, recurring);
    }
    add->setText(u"Edit"_s);
    add->setEnabled(false);
    CTRL(QPushButton, "btnRemoveFixedAddCost")->setEnabled(true);
}

// Loads a row, counted from 1, into the editor. Setting the code puts the button into the Edit
// state, and a quantity that differs from the one shown before then turns it to Apply.
void frmAddItem::lvwFixedAddCosts_ItemClick(int row)
{
    auto* list = CTRL(ListView, "lvwFixedAddCosts");
    ListItem* item = list->ListItems(row);
    if (!item)
        return;
    list->setSelectedItem(item);
    CTRL(TextBox, "txtFixedAddCostRateCode")->setText(item->Text());
    controls::setCaption(CTRL(QLabel, "lblFixedAddCostRateDesc"), EscapeAmpersand(item->SubItems(1)));
    CTRL(TextBox, "txtFixedAddCostQty")->setText(item->SubItems(2));
    tick(CTRL(QCheckBox, "chkIsRecurring"), item->SubItems(3) == u"YES"_s);
    if (CTRL(QPushButton, "btnAddFixedAddCost")->text() != u"Add"_s && CTRL(QPushButton, "btnAddFixedAddCost")->isEnabled())
        CTRL(QPushButton, "btnAddFixedAddCost")->setText(u"Apply"_s);
}

void frmAddItem::btnRemoveFixedAddCost_Click()
{
    auto* list = CTRL(ListView, "lvwFixedAddCosts");
    ListItem* selected = list->SelectedItem();
    if (!selected)
        return;
    // Deleting a tree item also takes it out of its list, so the count below no longer includes
    // it.
    delete selected;
    // Goes on to the row now selected, or to the first if none is. The + 1 turns Qt's index into
    // the row number that ItemClick expects.
    if (list->ListItemCount() > 0)
        lvwFixedAddCosts_ItemClick(list->SelectedItem() ? list->indexOfTopLevelItem(list->SelectedItem()) + 1 : 1);
}

// ---- quote image ----------------------------------------------------------------------------------

void frmAddItem::RefreshQuoteImage()
{
    // Shows the picture from one of two sources: the file just chosen, which is not yet saved, or
    // the data stored with the item. Without either, only the item's file name is shown and the
    // sizes read 0.
    QImage picture;
    QString name;
    bool saved = false;
    if (m_quoteImageChanged) {
        name = FileNameIfExists(m_quoteImagePath);
        if (!m_quoteImagePath.isEmpty())
            picture.load(m_quoteImagePath);
    } else if (m_currentItem && m_currentItem->QuoteImageDataExists()) {
        name = m_currentItem->QuoteImageFileName();
        picture.loadFromData(LoadQuoteImage(m_currentItem->Code()));
        saved = true;
    } else if (m_currentItem) {
        name = m_currentItem->QuoteImageFileName();
    }
    CTRL(QLabel, "lblQuoteImageFileName")->setText((name.isEmpty() ? u"None"_s : name) + u" "_s);
    auto* state = CTRL(QLabel, "lblQuoteImageSaved");
    state->setText(saved ? u"SAVED"_s : u"NOT SAVED"_s);
    state->setStyleSheet(saved ? u"background-color: rgb(0, 192, 0);"_s : u"background-color: rgb(192, 0, 0);"_s);
    auto* width = findChild<TextBox*>(indexed("txtQuoteImageDimens", 0));
    auto* height = findChild<TextBox*>(indexed("txtQuoteImageDimens", 1));
    // A picture that could not be loaded is treated like none at all: both sizes are 0 and the
    // preview is emptied.
    const bool none = picture.isNull();
    width->setText(none ? u"0"_s : QString::number(picture.width()));
    height->setText(none ? u"0"_s : QString::number(picture.height()));
    // Sizes above the recommended 400 by 300 are shown in red. A picture of exactly 400 by 300 is
    // within the limit, and one 401 wide is not.
    width->setStyleSheet(!none && picture.width() > 400 ? u"color: rgb(255, 0, 0);"_s : QString());
    height->setStyleSheet(!none && picture.height() > 300 ? u"color: rgb(255, 0, 0);"_s : QString());
    CTRL(QLabel, "picQuoteImagePreview")->setPixmap(none ? QPixmap() : QPixmap::fromImage(picture));
}

void frmAddItem::btnSearchQuoteImage_Click()
{
    FileDialogRequest request;
    request.flags = 4096;
    request.filter = u"Image types (*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe"_s;
    const QString chosen = prompts().openFile(request);
    // A cancelled dialog leaves the stored picture as it is.
    if (chosen.isEmpty())
        return;
    // Flag and path are set before the refresh, which uses them to choose between the new file and
    // the stored picture. SaveItem stores the file later.
    m_quoteImageChanged = true;
    m_quoteImagePath = chosen;
    RefreshQuoteImage();
    // Read from the boxes that RefreshQuoteImage has just filled. A picture that is too large is
    // only warned about and stays chosen.
    const int width = findChild<TextBox*>(indexed("txtQuoteImageDimens", 0))->text().toInt();
    const int height = findChild<TextBox*>(indexed("txtQuoteImageDimens", 1))->text().toInt();
    if (width > 400 || height > 300)
        msg(u"Please note that the selected image exceeds the recommended image size. "_s +
                u"Although selecting larger images are allowed, it might affect performance or "_s +
                u"result in incorrect image scaling."_s,
            vbExclamation);
}

#undef CTRL

} // namespace qb
