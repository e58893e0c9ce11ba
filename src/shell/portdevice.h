#pragma once

#include <QString>

// The device a port index (0 = COM1 ... 5 = COM6) stands for on this machine.
QString ResolvePortDevice(int index);
