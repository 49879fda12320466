#pragma once
// Who pays for a damage whose repair is being completed: the tenant (an additional-cost line of
// the item's current booking), the owner (a MaintenanceCosts row) or the office (nothing
// charged). Shown modally through showModal once per unbilled repair line; the caller sets the
// item code and booking number, then the damage, and reads MaintenanceBilled afterwards.

#include <QDialog>
#include <QString>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace qb {

class TextBox;

class frmMaintenanceCapture : public QDialog {
    Q_OBJECT
public:
    explicit frmMaintenanceCapture(QWidget* parent = nullptr);
    ~frmMaintenanceCapture() override;

    void setItemCode(const QString& code) { m_itemCode = code; }
    void setBookingNum(std::int32_t number) { m_bookingNum = number; }
    // Loads the window when it is not loaded yet and fills it from the damage; set the item code
    // and booking number first.
    void setMaintenanceId(std::int32_t damageId);
    // True once Record has completed in this showing; False after Cancel or any other close.
    bool MaintenanceBilled() const { return m_billed; }

    // The item code, replaced by the booking's once the booking is read.
    const QString& ItemCode() const { return m_itemCode; }

    void Form_Load();
    void cmdRecord_Click();
    void cmdCancel_Click();
    // Leaving the amount: False (focus kept) when the text is not a number.
    bool txtAmount_Validate();

    QLabel* lblBookingNumberH = nullptr;
    QLabel* lblBookingNumber = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLabel* lblCustomer = nullptr;
    QLabel* lblItemCodeH = nullptr;
    QLabel* lblItemCode = nullptr;
    QLabel* lblitemDescH = nullptr;
    QLabel* lblItemDesc = nullptr;
    QLabel* lblMaintenanceItem = nullptr;
    TextBox* txtMaintenanceItem = nullptr;
    QPushButton* cmdMaintenanceItem = nullptr;
    QLabel* lblMaintenanceType = nullptr;
    TextBox* txtMaintenanceType = nullptr;
    QPushButton* cmdMaintenanceType = nullptr;
    QLabel* lblCost = nullptr;
    TextBox* txtRate = nullptr;
    QPushButton* cmdRate = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* txtAmount = nullptr;
    QLabel* lblDate = nullptr;
    QDateEdit* dtpRecordedDate = nullptr;
    QTimeEdit* dtpRecordedTime = nullptr;
    QLabel* lblDesc = nullptr;
    QPlainTextEdit* txtDetailedDesc = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optWorks = nullptr;
    QRadioButton* optDirect = nullptr;
    QLabel* lblBillStatus = nullptr;
    QComboBox* cboBillPeople = nullptr;
    QCheckBox* chkInvoice = nullptr;
    QPushButton* cmdRecord = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void LoadDamage();
    void LockDamageFields();
    void ShowBookingDetails();
    void ApplyCaptions();
    void FillBillToList();
    // The booking that carries the charge: the item's current booking when the damage's own has
    // ended, else the damage's.
    std::int32_t ChargedBooking() const;
    void Charge(const QString& payer, std::int32_t damageRow);

    QString m_itemCode;
    std::int32_t m_bookingNum = 0;
    std::int32_t m_damageId = 0;
    std::int32_t m_partCode = 0;
    std::int32_t m_kindCode = 0;
    QString m_chargeCode;
    bool m_billed = false;
    bool m_loaded = false;
};

} // namespace qb
