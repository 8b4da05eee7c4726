#include "filesection_craneoptimewithto.h"

FileSection_CraneOptimeWithTO::FileSection_CraneOptimeWithTO(bool show) : FileSection_CraneOptime(show)
{
    // The base's three fields stay as they are, in content and order; only the payload grows.
    SetPayloadSize(16);
}
