/*
 * Runs the accounting posting for one contract and folds its three outcomes, success, refusal and
 * exception, into the single stored message that Passed tests.
 */
#include "contracts/clsGroupUpdate.h"

#include "contracts/clsInvUpdate.h"
#include "platform/types/Error.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

void clsGroupUpdate::Update(clsGroupReservation& group)
{
    // Only a pointer is kept, so the contract must outlive later calls to Group.
    m_group = &group;
    m_message.clear();
    const std::unique_ptr<clsInvUpdate> update = NewInvUpdate();
    try {
        // A workstation whose package has no posting has no facade to call.
        if (!update)
            throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
        update->UpdateGroup(group, QString());
        // A refusal arrives here without a throw, and the contract may still have been saved as
        // "Not Invoiced".
        m_message = update->ErrorDescription();
    } catch (const Error& e) {
        m_message = e.description() + u" - "_s + QString::number(e.number());
    } catch (const std::exception& e) {
        m_message = QString::fromUtf8(e.what());
    }
}

QString clsGroupUpdate::GroupReservationErrorMessage(std::int16_t) const { return QString(); }

} // namespace qb
