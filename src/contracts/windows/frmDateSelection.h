#pragma once
// The date dialog of a line action: the date, and where asked the time, of rain day, on rent,
// return, move contract, finalising, bulk return and change-over, with the charging choices of
// the action and of the line's kind. The caller writes the inputs, opens the dialog with its
// caption (which runs the opening over those inputs), shows it modally and reads the results;
// Accept and Cancel only hide it, and closing it from the title bar is Cancel. It writes nothing
// to the database.

#include "contracts/DateSelectionLine.h"
#include "contracts/OffHireDaySelection.h"
#include "contracts/ServiceSchedule.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QCloseEvent;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QTimer;

namespace qb {

class ListView;
class ListItem;
class TextBox;

class frmDateSelection : public QDialog {
    Q_OBJECT
public:
    explicit frmDateSelection(QWidget* parent = nullptr);
    ~frmDateSelection() override;

    // Inputs and results; see the callers for which configuration writes and reads which.
    DateTime RainDayStart;
    DateTime SelectionDate;
    bool CancelTrans = false;
    DateTime SelectionTime;
    bool LateReturn = false;
    QString LateReturnAction;
    QString LateReturnRemark;
    bool ShowTime = false;
    DateTime MaxDateNew;
    DateTime MinDateNew;
    bool ShowLateReturn = false;
    std::shared_ptr<clsReservation> ResToDateSelect;
    std::shared_ptr<clsGroupReservation> ContractToDateSelect;
    bool ShowFrameOnRent = false;
    bool ApplyDeposit = false;
    bool ChargeOnSunday = false;
    bool ChargeOnHoliday = false;
    bool ChargeOnSaturday = false;
    bool SaturdayHalfDay = false;
    bool ChargeOnReturnDate = false;
    Currency HireDayAdjustment;
    Currency HireDayAdjustmentTotal;
    Currency HireDayTimeAdjustment;
    std::int16_t ReplaceQTY = 0;
    Currency ReplaceFee;
    Currency RepairFee;
    Currency PricePerService;
    bool ChargeServiceFee = false;
    DateTime NextServiceDate;
    QString Schedule;
    Currency ItemRent;
    Currency ItemSuppRent;
    bool AddRainDay = false;
    Currency RainDayQTY;
    bool RemoveRainDay = false;
    Currency LCHVReturnQTY;
    Currency LCHVBalanceQTY;
    bool HygieneSync = false;
    Currency PricePerHour;
    Currency TotalHour;
    Currency ContainerFirstFixed;
    Currency ContainerFixedRate;
    QString ItemCode;
    std::int32_t BookingNumber = 0;
    bool Changeover = false;
    bool RainDayTrans = false;
    std::int16_t OHDStatus = 0;
    QString OHDNotes;
    DateTime OHDDate;
    Currency FixedTermRate;
    Currency LCHVReturnFixed;
    // Worked out on each read from the action date and the ticked service rows.
    DateTime NewServiceDate() const;

    // Writes the caption; the first call runs the opening over the inputs written so far.
    void Open(const QString& caption);

    void btnAccept_Click();
    void btnCancelTrans_Click();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

public:

    // Off-hire and date handlers.
    void dpDateOut_Change();
    void dpSelectionDate_Change();
    void dpSelectionTime_Change();
    void radAddRainday_Click();
    void radRemoveRainDay_Click();
    void txtRainDayQTY_Change();
    void CheckNonChargeDays();
    bool IsOffHireDayAllowed(const DateTime& day);

    // Hire days of a return.
    void UpdateHireDayCount();
    void UpdateTimeOutLabel();
    Currency RecalcHireDayAdjustment(Currency value);
    void txtHireDayAdjustment_Change();

    // Return details.
    void chkLateReturn_Click();
    void txtReplaceQTY_Change();

    // Hygiene.
    void chkHygieneSync_Click();
    void lvSchedule_ItemCheck(ListItem* item);
    void chkHygMonthly_Click();
    void chkHygProRataRent_Click();
    void btnNotes_Click();
    bool IsScheduleValid();

    // The supervisor approval that a hire-day adjustment may need.
    bool AuthoriseSupervisor();

private:
    struct RentPair {
        TextBox* inclusive;
        TextBox* exclusive;
        QLabel* tax;
        bool feePair;
    };

    void buildWindow();
    void loadOpening();
    void offHireLayout();
    void lineHeader();
    void depositSummary();
    void onRentLayout();
    void returnLayout();
    void monthlyAmounts();
    void maintenanceBlock(bool serial);
    void fillPair(TextBox* inclusive, Currency amount);
    void pairChanged(const RentPair& pair, bool inclusiveTyped);
    void singleBoxChanged(TextBox* box);
    void showHygieneProRata(bool visible);
    void showHygieneFixedMonthly(bool visible);
    void FindSiteServiceSchedule();
    void FillScheduleList();
    // The row and its "Schedule" column in blue.
    static void ColourScheduleRow(ListItem& row);
    void FillExistingScheduleList();
    ServiceSchedule scheduleOfList() const;
    void showSchedule(const ServiceSchedule& schedule);

    // The off-hire state in and out of the controls.
    void offHireIn();
    void offHireOut();
    bool userOn(const QWidget* control) const;
    bool acceptChangeover();
    bool acceptRents();
    bool acceptReturnAmounts();

    bool m_loaded = false;
    // The move-contract layout: the date alone, no line, no off-hire handling.
    bool m_dateOnly = false;
    bool m_changeoverAtOpening = false;
    bool m_amountGuard = false;
    bool m_settingControls = false;
    std::int16_t m_feeTaxCode = 0;
    Currency m_fixedMonthlyRent;
    DateSelectionLine m_line;
    DateSelectionContract m_contract;
    OffHireDaySelection m_offHire;
    std::vector<RentPair> m_pairs;
    // The control the user is on, for the tests of the off-hire handlers.
    const QWidget* m_activeControl = nullptr;

public:
    // Tests and the window's own events name the control the user is on.
    void setActiveControl(const QWidget* control) { m_activeControl = control; }

private:
    QLabel* lblItemDescription = nullptr;
    QLabel* lblSelectDate = nullptr;
    QDateEdit* dpSelectionDate = nullptr;
    QTimeEdit* dpSelectionTime = nullptr;
    QLabel* lblDateOut = nullptr;
    QDateEdit* dpDateOut = nullptr;
    QTimeEdit* dpTimeOut = nullptr;
    QLabel* lblTimeOutLessIn = nullptr;
    QLabel* lblCrossHire = nullptr;
    QCheckBox* chkApplyDeposit = nullptr;
    QCheckBox* chkChargeOnReturnDate = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancelTrans = nullptr;
    QTimer* tmrBlink = nullptr;

    QGroupBox* frameCrossHire = nullptr;
    QGroupBox* frameRainDay = nullptr;
    QRadioButton* radAddRainday = nullptr;
    QRadioButton* radRemoveRainDay = nullptr;
    TextBox* txtRainDayQTY = nullptr;
    TextBox* txtRainDayRemark = nullptr;

    QGroupBox* frameCharge = nullptr;
    QCheckBox* chkChargeSunday = nullptr;
    QCheckBox* chkChargeSaturday = nullptr;
    QCheckBox* chkSaturdayHalfDay = nullptr;
    QCheckBox* chkChargeHoliday = nullptr;

    QGroupBox* frameDeposit = nullptr;
    QLabel* lblDepositRaised = nullptr;
    QLabel* lblDepositPaid = nullptr;
    QLabel* lblInvoiceTotal = nullptr;
    QLabel* lblReceiptTotal = nullptr;
    QLabel* lblTotalDueH = nullptr;
    QLabel* lblTotalDue = nullptr;

    QGroupBox* frameOnRent = nullptr;
    QGroupBox* frameSerial = nullptr;
    QGroupBox* frameNonSerial = nullptr;
    QGroupBox* framePlant = nullptr;
    QGroupBox* frameContainer = nullptr;
    QGroupBox* frameHygiene = nullptr;
    TextBox* txtSerialRent = nullptr;
    TextBox* txtSerialRentExcl = nullptr;
    TextBox* txtSerialSuppRent = nullptr;
    TextBox* txtSerialRemark = nullptr;
    QLabel* lblSerialRent = nullptr;
    QLabel* lblSerialRentTaxH = nullptr;
    QLabel* lblSerialRentExcl = nullptr;
    QLabel* lblSerialSuppRent = nullptr;
    TextBox* txtNonSerialRent = nullptr;
    TextBox* txtNonSerialRentExcl = nullptr;
    TextBox* txtNonSerialSuppRent = nullptr;
    TextBox* txtNonSerialRemark = nullptr;
    QLabel* lblNonSerialRent = nullptr;
    QLabel* lblNonSerialRentTaxH = nullptr;
    QLabel* lblNonSerialRentExcl = nullptr;
    QLabel* lblNonSerialSuppRent = nullptr;
    TextBox* txtPlantRent = nullptr;
    TextBox* txtPlantRentDay = nullptr;
    TextBox* txtPlantRemark = nullptr;
    TextBox* txtContainerRentPD = nullptr;
    TextBox* txtContainerFirstFixed = nullptr;
    TextBox* txtContainerFixedRate = nullptr;
    TextBox* txtContainerRemark = nullptr;
    QLabel* lblContainer = nullptr;
    QLabel* lblContainerRent = nullptr;
    QLabel* lblContainerRentTaxH = nullptr;
    QLabel* lblContainerRentExcl = nullptr;
    QLabel* lblFixedMonthlyH = nullptr;
    QLabel* lblMonthlyFixedRate = nullptr;
    QLabel* lblContainerHireDay = nullptr;
    QLabel* lblMaintDue = nullptr;
    QLabel* lblPlantDue = nullptr;
    TextBox* txtHygieneRent = nullptr;
    TextBox* txtHygieneFee = nullptr;
    TextBox* txtHygMonthFixedIncl = nullptr;
    TextBox* txtHygMonthFixedExcl = nullptr;
    TextBox* txtHygFMIncl = nullptr;
    TextBox* txtHygFMExcl = nullptr;
    QCheckBox* chkHygMonthly = nullptr;
    QCheckBox* chkHygProRataRent = nullptr;
    QCheckBox* chkHygieneSync = nullptr;
    QCheckBox* chkChargeServiceFee = nullptr;
    QDateEdit* dpFirstServiceDate = nullptr;
    QLabel* lblSiteDesc = nullptr;
    QLabel* lblNextServiceIn = nullptr;
    ListView* lvSchedule = nullptr;
    ListView* lvScheduleSynch = nullptr;
    QPushButton* btnNotes = nullptr;
    std::vector<QWidget*> m_proRataGroup;
    std::vector<QWidget*> m_fixedMonthlyGroup;

    QGroupBox* frameLateReturn = nullptr;
    QLabel* lblSaturdayTotal = nullptr;
    QLabel* lblSundayTotal = nullptr;
    QLabel* lblHolidayTotal = nullptr;
    QLabel* lblRainDayTotal = nullptr;
    QLabel* lblHireDayTotal = nullptr;
    QLabel* lblAdjustedHireDay = nullptr;
    QLabel* lblAdjustQTY = nullptr;
    QLabel* lblAdjustment = nullptr;
    QLabel* lblDailyRate = nullptr;
    QLabel* lblDailyRateH = nullptr;
    QLabel* lblDuration = nullptr;
    TextBox* txtHireDayAdjustment = nullptr;
    QRadioButton* radAdd = nullptr;
    QRadioButton* radSubtract = nullptr;
    TextBox* txtReplaceQTY = nullptr;
    QSpinBox* UpDownReplace = nullptr;
    TextBox* txtReplaceFee = nullptr;
    TextBox* txtRepairFee = nullptr;
    QLabel* lblReplaceFee = nullptr;
    QGroupBox* framePlantHours = nullptr;
    QLabel* lblPlantHour = nullptr;
    TextBox* txtPlantHours = nullptr;
    QCheckBox* chkChangeover = nullptr;
    QCheckBox* chkLateReturn = nullptr;
    QRadioButton* radExtraFee = nullptr;
    QRadioButton* radNoCharge = nullptr;
    TextBox* txtRemarks = nullptr;
};

} // namespace qb
