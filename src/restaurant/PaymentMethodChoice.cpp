/*
 * Turns the chosen payment method and the texts of the detail panels into the order's payment
 * fields. IsMethodSelectionComplete judges the panel texts, and ApplyPaymentMethod writes them,
 * taking booking and group numbers through LabelNumber.
 */
#include "restaurant/PaymentMethodChoice.h"

#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"

using namespace Qt::StringLiterals;

namespace qb::PaymentMethodChoice {

QStringList MethodCaptions(const QString& membershipCaption)
{
    // The position in this list is the method's number, so the order must match the Method values
    // 0 to 4.
    return {u"CASH"_s, u"ON ACCOUNT"_s, u"IN-HOUSE"_s, u"IN-HOUSE GROUP"_s,
            membershipCaption.isEmpty() ? u"CASH MEMBERSHIP"_s : u"CASH "_s + membershipCaption};
}

bool AcceptsAtOnce(std::int32_t method, const QString& membershipAccount)
{
    return method == Cash || (method == Membership && !membershipAccount.isEmpty());
}

bool IsMethodSelectionComplete(std::int32_t method, const MethodPanels& panels)
{
    switch (method) {
    case OnAccount: return !panels.AccountCustomerCode.isEmpty();
    case InHouse: return Variant(panels.ReservationNumber).isNumeric();
    case InHouseGroup: return Variant(panels.GroupNumber).isNumeric();
    // Cash and membership take nothing from the panels, so they are complete as soon as they are
    // chosen.
    default: return true;
    }
}

std::int32_t LabelNumber(const QString& text)
{
    const Variant v(text.trimmed());
    if (!v.isNumeric())
        return 0;
    // "125" gives 125; "3000000000" is numeric but too large for 32 bits, so the conversion throws
    // and the result is 0.
    try {
        return v.toInt32();
    } catch (const Error&) {
        return 0;
    }
}

void ApplyPaymentMethod(std::int32_t method, const MethodPanels& panels, clsTransaction& order,
                        const QString& cashSalesAccount, const QString& membershipAccount, std::int32_t branchId)
{
    // Stands for the other methods, but membership overwrites it below: method 4 ends as payment
    // type 1 with the membership account as customer.
    order.setPaymentType(method);
    switch (method) {
    case Cash:
        order.setCustCode(cashSalesAccount);
        order.setBookingNum(0);
        break;
    case OnAccount:
        order.setCustCode(panels.AccountCustomerCode);
        order.setBookingNum(0);
        break;
    case InHouse:
        order.setCustCode(panels.InHouseCustomerCode);
        order.setBookingNum(LabelNumber(panels.ReservationNumber));
        break;
    case InHouseGroup:
        order.setCustCode(panels.GroupCustomerCode);
        order.setGroupNum(LabelNumber(panels.GroupNumber));
        order.setBookingNum(LabelNumber(panels.ReservationNumber));
        order.setBranchID(branchId);
        break;
    case Membership:
        order.setCustCode(membershipAccount);
        order.setBookingNum(0);
        // Paid through the membership cash account, which is kept as an account.
        order.setPaymentType(1);
        break;
    default: break;
    }
}

} // namespace qb::PaymentMethodChoice
