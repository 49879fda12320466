#pragma once
// Looks one record up by its number across every branch of the company database (a contract,
// an item, an invoice or credit note, an item by plant number, a serial number sold at the point
// of sale, or a work order) and shows where it is. It only reads and hands nothing back.

#include <QDialog>

#include <array>

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

namespace db {
class Recordset;
}

class TextBox;

class frmSelectContractAll : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectContractAll(QWidget* parent = nullptr);

    // Set by the caller before loading: the window serves the work-order list, and the kind is
    // fixed to Work Order Number.
    bool FromWo = false;

    void Form_Load();
    void radContractSearch_Click();
    void radItemSearch_Click();
    void radInvoiceSearch_Click();
    void radPlantNumberSearch_Click();
    void radCreditNoteSearch_Click();
    void radPOSSerialSearch_Click();
    void radWOSearch_Click();
    void txtSearch_GotFocus();
    void txtSearch_KeyPress(std::int16_t& keyAscii);
    void btnSearch_Click();
    void btnCancel_Click();

    QGroupBox* frameMainSearch = nullptr;
    QRadioButton* radContractSearch = nullptr;
    QRadioButton* radItemSearch = nullptr;
    QRadioButton* radInvoiceSearch = nullptr;
    QRadioButton* radPlantNumberSearch = nullptr;
    QRadioButton* radCreditNoteSearch = nullptr;
    QRadioButton* radPOSSerialSearch = nullptr;
    QRadioButton* radWOSearch = nullptr;
    QLabel* lblFormatH = nullptr;
    QGroupBox* FrameSearch = nullptr;
    QLabel* lblSearchFor = nullptr;
    TextBox* txtSearch = nullptr;
    QPushButton* btnSearch = nullptr;

    QGroupBox* frameContractView = nullptr;
    QLabel* lblVolH = nullptr;
    QLabel* lblContH = nullptr;
    QLabel* lblCustCodeH = nullptr;
    QLabel* lblCustH = nullptr;
    QLabel* lblStartDateH = nullptr;
    QLabel* lblBranchH = nullptr;

    QGroupBox* frameItemView = nullptr;
    QLabel* lblPlantNo = nullptr;
    QLabel* lblItemNumH = nullptr;
    QLabel* lblPlantNumH = nullptr;
    QLabel* lblitemDescH = nullptr;
    QLabel* lblItemTypeH = nullptr;
    QLabel* lblItemBranchH = nullptr;

    QGroupBox* frameInvoiceView = nullptr;
    QLabel* lblInvNum = nullptr;
    QLabel* lblInvNumH = nullptr;
    QLabel* lblInvDateH = nullptr;
    QLabel* lblICustCodeH = nullptr;
    QLabel* lblICustDescH = nullptr;
    QLabel* lblInvBranchH = nullptr;

    QGroupBox* framePlantNumberView = nullptr;
    QLabel* lblPlantPlant = nullptr;
    QLabel* lblItemNoPlant = nullptr;
    QLabel* lblDescriptionPlant = nullptr;
    QLabel* lblTypePlant = nullptr;
    QLabel* lblBranchPlant = nullptr;
    QLabel* lblPlantPlantH = nullptr;
    QLabel* lblItemPlantH = nullptr;
    QLabel* lblDescriptionH = nullptr;
    QLabel* lblTypePlantH = nullptr;
    QLabel* lblBranchPlantH = nullptr;

    QGroupBox* frameNoResult = nullptr;
    QLabel* lblNoResult = nullptr;

    QPushButton* btnCancel = nullptr;

protected:
    void reject() override;

private:
    void searchContract(const QString& text);
    void searchItem(const QString& text);
    void searchInvoice(const QString& text, bool creditNote);
    bool showsNoResult(db::Recordset& rs);
    void setPlantViewCaptions(const std::array<QString, 5>& captions);
    void searchPlantNumber(const QString& text);
    void searchPOSSerial(const QString& text);
    void searchWorkOrder();
    // Shows one view (or the no-result frame) and hides the others.
    void showView(QGroupBox* view);
};

// Loads, shows modally and unloads the window; the main window's toolbar opens it with every
// kind (fromWo false), the work-order list with the work-order kind only.
void ShowSelectContractAll(bool fromWo);

} // namespace qb
