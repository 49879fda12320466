/*
 * Checks an order before cash-up and keeps a text for each condition that fails. ValidateTrnCashUp
 * fills the list from the order, the signed-in user and the POS parameters; Message and
 * ConstructPresentationMessage only read it, so they reflect the last validation.
 */
#include "restaurant/collRestValidationMsgs.h"

#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/types/Error.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"

using namespace Qt::StringLiterals;

namespace qb {

void collRestValidationMsgs::ValidateTrnCashUp(const clsTransaction& order)
{
    m_messages.clear();
    const QString rate = Captions() ? Captions()->RateCaption() : QString();
    // The checks are independent: a failure doesn't stop the later ones, so one run can report
    // them all.
    if (!order.Lines() || order.Lines()->Count() == 0)
        AddMessage(u"At least one "_s + rate.toLower() + u" "_s + u"must have been selected."_s);
    const auto& user = CurrentUser();
    if (!user || !user->GratuityRate())
        AddMessage(u"Select a valid user Gratuity "_s + rate + u"."_s);
    // The in-house charge matters only for payment type 2; other orders pass without it.
    if (order.PaymentType() == 2 && (!POSParameter() || !POSParameter()->InHouseRate())) {
        const QString restaurant = Captions() ? Captions()->RestaurantCaption() : QString();
        AddMessage(u"Select a valid "_s + restaurant + u" "_s + StatusText(u"L"_s) + u" "_s + rate + u"."_s);
    }
}

QString collRestValidationMsgs::Message(std::int16_t index) const
{
    // With two messages, indexes 0 and 1 are valid and 2 raises the error.
    if (index < 0 || index >= m_messages.size())
        throw Error(9, u"Subscript out of range"_s, u"collRestValidationMsgs"_s);
    return m_messages.at(index);
}

QString collRestValidationMsgs::ConstructPresentationMessage(const QString& heading) const
{
    if (m_messages.isEmpty())
        return QString();
    QString text = heading;
    // Numbering shown to the user starts at 1, though the index starts at 0: the first message
    // follows the heading as "1.) ".
    for (int i = 0; i < m_messages.size(); ++i)
        text += u"\r\n\r\n"_s + QString::number(i + 1) + u".) "_s + m_messages.at(i);
    return text;
}

} // namespace qb
