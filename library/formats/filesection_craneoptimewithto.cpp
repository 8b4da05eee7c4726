#include "filesection_craneoptimewithto.h"

namespace {
constexpr unsigned int kPayloadSize = 16;
} // namespace

FileSection_CraneOptimeWithTO::FileSection_CraneOptimeWithTO(bool show) : FileSection_CraneOptime(show)
{
    // The base's three fields stay as they are, in content and order; only the payload grows.
    reach = int(kPayloadSize);
}

bool FileSection_CraneOptimeWithTO::Process(const QByteArray &data)
{
    return FillTableParamValue(data, kPayloadSize);
}
