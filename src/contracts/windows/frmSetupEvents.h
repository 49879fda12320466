#pragma once
// The event details of a hire contract (event date and time, delivery and collection address and
// time) or, in hygiene mode, the hygiene contract's expected end date and remarks. The hire
// contract window sets the members and the two date boxes, then shows the window modally.

#include <QDialog>

#include <cstdint>
#include <functional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace qb {

class ListView;
class TextBox;

class frmSetupEvents : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupEvents(QWidget* parent = nullptr);

    QString ClientCode;
    QString ClientDesc;
    std::int32_t GroupNumber = 0;
    std::int32_t ContractID = 0;
    std::int32_t frmType = 0;   // 0 event details, else hygiene details

    // Reads the row and arranges the window by mode; runs once, at the first showing.
    void Form_Activate();
    void btnDelAddress_Click();
    void btnColAddress_Click();
    void btnAllocateChange_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    // The permanent service instructions of the contract's items, installed by their window;
    // while empty the button is not offered.
    static std::function<void(std::int32_t contractId, std::int32_t groupNumber)>& hygieneMessageOpener();

    TextBox* txtDateStart = nullptr;
    TextBox* txtDateEnd = nullptr;
    TextBox* txtCustCode = nullptr;
    TextBox* txtCustDesc = nullptr;
    QDateEdit* dtEventDate = nullptr;
    QTimeEdit* dtEventTime = nullptr;
    TextBox* txtDelAddress = nullptr;
    QTimeEdit* dtDelTime = nullptr;
    TextBox* txtColAddress = nullptr;
    QTimeEdit* dtColTime = nullptr;
    QDateEdit* dtHygiene = nullptr;
    TextBox* txtRemarks = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool hygiene() const { return frmType != 0; }
    void chooseSite(TextBox& box);

    bool m_loaded = false;
    QGroupBox* frameDelivery = nullptr;
    QGroupBox* frameCollect = nullptr;
    QGroupBox* frameHygiene = nullptr;
    QLabel* lblEventDateH = nullptr;
    ListView* lvItems = nullptr;
    QPushButton* btnDelAddress = nullptr;
    QPushButton* btnColAddress = nullptr;
    QPushButton* btnAllocateChange = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
