/*
 * Shows the dialog in which one tariff, held in m_tariff, is added or edited. The constructor
 * builds and connects the controls and hides the groups the business type does not use. AddNew and
 * EditCategory set the tariff and the lock on the code, fill the boxes through ShowTariff and run
 * the window modally. While the code is unlocked, a change of customer category, item category or
 * sub-category composes code and description anew. Accept copies the boxes into the tariff and
 * saves it; cancelling resets m_tariff, so the caller receives null.
 */
#include "items/windows/frmAddCategory.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/windows/frmSelect.h"
#include "items/TariffRules.h"
#include "items/clsCategory.h"
#include "items/windows/ItemCategoryPickers.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Makes a right-aligned box that selects its text on focus and refuses to be left while
// ValidateAmountBox rejects the content. The handlers capture the box itself, so they must not be
// used after it is gone.
TextBox* amountBox(QWidget* parent, const char* name, const QString& text = u"0.00"_s)
{
    auto* box = new TextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(text);
    box->setAlignment(Qt::AlignRight);
    box->onGotFocus = [box] { SelectAllText(*box); };
    box->onValidate = [box](bool& cancel) { cancel = !ValidateAmountBox(*box); };
    return box;
}

TextBox* numberBox(QWidget* parent, const char* name)
{
    // Reuses the amount box with its focus behaviour and replaces only the starting text and the
    // validation.
    TextBox* box = amountBox(parent, name, u"0"_s);
    box->onValidate = [box](bool& cancel) { cancel = !ValidateNumberBox(*box); };
    return box;
}

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Takes a pointer to a caption getter so that the null check on Captions() stands in one place.
// Without captions the word is empty, and a title such as "Add " is still set.
QString captionOf(const QString& (clsCaptions::*word)() const)
{
    return Captions() ? ((*Captions()).*word)() : QString();
}

// Text that is not numeric, such as "abc", gives a default Currency and no error.
Currency amount(const TextBox* box)
{
    const Variant v(box->text());
    return v.isNumeric() ? v.toCurrency() : Currency();
}

// The code as a number: " 12 " gives 12, and text that is not numeric gives 0.
std::int32_t codeNumber(const TextBox* box)
{
    const Variant v(box->text().trimmed());
    return v.isNumeric() ? v.toInt32() : 0;
}

} // namespace

// Starts with a tariff of its own, so m_tariff is not null before AddNew or EditCategory sets it.
frmAddCategory::frmAddCategory(QWidget* parent) : QDialog(parent), m_tariff(std::make_shared<clsCategory>())
{
    setObjectName(u"frmAddCategory"_s);
    setWindowIcon(MainWindowIcon());
    // Both flags require interface type 1. m_xero takes the customer category and the composing of
    // codes out of use; m_evolution changes how codes and descriptions are composed.
    m_xero = TPInterfaceType() == 1 && XeroInterface();
    m_evolution = TPInterfaceType() == 1 && EvolutionInterface();

    txtCode = new TextBox(this);
    txtCode->setObjectName(u"txtCode"_s);
    txtCode->setMaxLength(10);
    // The user cannot type here; the text comes from ShowTariff and ComposeTariffCode, and so does
    // that of the description below.
    txtCode->setEnabled(false);
    txtDescription = new TextBox(this);
    txtDescription->setObjectName(u"txtDescription"_s);
    txtDescription->setMaxLength(199);
    txtDescription->setEnabled(false);
    lblCategoryH = label(this, u"Customer Category"_s, "lblCategoryH");
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(u"cboCategory"_s);
    txtItemCategoryCode = new TextBox(this);
    txtItemCategoryCode->setObjectName(u"txtItemCategoryCode"_s);
    // The codes are set by the pickers and by ShowTariff. Each change still fires textChanged,
    // which is how a pick reaches the composed tariff code.
    txtItemCategoryCode->setLocked(true);
    btnSearchItemCategory = new QPushButton(this);
    btnSearchItemCategory->setObjectName(u"btnSearchItemCategory"_s);
    btnSearchItemCategory->setIcon(Picture(u"Search"_s));
    lblItemCategoryH = label(this, {}, "lblItemCategoryH");
    txtItemSubCategoryCode = new TextBox(this);
    txtItemSubCategoryCode->setObjectName(u"txtItemSubCategoryCode"_s);
    txtItemSubCategoryCode->setLocked(true);
    lblItemSubCategoryH = label(this, {}, "lblItemSubCategoryH");
    // The descriptions read as boxes of their own, wide enough for a description also while
    // empty; the codes beside them are short numbers.
    for (QLabel* description : {lblItemCategoryH, lblItemSubCategoryH}) {
        description->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        description->setMinimumWidth(description->fontMetrics().averageCharWidth() * 30);
    }
    for (TextBox* code : {txtItemCategoryCode, txtItemSubCategoryCode})
        code->setMaximumWidth(code->fontMetrics().averageCharWidth() * 12);
    txtDetailedNotes = new QPlainTextEdit(this);
    txtDetailedNotes->setObjectName(u"txtDetailedNotes"_s);
    chkSubhireCategory = new QCheckBox(this);
    chkSubhireCategory->setObjectName(u"chkSubhireCategory"_s);

    FramePerRoom = new QGroupBox(this);
    FramePerRoom->setObjectName(u"FramePerRoom"_s);
    txtRentalPerDay = amountBox(FramePerRoom, "txtRentalPerDay");
    txtRentalPerWeek = amountBox(FramePerRoom, "txtRentalPerWeek");
    txtRentalPerMonth = amountBox(FramePerRoom, "txtRentalPerMonth");
    txtRentalPerHour = amountBox(FramePerRoom, "txtRentalPerHour");
    txtHygieneFee = amountBox(FramePerRoom, "txtHygieneFee");
    auto* perRoom = new QGridLayout(FramePerRoom);
    int row = 0;
    // Each pair fills one grid row. The counter is raised only in the second addWidget, after the
    // caption has used the same row number.
    for (const auto& [caption, box] : {std::pair{u"Rental Price Day Incl"_s, txtRentalPerDay},
                                       std::pair{u"Rental Price Week Incl"_s, txtRentalPerWeek},
                                       std::pair{u"Rental Price Month Incl"_s, txtRentalPerMonth},
                                       std::pair{u"Rental Price Hourly Incl"_s, txtRentalPerHour},
                                       std::pair{u"Hygiene Fee Incl"_s, txtHygieneFee}}) {
        perRoom->addWidget(label(FramePerRoom, caption), row, 0);
        perRoom->addWidget(box, row++, 1);
    }

    FrameApplicableRates = new QGroupBox(u"Applicable Rates Incl Tax"_s, this);
    FrameApplicableRates->setObjectName(u"FrameApplicableRates"_s);
    QWidget* f = FrameApplicableRates;
    lblSellingH = label(f, u"Selling"_s, "lblSellingH");
    lblBuyingH = label(f, u"Buying"_s, "lblBuyingH");
    txtRentalFee = amountBox(f, "txtRentalFee");
    txtInsuranceFee = amountBox(f, "txtInsuranceFee");
    txtContractFee = amountBox(f, "txtContractFee");
    txtFreeKM = numberBox(f, "txtFreeKM");
    txtBuyingRentalFee = amountBox(f, "txtBuyingRentalFee");
    txtBuyingInsuranceFee = amountBox(f, "txtBuyingInsuranceFee");
    txtBuyingContractFee = amountBox(f, "txtBuyingContractFee");
    txtBuyingFreeKM = numberBox(f, "txtBuyingFreeKM");
    txtStandardPremium = amountBox(f, "txtStandardPremium");
    txtStandardAmount = amountBox(f, "txtStandardAmount");
    txtSuperPremium = amountBox(f, "txtSuperPremium");
    // Kept in a member because ArrangeForBusinessType puts the odometer unit into its text.
    lblFreeKM = label(f, u"Free KM"_s, "lblFreeKM");
    auto* rates = new QGridLayout(f);
    rates->addWidget(lblSellingH, 0, 1);
    rates->addWidget(lblBuyingH, 0, 2);
    row = 1;
    // Each tuple is a caption with its selling and buying box. The buying boxes in column 2 are
    // shown or hidden together by chkSubhireCategory_Click.
    for (const auto& [caption, selling, buying] :
         {std::tuple{label(f, u"Rental Charge Per Day"_s), txtRentalFee, txtBuyingRentalFee},
          std::tuple{label(f, u"Insurance Charge Per Day"_s), txtInsuranceFee, txtBuyingInsuranceFee},
          std::tuple{label(f, u"Contract Fee"_s), txtContractFee, txtBuyingContractFee},
          std::tuple{lblFreeKM, txtFreeKM, txtBuyingFreeKM}}) {
        rates->addWidget(caption, row, 0);
        rates->addWidget(selling, row, 1);
        rates->addWidget(buying, row++, 2);
    }
    rates->addWidget(label(f, u"Premium"_s), row, 1);
    rates->addWidget(label(f, u"Amount"_s), row++, 2);
    rates->addWidget(label(f, u"Standard Insurance"_s), row, 0);
    rates->addWidget(txtStandardPremium, row, 1);
    rates->addWidget(txtStandardAmount, row++, 2);
    rates->addWidget(label(f, u"Super Cover Insurance"_s), row, 0);
    rates->addWidget(txtSuperPremium, row, 1);

    FrameRateSelect = new QGroupBox(u"Select Current Incl Rate"_s, this);
    FrameRateSelect->setObjectName(u"FrameRateSelect"_s);
    auto* select = new QGridLayout(FrameRateSelect);
    // These are the default captions; self storage replaces the first three. The four buttons
    // share one object name, as do the four boxes, so they are told apart by their index.
    const std::array<QString, 4> options = {u"Hourly"_s, u"Daily"_s, u"Weekly"_s, u"   User Defined"_s};
    for (std::size_t i = 0; i < 4; ++i) {
        radRate[i] = new QRadioButton(options[i], FrameRateSelect);
        radRate[i]->setObjectName(u"radRate"_s);
        txtRate[i] = amountBox(FrameRateSelect, "txtRate");
        select->addWidget(radRate[i], static_cast<int>(i), 0);
        select->addWidget(txtRate[i], static_cast<int>(i), 1);
    }
    txtRateUDFDesc = new TextBox(FrameRateSelect);
    txtRateUDFDesc->setObjectName(u"txtRateUDFDesc"_s);
    txtRateUDFDesc->setText(u"User Defined "_s);
    txtRateUDFDesc->setMaxLength(16);
    txtRateUDFDesc->onGotFocus = [this] { SelectAllText(*txtRateUDFDesc); };
    // Leaves the cancel flag alone, so this box can always be left; a blank text is replaced by
    // the default wording.
    txtRateUDFDesc->onValidate = [this](bool&) {
        if (txtRateUDFDesc->text().trimmed().isEmpty())
            txtRateUDFDesc->setText(u"User Defined"_s);
    };
    // Row 3 is the row of the fourth option, which this text describes.
    select->addWidget(txtRateUDFDesc, 3, 2);

    frameProperty = new QGroupBox(this);
    frameProperty->setObjectName(u"frameProperty"_s);
    txtPropertyCustomerRental = amountBox(frameProperty, "txtPropertyCustomerRental");
    txtPropertySupplierRental = amountBox(frameProperty, "txtPropertySupplierRental");
    auto* property = new QGridLayout(frameProperty);
    property->addWidget(label(frameProperty, u"Customer Rental Amount (Incl)"_s), 0, 0);
    property->addWidget(txtPropertyCustomerRental, 0, 1);
    property->addWidget(label(frameProperty, u"Supplier Rental Amount (Incl)"_s), 1, 0);
    property->addWidget(txtPropertySupplierRental, 1, 1);

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);

    auto* fields = new QGridLayout;
    fields->addWidget(label(this, u"Tariff Code"_s), 0, 0);
    fields->addWidget(txtCode, 0, 1);
    fields->addWidget(label(this, u"Description"_s), 1, 0);
    fields->addWidget(txtDescription, 1, 1, 1, 3);
    fields->addWidget(lblCategoryH, 2, 0);
    fields->addWidget(cboCategory, 2, 1, 1, 3);
    fields->addWidget(label(this, u"Item Category"_s), 3, 0);
    // Each code with its look-up and its description on one line.
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(txtItemCategoryCode);
    categoryRow->addWidget(btnSearchItemCategory);
    categoryRow->addWidget(lblItemCategoryH, 1);
    fields->addLayout(categoryRow, 3, 1, 1, 3);
    fields->addWidget(label(this, u"Item Sub Category"_s), 4, 0);
    auto* subCategoryRow = new QHBoxLayout;
    subCategoryRow->addWidget(txtItemSubCategoryCode);
    subCategoryRow->addWidget(lblItemSubCategoryH, 1);
    fields->addLayout(subCategoryRow, 4, 1, 1, 3);
    fields->addWidget(label(this, u"Detailed Notes"_s), 5, 0);
    fields->addWidget(txtDetailedNotes, 5, 1, 1, 3);
    fields->addWidget(chkSubhireCategory, 6, 1);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(FrameApplicableRates);
    body->addLayout(left);
    body->addWidget(FramePerRoom);
    body->addWidget(FrameRateSelect);
    body->addWidget(frameProperty);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(body);
    main->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnSearchItemCategory, &QPushButton::clicked, this, [this] { btnSearchItemCategory_Click(); });
    // Accept follows the length of the trimmed code: "0102030" enables it, "010203" does not. This
    // runs on each change of the text, including those made by ShowTariff.
    connect(txtCode, &QLineEdit::textChanged, this,
            [this] { btnAccept->setEnabled(txtCode->text().trimmed().size() == 7); });
    // The two flags tell ComposeTariffCode which description to look up again. A change of
    // customer category needs neither.
    connect(cboCategory, &QComboBox::currentIndexChanged, this, [this] { ComposeTariffCode(false, false); });
    connect(txtItemCategoryCode, &QLineEdit::textChanged, this, [this] { ComposeTariffCode(true, false); });
    connect(txtItemSubCategoryCode, &QLineEdit::textChanged, this, [this] { ComposeTariffCode(false, true); });
    connect(chkSubhireCategory, &QCheckBox::toggled, this, [this] { chkSubhireCategory_Click(); });

    // Has to come after all groups and labels exist, since it hides and renames them.
    ArrangeForBusinessType();
    if (!m_xero) {
        CustomerCategories.GetCustomerCategoryList();
        // Adding the first entry to an empty combo box selects it. Without the block that
        // selection, and the reset to -1 below, would already start composing a code.
        const QSignalBlocker block(cboCategory);
        // Entries are added in the order of CustomerCategories, so list index 0 is position 1
        // there. ShowTariff, ComposeTariffCode and SaveTariff all convert on that basis, so the
        // box must not be sorted or filtered by itself.
        for (const clsCustomerCategoryInfo& c : CustomerCategories)
            cboCategory->addItem(PadTariffPart(c.Code, m_evolution ? 3 : 2) + u" - "_s + c.Description);
        cboCategory->setCurrentIndex(-1);
    }
    lblCategoryH->setEnabled(!m_xero);
    cboCategory->setEnabled(!m_xero);
    // The toggled signal comes only on a change, so the handler is called once directly to match
    // the buying column to the box's first state.
    chkSubhireCategory_Click();
    SetFirstSize(*this);
}

frmAddCategory::~frmAddCategory() = default;

// Widgets are visible unless hidden, so each case mainly lists what its business type does not
// use. The two rate groups are hidden first and shown again where needed. Equipment hire thus
// keeps FramePerRoom, and property management keeps frameProperty.
void frmAddCategory::ArrangeForBusinessType()
{
    chkSubhireCategory->setText(captionOf(&clsCaptions::SubhireCaption) + u" Category"_s);
    FrameRateSelect->hide();
    FrameApplicableRates->hide();
    switch (BusinessType()) {
    case business::DudivuraHire:
        FrameRateSelect->show();
        frameProperty->hide();
        FramePerRoom->hide();
        break;
    case business::EquipmentHire:
        FrameRateSelect->hide();
        frameProperty->hide();
        break;
    // Reuses the rate buttons with other meanings: index 0 is daily here but hourly for the other
    // types that show this group. Code that reads the selected rate must take the business type
    // into account.
    case business::SelfStorage:
        FrameRateSelect->show();
        radRate[0]->setText(u"Daily"_s);
        radRate[1]->setText(u"Weekly"_s);
        radRate[2]->setText(u"Monthly"_s);
        frameProperty->hide();
        FramePerRoom->hide();
        break;
    case business::VehicleHire:
        FrameApplicableRates->show();
        lblFreeKM->setText(u"Free "_s + captionOf(&clsCaptions::OdometerUnit));
        frameProperty->hide();
        FramePerRoom->hide();
        break;
    case business::PropertyManagement:
        FramePerRoom->hide();
        break;
    default:
        frameProperty->hide();
        FramePerRoom->hide();
        break;
    }
}

// Returns after the window has closed. m_tariff is then the accepted tariff, or null because
// btnCancel_Click has reset it.
std::shared_ptr<clsCategory> frmAddCategory::showForResult()
{
    showModal(*this);
    return m_tariff;
}

std::shared_ptr<clsCategory> frmAddCategory::AddNew()
{
    // A new object for each call, so nothing of an earlier tariff carries over.
    m_tariff = std::make_shared<clsCategory>();
    // Unlocked before the boxes are filled, so ComposeTariffCode is active from here on.
    txtCode->setLocked(false);
    btnSearchItemCategory->show();
    cboCategory->setEnabled(!m_xero);
    chkSubhireCategory->hide();
    ShowTariff();
    txtCode->clear();
    // Clearing this box and the next fires textChanged, and ComposeTariffCode may write the code
    // box again after it was cleared above.
    txtItemSubCategoryCode->clear();
    txtItemCategoryCode->clear();
    // Both boxes have just been cleared, so Accept starts disabled whatever the signals before
    // did. It has to stand after the clearing; the next change of the code decides anew.
    btnAccept->setEnabled(!txtItemCategoryCode->text().trimmed().isEmpty() &&
                          !txtItemSubCategoryCode->text().trimmed().isEmpty());
    setWindowTitle(u"Add "_s + captionOf(&clsCaptions::CategoryCaption));
    return showForResult();
}

// Works on the caller's own object, which must not be null because ShowTariff dereferences it.
// Accept changes that object in place.
std::shared_ptr<clsCategory> frmAddCategory::EditCategory(std::shared_ptr<clsCategory> tariff)
{
    m_tariff = std::move(tariff);
    // Must come before ShowTariff: filling the boxes fires the change signals, and only the lock
    // stops them from composing a new code and description over the stored ones.
    txtCode->setLocked(true);
    btnSearchItemCategory->hide();
    cboCategory->setEnabled(false);
    chkSubhireCategory->hide();
    ShowTariff();
    setWindowTitle(u"Edit "_s + captionOf(&clsCaptions::CategoryCaption));
    return showForResult();
}

// Copies the tariff into the boxes. The order does not matter for an edited tariff, since the lock
// on the code keeps the signals without effect.
void frmAddCategory::ShowTariff()
{
    const clsCategory& t = *m_tariff;
    txtCode->setText(t.Code());
    txtDescription->setText(t.Description());
    txtDetailedNotes->setPlainText(t.DetailedNotes());
    chkSubhireCategory->setChecked(t.SubhireCategory());
    if (!m_xero) {
        const std::int16_t position = CustomerCategories.GetItemIndex(t.CustomerCategory());
        // The position counts from 1 and the list from 0, so position 3 selects index 2. A
        // customer category that is not found selects the first entry.
        cboCategory->setCurrentIndex(position < 1 ? 0 : position - 1);
    }
    txtItemCategoryCode->setText(QString::number(t.ItemCategory()));
    // Set directly, because ComposeTariffCode, which otherwise refreshes both descriptions, does
    // nothing while the code is locked.
    lblItemCategoryH->setText(GetItemCategoryDescription(t.ItemCategory()));
    txtItemSubCategoryCode->setText(QString::number(t.ItemSubCategory()));
    lblItemSubCategoryH->setText(GetSubCategoryDescription(t.ItemCategory(), t.ItemSubCategory()));
    txtRentalFee->setText(t.RentalPrice().toFixed(2));
    txtInsuranceFee->setText(t.InsurancePrice().toFixed(2));
    txtContractFee->setText(t.ContractPrice().toFixed(2));
    // A whole number shown with two decimals: 200 appears as "200.00". SaveTariff turns the text
    // back into a 16-bit integer.
    txtFreeKM->setText(Currency::fromInt(t.FreeKM()).toFixed(2));
    txtStandardAmount->setText(t.InsStandardAmount().toFixed(2));
    txtStandardPremium->setText(t.InsStandardPremium().toFixed(2));
    txtSuperPremium->setText(t.InsSuperPremium().toFixed(2));
    // The slots of BuyingPrice are 0 day, 1 hour, 2 week and 3 month, which is not the order on
    // screen. SaveTariff writes the same slots, so the two must change together.
    txtRentalPerDay->setText(t.BuyingPrice(0).toFixed(2));
    txtRentalPerHour->setText(t.BuyingPrice(1).toFixed(2));
    txtRentalPerWeek->setText(t.BuyingPrice(2).toFixed(2));
    txtRentalPerMonth->setText(t.BuyingPrice(3).toFixed(2));
    txtHygieneFee->setText(t.HygieneFee().toFixed(2));
    // RateSelected counts from 1, so 4 checks the button at index 3. A value outside 1 to 4 leaves
    // the buttons as they are.
    if (t.RateSelected() >= 1 && t.RateSelected() <= 4)
        radRate[static_cast<std::size_t>(t.RateSelected() - 1)]->setChecked(true);
    txtRateUDFDesc->setText(t.RateUDFDesc());
}

// Rebuilds the code and the description from the three choices. It runs on each of their signals,
// and a locked code or m_xero ends it at once.
void frmAddCategory::ComposeTariffCode(bool itemCategoryChanged, bool subCategoryChanged)
{
    if (m_xero || txtCode->Locked())
        return;
    // With nothing selected the index is -1 and the position 0, which leaves the customer part
    // empty.
    const int position = cboCategory->currentIndex() + 1;
    const QString customer = position >= 1 && position <= CustomerCategories.Count()
                                 ? CustomerCategories.Item(position).Code
                                 : QString();
    // The qb:: prefix is needed: the member of the same name hides the free function that does the
    // composing.
    txtCode->setText(qb::ComposeTariffCode(customer, txtItemCategoryCode->text(), txtItemSubCategoryCode->text(),
                                           m_evolution));
    // The labels are refreshed first because the description below is built from their text. An
    // emptied code box leaves its label unchanged.
    if (itemCategoryChanged && !txtItemCategoryCode->text().isEmpty())
        lblItemCategoryH->setText(GetItemCategoryDescription(codeNumber(txtItemCategoryCode)));
    if (subCategoryChanged && !txtItemSubCategoryCode->text().isEmpty())
        lblItemSubCategoryH->setText(
            GetSubCategoryDescription(codeNumber(txtItemCategoryCode), codeNumber(txtItemSubCategoryCode)));
    txtDescription->setText(ComposeTariffDescription(cboCategory->currentText(), lblItemCategoryH->text(),
                                                     lblItemSubCategoryH->text(), m_evolution));
}

void frmAddCategory::btnSearchItemCategory_Click()
{
    if (const auto category = PickItemCategory(this)) {
        // Fires ComposeTariffCode, which looks up the description and composes the code; the label
        // then takes the description the picker returned.
        txtItemCategoryCode->setText(category->first);
        lblItemCategoryH->setText(category->second);
    }
    // Also runs after a cancelled category pick if a category is already there, so the
    // sub-category can be changed alone.
    if (!txtItemCategoryCode->text().isEmpty())
        PickSubCategory();
}

void frmAddCategory::PickSubCategory()
{
    frmSelect select(this);
    select.AddColumnHeader(u"Item Sub Category"_s, 1500, 0, 0);
    select.AddColumnHeader(u"Description"_s, 3435, 0, 0);
    // The category goes in as the result of codeNumber, so the statement gets a plain integer
    // whatever the box holds; text that is no number asks for category 0.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemSubCategory.ItemSubCategoryCode, ItemSubCategory.ItemCategoryCode, ItemCategory.ItemCategoryCode, "
        u"ItemSubCategory.Description "_s +
            u"FROM ItemSubCategory LEFT JOIN ItemCategory ON ItemSubCategory.ItemCategoryCode = "
            u"ItemCategory.ItemCategoryCode WHERE ItemSubCategory.ItemCategoryCode = "_s +
            QString::number(codeNumber(txtItemCategoryCode)) + u" ORDER BY ItemSubCategory.Description"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int16_t row = 0;
    while (!rs->eof()) {
        select.AddItem();
        // Raised before it is used, so the first record is written to row 1.
        ++row;
        select.setTextMatrix(row, 0, NzTyped(rs->value(u"ItemSubCategoryCode"_s), u"STRING"_s).toString());
        select.setTextMatrix(row, 1, NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString());
        rs->moveNext();
    }
    rs->close();
    select.SetFormWidth(5500);
    select.SetOrderByField(u"Description"_s);
    select.setWindowTitle(u"Item Category "_s + GetItemCategoryDescription(codeNumber(txtItemCategoryCode)));
    select.ShowModal();
    // Without a selection both the sub-category code and its description stay as they were.
    if (select.SelectedRow() != -1) {
        // Fires ComposeTariffCode as well, so the tariff code follows the chosen sub-category at
        // once.
        txtItemSubCategoryCode->setText(select.TextMatrix(select.SelectedRow(), 0));
        lblItemSubCategoryH->setText(
            GetSubCategoryDescription(codeNumber(txtItemCategoryCode), codeNumber(txtItemSubCategoryCode)));
    }
}

// Shows the buying column and its headings for a subhire tariff and changes the group's title to
// match. Only visibility changes; the boxes keep their text.
void frmAddCategory::chkSubhireCategory_Click()
{
    const bool subhire = chkSubhireCategory->isChecked();
    lblSellingH->setVisible(subhire);
    lblBuyingH->setVisible(subhire);
    FrameApplicableRates->setTitle(subhire ? u"Negotiated Rates"_s : u"Applicable Rates Incl Tax"_s);
    for (TextBox* box : {txtBuyingRentalFee, txtBuyingInsuranceFee, txtBuyingContractFee, txtBuyingFreeKM})
        box->setVisible(subhire);
}

void frmAddCategory::btnAccept_Click()
{
    // True when the code belongs to another tariff, after telling the user. A tariff that already
    // has a CategoryName is not checked, as it would find its own row and refuse itself. That test
    // stands first, so editing does not call CategoryExist.
    auto codeTaken = [this] {
        if (!m_tariff->CategoryName().isEmpty() || !m_tariff->CategoryExist(txtCode->text()))
            return false;
        ui::prompts().msgBox(u"A category with the specified code already exists."_s, ui::vbCritical, u"Quellbay"_s);
        return true;
    };
    if (codeTaken())
        return;
    try {
        SaveTariff();
    } catch (const std::exception&) {
        // Another workstation saved the code in between: the same refusal as the check.
        if (codeTaken())
            return;
        // Any other failure goes on to the caller as the original exception. The window stays
        // open, since hide has not been reached.
        throw;
    }
    hide();
    QDialog::accept();
}

// Copies the boxes into the tariff and saves it. Description and notes are taken for every
// business type, the prices only in the branch for equipment or vehicle hire; for other types the
// remaining values stay as they were loaded.
void frmAddCategory::SaveTariff()
{
    clsCategory& t = *m_tariff;
    t.setDescription(txtDescription->text());
    t.setDetailedNotes(txtDetailedNotes->toPlainText());
    if (BusinessType() == business::EquipmentHire) {
        // The same slots as in ShowTariff: the hourly price is 1, between day and week.
        t.setBuyingPrice(0, amount(txtRentalPerDay));
        t.setBuyingPrice(1, amount(txtRentalPerHour));
        t.setBuyingPrice(2, amount(txtRentalPerWeek));
        t.setBuyingPrice(3, amount(txtRentalPerMonth));
        t.setHygieneFee(amount(txtHygieneFee));
        if (!m_xero) {
            const int position = cboCategory->currentIndex() + 1;
            // With no entry selected the tariff keeps the customer category it had.
            if (position >= 1 && position <= CustomerCategories.Count())
                t.setCustomerCategory(CustomerCategories.Item(position).Code);
        }
        t.setItemCategory(codeNumber(txtItemCategoryCode));
        t.setItemSubCategory(codeNumber(txtItemSubCategoryCode));
    } else if (BusinessType() == business::VehicleHire) {
        t.setRentalPrice(amount(txtRentalFee));
        t.setInsurancePrice(amount(txtInsuranceFee));
        t.setContractPrice(amount(txtContractFee));
        // Not numeric means 0, as in codeNumber, but converted to the 16-bit type of FreeKM.
        t.setFreeKM(Variant(txtFreeKM->text()).isNumeric() ? Variant(txtFreeKM->text()).toInt16() : std::int16_t{0});
        t.setInsStandardPremium(amount(txtStandardPremium));
        t.setInsStandardAmount(amount(txtStandardAmount));
        t.setInsSuperPremium(amount(txtSuperPremium));
        t.setHygieneFee(amount(txtHygieneFee));
        t.setSubhireCategory(chkSubhireCategory->isChecked());
    }
    // The setters have already changed the object at this point, so after a failed save it holds
    // the new values although they were not stored.
    t.Save(txtCode->text());
}

void frmAddCategory::btnCancel_Click()
{
    // Gives up only this window's share of the tariff; an object the caller still holds lives on.
    // It has to happen before the modal loop ends, because showForResult returns m_tariff right
    // after.
    m_tariff.reset();
    hide();
    // Calls the base class by name: a plain reject() would reach the override below and recurse
    // without end.
    QDialog::reject();
}

// Qt calls reject for the Escape key and the window's close button too, so these also reset the
// tariff and make the caller receive null.
void frmAddCategory::reject() { btnCancel_Click(); }

} // namespace qb
