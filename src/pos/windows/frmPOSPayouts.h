#pragma once
// "Payouts": money out of the till against chosen items, to the cash-sales account, an account
// customer or a cash or account supplier. The kind decides the counterparty, the tender and the
// item list; Accept saves the numbered money document and prints its A4 credit note or its slip,
// Reprint prints it again until New starts the next one. A contract opens it to return
// consumables, the kind then fixed on the contract's in-house group.

#include "contracts/windows/creditnote/CreditNoteLineRow.h"
#include "pos/PayoutItems.h"
#include "pos/PayoutKinds.h"
#include "pos/PosPayout.h"
#include "pos/RefundTenderPanel.h"
#include "pos/windows/RefundTenderControls.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;
class TextBox;
class frmInput;

class frmPOSPayouts : public QDialog, public CreditNoteTenderControls, public RefundCashbookControls {
    Q_OBJECT
public:
    explicit frmPOSPayouts(QWidget* parent = nullptr);
    ~frmPOSPayouts() override;

    // Set by the contract window before the window loads.
    std::int32_t GroupNumber = 0;
    std::int32_t BookingNum = 0;
    QString CustomerCode;
    bool POSReturnFromContract = false;

    void Form_Load();
    // False when the window closed itself (branch, shift or supplier number).
    bool Form_Activate();
    void Form_Unload();

    void radCash_Click();
    void radCashCust_Click();
    void radCashSupp_Click();
    void radAccount_Click();
    void radAccSupp_Click();
    void btnCashSearchBrowse_Click();
    void btnAccSuppBrowse_Click();
    void btnCreditCardSearch_Click();
    void cboPaymentType_Click();
    void btnCBETSelect_Click();

    void cboFilter_Click();
    void cboSearchBy_Click();
    void txtSearchFor_Change();
    void txtSearchFor_Enter();
    void btnSelect_Click();
    void btnDeSelect_Click();
    // The amount editor over the "Price Incl" cell of a row (from 1) of the pay-out lines.
    void ShowAmountEditor(int row);
    void txtInclAmount_Enter();
    // Leaving the editor: false keeps the focus in it.
    bool txtInclAmount_Validate();

    void btnNew_Click();
    void btnAccept_Click();
    void btnReprint_Click();
    void btnClose_Click();

    // The quantity prompt's answer; empty when cancelled.
    std::function<QString()> askQuantity;

    const PayoutKinds& Kinds() const { return m_kinds; }
    const PayoutItems& Items() const { return m_items; }
    const RefundTenderPanel& Tender() const { return m_tender; }
    const SavedPayout& LastPayout() const { return m_saved; }
    frmInput& QuantityPrompt() { return *m_quantityPrompt; }

    QGroupBox *framePanel = nullptr, *frameCash = nullptr, *frameCashSearch = nullptr, *frameCreditCard = nullptr,
              *frameAccSupp = nullptr, *FrameInHouseGroup = nullptr;
    QRadioButton *radCash = nullptr, *radCashCust = nullptr, *radCashSupp = nullptr, *radAccount = nullptr,
                 *radAccSupp = nullptr, *radInHouseGroup = nullptr;
    QLabel *lblCashSearchCode = nullptr, *lblCashSearchDesc = nullptr, *lblInfo = nullptr;
    TextBox *txtCashSearchCode = nullptr, *txtCashSearchDesc = nullptr, *txtCCSearchCode = nullptr,
            *txtCCDescription = nullptr, *txtAccSuppCode = nullptr, *txtAccSuppDesc = nullptr,
            *txtGroupNumber = nullptr, *txtGroupCustomerCode = nullptr, *txtCustomerDesc = nullptr,
            *txtInHouseResNum = nullptr;
    QPushButton *btnCashSearchBrowse = nullptr, *btnCreditCardSearch = nullptr, *btnAccSuppBrowse = nullptr,
                *btnGroupSearchBrowse = nullptr;
    QComboBox *cboFilter = nullptr, *cboSearchBy = nullptr, *cboReportPrinter = nullptr, *cboPOSPrinter = nullptr;
    TextBox *txtSearchFor = nullptr, *txtInclAmount = nullptr, *txtPayoutAmount = nullptr;
    ListView *lvSelectItems = nullptr, *lvSelectedItems = nullptr;
    QPushButton *btnSelect = nullptr, *btnDeSelect = nullptr, *btnNew = nullptr, *btnAccept = nullptr,
                *btnReprint = nullptr, *btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpItemList();
    void SetUpSelectedList();
    void FillSearchByList();
    void FillFilterList();
    void LoadReportPrinterChoices();
    void LoadPOSPrinterChoices();
    void SetPayoutKindCaptions();
    void ResetPayoutAmount();
    void PrintPayout(const QString& number);
    void PrintPayoutCreditNote(const QString& number);
    void PrintPayoutSlip(const QString& number);

    // The kind frames, boxes, tender and Accept as the kinds hold them.
    void showKind();
    void showTender();
    void showItems();
    void showLines();
    void setAccept();
    void accept();
    void closeWindow();

    RefundTenderPanel m_tender{BranchDetails{}, false};
    PayoutKinds m_kinds{m_tender};
    PayoutItems m_items;
    TillRole m_role = TillRole::FrontDesk;
    std::unique_ptr<frmInput> m_quantityPrompt;
    SavedPayout m_saved;
    int m_editedRow = 0;
    bool m_cashbook = false;
};

} // namespace qb
