/*
 * Appends the index unchanged: 0 gives /dev/ttyS0, 5 gives /dev/ttyS5.
 */
#include "portdevice.h"

QString ResolvePortDevice(int index) { return QStringLiteral("/dev/ttyS%1").arg(index); }
