#include "ProgramStart.h"

#include "platform/ui/widgets/QtPrompts.h"

#include <memory>

int main(int argc, char** argv)
{
    qb::ProgramApplication app(argc, argv);
    qb::ui::setPrompts(std::make_shared<qb::ui::QtPrompts>());
    if (const std::optional<int> ended = qb::StartQuellbay())
        return *ended;
    const int rc = QApplication::exec();
    qb::EndQuellbay();
    return rc;
}
