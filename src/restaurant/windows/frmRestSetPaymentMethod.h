/*
 * Declares the dialog through which a caller lets the payment method of an order be chosen. The
 * caller hands over the order with setTransaction, calls Form_Load, shows the window and
 * afterwards asks Accepted() whether the order was changed. The choice in progress lives in
 * mlngPaymentMethod and in the texts of the panel labels, so code that alters those labels alters
 * what Accept will write.
 */
#pragma once
// The touch window in which the waiter chooses how an order will be settled: cash, a customer's
// account, a guest's room booking, a booking of a hire contract, or the membership cash account.
// Only Accept writes into the order; the close box leaves it as it was.

#include "restaurant/PaymentMethodChoice.h"
#include "transactions/clsTransaction.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace qb {

class ctlTSButton;
class ctlTSButtonGrid;

class frmRestSetPaymentMethod : public QDialog {
    Q_OBJECT
public:
    explicit frmRestSetPaymentMethod(QWidget* parent = nullptr);

    // The order; set before loading.
    void setTransaction(const TransactionPtr& order) { mobjTransaction = order; }
    // True once Accept wrote the choice.
    bool Accepted() const { return m_accepted; }
    // Follows each tap, whether or not it was accepted, so it is the order's settled method only
    // when Accepted() is true. After Form_Load it is the order's own payment type.
    std::int32_t PaymentMethod() const { return mlngPaymentMethod; }

    // Call it after setTransaction and before each showing, since it reads the order and resets
    // the accepted flag.
    void Form_Load();
    void bgPaymentMethods_ItemClick(std::int16_t index);
    // Goes back to the list without clearing the panels, so details picked earlier are still there
    // when the method is tapped again.
    void btnPaymentMethod_Click() { ShowMethodList(); }
    void btnAccept_Click();
    void btnGetCustomerCode_Click();
    void btnGetReservationNumber_Click();
    void btnGetGroupNumber_Click();

    // The widgets are owned by their Qt parents; these pointers must not be deleted by hand.
    QPushButton* btnMain = nullptr;
    QWidget* frameDescription = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblPaymentDescription = nullptr;
    QWidget* picMain = nullptr;
    QWidget* framePaymentMethods = nullptr;
    ctlTSButtonGrid* bgPaymentMethods = nullptr;
    QWidget* frameOnAccount = nullptr;
    QLabel* lblAccountCustomerCode = nullptr;
    QLabel* lblAccountCustomerDescription = nullptr;
    QLabel* lblAddress[5] = {};
    QLabel* lblTel = nullptr;
    QLabel* lblCell = nullptr;
    QLabel* lblEmail = nullptr;
    QWidget* frameInHouse = nullptr;
    QLabel* lblReservationNumberH = nullptr;
    // Holds the booking number for the in-house group method too, although it sits in the in-house
    // panel.
    QLabel* lblReservationNumber = nullptr;
    QLabel* lblItemCodeH = nullptr;
    QLabel* lblItemCode = nullptr;
    QLabel* lblItemDescription = nullptr;
    QLabel* lblInHouseCustomerCodeH = nullptr;
    QLabel* lblInHouseCustomerCode = nullptr;
    QLabel* lblInHouseCustomerDescription = nullptr;
    QLabel* lblMemberStatus = nullptr;
    QWidget* frameInHouseGroup = nullptr;
    QLabel* lblGroupNumber = nullptr;
    QLabel* lblGroupDescription = nullptr;
    QLabel* lblGroupCustomerCode = nullptr;
    QLabel* lblGroupCustomerDescription = nullptr;
    ctlTSButton* btnPaymentMethod = nullptr;
    // One button for all panels; its parent changes to the panel being shown, and resizeEvent uses
    // that to find the current one.
    ctlTSButton* btnAccept = nullptr;
    ctlTSButton* btnGetCustomerCode = nullptr;
    ctlTSButton* btnGetReservationNumber = nullptr;
    ctlTSButton* btnGetGroupNumber = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyMethodWindowStyle();
    void LoadMethodButtons();
    void AddMethodButton(const QString& caption);
    void ShowCurrentMethod();
    void ShowMethodList();
    // Expects one of the three panel frames; LayoutPanel treats a frame that is neither the
    // account nor the in-house one as the group panel.
    void ShowPanel(QWidget* frame, const QString& caption);
    void ShowOnAccountPanel() { ShowPanel(frameOnAccount, QStringLiteral("ON ACCOUNT")); }
    void ShowInHousePanel() { ShowPanel(frameInHouse, QStringLiteral("IN-HOUSE")); }
    void ShowInHouseGroupPanel() { ShowPanel(frameInHouseGroup, QStringLiteral("IN-HOUSE GROUP")); }
    void ResetMethodButtons();
    void HighlightMethodButton(std::int32_t index);
    QString PickAccountCustomer();
    std::int32_t PickBooking();
    std::int32_t PickGroup();
    // Reads the contract from lblGroupNumber, so that label has to be filled before the call.
    std::int32_t PickGroupBooking();
    void ShowAccountCustomer(const QString& code);
    void ShowBooking(std::int32_t number);
    void ShowGroup(std::int32_t number);
    MethodPanels Panels() const;
    bool IsMethodSelectionComplete() const;
    void ApplyPaymentMethod();
    void LayoutPanel(QWidget* frame);

    TransactionPtr mobjTransaction;
    // Same numbering as the grid buttons: 0 cash, 1 on account, 2 in-house, 3 in-house group, 4
    // membership.
    std::int32_t mlngPaymentMethod = 0;
    // Set only by btnAccept_Click and cleared by Form_Load, so closing the window in another way
    // leaves it false.
    bool m_accepted = false;
};

} // namespace qb
