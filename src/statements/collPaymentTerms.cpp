/*
 * Fills the list of payment terms from the database and handles adding and removing entries one at
 * a time.
 */
#include "statements/collPaymentTerms.h"

#include "core/modDataAccess.h"

using namespace Qt::StringLiterals;

namespace qb {

std::shared_ptr<clsPaymentTerms> collPaymentTerms::AddNew()
{
    auto terms = std::make_shared<clsPaymentTerms>();
    terms->CreatePaymentTerms();
    // The list and the caller share this object, so what the caller fills in shows in the list
    // too.
    m_items.push_back(terms);
    return terms;
}

void collPaymentTerms::GetPaymentTerms()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM PaymentTerms ORDER BY PTCode"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto terms = std::make_shared<clsPaymentTerms>();
        terms->GetPaymentTerms(*rs);
        m_items.push_back(std::move(terms));
    }
    rs->close();
}

void collPaymentTerms::Remove(int position)
{
    // The position must lie from 1 to Count. The row goes first: if Delete throws, the entry stays
    // in the list.
    const auto at = m_items.begin() + (position - 1);
    (*at)->Delete();
    m_items.erase(at);
}

} // namespace qb
