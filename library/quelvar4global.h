#pragma once

#include <QtCore/qglobal.h>

// The library exports its classes whole; everything else stays hidden.
#if defined(QUELVAR4_LIBRARY)
#define QUELVAR4_EXPORT Q_DECL_EXPORT
#else
#define QUELVAR4_EXPORT Q_DECL_IMPORT
#endif
