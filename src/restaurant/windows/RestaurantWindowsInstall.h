#pragma once

namespace qb {

// The restaurant front end behind the sign-in's routing and the restaurant shift's window seam.
void InstallRestaurantWindows();

} // namespace qb
