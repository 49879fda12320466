#pragma once
// Replaces one tax code by another: first the master data (items, charges, sub-categories), after
// a pre-update report if the user wants one, then the open bookings, contracts, work orders and
// quotations. Shown modally from the chart's Modify menu.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

enum class TaxCodeScope;

class frmUpdateTaxCode : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdateTaxCode(QWidget* parent = nullptr);

    void Form_Load();
    void btnUpdateTaxCode_Click();
    void btnPreUpdateReport_Click();
    void btnUpdateResGroup_Click();
    void radItem_Click();
    void radCharges_Click();
    void radItemCharges_Click();
    void btnCancel_Click();

private:
    void FillTaxCodeLists();
    void ReplaceTaxCode();
    void ShowPreUpdateReport();
    // Both lists' codes; nothing while either has no usable code chosen.
    std::optional<std::pair<std::int16_t, std::int16_t>> chosenCodes() const;
    TaxCodeScope scope() const;
    bool confirmReplacing() const;

    QLabel* lblTaxCodeOld = nullptr;
    QComboBox* cboTaxCodeOld = nullptr;
    QLabel* lblNewTaxCode = nullptr;
    QComboBox* cboTaxCodeNew = nullptr;
    QRadioButton* radItem = nullptr;
    QRadioButton* radCharges = nullptr;
    QRadioButton* radItemCharges = nullptr;
    QCheckBox* chkUpdateItemSubCategory = nullptr;
    QPushButton* btnPreUpdateReport = nullptr;
    QPushButton* btnUpdateTaxCode = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblResGroupUpdateH = nullptr;
    QLabel* lblResGroupUpdateH2 = nullptr;
    QPushButton* btnUpdateResGroup = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Loads the window, shows it modally and unloads it when it closes.
void ShowUpdateTaxCode();

} // namespace qb
