#pragma once
// The till window "Contract Payments": a hire contract's account at departure with the amount
// still due, the tender panel, and Accept settling it in one posting before the drawer, the slip
// and the change message.

#include "pos/windows/TillWindow.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;
class TextBox;
class TillTenderPanel;

class frmPOSDepartures : public TillWindow {
    Q_OBJECT
public:
    explicit frmPOSDepartures(QWidget* parent = nullptr);
    ~frmPOSDepartures() override;

    // Set by the hire contract window before the window loads.
    std::int32_t GroupNumber = 0;
    std::int32_t BookingNum = 0;
    QString CustomerCode;
    bool PaymentFromContract = false;

    void Form_Load();
    bool Form_Activate() override;
    void radGroup_Click();
    void btnBrowse_Click();
    void txtSearchNumber_Change();
    void btnReset_Click() override;
    void btnAccept_Click() override;

    void SetWindowCaptions();
    void SetUpAccountColumns();
    void ClearDepartureFields();
    void EnablePaymentFields(bool enabled);
    void LoadSelectedAccount();

    const QString& DocumentNumber() const { return mDocumentNumber; }

    QRadioButton *radGroup = nullptr, *radBooking = nullptr;
    std::array<QRadioButton*, 3> optTimeFrame{};
    QGroupBox* frameSearch = nullptr;
    QLabel *lblSearchDescription = nullptr, *lblSearchNumber2 = nullptr, *lblStatus = nullptr;
    TextBox *txtSearchNumber = nullptr, *txtSearchDescription = nullptr, *txtSearchNumber2 = nullptr;
    QCheckBox* chkStatus = nullptr;
    QPushButton *btnBrowse = nullptr, *btnSearchBrowse2 = nullptr, *btnOpenDrawer = nullptr,
                *btnReprintReceipt = nullptr;
    ListView* lvAccountView = nullptr;
    TillTenderPanel* tender = nullptr;

private:
    void buildControls();
    void showAccount(std::int32_t contractNumber);
    void printSlip();

    QString mShiftNumber;
    QString mDocumentNumber;
};

} // namespace qb
