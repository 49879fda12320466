/*
 * Builds a pair of arrow buttons for a number box; a click passes +1 or -1 to step, which reads
 * the box, limits the result and writes it back.
 */
#include "contracts/windows/frmHireQuotation/UpDownButtons.h"

#include "platform/types/Variant.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qb {

UpDownButtons::UpDownButtons(QLineEdit* buddy, int maximum, QWidget* parent) : QWidget(parent), m_buddy(buddy), m_max(maximum)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [arrow, direction] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setFixedSize(16, 11);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, d = direction] { step(d); });
        layout->addWidget(b);
    }
    setFixedWidth(16);
}

void UpDownButtons::step(int direction)
{
    if (!isEnabled())
        return;
    // Text that is not a number counts as 0 and fractions are floored: 2.5 steps up to 3 and down
    // to 1. With a limit of 99, a typed 120 steps down to 99.
    const Variant typed(m_buddy->text());
    const int current = typed.isNumeric() ? static_cast<int>(std::floor(typed.toDouble())) : 0;
    const int next = std::clamp(current + direction, 0, std::max(0, m_max));
    m_buddy->setText(QString::number(next));
}

} // namespace qb
