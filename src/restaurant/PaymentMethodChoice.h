#pragma once
// How a restaurant order will be settled, free of widgets: the five methods with their captions,
// whether the chosen method has what Accept needs, and what Accept writes into the order.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class clsTransaction;

// What the detail panels show: the texts their value labels hold.
struct MethodPanels {
    QString AccountCustomerCode;
    // Shared by the two in-house methods.
    QString ReservationNumber;
    QString InHouseCustomerCode;
    QString GroupNumber;
    QString GroupCustomerCode;
};

namespace PaymentMethodChoice {

enum Method : std::int32_t { Cash = 0, OnAccount = 1, InHouse = 2, InHouseGroup = 3, Membership = 4 };

// The method buttons' captions, in the order of their indices.
QStringList MethodCaptions(const QString& membershipCaption);
// Whether pressing the method accepts at once (CASH, and membership when its account is set).
bool AcceptsAtOnce(std::int32_t method, const QString& membershipAccount);
bool IsMethodSelectionComplete(std::int32_t method, const MethodPanels& panels);
// The payment type, customer, booking and (for a contract) the contract and branch; the other
// fields of the order stay as they were.
void ApplyPaymentMethod(std::int32_t method, const MethodPanels& panels, clsTransaction& order,
                        const QString& cashSalesAccount, const QString& membershipAccount, std::int32_t branchId);
// A label's text as a 32-bit number: 0 when it is not a number or lies out of range.
std::int32_t LabelNumber(const QString& text);

} // namespace PaymentMethodChoice

} // namespace qb
