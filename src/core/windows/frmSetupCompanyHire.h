#pragma once
// The hire settings window: the company's hire-contract rules (how Sundays, Saturdays and public
// holidays count as hire days, half-day and short-rent values, returns, grace and overlap, and
// the hire switches), with the panel that writes the contract-level day defaults into every open
// contract. Shown modally; each opening starts from the stored settings.

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimeEdit;
class QWidget;

namespace qb {

class TextBox;

class frmSetupCompanyHire : public QDialog {
    Q_OBJECT
public:
    // Loads the window: the main window's icon, then the stored settings.
    explicit frmSetupCompanyHire(QWidget* parent = nullptr);

    void btnAccept_Click();
    void btnCancel_Click();
    void btnSetupHolidays_Click();
    // 0 Sunday, 1 Saturday, 2 public holidays.
    void btnContractLevel_Click(int Index);
    void btnContractLevelUpdate_Click();
    void btnContractLevelClose_Click();

    // The list window of public holidays that "Setup Holidays" opens modally; until it is set the
    // button does nothing.
    static void setPublicHolidayListWindow(std::function<void(QWidget* parent)> show);

private:
    void LoadHireSettings();
    void SaveHireSettings();
    void UpdateOpenContractsHireDays();
    // Accept and the update report a failure of the database and leave the window open.
    bool runTrapped(const std::function<void()>& work);

    void buildControls();
    void connectRules();
    void contractLevelClicked(QCheckBox* box, int day, bool checked);
    void siteItemDiscountClicked(bool checked);
    void setContractLevelButton(int day, bool shown);
    void amountChanged(TextBox* box);
    void numberChanged(TextBox* box);
    void boundedLeave(TextBox* box, std::int16_t upper, bool& cancel);
    void syncUpDown(TextBox* box, QScrollBar* upDown);

    QFrame* frameTabGeneral = nullptr;
    QGroupBox* frameHireDay = nullptr;
    std::array<QGroupBox*, 3> dayFrames{};
    std::array<QPushButton*, 3> btnContractLevel{};
    QPushButton* btnSetupHolidays = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnContractLevelUpdate = nullptr;
    QPushButton* btnContractLevelClose = nullptr;
    QLabel* lblContractDefault = nullptr;

    QCheckBox *chkDemoMode = nullptr, *chkAllowFixedTermContract = nullptr, *chkAllowInHouseOnFutureBooking = nullptr,
              *chkReturnContainerIfSelect = nullptr, *chkEndDateOnDocuments = nullptr,
              *chkAdminHireDaysAdjust = nullptr, *chkLockContractCNDate = nullptr, *chkAllowZeroNonRentals = nullptr,
              *chkAdditionalCostsOnlyInHouse = nullptr, *chkAllowContractDiscount = nullptr,
              *chkAllowNegativeDiscount = nullptr, *chkForceSuggestedDeposit = nullptr,
              *chkSiteItemDiscount = nullptr, *chkUseReturnTime = nullptr, *chkAllowMultipleRainDays = nullptr,
              *chkAllowRainDayProvisional = nullptr, *chkShowRainDays = nullptr,
              *chkContractBarcodeScanning = nullptr, *chkSupPromptForItemRemove = nullptr,
              *chkAllowItemReturn = nullptr, *chkCancelReservation = nullptr, *chkMonthlyFixedRate = nullptr,
              *chkWeeklyRates = nullptr, *chkWeeklyItemLevel = nullptr, *chkIncrementSunday = nullptr,
              *chkSundayItemLevel = nullptr, *chkSundayContractLevel = nullptr, *chkIncrementSaturday = nullptr,
              *chkSaturdayHalfDay = nullptr, *chkSaturdayItemLevel = nullptr, *chkSaturdayContractLevel = nullptr,
              *chkPublicHolidays = nullptr, *chkHolidayItemLevel = nullptr, *chkHolidayContractLevel = nullptr,
              *chkSunDFCnt = nullptr, *chkSatDFCnt = nullptr, *chkSatDFCntHalfDay = nullptr,
              *chkHolidayDFCnt = nullptr;
    TextBox *txtDays = nullptr, *txtGracePeriod = nullptr, *txtReturnCutOff = nullptr, *txtBackDateReturn = nullptr,
            *txtHalfDayValue = nullptr, *txtShortRentCutOff = nullptr, *txtShortRentValue = nullptr,
            *txtChangeToWeekly = nullptr, *txtChangeToMonthly = nullptr;
    QScrollBar *UpDownOverlap = nullptr, *UpDownGracePeriod = nullptr, *UpDownBackDateReturn = nullptr;
    QTimeEdit *dtpDefaultTimeOut = nullptr, *dtpDefaultTimeIn = nullptr;
};

// Creates the window, shows it modally and unloads it once it is hidden, as the booking chart's
// "Company Hire Contract" entry does.
void ShowSetupCompanyHire(QWidget* parent = nullptr);

} // namespace qb
