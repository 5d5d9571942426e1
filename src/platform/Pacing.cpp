#include "platform/Pacing.h"

namespace tallimo {
namespace {
bool g_fullSpeed = false;
}

void setFullSpeedAnimations(bool fullSpeed)
{
    g_fullSpeed = fullSpeed;
}

bool fullSpeedAnimations()
{
    return g_fullSpeed;
}

} // namespace tallimo
