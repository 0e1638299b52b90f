#pragma once

#include <QList>
#include <QRect>

// The available area of every attached screen (without panels and docks).
[[nodiscard]] QList<QRect> availableScreenAreas();
