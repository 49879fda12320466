#include "hygiene/collHygieneConsumables.h"

#include "core/modDataAccess.h"

using namespace Qt::StringLiterals;

namespace qb {

collHygieneConsumables::collHygieneConsumables() : HygieneRecordList(u"collHygieneConsumables"_s) {}

collHygieneConsumables::Member collHygieneConsumables::AddNew()
{
    auto consumable = std::make_shared<clsHygieneConsumables>();
    consumable->CreateConsumable();
    return append(std::move(consumable));
}

void collHygieneConsumables::GetDescription()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM HygieneConsumables ORDER BY Code"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        auto consumable = std::make_shared<clsHygieneConsumables>();
        consumable->GetHygieneConsumables(*rs);
        append(std::move(consumable));
        rs->moveNext();
    }
    rs->close();
}

} // namespace qb
