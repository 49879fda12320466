#pragma once
// The till window "Deposits": a hire contract's deposit raised, held and due with its history,
// the tender panel, and Accept taking the payment in one posting before the drawer, the slip and
// the change message.

#include "pos/windows/TillWindow.h"

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace qb {

class ListView;
class TextBox;
class TillTenderPanel;

class frmPOSDeposits : public TillWindow {
    Q_OBJECT
public:
    explicit frmPOSDeposits(QWidget* parent = nullptr);
    ~frmPOSDeposits() override;

    // Set by the hire contract window before the window loads; Status is read back afterwards.
    QString CustomerCode;
    bool DepositFromContract = false;
    QString Status;
    std::int32_t BookingNum = 0;
    std::int32_t GroupNumber = 0;

    void Form_Load();
    bool Form_Activate() override;
    void radGroup_Click();
    void btnSearchBrowse1_Click();
    void btnReset_Click() override;
    void btnAccept_Click() override;

    void ShowDeposit();
    void ClearDepositFields();
    void EnableDepositFields(bool enabled);
    void SetupHistoryColumns();

    std::int32_t SelectedNumber() const { return m_selectedNumber; }
    const QString& SavedDocumentNumber() const { return m_savedDocumentNumber; }

    QRadioButton *radBooking = nullptr, *radGroup = nullptr, *radContract = nullptr;
    QGroupBox *frameSearch1 = nullptr, *frameSearch2 = nullptr;
    QLabel *lblSearchNumber2 = nullptr, *lblCustomerDescription1 = nullptr, *lblCustomerDescription2 = nullptr;
    TextBox *txtSearchNumber1 = nullptr, *txtCustomerDescription1 = nullptr, *txtSearchNumber2 = nullptr,
            *txtCustomerDescription2 = nullptr, *txtRaised = nullptr, *txtPaid = nullptr;
    QPushButton *btnSearchBrowse1 = nullptr, *btnSearchBrowse2 = nullptr;
    ListView* lvDepositView = nullptr;
    // The till's tender panel; a window built without it brings its own tender and amounts.
    TillTenderPanel* tender = nullptr;

protected:
    // withTillTender false: the tender column is left for the derived window to fill.
    frmPOSDeposits(QWidget* parent, bool withTillTender);

    // The tender and its amounts, as the tender column holds them.
    virtual void LoadTenderLists();
    virtual void ShowPaymentDue(const QString& due);
    virtual void ClearTender();
    virtual void EnableTender(bool enabled);
    virtual void FocusPaymentReceived();
    // Whether showing a contract offers the reset button again (F3 resets either way).
    virtual bool ResetShownWithFields() const { return true; }

    QVBoxLayout* tenderColumn = nullptr;

private:
    void buildControls(bool withTillTender);
    void SetCaptions();
    void printSlip();

    std::int32_t m_selectedNumber = 0;
    QString m_savedDocumentNumber;
    bool m_firstActivation = true;
};

} // namespace qb
