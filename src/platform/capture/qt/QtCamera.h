#pragma once
// The camera over Qt Multimedia: the system's default video input, previewed in a video widget
// laid over the host.

#include "platform/capture/Camera.h"

namespace qb::capture {

std::unique_ptr<Camera> makeQtCamera(QWidget& host);

} // namespace qb::capture
