/*
 * Holds the one opener shared by the whole program in a function-local static and registers a
 * reset that empties it.
 */
#include "items/windows/BranchTransferInputOpener.h"

#include "platform/system/Globals.h"

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { branchTransferInput() = nullptr; });
} // namespace

std::function<void(BranchTransferInputRequest&)>& branchTransferInput()
{
    static std::function<void(BranchTransferInputRequest&)> opener;
    return opener;
}

} // namespace qb
