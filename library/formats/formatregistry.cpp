/*
 * Creates one converter object per known log format version and returns them as a list ordered by
 * version pair, from 1-1 first to 99-0 last. Build fills a fixed 44-slot vector by index and then
 * copies it into the list, so the index written beside each constructor alone decides that
 * converter's place. Nothing here keeps or deletes the objects, so the caller takes them over with
 * the list.
 */
#include "formatregistry.h"

#include "logformat01.h"
#include "logformat02.h"
#include "logformat03.h"
#include "logformat04.h"
#include "logformat07.h"
#include "logformat09.h"
#include "logformat11.h"
#include "logformat16.h"
#include "logformat19.h"
#include "logformat20.h"
#include "logformat21.h"
#include "logformat22.h"
#include "logformat23.h"
#include "logformat24.h"
#include "logformat25.h"
#include "logformat26.h"
#include "logformat27.h"
#include "logformat28.h"
#include "logformat30.h"
#include "logformat31.h"
#include "logformat32.h"
#include "logformat99.h"

#include <QVector>

// Each call creates a fresh set of 44 objects, so two calls give two independent sets that must
// each be freed.
QList<LogFormat *> FormatRegistry::Build()
{
    // Built from the last version to the first, kept in registry order.
    QVector<LogFormat *> built(44);
    // Every index from 0 to 43 is written exactly once. A new version needs a larger vector and
    // shifted indices, because an unwritten slot stays a null pointer and would be appended as
    // one.
    built[43] = new LogFormat99_00Converter;
    built[42] = new LogFormat32_01Converter;
    built[41] = new LogFormat31_01Converter;
    built[40] = new LogFormat30_01Converter;
    built[39] = new LogFormat28_01Converter;
    built[38] = new LogFormat27_02Converter;
    built[37] = new LogFormat26_02Converter;
    built[36] = new LogFormat26_01Converter;
    built[35] = new LogFormat25_02Converter;
    built[34] = new LogFormat25_01Converter;
    built[33] = new LogFormat24_04Converter;
    built[32] = new LogFormat24_03Converter;
    built[31] = new LogFormat24_02Converter;
    built[30] = new LogFormat24_01Converter;
    built[29] = new LogFormat23_01Converter;
    built[28] = new LogFormat22_03Converter;
    built[27] = new LogFormat21_01Converter;
    built[26] = new LogFormat20_05Converter;
    built[25] = new LogFormat20_04Converter;
    built[24] = new LogFormat20_03Converter;
    built[23] = new LogFormat20_02Converter;
    built[22] = new LogFormat19_01Converter;
    built[21] = new LogFormat16_04Converter;
    built[20] = new LogFormat16_03Converter;
    built[19] = new LogFormat16_02Converter;
    built[18] = new LogFormat16_01Converter;
    built[17] = new LogFormat11_10Converter;
    built[16] = new LogFormat11_09Converter;
    built[15] = new LogFormat09_04Converter;
    built[14] = new LogFormat09_02Converter;
    built[13] = new LogFormat07_08Converter;
    built[12] = new LogFormat07_07Converter;
    built[11] = new LogFormat07_06Converter;
    built[10] = new LogFormat07_05Converter;
    built[9] = new LogFormat07_04Converter;
    built[8] = new LogFormat04_04Converter;
    built[7] = new LogFormat04_03Converter;
    built[6] = new LogFormat04_02Converter;
    built[5] = new LogFormat04_01Converter;
    built[4] = new LogFormat03_02Converter;
    built[3] = new LogFormat02_09Converter;
    built[2] = new LogFormat02_08Converter;
    built[1] = new LogFormat02_07Converter;
    built[0] = new LogFormat01_01Converter;
    QList<LogFormat *> formats;
    // Copies in index order, so built[17], the 11-10 converter, becomes the 18th list entry.
    for (LogFormat *format : qAsConst(built))
        formats.append(format);
    return formats;
}
