#pragma once
// Password boxes show "#" for each character typed, whatever the desktop's style would show.

class QLineEdit;

namespace qb {

void ShowHashForPassword(QLineEdit& box);

} // namespace qb
