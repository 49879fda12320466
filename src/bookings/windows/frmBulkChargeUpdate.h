#pragma once
// "Bulk Charge Update": the charge, the amount, the month and a filter range are chosen; Apply
// builds the bookings that receive the charge, whose quantities and amounts can still be changed
// in the grid; Update saves them and Report shows what was changed.

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace qb {

class TextBox;
class clsBulkChargeUpdate;
class ctlFlexGrid;

class frmBulkChargeUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmBulkChargeUpdate(QWidget* parent = nullptr);
    ~frmBulkChargeUpdate() override;

    void radFilter_Click(int index);
    void btnSelectRate_Click();
    void btnSelectFrom_Click();
    void btnSelectTo_Click();
    bool txtRateAmount_Validate();
    void btnApply_Click();
    void cfgReservations_CellChange();
    void btnUpdate_Click();
    void btnReport_Click();
    void btnClose_Click();

    int FilterKind() const { return m_filter; }
    const clsBulkChargeUpdate* Update() const { return m_update.get(); }

    QWidget* picCriteria = nullptr;
    QWidget* picResult = nullptr;
    TextBox* txtRateCode = nullptr;
    TextBox* txtRateDescription = nullptr;
    QPushButton* btnSelectRate = nullptr;
    TextBox* txtRateAmount = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    std::array<QRadioButton*, 4> radFilter{};
    QWidget* picFromToCriteria = nullptr;
    TextBox* txtFromCode = nullptr;
    TextBox* txtFromDescription = nullptr;
    QPushButton* btnSelectFrom = nullptr;
    TextBox* txtToCode = nullptr;
    TextBox* txtToDescription = nullptr;
    QPushButton* btnSelectTo = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblRate = nullptr;
    QLabel* lblPeriod = nullptr;
    ctlFlexGrid* cfgReservations = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnReport = nullptr;

private:
    void updateApplyEnabled();
    // The pick list of the filter kind; the chosen code and description, or nothing.
    std::pair<QString, QString> pickRange();
    void FillGrid();

    int m_filter = 0;
    std::unique_ptr<clsBulkChargeUpdate> m_update;
    QVBoxLayout* m_optionsLayout = nullptr;
    QVBoxLayout* m_resultButtons = nullptr;
};

// "Bulk Charge Update", shown modally over the parent.
void OpenBulkChargeUpdate(QWidget* parent);

} // namespace qb
