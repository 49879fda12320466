#pragma once
// How the hire contract window opens: from the properties its caller set and the latest contract
// of the signed-in user's branch, which contract it shows and which road it takes. Nothing here
// reads the database.

#include <cstdint>

namespace qb {

struct ContractOpeningRequest {
    std::int32_t GroupNumber = 0;
    std::int32_t BookingNumber = 0;
    bool NewContract = false;
    bool CreateContract = false;
    bool SearchContract = false;
};

struct ContractOpening {
    // The number the window holds once opened: the contract shown, or the one Cancel goes back to.
    std::int32_t GroupNumber = 0;
    bool StartNew = false;         // New runs (edit mode)
    bool CreateSetUp = false;      // the new contract is for the caller's customer
    bool FromBooking = false;      // the new contract takes the booking as its first line
    bool ShowStored = false;       // the stored contract GroupNumber is shown in view mode
    bool OpenPicker = false;       // the contract picker opens over what is shown
};

// lastBranchGroupNumber is asked for only when the window needs it (no number, not new).
template <class LastBranchNumber>
ContractOpening DecideContractOpening(const ContractOpeningRequest& request, LastBranchNumber lastBranchGroupNumber)
{
    ContractOpening o;
    const bool create = request.NewContract && request.CreateContract;
    o.GroupNumber = create ? 0 : request.GroupNumber;
    if (o.GroupNumber != 0) {
        o.ShowStored = true;
    } else {
        if (!request.NewContract)
            o.GroupNumber = lastBranchGroupNumber();
        if (create) {
            o.StartNew = true;
            o.CreateSetUp = true;
        }
        if (request.BookingNumber != 0) {
            o.StartNew = true;
            o.FromBooking = true;
        } else if (o.GroupNumber != 0) {
            o.ShowStored = true;
        }
    }
    o.OpenPicker = request.SearchContract;
    return o;
}

} // namespace qb
