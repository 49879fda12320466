#pragma once
// The start of the companion program Tallyway, which takes the tasks the Xero classes leave in
// the store. The companion is not part of this system: when it is not in the program folder the
// request is logged and nothing is raised, so that a save that queued its task stands and the
// task waits in the store.

#include <QString>

#include <functional>

namespace qb::ledgerlink::lib {

class XeroAppStartHelper {
public:
    // Starts "Tallyway" from the program folder without waiting for it.
    void Start();
};

// How the companion is started: the program and its folder; false when it could not be. A test
// installs a recorder; the reset brings back the real start.
using TallywayStarter = std::function<bool(const QString& program, const QString& folder)>;
void setTallywayStarter(TallywayStarter starter);

void StartTallyway();

} // namespace qb::ledgerlink::lib
