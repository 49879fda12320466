#pragma once
// The signed-in user and the parameter record for code that cannot go on without them: the
// "Object required" error when the start-up has not made them.

namespace qb {

class clsUser;
class clsParameters;

clsUser& SignedInUser();
clsParameters& LoadedParameters();

} // namespace qb
