#pragma once
// The supervisor of the tills: after the branch user's sign-in, the user "sam" (password "sam1")
// is made in Setup > Users / Passwords with the "Supervisor Cashup" profile, the branch user logs
// off and sam signs in; the sign-in opens "Supervisor Shift Cashup".

namespace qb::journey {

class Journey;

void queueSupervisorSignIn(Journey& j);

} // namespace qb::journey
