#include "ledgerlink/evolution/EvoAccountDefaults.h"

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

[[noreturn]] void outOfRange()
{
    throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
}

// Shown in place of an agent's password, which the package does not give.
const QString PasswordPlaceholder = u"Unavailable"_s;

} // namespace

void clsCustCategoryEvoVer6::LoadFromID(std::int32_t plngID)
{
    const evo::CustomerGroupPtr group = evo::ComHelperExtended().GetCustomerGroupByID(plngID);
    // An unknown group leaves the code and description as they were, so an object used twice still
    // shows the earlier group.
    if (!group)
        return;
    m_code = group->ID();
    m_description = group->Description();
}

// Turns kind 1 or 2 into array position 0 or 1, the same order in which Load goes through CliDef
// and VenDef. Changing one order without the other would swap the two sets of terms.
std::size_t clsCustSuppParamEvoVer6::slot(std::int32_t kind)
{
    if (kind != 1 && kind != 2)
        outOfRange();
    return static_cast<std::size_t>(kind - 1);
}

void clsCustSuppParamEvoVer6::Load()
{
    const QString terms = u"SELECT T.iTermID, T.iTermDescOption  FROM _etblTerms T "_s;
    const QString defaults[] = {u"CliDef"_s, u"VenDef"_s};
    for (std::size_t k = 0; k < 2; ++k) {
        const db::RecordsetPtr rs = m_dml.ExecuteQueryRS(
            terms + u"WHERE T.iTermID = (SELECT iDefaultTermID FROM "_s + defaults[k] + u")"_s, 1);
        // A failed query or an empty result keeps the earlier terms of this kind, and the other
        // kind is still tried. The price regime below differs: it is set to 0 before its query.
        if (!rs)
            continue;
        if (!rs->eof()) {
            const std::int16_t term = DefaultForNull(rs->value(u"iTermID"_s), u"LONG"_s).toInt16();
            const bool monthly = DefaultForNull(rs->value(u"iTermDescOption"_s), u"INTEGER"_s).toInt32() != 0;
            m_payTerms[k] = term;
            // The flag is kept as a number, 255 for true: an iTermDescOption of 0 gives 0, while 1
            // or 2 gives 255.
            m_monthOrDay[k] = monthly ? 255 : 0;
        }
        rs->close();
    }

    m_priceRegime = 0;
    if (const db::RecordsetPtr rs =
            m_dml.ExecuteQueryRS(u"SELECT IDPriceListName FROM _etblPriceListName WHERE bDefault = 1"_s, 1)) {
        if (!rs->eof())
            m_priceRegime = DefaultForNull(rs->value(u"IDPriceListName"_s), u"LONG"_s).toInt16();
        rs->close();
    }

    m_openItem = {1, 1};
    m_category.clear();
}

QString clsCustSuppParamEvoVer6::DefaultCategory() const
{
    const Variant category(m_category);
    // Text that is not numeric answers "0", so callers get a number in every case.
    return category.isNumeric() ? QString::number(category.toInt16()) : u"0"_s;
}

std::int16_t clsCustSuppParamEvoVer6::TermDays(std::int32_t index) const
{
    // Positions 1 to 32 are accepted and all answer 0; 0 and 33 raise the subscript error.
    if (index < 1 || index > 32)
        outOfRange();
    return 0;
}

std::int32_t clsCustSuppParamEvoVer6::TermPercent(std::int32_t index) const
{
    if (index < 1 || index > 32)
        outOfRange();
    return 0;
}

DateTime clsAccountUserEvoVer6::today()
{
    return DateTime::fromDate(clock::today());
}

std::size_t clsAccountUserEvoVer6::slot(std::int32_t index)
{
    // Counts from 0, unlike the kinds and terms above: 0 to 10 are valid, eleven positions in all.
    if (index < 0 || index > 10)
        outOfRange();
    return static_cast<std::size_t>(index);
}

void clsAccountUserEvoVer6::LoadFromID(std::uint8_t pbytID)
{
    evo::ComHelperExtended extended;
    const evo::ComHelper& helper = extended.InstantiateCOMHelper();
    QString name;
    if (const db::RecordsetPtr rs = clsPastelEvoDML().ExecuteQueryRS(
            u"SELECT cAgentName FROM _rtblAgents WHERE idAgents = "_s + QString::number(pbytID), 1)) {
        if (!rs->eof())
            name = DefaultForNull(rs->value(u"cAgentName"_s), u"STRING"_s).toString();
        rs->close();
    }
    // The agent object is fetched by name, so the number is first turned into a name by query. If
    // either step finds nothing, the method returns before any member is changed, and the earlier
    // user stays whole.
    if (name.isEmpty())
        return;
    const evo::AgentPtr agent = helper.GetAgentByName(name);
    if (!agent)
        return;
    m_id = agent->ID();
    m_lastDate = today();
    m_nextNumber.fill(QString());
    m_password = PasswordPlaceholder;
    m_userDesc = agent->Name();
}

void clsAccountUserEvoVer6::UpdateLastDate()
{
    m_lastDate = today();
}

std::uint8_t clsAccountUserEvoVer6::ID() const
{
    // The package's number can be larger than the byte returned here. The check is made on
    // reading, so an agent numbered 300 loads normally and raises the overflow error only when its
    // ID is asked for.
    if (m_id < 0 || m_id > 255)
        throw Error::overflow(u"Ledgerlink"_s);
    return static_cast<std::uint8_t>(m_id);
}

} // namespace qb::ledgerlink::lib
