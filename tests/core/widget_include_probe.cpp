// Compiled against the model library alone; it must not find the widget headers.
#include <QWidget>
