/*
 * Declares a dialog that passes a tariff in and out as a shared pointer. AddNew and EditCategory
 * start a round with the window, and btnAccept_Click, btnCancel_Click or reject can end it. The
 * control pointers are raw and start as null, so code that uses one must run after it has been
 * set. The controls are public members, while the tariff being worked on and the two package flags
 * stay private.
 */
#pragma once
// Adds or edits one item tariff. The tariff list keeps one window for its lifetime and calls
// AddNew or EditCategory for each add or edit; both return the tariff, or nothing when the user
// cancelled. A new tariff's code and description are composed from the three category choices.

#include "core/collCustomerCategories.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class clsCategory;

class frmAddCategory : public QDialog {
    Q_OBJECT
public:
    explicit frmAddCategory(QWidget* parent = nullptr);
    ~frmAddCategory() override;

    std::shared_ptr<clsCategory> AddNew();
    std::shared_ptr<clsCategory> EditCategory(std::shared_ptr<clsCategory> tariff);

    void btnAccept_Click();
    void btnCancel_Click();
    // QDialog calls reject for the Escape key and for closing the window too, so this override
    // handles those ways out as well as a cancel.
    void reject() override;
    void btnSearchItemCategory_Click();
    void PickSubCategory();

    // Held by value, which is why this header includes the collection's own header and not just a
    // forward declaration.
    collCustomerCategories CustomerCategories;

    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    QLabel* lblCategoryH = nullptr;
    QComboBox* cboCategory = nullptr;
    TextBox* txtItemCategoryCode = nullptr;
    QPushButton* btnSearchItemCategory = nullptr;
    QLabel* lblItemCategoryH = nullptr;
    TextBox* txtItemSubCategoryCode = nullptr;
    QLabel* lblItemSubCategoryH = nullptr;
    QPlainTextEdit* txtDetailedNotes = nullptr;
    QCheckBox* chkSubhireCategory = nullptr;

    QGroupBox* FramePerRoom = nullptr;
    TextBox* txtRentalPerDay = nullptr;
    TextBox* txtRentalPerWeek = nullptr;
    TextBox* txtRentalPerMonth = nullptr;
    TextBox* txtRentalPerHour = nullptr;
    TextBox* txtHygieneFee = nullptr;

    QGroupBox* FrameApplicableRates = nullptr;
    QLabel* lblSellingH = nullptr;
    QLabel* lblBuyingH = nullptr;
    QLabel* lblFreeKM = nullptr;
    TextBox* txtRentalFee = nullptr;
    TextBox* txtInsuranceFee = nullptr;
    TextBox* txtContractFee = nullptr;
    TextBox* txtFreeKM = nullptr;
    TextBox* txtBuyingRentalFee = nullptr;
    TextBox* txtBuyingInsuranceFee = nullptr;
    TextBox* txtBuyingContractFee = nullptr;
    TextBox* txtBuyingFreeKM = nullptr;
    TextBox* txtStandardPremium = nullptr;
    TextBox* txtStandardAmount = nullptr;
    TextBox* txtSuperPremium = nullptr;

    QGroupBox* FrameRateSelect = nullptr;
    // The braces set the four pointers to null; the two arrays have the same length.
    std::array<QRadioButton*, 4> radRate{};
    std::array<TextBox*, 4> txtRate{};
    TextBox* txtRateUDFDesc = nullptr;

    QGroupBox* frameProperty = nullptr;
    TextBox* txtPropertyCustomerRental = nullptr;
    TextBox* txtPropertySupplierRental = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void ArrangeForBusinessType();
    void ShowTariff();
    void SaveTariff();
    void ComposeTariffCode(bool itemCategoryChanged, bool subCategoryChanged);
    void chkSubhireCategory_Click();
    std::shared_ptr<clsCategory> showForResult();

    // Shared ownership keeps the tariff alive while the window holds it, even if the caller drops
    // its own pointer.
    std::shared_ptr<clsCategory> m_tariff;
    bool m_xero = false;
    bool m_evolution = false;
};

} // namespace qb
