#pragma once
// Whether a chosen item is free for a contract being made: the bookings and quotations that hold
// it in the period (bookings in red, quotations in black), the customer behind a chosen row, and
// the free items of its category and sub-category (on a quotation in orange). The user goes on
// with the item, takes an alternative, drops the item or drops the contract.
//
// The opener sets the item, customer, quantity and period start, the contract's lines, and the
// period end last (which fills the lists), shows it modally and reads the outputs.

#include <QDialog>
#include <QStringList>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ListItem;
class ListView;

class frmConfirm : public QDialog {
    Q_OBJECT
public:
    static constexpr std::int32_t OnContractColour = 0x0000FF;  // red
    static constexpr std::int32_t OnQuoteColour = 0x0080FF;     // orange

    explicit frmConfirm(QWidget* parent = nullptr);

    // The item codes of the contract's lines (the first sub-column of its rows).
    void setListItems(const QStringList& itemCodes) { m_contractItems = itemCodes; }
    // Sets the period end's caption and fills both lists.
    void setDateEnd(const QString& text);
    bool CancelContract() const { return m_cancelContract; }
    bool CancelItem() const { return m_cancelItem; }

    void lblDateEnd_Change();
    void chkOnHand_Click();
    void chkOnQuote_Click();
    void lvDetails_ItemClick();
    void lvAvailable_ItemClick();
    void btnUseSelected_Click();
    void btnContinue_Click();
    void btnRemoveFromContract_Click();
    void btnCancelContract_Click();

    QGroupBox* frameItemDetails;
    QLineEdit* txtItemCode;
    QLineEdit* txtItemDesc;
    QLineEdit* txtCustomerCode;
    QLineEdit* txtCustomerDesc;
    QLineEdit* txtQty;
    QLabel* lblDateStart;
    QLabel* lblDateEnd;
    ListView* lvDetails;
    ListView* lvAvailable;
    QLabel* lblOnContract;
    QLabel* lblOnQuote;
    QLineEdit* txtStatusCust;
    QLineEdit* txtStatusDesc;
    QLineEdit* txtStatusMobile;
    QLineEdit* txtStatusTel;
    QCheckBox* chkOnHand;
    QCheckBox* chkOnQuote;
    QPushButton* btnUseSelected;
    QPushButton* btnRemoveFromContract;
    QPushButton* btnCancelContract;
    QPushButton* btnContinue;

private:
    void SetupListColumns();
    void FillItemStatus();
    void FillAvailableItems();
    void showCustomer(const QString& code);
    bool ask(const QString& text);

    QStringList m_contractItems;
    bool m_cancelContract = false;
    bool m_cancelItem = false;
};

// Whether a row of the lists is of the kind its colour shows.
bool IsRowColoured(const ListItem& row, std::int32_t vbColour);

} // namespace qb
