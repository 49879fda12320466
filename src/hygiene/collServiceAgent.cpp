/*
 * Reads the company's stored service agents into the inherited list in code order, and starts
 * blank agents at its end that are held in memory only.
 */
#include "hygiene/collServiceAgent.h"

#include "core/modDataAccess.h"

using namespace Qt::StringLiterals;

namespace qb {

collServiceAgent::collServiceAgent() : HygieneRecordList(u"collServiceAgent"_s) {}

collServiceAgent::Member collServiceAgent::AddNew()
{
    auto agent = std::make_shared<clsServiceAgent>();
    agent->CreateServiceAgent();
    return append(std::move(agent));
}

void collServiceAgent::GetServiceAgent()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM ServiceAgent ORDER BY AgentCode"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        // A new object for each row; reusing one would make every entry show the last agent read.
        auto agent = std::make_shared<clsServiceAgent>();
        agent->GetServiceAgent(*rs);
        append(std::move(agent));
        rs->moveNext();
    }
    rs->close();
}

} // namespace qb
