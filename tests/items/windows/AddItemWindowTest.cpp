#include "items/windows/frmAddItem.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

TEST(AddItemWindowSmoke, Builds) { SUCCEED(); }
