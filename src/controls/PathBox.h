#pragma once
// A box that holds a file or folder path: wide enough for an ordinary path, and while it does not
// have the focus a path longer than the box shows elided in the middle (its start and the file's
// name), the whole path being the box's tool tip. Its text is never changed.

class QLineEdit;

namespace qb {

void ShowAsPathBox(QLineEdit& box);

} // namespace qb
