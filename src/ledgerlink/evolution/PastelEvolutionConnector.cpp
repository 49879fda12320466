/*
 * Opens the package's common and company connections from the texts and names set on the object.
 * One method reports its outcome as text, empty on success; the other lets errors reach the
 * caller.
 */
#include "ledgerlink/evolution/PastelEvolutionConnector.h"

#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

QString PastelEvolutionConnector::ConnectPastelEvolution()
{
    const QString missing = missingValueText();
    if (!missing.isEmpty())
        return missing;
    try {
        evo::ComHelperExtended extended;
        evo::ComHelper& helper = extended.InstantiateCOMHelper();
        // Joined directly: the texts end in their own separator.
        helper.CreateCommonDBConnection(EvoCommonConnString + u"Database="_s + EvoCommonDBName);
        helper.CreateConnection(CompanyConnString + u"Database="_s + CompanyDBName);
        // The branch is set last, once both connections are made, and only when asked for.
        if (SetEvoBranch)
            helper.SetBranchContext(BranchID);
        return QString();
    } catch (const Error& e) {
        return u"Error Occurred: "_s + QString::number(e.number()) + u" - "_s + e.description();
    } catch (const std::exception& e) {
        // A standard exception carries no error number, so the fixed AdoFail fills that place and
        // the message keeps one form.
        return u"Error Occurred: "_s + QString::number(err::AdoFail) + u" - "_s + QString::fromUtf8(e.what());
    }
}

void PastelEvolutionConnector::ConnectKesPasEVO()
{
    evo::KesPasEvoExtend extend;
    extend.ConnectEvoSDK(EvoCommonConnString, EvoCommonDBName, CompanyConnString, CompanyDBName);
}

} // namespace qb::ledgerlink::lib
