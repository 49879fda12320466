/*
 * Small builders for controls the setup windows repeat; callers place the returned widgets and
 * rows in their own layouts.
 */
#include "documents/windows/SetupWidgets.h"

#include "controls/Pictures.h"
#include "core/windows/CodeDialogWidgets.h"

using namespace Qt::StringLiterals;

namespace qb::setupwidgets {

QString PictureFilter()
{
    return u"JPEG (*.JPG, *.JPEG, *.JPE, *.JFIF)|*.JPG; *.JPEG; *.JPE; *.JFIF|GIF"_s +
           u" (*.GIF)|*.GIF|Bitmap Files (*.BMP)|*.BMP"_s;
}

QPushButton* searchButton(QWidget* parent, const QString& name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(Picture(u"Search"_s));
    // Without this, Enter in a dialog field could open the browse.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* acceptCancel(QWidget* window, QPushButton*& accept, QPushButton*& cancel)
{
    // Both references are overwritten, and the returned row has no parent until the caller adds it
    // to a layout.
    accept = codedialog::button(window, "btnAccept", u"Accept"_s);
    cancel = codedialog::button(window, "btnCancel", u"Cancel"_s);
    accept->setAutoDefault(false);
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(accept);
    row->addWidget(cancel);
    return row;
}

} // namespace qb::setupwidgets
