#pragma once
// The cash-up's link to the accounting package, installed once at start.

namespace qb {

// The shift posting and the cash-up checks over the accounting link. Installed on every
// workstation: they ask the package only when the workstation is linked to one, and take the
// package it is linked to at that moment, since the link is made after sign-in.
void InstallShiftPackagePosting();

} // namespace qb
