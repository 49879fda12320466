/*
 * Declares the dialog that gathers the choices for the rental statistics. A caller constructs it,
 * may set Inclusive, and calls Form_Load before showing it; the constructor only creates the
 * controls and leaves the lists empty. The controls are public and owned by the dialog through
 * their Qt parents, while the branch actually reported on is kept privately.
 */
#pragma once
// Rental statistics by customer: a period (two dates or one month), a customer range, a branch and a
// customer category; Accept writes the page and the window stays open for another run.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qb {

class frmReportRentalByDate : public QDialog {
    Q_OBJECT
public:
    explicit frmReportRentalByDate(QWidget* parent = nullptr);

    // Copied unchanged into the choice on Accept; no control on the dialog shows or alters it.
    bool Inclusive = false;

    void Form_Load();
    void radOption_Click(int index);
    void DTPickerStart_Change();
    void DTPickerEnd_Change();
    void btnFrom_Click();
    void btnTo_Click();
    void cboBranch_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    QGroupBox* frameOptions = nullptr;
    // Index 0 is the period by dates, index 1 the period by month.
    QRadioButton* radOption[2] = {};
    QGroupBox* frameSpecDates = nullptr;
    QLabel* lblDateStart = nullptr;
    QDateEdit* DTPickerStart = nullptr;
    QLabel* lblDateEnd = nullptr;
    QDateEdit* DTPickerEnd = nullptr;
    QGroupBox* FrameByMonth = nullptr;
    QLabel* lblMonth = nullptr;
    QComboBox* cboMonth = nullptr;
    QLabel* lblYear = nullptr;
    QSpinBox* txtYear = nullptr;
    QCheckBox* chkShowDetails = nullptr;
    QLabel* lblFromPerson = nullptr;
    QLineEdit* txtFrom = nullptr;
    QPushButton* btnFrom = nullptr;
    QLabel* lblFromDesc = nullptr;
    QLabel* lblToPerson = nullptr;
    QLineEdit* txtTo = nullptr;
    QPushButton* btnTo = nullptr;
    QLabel* lblToDesc = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblBranch = nullptr;
    QComboBox* cboBranch = nullptr;
    QLabel* shapeBranch = nullptr;
    QLabel* lblCustomerCategoryH = nullptr;
    QComboBox* cboCustomerCategory = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    bool pickCustomer(QLineEdit* code, QLabel* name);
    // Set by Form_Load and cboBranch_Click; it doubles as the swatch colour.
    std::int32_t m_branchId = 0;
};

} // namespace qb
