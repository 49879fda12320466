#pragma once
// "Hire Details": corrects the return date, time, hire days, hire-day adjustment and total of one
// returned line of a contract, beside the values on file. Accept writes them into the line object
// (and rewrites a bulk line's return movement at once); the caller saves the contract.

#include "contracts/HireLineDetails.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

namespace qb {

class TextBox;

class frmDetailsHireItem : public QDialog {
    Q_OBJECT
public:
    explicit frmDetailsHireItem(QWidget* parent = nullptr);
    ~frmDetailsHireItem() override;

    std::shared_ptr<clsReservation> ResToDetailsHire;
    std::shared_ptr<clsGroupReservation> GroupToDetailsHire;
    QString GroupInvNumber;
    bool Accept() const { return m_accept; }

    // Fills the window from the line and the contract set before.
    void Form_Load();

    void btnAccept_Click();
    void btnCancel_Click();
    void dpResDateEnd_Change();
    void dpResTimeEnd_Change();
    // Changes of the adjustment box and clicks on Add and Subtract.
    void txtHireDayAdjustment_Change();
    void ssTab1_Click(int page);

    QTabWidget* ssTab1 = nullptr;
    QFrame* frameTabGeneral = nullptr;
    QFrame* frameTabInHouse = nullptr;
    QFrame* frameTabFinancial = nullptr;
    TextBox* txtHireDayAdjustment = nullptr;
    QRadioButton* radSubtract = nullptr;
    QRadioButton* radAdd = nullptr;
    QCheckBox* chkSaturday = nullptr;
    QCheckBox* chkSaturdayHalfDay = nullptr;
    QCheckBox* chkSunday = nullptr;
    QCheckBox* chkPublicHoliday = nullptr;
    QCheckBox* chkRainDayItem = nullptr;
    QCheckBox* chkWeeklyRates = nullptr;
    QDateEdit* dpResDateStart = nullptr;
    QTimeEdit* dpResTimeStart = nullptr;
    QDateEdit* dpResDateEnd = nullptr;
    QTimeEdit* dpResTimeEnd = nullptr;
    TextBox* txtTotalDays = nullptr;
    TextBox* txtSaturdayTotal = nullptr;
    TextBox* txtSundayTotal = nullptr;
    TextBox* txtHolidayTotal = nullptr;
    TextBox* txtRainDayTotal = nullptr;
    TextBox* txtHireDayAdjust = nullptr;
    TextBox* txtHireDayTotal = nullptr;
    TextBox* txtAdjustment = nullptr;
    TextBox* txtPlantHours = nullptr;
    TextBox* txtTotalIncl = nullptr;
    QLabel* lblTotalDays = nullptr;
    QLabel* lblSaturdayTotal = nullptr;
    QLabel* lblSundayTotal = nullptr;
    QLabel* lblHolidayTotal = nullptr;
    QLabel* lblRainDayTotal = nullptr;
    QLabel* lblHireDayAdjust = nullptr;
    QLabel* lblHireDayTotal = nullptr;
    QLabel* lblAdjustment = nullptr;
    QLabel* lblPlantHour = nullptr;
    QLabel* lblTotalIncl = nullptr;
    TextBox* txtPrice = nullptr;
    TextBox* txtPriceExcl = nullptr;
    QLabel* lblPriceTax = nullptr;
    TextBox* txtPricePerHour = nullptr;
    TextBox* txtPricePerHourExcl = nullptr;
    QLabel* lblPricePerHourTax = nullptr;
    QComboBox* cboTaxCode = nullptr;
    QLabel* lblInvoiceNumber = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void buildWindow();
    void RecalculateForReturnDate();
    void RecalculateForReturnTime();
    void ApplyHireDayAdjustment(Currency value);
    void updateLineTotal();
    void showDayCounts(const HireDayCount& counts);
    HireDayCount dayCounts() const;
    void priceChanged(TextBox* box, TextBox* partner, QLabel* tax, bool inclusive);
    void refuseNonNumeric(TextBox* box);

    bool m_accept = false;
    bool m_guard = false;
    bool m_loading = false;
    Currency m_timeAdjustment;
    Currency m_storedAdjustment;
    Currency m_newAdjustment;
};

// Shows the details of a returned line of the contract; true when Accept wrote the line, which
// the caller then saves with the contract.
bool ShowHireLineDetails(const std::shared_ptr<clsGroupReservation>& contract,
                         const std::shared_ptr<clsReservation>& line);

} // namespace qb
