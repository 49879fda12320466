#pragma once
// Raises or lowers the counter charges' cost prices by a percentage, sets their mark-up and
// derives their selling prices again, for all of them or one inventory category, after a
// pre-update report if wanted. Shown modally from the chart's price-update menu.

#include "accounting/ChargeCostUpdate.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qb {

// An inventory category as the window lists it.
struct InventoryCategoryEntry {
    std::int16_t Code = 0;
    QString Description;
};

class frmUpdateChargeCostPrice : public QDialog {
    Q_OBJECT
public:
    // The categories come in as values, "No category" first; "Update One Charge" opens the
    // charge list through the given opener.
    frmUpdateChargeCostPrice(std::vector<InventoryCategoryEntry> categories, std::function<void()> openChargeList,
                             QWidget* parent = nullptr);

    void Form_Load();
    void radAllCharges_Click();
    void radSpecificCategory_Click();
    void txtPercCost_Change();
    void txtPercMarkup_Change();
    void btnPreUpdateReport_Click();
    void btnUpdateCharge_Click();
    void btnUpdateOneCharge_Click();
    void btnCancel_Click();
    void StepProgress(std::int32_t count);

private:
    void FillCategoryList();
    // The inputs of a run, read once; nothing when the button check refuses them.
    std::optional<ChargeCostInputs> runInputs();
    void keystrokeCheck(QLineEdit* box);

    std::vector<InventoryCategoryEntry> m_categories;
    std::function<void()> m_openChargeList;

    QLabel* lblUpdate = nullptr;
    QRadioButton* radAllCharges = nullptr;
    QRadioButton* radSpecificCategory = nullptr;
    QLabel* lblCategoryH = nullptr;
    QComboBox* cboCategory = nullptr;
    QLabel* lblPerc = nullptr;
    QLineEdit* txtPercCost = nullptr;
    QLabel* lblMarkupPerc = nullptr;
    QLineEdit* txtPercMarkup = nullptr;
    QLabel* lblComment = nullptr;
    QCheckBox* chkDefaultMarkup = nullptr;
    QCheckBox* chkRoundCostPrice = nullptr;
    QCheckBox* chkRoundSelling = nullptr;
    QCheckBox* chkShowFullReport = nullptr;
    QPushButton* btnPreUpdateReport = nullptr;
    QPushButton* btnUpdateCharge = nullptr;
    QPushButton* btnUpdateOneCharge = nullptr;
    QPushButton* btnCancel = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;
};

} // namespace qb
