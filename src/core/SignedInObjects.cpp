#include "core/SignedInObjects.h"

#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

clsUser& SignedInUser()
{
    if (!CurrentUser())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *CurrentUser();
}

clsParameters& LoadedParameters()
{
    if (!Parameters())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *Parameters();
}

} // namespace qb
