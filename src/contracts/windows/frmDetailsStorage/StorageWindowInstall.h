#pragma once
// Puts the storage booking window behind the booking detail windows of self storage.

namespace qb {

void InstallStorageBookingWindow();

} // namespace qb
