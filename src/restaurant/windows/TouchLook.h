#pragma once
// Putting the restaurant's colours and button looks on the touch controls.

#include "restaurant/TouchColours.h"

#include "controls/clsButton.h"

#include <QPixmap>
#include <QString>
#include <cstdint>

class QPushButton;
class QWidget;

namespace qb {

class ctlTSButton;

// A new grid item with that look.
ButtonPtr LookButton(const touch::ButtonLook& look);
void ApplyLook(clsButton& button, const touch::ButtonLook& look);
// A panel's or label's background.
void FillBack(QWidget* widget, std::int32_t colour);
// A command button of a touch window: caption, colours, font and size in pixels.
ctlTSButton* TouchButton(QWidget* parent, const char* name, const QString& caption, std::int32_t back,
                         std::int32_t fore, bool bold, int width, int height);
// The pictograms of the order types (tables, take-aways, deliveries, bar sales) and of logging
// out, by key; a key ending in "Selected" or "Base" draws it on a lit disc.
QPixmap TouchPicture(const QString& key);
// The grey button without action that lies behind a touch window's panel.
QPushButton* BackButton(QWidget* window);

} // namespace qb
